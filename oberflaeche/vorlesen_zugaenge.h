#pragma once

// The program's accessible objects, behind the entry point in vorlesen.h.
#include <QString>

class QAccessibleInterface;
class QObject;
class QWidget;

// Qt asks this for every object a screen reader or an event needs; nullptr
// leaves the object to Qt's own accessible objects.
QAccessibleInterface* zugang_bauen(const QString& klasse, QObject* objekt);

// Shows `text` in `fenster` as an object of the role notification, which a
// screen reader speaks as it appears; the object draws nothing.
void ansage_zeigen(QWidget* fenster, const QString& text);
