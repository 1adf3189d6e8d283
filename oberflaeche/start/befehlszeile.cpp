/*
 * Sorts the arguments into kinds and answers from that list. lesen() pairs options with their
 * values; befehlszeile_beantworten() looks through the result for an error, then for help, then
 * for the version, and writes through mitteilen(). qt_optionswert() runs the same parse for a
 * single option, so both agree on which argument is a value. Neither changes argv. QApplication
 * removes the options it takes, so qt_optionswert() has to be called before it is built.
 */
#include "oberflaeche/start/befehlszeile.h"

#include "oberflaeche/plattform/plattform.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

// What QApplication takes out of the command line in Debian 12's Qt 6.4,
// written with one dash or two. The X11 ones are taken by the xcb platform and
// left unused by the others, which is Qt's business, not ours.
constexpr std::string_view qt_optionen_mit_wert[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "session", "qwindowgeometry",
    "qwindowtitle", "qwindowicon", "geometry", "title", "icon", "display", "name", "visual",
    "style", "stylesheet",
};
constexpr std::string_view qt_schalter[] = {
    "reverse", "widgetcount", "nograb", "dograb", "testability", "qdebug",
};
// These carry their value behind "=" in the same argument.
constexpr std::string_view qt_optionen_mit_gleichheitszeichen[] = {
    "style=", "stylesheet=", "qmljsdebugger=",
};

// Ends with the line that introduces Qt's options, so the text of plattformhilfe() has to follow
// it directly.
constexpr std::string_view hilfe_anfang =
    "Aufruf: zeitfuchs [OPTION ...]\n"
    "\n"
    "Zeitfuchs ist ein Kalender und Datumsrechner mit deutscher Oberfläche: Er zeigt\n"
    "einen Monat mit Kalenderwochen, findet das Datum einige Tage davor oder danach,\n"
    "zählt die Tage zwischen zwei Daten und sucht Wochentage wie Freitag, den 13.\n"
    "Ohne Optionen öffnet er sein Fenster.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help         diese Hilfe zeigen\n"
    "  -v, --version      die Version zeigen\n"
    "\n"
    "Dazu gelten die Optionen jedes Qt-Programms, zum Beispiel:\n";

// Both views point into argv, which must outlive the Argument. `wert` is filled only for a
// qt_option whose value is the next argument.
struct Argument {
    enum class Art { hilfe, version, qt_option, wert_fehlt, unbekannte_option, keine_option };
    Art art;
    std::string_view text;
    std::string_view wert;
};

bool enthalten(std::span<const std::string_view> namen, std::string_view name)
{
    return std::ranges::find(namen, name) != namen.end();
}

// Qt reads "--platform" as "-platform".
std::string_view ohne_striche(std::string_view text)
{
    // Two dashes are tested first; otherwise "--platform" would become "-platform", which no table
    // holds.
    if (text.starts_with("--"))
        return text.substr(2);
    if (text.starts_with('-'))
        return text.substr(1);
    // A word without a dash gets the empty name, which matches no table, so a plain "platform" is
    // not taken for the option.
    return {};
}

bool mit_gleichheitszeichen(std::string_view name)
{
    return std::ranges::any_of(qt_optionen_mit_gleichheitszeichen,
                               [name](std::string_view anfang) { return name.starts_with(anfang); });
}

// The arguments as Qt pairs them: an option that takes a value takes the
// next argument, whatever it looks like.
std::vector<Argument> lesen(int argc, const char* const* argv)
{
    using Art = Argument::Art;
    std::vector<Argument> argumente;
    for (int i = 1; i < argc; ++i) {
        const std::string_view text = argv[i];
        const std::string_view name = ohne_striche(text);
        // The order of the cases matters: an option that wants a value but stands last falls
        // through to wert_fehlt, and an argument counts as unknown only after every table has been
        // tried. "-title --help" becomes one qt_option with the value "--help", so no help is
        // shown; "-title" alone becomes wert_fehlt.
        if (text == "-h" || text == "--help")
            argumente.push_back({Art::hilfe, text, {}});
        else if (text == "-v" || text == "--version")
            argumente.push_back({Art::version, text, {}});
        else if (enthalten(qt_optionen_mit_wert, name) && i + 1 < argc)
            argumente.push_back({Art::qt_option, text, argv[++i]});
        else if (enthalten(qt_optionen_mit_wert, name))
            argumente.push_back({Art::wert_fehlt, text, {}});
        else if (enthalten(qt_schalter, name) || mit_gleichheitszeichen(name))
            argumente.push_back({Art::qt_option, text, {}});
        else if (text.starts_with('-'))
            argumente.push_back({Art::unbekannte_option, text, {}});
        else
            argumente.push_back({Art::keine_option, text, {}});
    }
    return argumente;
}

std::string fehlerzeile(const Argument& a)
{
    const std::string genannt = "„" + std::string(a.text) + "“";
    std::string zeile = "zeitfuchs: ";
    switch (a.art) {
    case Argument::Art::wert_fehlt:
        zeile += "Der Option " + genannt + " fehlt ihr Wert.";
        break;
    case Argument::Art::unbekannte_option:
        zeile += "Unbekannte Option " + genannt + ".";
        break;
    // Only keine_option gets here, because the caller passes only arguments for which falsch()
    // holds.
    default:
        zeile += genannt + " ist keine Option; Zeitfuchs öffnet keine Dateien.";
        break;
    }
    return zeile + " Hilfe: zeitfuchs --help\n";
}

bool falsch(const Argument& a)
{
    using Art = Argument::Art;
    return a.art == Art::wert_fehlt || a.art == Art::unbekannte_option || a.art == Art::keine_option;
}

}  // namespace

std::optional<int> befehlszeile_beantworten(int argc, const char* const* argv)
{
    const std::vector<Argument> argumente = lesen(argc, argv);
    const auto gegeben = [&argumente](Argument::Art art) {
        return std::ranges::find(argumente, art, &Argument::art) != argumente.end();
    };
    // Errors come before help and version: "--help brief.txt" complains about "brief.txt" and
    // gives 2. Only the first wrong argument is named.
    if (const auto f = std::ranges::find_if(argumente, falsch); f != argumente.end()) {
        mitteilen(fehlerzeile(*f), true);
        return 2;
    }
    if (gegeben(Argument::Art::hilfe)) {
        mitteilen(std::string(hilfe_anfang) + std::string(plattformhilfe()), false);
        return 0;
    }
    // Help has been tested already, so "--version --help" shows the help alone.
    if (gegeben(Argument::Art::version)) {
        mitteilen("zeitfuchs " ZEITFUCHS_VERSION "\n", false);
        return 0;
    }
    return std::nullopt;
}

std::string qt_optionswert(int argc, const char* const* argv, std::string_view name)
{
    // Stays empty if the option is absent. Names are compared without dashes, so "--platform xcb
    // -platform wayland" gives "wayland" for "platform".
    std::string wert;
    // Qt keeps the last one given.
    for (const Argument& a : lesen(argc, argv))
        if (a.art == Argument::Art::qt_option && ohne_striche(a.text) == name)
            wert = a.wert;
    return wert;
}
