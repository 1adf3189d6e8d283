/*
 * The base of the program's windows: it fits the size, hides controls beyond the edge, builds
 * menus and handles Enter, Escape and modal display. Controls live in innen_, whose fixed size
 * determines that of the window. setze_innengroesse may shrink or enlarge this area at any time;
 * what it hides is remembered in jenseits_des_randes_ and returns when there is room. modal_zeigen
 * blocks in a local event loop that closeEvent ends.
 */
#include "oberflaeche/fenster.h"

#include "oberflaeche/masse.h"
#include "oberflaeche/schaltflaeche.h"
#include "oberflaeche/text.h"
#include "oberflaeche/vorlesen.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

namespace {

constexpr int randbreite = 90;
constexpr int titel_und_menuehoehe = 625;

// CustomizeWindowHint switches off the default title bar, so each wanted button has to be listed;
// neither kind gets a maximize button.
Qt::WindowFlags fensterart(Fenster::Rand rand)
{
    const Qt::WindowFlags gemeinsam =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (rand == Fenster::Rand::fest)
        return Qt::Window | gemeinsam | Qt::WindowMinimizeButtonHint;
    return Qt::Dialog | gemeinsam;
}

// Enter on either key, also with Shift, Ctrl or Alt held: a control that needs
// such a combination has taken the key before its window sees it.
bool ist_eingabe(const QKeyEvent& ereignis)
{
    const Qt::KeyboardModifiers erlaubt =
        Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const bool taste = ereignis.key() == Qt::Key_Return || ereignis.key() == Qt::Key_Enter;
    return taste && (ereignis.modifiers() & ~erlaubt) == Qt::NoModifier;
}

}  // namespace

