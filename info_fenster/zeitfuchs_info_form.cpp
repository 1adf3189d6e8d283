#include "info_fenster/zeitfuchs_info_form.h"

Zeitfuchs_Info_Form::Zeitfuchs_Info_Form(QWidget* eigentuemer)
    : Fenster(eigentuemer, QStringLiteral("Zeitfuchs_Info_Form"), "Info zum Programm", Rand::dialog)
{
    setze_innengroesse(5820, 6750);
}
