#pragma once

#include <QString>

class QWidget;

// The one way the program speaks to a screen reader: `text`, said once,
// wherever the focus is, as an announcement of `fenster`. Nothing appears on
// the screen. While a test listens (vorlesen::hoerer_setzen), it hears the
// text instead.
void sprechen(QWidget* fenster, const QString& text);

// Installs what the platform needs to carry announcements; once.
void sprechen_einrichten();

// Screen readers of Qt 6.8's time read a new name or value of the focused
// control themselves; before, the program announces it.
bool liest_selbst();
