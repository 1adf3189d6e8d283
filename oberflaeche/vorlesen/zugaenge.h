#pragma once

// The program's accessible objects, for the factory that vorlesen.h installs.
#include <QString>

class QAccessibleInterface;
class QObject;

// Qt asks this for every object a screen reader or an event needs; nullptr
// leaves the object to Qt's own accessible objects.
QAccessibleInterface* zugang_bauen(const QString& klasse, QObject* objekt);
