/*
 * Starts the program: a command line that can be answered directly ends it before any QApplication
 * exists; otherwise the application is set up, then the main window shown.
 */
#include "bilder/bilder.h"
#include "haupt_form/zeitfuchs_haupt_form.h"
#include "oberflaeche/fenster/aussehen.h"
#include "oberflaeche/start/anwendung.h"
#include "oberflaeche/start/befehlszeile.h"
#include "oberflaeche/vorlesen/vorlesen.h"

int main(int argc, char* argv[])
{
    if (const auto status = befehlszeile_beantworten(argc, argv))
        return *status;

    const auto anwendung = anwendung_erzeugen(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zeitfuchs"));
    QApplication::setDesktopFileName(QStringLiteral("zeitfuchs"));
    // Every window of the program shows this icon.
    QApplication::setWindowIcon(bilder::fenstersymbol());
    aussehen_einrichten(*anwendung);
    vorlesen::einrichten();

    // Declared after the application, so it is destroyed before it, as Qt requires of widgets.
    Zeitfuchs_Haupt_Form fenster;
    fenster.zeigen();
    return QApplication::exec();
}
