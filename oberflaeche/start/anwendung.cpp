#include "oberflaeche/start/anwendung.h"

#include "oberflaeche/plattform/plattform.h"
#include "oberflaeche/start/befehlszeile.h"
#include "oberflaeche/start/plattformen.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QScreen>
#include <QString>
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

// What chose the platform and the display: the command line, which Qt
// prefers, and the environment. Read before Qt takes its options away.
struct Wahl {
    QByteArray plattform;
    QByteArray anzeige;
    QByteArray pluginpfad;
};

Wahl wahl;

QByteArray plattformwahl()
{
    if (!wahl.plattform.isEmpty())
        return "-platform " + wahl.plattform;
    const QByteArray umgebung = qgetenv("QT_QPA_PLATFORM");
    return umgebung.isEmpty() ? "QT_QPA_PLATFORM nicht gesetzt" : "QT_QPA_PLATFORM=" + umgebung;
}

QByteArray ohne_anzeige()
{
    QByteArrayList angaben;
    if (!wahl.anzeige.isEmpty())
        angaben += "-display " + wahl.anzeige;
    if (!wahl.plattform.isEmpty() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        angaben += plattformwahl();
    return keine_anzeige(angaben);
}

// The platforms asked for, in the order Qt tries them, each without the
// arguments that may follow a colon ("wayland;xcb", "vnc:size=800x600").
QByteArrayList gewaehlte_plattformen()
{
    QByteArray liste = wahl.plattform.isEmpty() ? qgetenv("QT_QPA_PLATFORM") : wahl.plattform;
    if (liste.isEmpty())
        liste = plattform_ohne_wahl();
    QByteArrayList namen;
    for (const QByteArray& teil : liste.split(';'))
        if (const QByteArray name = teil.split(':').constFirst().trimmed(); !name.isEmpty())
            namen += name;
    return namen;
}

QStringList zusatzpfade()
{
    QStringList pfade;
    for (const QByteArray& pfad : {wahl.pluginpfad, qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH")})
        if (!pfad.isEmpty())
            pfade += QString::fromLocal8Bit(pfad);
    return pfade;
}

// The cause of a failed start, from the plugins Qt would have searched: a
// platform none of them offers, one whose plugin does not load, or a platform
// that loads but finds no display. Without a choice on Linux Qt takes the
// desktop's own platform, X11 or Wayland, which fails only for want of a
// display.
QByteArray ursache()
{
    const QByteArrayList namen = gewaehlte_plattformen();
    if (namen.isEmpty())
        return ohne_anzeige();
    QByteArray kaputt;
    for (const QByteArray& name : namen) {
        switch (plattform_pruefen(name, zusatzpfade())) {
        case Plattformbefund::geladen:
            if (braucht_anzeige(name))
                return ohne_anzeige();
            return "Die Qt-Plattform „" + name + "“ startet nicht (" + plattformwahl() + ").";
        case Plattformbefund::kaputt:
            kaputt = name;
            break;
        case Plattformbefund::unbekannt:
            break;
        }
    }
    if (!kaputt.isEmpty())
        return "Die Qt-Plattform „" + kaputt + "“ ist installiert, lässt sich aber nicht laden (" + plattformwahl() +
               ").";
    return "Qt kennt die Plattform „" + namen.join(';') + "“ nicht (" + plattformwahl() + "); es gibt " +
           bekannte_plattformen(zusatzpfade()).join(", ") + ".";
}

[[noreturn]] void scheitern(const QByteArray& grund)
{
    mitteilen(("zeitfuchs: " + grund + '\n').toStdString(), true);
    std::_Exit(1);
}

// Every fatal message while QApplication is built means the platform could
// not be opened; Qt would abort after it.
void beim_start(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    if (art != QtFatalMsg) {
        gehalten.push_back({art, kontext.category, text});
        return;
    }
    scheitern(ursache());
}

}  // namespace

std::unique_ptr<QApplication> anwendung_erzeugen(int& argc, char** argv)
{
    wahl = {QByteArray::fromStdString(qt_optionswert(argc, argv, "platform")),
            QByteArray::fromStdString(qt_optionswert(argc, argv, "display")),
            QByteArray::fromStdString(qt_optionswert(argc, argv, "platformpluginpath"))};
    const QtMessageHandler vorher = qInstallMessageHandler(beim_start);
    auto anwendung = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(vorher);
    // Some platforms start without a screen (linuxfb without a frame buffer);
    // no window can be placed there.
    if (QGuiApplication::primaryScreen() == nullptr)
        scheitern("Die Qt-Plattform „" + QGuiApplication::platformName().toUtf8() + "“ findet keinen Bildschirm (" +
                  plattformwahl() + ").");
    for (const Gehalten& g : gehalten)
        vorher(g.art, QMessageLogContext(nullptr, 0, nullptr, g.kategorie.constData()), g.text);
    gehalten.clear();
    return anwendung;
}
