#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <span>
#include <string_view>

// What Linux and Windows do differently, each platform in one file
// (linux.cpp, windows.cpp); the build takes the one it builds for.

// A font the layouts or pictures name ("MS Sans Serif", "Courier", "Times
// New Roman", "Liberation Sans"), and the platform's family of the same
// metrics that draws it where the platform lacks that font or cannot draw it.
struct Schriftzwilling {
    std::string_view name;
    const char* familie;
};
std::span<const Schriftzwilling> schriftzwillinge();

// The family that draws `familie`: its twin, or itself (schriftfamilie.cpp).
QString schriftfamilie(std::string_view familie);

// The platform Qt starts on when none is chosen; empty where Qt takes the
// desktop's own (X11 or Wayland on Linux).
QByteArray plattform_ohne_wahl();

// Whether a platform that loads fails only for want of a display.
bool braucht_anzeige(const QByteArray& plattform);

// The line for a start that reached no display; `wahl` says how the display
// and the platform were chosen ("-display :1", "QT_QPA_PLATFORM=xcb").
QByteArray keine_anzeige(const QByteArrayList& wahl);

// The lines of --help on Qt's options that matter on the platform, and where
// to read more.
std::string_view plattformhilfe();

// Shows an answer of the command line (help, version) or an error line where
// the one who started the program reads it.
void mitteilen(std::string_view text, bool fehler);
