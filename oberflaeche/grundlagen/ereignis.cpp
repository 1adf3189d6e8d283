/*
 * Runs handlers as guarded events: a failure becomes a message box, and the hook set with
 * nach_jedem_ereignis follows once the outermost event is done.
 */
#include "oberflaeche/grundlagen/ereignis.h"

#include "datum/fehler.h"
#include "datum/zahltext.h"
#include "oberflaeche/grundlagen/dienste.h"

#include <exception>
#include <utility>

namespace {

Handler& abschluss_der_ereignisse()
{
    static Handler abschluss;
    return abschluss;
}

}  // namespace

void fehler_melden(const Fehler& fehler, std::string& fehlertext)
{
    fehlertext = fehler.beschreibung + zahl_text_vorzeichen(fehler.nummer);
    dienste().meldung(fehlertext, Dienste::Symbol::keins);
}

void bewacht(std::string& fehlertext, const Handler& schritte)
{
    try {
        schritte();
    } catch (const Fehler& fehler) {
        fehler_melden(fehler, fehlertext);
    } catch (const std::exception& fehler) {
        fehler_melden(Fehler(0, fehler.what()), fehlertext);
    }
}

void ereignis_ausfuehren(const Handler& handler)
{
    // Counts the events now running: a handler that raises a second event takes it to 2, the inner
    // return leaves 1 and skips the hook, the outer one reaches 0 and runs it.
    static int tiefe = 0;
    ++tiefe;
    std::string unbeachtet;
    bewacht(unbeachtet, handler);
    // An event nested in another, as a Change raised by a handler's set,
    // reports with the outermost one.
    if (--tiefe == 0 && abschluss_der_ereignisse())
        abschluss_der_ereignisse()();
}

void nach_jedem_ereignis(Handler abschluss)
{
    abschluss_der_ereignisse() = std::move(abschluss);
}
