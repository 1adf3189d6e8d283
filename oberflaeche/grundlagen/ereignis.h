#pragma once

#include <QObject>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

class Fehler;

using Handler = std::function<void()>;

// The standard report: the failure's description followed by its number with
// a sign position, in a plain box. The text is kept in `fehlertext`.
void fehler_melden(const Fehler& fehler, std::string& fehlertext);

// The one guard of the program: the first failure skips the remaining steps
// and is reported with `fehler_melden`. A failure of another kind than
// `Fehler` is reported the same way, with the number 0.
void bewacht(std::string& fehlertext, const Handler& schritte);

// Every event reaches a handler through here, guarded, so that a failure that
// leaves an unguarded handler is reported instead of ending the program; no
// one reads its text afterwards, so none is kept.
void ereignis_ausfuehren(const Handler& handler);

// Runs `handler` as an event with the signal's arguments, or with none when
// it takes none, as a slot may. The choice stands outside any lambda: clang 14
// instantiates a discarded branch inside a lambda nested in a generic one.
template <class H, class... Werte>
void als_ereignis(const H& handler, const Werte&... werte)
{
    if constexpr (std::is_invocable_v<const H&, const Werte&...>)
        ereignis_ausfuehren([&] { handler(werte...); });
    else
        ereignis_ausfuehren([&] { handler(); });
}

// Hangs `handler` on the signal `signal` of `sender`: each emission runs it as
// an event. A control takes any number of handlers this way, as Qt's signals
// do.
template <class Sender, class Signal, class H>
void bei_signal(Sender* sender, Signal signal, H handler)
{
    QObject::connect(sender, signal, sender,
                     [h = std::move(handler)](const auto&... werte) -> void { als_ereignis(h, werte...); });
}

// Runs `abschluss` at the end of each outermost event, once its handlers have
// run: the screen reader hears there what the event changed.
void nach_jedem_ereignis(Handler abschluss);
