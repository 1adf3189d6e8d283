#include "oberflaeche/fenster/dialog.h"

#include "oberflaeche/grundlagen/text.h"

Dialog::Dialog(QWidget* eigentuemer, const QString& name, std::string_view titel, Groesse innen)
    : QDialog(eigentuemer, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(qt_text(titel));
    // The border may grow the window, never below its client area.
    const QSize groesse(twips_zu_px(innen.breite), twips_zu_px(innen.hoehe));
    setMinimumSize(groesse);
    resize(groesse);
    // Placed now, Qt keeps the place rather than centring it over its owner.
    in_die_mitte(*this);
}
