#pragma once

#include <optional>
#include <string>
#include <string_view>

// The command line is read before Qt's, so that help, version and a wrong
// argument are answered on the terminal without a display. Qt's own options
// (-platform, -display, -style, ...) are left for QApplication to take.

// Writes the answer and gives the exit status: 0 after --help or --version,
// 2 for an argument that neither Zeitfuchs nor Qt takes. Nothing when the
// window is to open.
std::optional<int> befehlszeile_beantworten(int argc, const char* const* argv);

// The value the command line gives one of Qt's options, named without its
// dashes ("platform", "display"); empty when it gives none.
std::string qt_optionswert(int argc, const char* const* argv, std::string_view name);
