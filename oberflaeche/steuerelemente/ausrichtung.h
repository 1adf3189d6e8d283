#pragma once

#include <Qt>

// Where a caption stands in its control: at the top, on the left, in the
// middle or on the right.
enum class Ausrichtung { links, mitte, rechts };

inline Qt::Alignment qt_ausrichtung(Ausrichtung ausrichtung)
{
    switch (ausrichtung) {
    case Ausrichtung::mitte:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Ausrichtung::rechts:
        return Qt::AlignRight | Qt::AlignTop;
    case Ausrichtung::links:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}
