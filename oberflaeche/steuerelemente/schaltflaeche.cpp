#include "oberflaeche/steuerelemente/schaltflaeche.h"

#include "oberflaeche/grundlagen/text.h"

#include <QKeyEvent>

Schaltflaeche::Schaltflaeche(QWidget* eltern, const QString& name, std::string_view beschriftung, const Ort& ort)
    : QPushButton(qt_text(beschriftung), eltern)
{
    setObjectName(name);
    setGeometry(px_rechteck(ort));
    // Qt hands the default to a focused button only in a dialog; in our
    // windows it would take the default from the window's default button for
    // good. So Enter is pressed here instead.
    setAutoDefault(false);
}

void Schaltflaeche::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter)
        click();
    else
        QPushButton::keyPressEvent(ereignis);
}
