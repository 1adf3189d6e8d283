#pragma once

// What a screen reader hears of the program's windows beyond what Qt tells
// of its controls: the program's accessible objects, the names of controls
// whose caption alone says little, and the results of the window's tools.
// Nothing is sent while no screen reader listens.
#include <QString>
#include <string_view>

class QWidget;

namespace vorlesen {

// Installs the program's accessible objects and the reading of each event's
// results; once, before the first window.
void einrichten();

// The name and description a screen reader gives a control.
void benennen(QWidget* steuerelement, const QString& name);
void beschreiben(QWidget* steuerelement, const QString& beschreibung);

// Says `text` once, wherever the focus is, when the event that is running
// has ended: `worum` names what the text reports, and a later text about the
// same thing in the same event replaces the earlier one.
void ansagen(QWidget* fenster, std::string_view worum, std::string_view text);

}  // namespace vorlesen
