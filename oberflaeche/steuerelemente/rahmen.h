#pragma once

#include "oberflaeche/grundlagen/masse.h"

#include <QFrame>

// A frame without caption: an etched border that groups controls. A screen
// reader hears it as a group (vorlesen/zugaenge.cpp).
inline QFrame* rahmen(QWidget* eltern, const QString& name, const Ort& ort)
{
    auto* r = platziert(new QFrame(eltern), name, ort);
    r->setFrameStyle(QFrame::Box | QFrame::Sunken);
    return r;
}
