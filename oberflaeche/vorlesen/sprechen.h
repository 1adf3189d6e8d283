#pragma once

#include <QString>

class QWidget;

// The one way the program speaks to a screen reader: `text`, said once,
// wherever the focus is, as an announcement of `fenster`. Nothing appears on
// the screen.
void sprechen(QWidget* fenster, const QString& text);
