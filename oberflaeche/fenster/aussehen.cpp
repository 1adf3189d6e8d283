#include "oberflaeche/fenster/aussehen.h"

#include "oberflaeche/fenster/fokusstil.h"
#include "oberflaeche/fenster/menueleistenstil.h"
#include "oberflaeche/grundlagen/farben.h"
#include "oberflaeche/grundlagen/schrift.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

// The design's colours are the program's own: a dark desktop theme must not
// turn the grey face dark or the window text white. Every role is set, as a
// role left open would be taken from the desktop's palette.
QPalette klassische_palette()
{
    QPalette p;
    const QColor flaeche = qt_farbe(farbe::hellgrau);
    for (auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppe, QPalette::Window, flaeche);
        p.setColor(gruppe, QPalette::Button, flaeche);
        p.setColor(gruppe, QPalette::Base, Qt::white);
        p.setColor(gruppe, QPalette::AlternateBase, flaeche);
        p.setColor(gruppe, QPalette::WindowText, Qt::black);
        p.setColor(gruppe, QPalette::ButtonText, Qt::black);
        p.setColor(gruppe, QPalette::Text, Qt::black);
        p.setColor(gruppe, QPalette::Light, Qt::white);
        p.setColor(gruppe, QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
        p.setColor(gruppe, QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
        p.setColor(gruppe, QPalette::Dark, QColor(0x80, 0x80, 0x80));
        p.setColor(gruppe, QPalette::Shadow, Qt::black);
        p.setColor(gruppe, QPalette::Highlight, QColor(0x00, 0x00, 0x80));
        p.setColor(gruppe, QPalette::HighlightedText, Qt::white);
        p.setColor(gruppe, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        p.setColor(gruppe, QPalette::ToolTipText, Qt::black);
        p.setColor(gruppe, QPalette::Link, qt_farbe(farbe::blau));
        p.setColor(gruppe, QPalette::LinkVisited, qt_farbe(farbe::lila));
        p.setColor(gruppe, QPalette::BrightText, Qt::white);
        p.setColor(gruppe, QPalette::PlaceholderText, QColor(0x80, 0x80, 0x80));
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        // Qt 6.6 adds the desktop's accent colour; ours is the highlight's.
        p.setColor(gruppe, QPalette::Accent, QColor(0x00, 0x00, 0x80));
#endif
    }
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return p;
}

}  // namespace

void aussehen_einrichten(QApplication& anwendung)
{
    anwendung.setStyle(new Fokusstil(new Menueleistenstil(QStyleFactory::create(QStringLiteral("Fusion")))));
    anwendung.setPalette(klassische_palette());
    anwendung.setFont(sans_serif());
}
