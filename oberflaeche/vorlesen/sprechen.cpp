/*
 * Hands a text on for announcement while accessibility is active, and otherwise drops it.
 */
#include "oberflaeche/vorlesen/sprechen.h"

#include "oberflaeche/vorlesen/qt_versionen.h"

#include <QAccessible>

void sprechen(QWidget* fenster, const QString& text)
{
    if (QAccessible::isActive())
        ansage_senden(fenster, text);
}
