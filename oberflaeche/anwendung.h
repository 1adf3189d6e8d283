#pragma once

#include <QApplication>
#include <memory>

// The program's QApplication. Where Qt cannot open the window system (no
// display, or none that answers), it writes one line on stderr that names
// DISPLAY and WAYLAND_DISPLAY and ends the program with exit status 1, in
// place of Qt's abort with its advice to reinstall.
std::unique_ptr<QApplication> anwendung_erzeugen(int& argc, char** argv);