Fenster::Fenster(QWidget* eigentuemer, const QString& name, std::string_view titel, Rand rand)
    : QMainWindow(eigentuemer, fensterart(rand)), innen_(new QWidget(this))
{
    vorlesen::einrichten();
    setObjectName(name);
    setWindowTitle(qt_text(titel));
    innen_->setObjectName(name + QStringLiteral("_innen"));
    setCentralWidget(innen_);
    // The layout then holds the window at its size hint, so it follows innen_ and the user cannot
    // resize it.
    if (rand == Rand::fest)
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Takes the height first, while setze_innengroesse takes the width first. An outer 7375 high and
// 5910 wide gives an inner 5820 wide and 6750 high.
void Fenster::setze_aussengroesse(int hoehe, int breite)
{
    setze_innengroesse(breite - randbreite, hoehe - titel_und_menuehoehe);
}

void Fenster::setze_innengroesse(int breite, int hoehe)
{
    const QRect flaeche(0, 0, twips_zu_px(breite), twips_zu_px(hoehe));
    // Read before anything is hidden, because hiding the focused control can itself move the
    // focus.
    QWidget* fokus = focusWidget();
    innen_->setFixedSize(flaeche.size());
    // Showing comes before hiding, so that a control brought back but still reaching over the edge
    // has its own children checked in the second pass.
    diesseits_des_randes_zeigen(flaeche);
    jenseits_des_randes_verbergen(innen_, flaeche);
    fokus_weitergeben(fokus);
    // A window not yet shown takes its size when `zeigen` shows it.
    if (isVisible())
        adjustSize();
}

QRect Fenster::ort_in_innen(const QWidget* w) const
{
    return {w->mapTo(innen_, QPoint(0, 0)), w->size()};
}

void Fenster::diesseits_des_randes_zeigen(const QRect& flaeche)
{
    // The QPointer turns null if a control was deleted while hidden. Those entries and the ones
    // shown again are removed together after the loop.
    for (QPointer<QWidget>& w : jenseits_des_randes_)
        if (w != nullptr && flaeche.intersects(ort_in_innen(w))) {
            w->show();
            w = nullptr;
        }
    jenseits_des_randes_.removeAll(nullptr);
}

// A control wholly outside is hidden with everything in it; one that reaches
// over the edge stays, and its own controls are looked at.
void Fenster::jenseits_des_randes_verbergen(QWidget* eltern, const QRect& flaeche)
{
    for (QWidget* kind : eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A control that is already hidden is not recorded, so enlarging the window later does not
        // reveal one the program hid itself.
        if (kind->isWindow() || kind->isHidden())
            continue;
        const QRect ort = ort_in_innen(kind);
        // With an area 400 pixels wide, a control starting at 400 is hidden, while one from 390 to
        // 409 stays and is searched further.
        if (!flaeche.intersects(ort)) {
            kind->hide();
            jenseits_des_randes_.append(kind);
        } else if (!flaeche.contains(ort)) {
            jenseits_des_randes_verbergen(kind, flaeche);
        }
    }
}

// The focus must not stay on a hidden control: it goes on to the next one in
// the tab order that can still take it. Qt does this itself only while the
// window is active.
void Fenster::fokus_weitergeben(QWidget* verborgen)
{
    // Visibility is judged relative to this window, so the test also works before the window is
    // shown.
    if (verborgen == nullptr || verborgen->isVisibleTo(this))
        return;
    // The focus chain is a ring; if no control qualifies, the loop ends back at the start and the
    // focus is left alone.
    for (QWidget* w = verborgen->nextInFocusChain(); w != verborgen; w = w->nextInFocusChain())
        if (w->window() == this && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

QMenu* Fenster::menue(const QString& name, std::string_view titel)
{
    QMenu* m = menuBar()->addMenu(qt_text(titel));
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* Fenster::menueeintrag(QMenu* menue, const QString& name, std::string_view titel, Handler handler)
{
    QAction* eintrag = menue->addAction(qt_text(titel));
    eintrag->setObjectName(name);
    connect(eintrag, &QAction::triggered, this, [h = std::move(handler)] { ereignis_ausfuehren(h); });
    return eintrag;
}

QAction* Fenster::menueleisteneintrag(const QString& name, std::string_view titel, Handler handler)
{
    QAction* eintrag = menuBar()->addAction(qt_text(titel));
    eintrag->setObjectName(name);
    connect(eintrag, &QAction::triggered, this, [h = std::move(handler)] { ereignis_ausfuehren(h); });
    return eintrag;
}

void Fenster::setze_standardknopf(Schaltflaeche* knopf)
{
    standardknopf_ = knopf;
    knopf->setDefault(true);
}

void Fenster::setze_abbruchknopf(Schaltflaeche* knopf)
{
    abbruchknopf_ = knopf;
}

void Fenster::beim_aktivieren(Handler handler)
{
    aktiviert_ = std::move(handler);
}

void Fenster::aktivieren()
{
    if (aktiviert_)
        ereignis_ausfuehren(aktiviert_);
}

void Fenster::zeigen()
{
    adjustSize();
    // The size must be settled by now, since its centre is subtracted: on a free area of 1920 by
    // 1040 at the origin, a 600 by 400 window goes to (660, 320).
    if (const QScreen* bildschirm = screen())
        move(bildschirm->availableGeometry().center() - rect().center());
    show();
    if (!gezeigt_) {
        // Set before the handler runs, so a nested call of zeigen from within it does not activate
        // a second time.
        gezeigt_ = true;
        aktivieren();
    }
}

void Fenster::modal_zeigen()
{
    setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    modale_schleife_ = &schleife;
    zeigen();
    // The activation handler may already have closed the window. A quit before exec has no effect,
    // so entering the loop then would wait for a close that has already happened.
    if (isVisible())
        schleife.exec(QEventLoop::DialogExec);
    // The loop is a local variable; closeEvent must not find a pointer to it after the return.
    modale_schleife_ = nullptr;
}

void Fenster::keyPressEvent(QKeyEvent* ereignis)
{
    // A focused button has taken Enter itself before it gets here.
    if (ist_eingabe(*ereignis) && standardknopf_ != nullptr && standardknopf_->isVisible()) {
        standardknopf_->click();
        return;
    }
    // Without a visible cancel button, Escape goes on to QMainWindow like any other key.
    if (ereignis->key() == Qt::Key_Escape && abbruchknopf_ != nullptr && abbruchknopf_->isVisible()) {
        abbruchknopf_->click();
        return;
    }
    QMainWindow::keyPressEvent(ereignis);
}

void Fenster::closeEvent(QCloseEvent* ereignis)
{
    QMainWindow::closeEvent(ereignis);
    if (modale_schleife_ != nullptr)
        modale_schleife_->quit();
}
