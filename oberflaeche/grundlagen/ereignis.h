#pragma once

#include <functional>
#include <string>

class Fehler;

using Handler = std::function<void()>;

// The standard report: the failure's description followed by its number with
// a sign position, in a plain box. The text is kept in `fehlertext`.
void fehler_melden(const Fehler& fehler, std::string& fehlertext);

// A guarded handler: the first failure skips the remaining steps and is
// reported with `fehler_melden`.
void bewacht(std::string& fehlertext, const Handler& schritte);

// Every event reaches a handler through here, so that a failure that leaves an
// unguarded handler is reported instead of ending the program.
void ereignis_ausfuehren(const Handler& handler);

// Runs `abschluss` at the end of each outermost event, once its handlers have
// run: the screen reader hears there what the event changed.
void nach_jedem_ereignis(Handler abschluss);
