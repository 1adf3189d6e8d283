#pragma once

#include <QApplication>
#include <memory>

// The program's QApplication. Where Qt cannot open the window system, it
// writes one line on stderr that names the cause - a platform Qt does not
// have or cannot load, or no display at DISPLAY and WAYLAND_DISPLAY - and ends
// the program with exit status 1, in place of Qt's abort with its advice to
// reinstall.
std::unique_ptr<QApplication> anwendung_erzeugen(int& argc, char** argv);
