#include "info_fenster/zeitfuchs_produkte_form.h"

Zeitfuchs_Produkte_Form::Zeitfuchs_Produkte_Form(QWidget* eigentuemer)
    : Fenster(eigentuemer, QStringLiteral("Zeitfuchs_Produkte_Form"), "Weitere Quellwerk Produkte", Rand::dialog)
{
    setze_innengroesse(9300, 6450);
}
