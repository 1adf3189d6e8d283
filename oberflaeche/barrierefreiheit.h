#pragma once

// Labels reach assistive technology through an interface of the program's own,
// which reports a highlighted label (the current day's cell) as selected. Qt's
// interface for labels knows no such state. Installed once, before the first
// label exists, so that every label gets it.
void bezeichnungen_zugaenglich_machen();
