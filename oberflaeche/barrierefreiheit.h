#pragma once

// Labels reach assistive technology through an interface of the program's own,
// which reports a highlighted label (the current day's cell) as selected. Qt's
// interface for labels knows no such state. Each label's constructor calls
// this first, so the interface is there before any label is asked for one.
void bezeichnungen_zugaenglich_machen();
