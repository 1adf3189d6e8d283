// The main window: its border, its size, showing it, and its Enter and Esc.
#include "oberflaeche/fenster/fenster.h"

#include "oberflaeche/grundlagen/text.h"
#include "oberflaeche/steuerelemente/schaltflaeche.h"

#include <QKeyEvent>
#include <QLayout>
#include <utility>

namespace {

constexpr int randbreite = 90;
constexpr int titel_und_menuehoehe = 625;

// Enter on either key, also with Shift, Ctrl or Alt held: a control that needs
// such a combination has taken the key before its window sees it.
bool ist_eingabe(const QKeyEvent& ereignis)
{
    const Qt::KeyboardModifiers erlaubt =
        Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    const bool taste = ereignis.key() == Qt::Key_Return || ereignis.key() == Qt::Key_Enter;
    return taste && (ereignis.modifiers() & ~erlaubt) == Qt::NoModifier;
}

// Qt hands the focus on itself only while the window is active: from the
// control that had it, it goes on to the next one in the tab order of
// `fenster` that can still take it.
void fokus_weitergeben(QWidget* fenster, QWidget* bisheriger_fokus)
{
    if (bisheriger_fokus == nullptr || bisheriger_fokus->isVisibleTo(fenster))
        return;
    for (QWidget* w = bisheriger_fokus->nextInFocusChain(); w != bisheriger_fokus; w = w->nextInFocusChain())
        if (w->window() == fenster && w->isVisibleTo(fenster) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
}

}  // namespace

Fenster::Fenster(QWidget* eigentuemer, const QString& name, std::string_view titel)
    : QMainWindow(eigentuemer, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                   Qt::WindowMinimizeButtonHint),
      innen_(new QWidget(this))
{
    setObjectName(name);
    setWindowTitle(qt_text(titel));
    innen_->setObjectName(name + QStringLiteral("_innen"));
    setCentralWidget(innen_);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Fenster::setze_aussengroesse(Groesse aussen)
{
    setze_innengroesse({aussen.breite - randbreite, aussen.hoehe - titel_und_menuehoehe});
}

void Fenster::setze_innengroesse(Groesse innen)
{
    const QRect flaeche(0, 0, twips_zu_px(innen.breite), twips_zu_px(innen.hoehe));
    QWidget* fokus = focusWidget();
    innen_->setFixedSize(flaeche.size());
    for (QWidget* teil : std::as_const(erweiterung_))
        teil->setVisible(flaeche.contains(QRect(teil->mapTo(innen_, QPoint(0, 0)), teil->size())));
    fokus_weitergeben(this, fokus);
    // A window not yet shown takes its size when `zeigen` shows it.
    if (isVisible())
        adjustSize();
}

void Fenster::setze_erweiterung(QList<QWidget*> teile)
{
    erweiterung_ = std::move(teile);
}

void Fenster::aktivieren()
{
    emit aktiviert();
}

void Fenster::zeigen()
{
    adjustSize();
    in_die_mitte(*this);
    show();
    if (!gezeigt_) {
        gezeigt_ = true;
        aktivieren();
    }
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

void Fenster::keyPressEvent(QKeyEvent* ereignis)
{
    // A focused button has taken Enter itself before it gets here.
    if (ist_eingabe(*ereignis) && standardknopf_ != nullptr && standardknopf_->isVisible()) {
        standardknopf_->click();
        return;
    }
    if (ereignis->key() == Qt::Key_Escape && abbruchknopf_ != nullptr && abbruchknopf_->isVisible()) {
        abbruchknopf_->click();
        return;
    }
    QMainWindow::keyPressEvent(ereignis);
}
