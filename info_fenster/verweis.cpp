/*
 * Restyles an ordinary label after building it; font() gives a const reference, so the font is
 * copied, underlined and set back, which keeps its family and size.
 */
#include "info_fenster/verweis.h"

#include "oberflaeche/farben.h"

Bezeichnung* verweis(QWidget* eltern,
                     const QString& name,
                     std::string_view text,
                     const Ort& ort,
                     const QCursor& zeiger,
                     Bezeichnung::Ausrichtung ausrichtung)
{
    auto* l = new Bezeichnung(eltern, name, text, ort, ausrichtung);
    l->setze_textfarbe(farbe::blau);
    QFont unterstrichen = l->font();
    unterstrichen.setUnderline(true);
    l->setFont(unterstrichen);
    l->setCursor(zeiger);
    return l;
}
