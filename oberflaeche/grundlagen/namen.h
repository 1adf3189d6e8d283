#pragma once

#include <QString>

// The object name of an element of a control array, as in "Label1_10".
inline QString nummeriert(const char* name, int index)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index);
}
