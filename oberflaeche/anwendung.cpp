#include "oberflaeche/anwendung.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A message Qt logged while the application was being created; shown only
// when the start succeeds, so that a failed start says one line alone.
struct Gehalten {
    QtMsgType art;
    QByteArray kategorie;
    QString text;
};

std::vector<Gehalten> gehalten;

QByteArray umgebung(const char* name)
{
    const QByteArray wert = qgetenv(name);
    return wert.isEmpty() ? QByteArray(name) + " nicht gesetzt" : QByteArray(name) + '=' + wert;
}

// Every fatal message while QApplication is built means the platform could
// not be opened; Qt would abort after it.
void beim_start(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art != QtFatalMsg) {
        gehalten.push_back({art, kontext.category, text});
        return;
    }
    QByteArray zeile = "zeitfuchs: Keine Anzeige erreichbar (" + umgebung("DISPLAY") + ", " + umgebung("WAYLAND_DISPLAY");
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        zeile += ", " + umgebung("QT_QPA_PLATFORM");
    zeile += ") - Zeitfuchs braucht eine laufende X11- oder Wayland-Sitzung.\n";
    std::fputs(zeile.constData(), stderr);
    std::_Exit(1);
}

}  // namespace

std::unique_ptr<QApplication> anwendung_erzeugen(int& argc, char** argv)
{
    const QtMessageHandler vorher = qInstallMessageHandler(beim_start);
    auto anwendung = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(vorher);
    for (const Gehalten& g : gehalten)
        vorher(g.art, QMessageLogContext(nullptr, 0, nullptr, g.kategorie.constData()), g.text);
    gehalten.clear();
    return anwendung;
}
