// Enter and Esc in a window: its default and its cancel button.
#include "oberflaeche/fenster/fenster.h"

#include "oberflaeche/steuerelemente/schaltflaeche.h"

#include <QKeyEvent>

namespace {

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
