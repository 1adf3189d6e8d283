#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <string_view>

// What Linux and Windows do differently, each platform in one file
// (linux.cpp, windows.cpp); the build takes the one it builds for.

// The family that draws a font the layouts or pictures name ("MS Sans
// Serif", "Courier", "Times New Roman", "Liberation Sans"): the platform's
// font of the same metrics where it lacks that one or cannot draw it.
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
