#include "oberflaeche/plattform/plattform.h"

#include <cstdio>

namespace {

QByteArray umgebung(const char* name)
{
    const QByteArray wert = qgetenv(name);
    // A variable set to nothing counts as unset: "DISPLAY=" gives "DISPLAY nicht gesetzt", while
    // "DISPLAY=:0" is repeated as it is.
    return wert.isEmpty() ? QByteArray(name) + " nicht gesetzt" : QByteArray(name) + '=' + wert;
}

}  // namespace

std::span<const Schriftzwilling> schriftzwillinge()
{
    // Debian's families of the same metrics, so every caption keeps the width
    // it was designed for.
    static constexpr Schriftzwilling zwillinge[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Courier", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    return zwillinge;
}

QByteArray plattform_ohne_wahl()
{
    return {};
}

bool braucht_anzeige(const QByteArray& plattform)
{
    // "xcb" has to match whole; the prefix also admits variants such as "wayland-egl".
    return plattform == "xcb" || plattform.startsWith("wayland");
}

QByteArray keine_anzeige(const QByteArrayList& wahl)
{
    const QByteArrayList angaben = QByteArrayList{umgebung("DISPLAY"), umgebung("WAYLAND_DISPLAY")} + wahl;
    return "Keine Anzeige erreichbar (" + angaben.join(", ") +
           ") - Zeitfuchs braucht eine laufende X11- oder Wayland-Sitzung.";
}

std::string_view plattformhilfe()
{
    return "  -platform NAME     die Qt-Plattform: xcb (X11) oder wayland\n"
           "  -display ANZEIGE   der X-Server, sonst der aus DISPLAY\n"
           "  -style NAME        der Qt-Stil der Fenster\n"
           "\n"
           "Mehr in der Handbuchseite: man zeitfuchs\n";
}

void mitteilen(std::string_view text, bool fehler)
{
    std::fwrite(text.data(), 1, text.size(), fehler ? stderr : stdout);
}
