#include "oberflaeche/anwendung.h"

#include "oberflaeche/befehlszeile.h"

#include <QByteArray>
#include <QScreen>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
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
};

Wahl wahl;

QByteArray umgebung(const char* name)
{
    const QByteArray wert = qgetenv(name);
    return wert.isEmpty() ? QByteArray(name) + " nicht gesetzt" : QByteArray(name) + '=' + wert;
}

QByteArray plattformwahl()
{
    if (!wahl.plattform.isEmpty())
        return "-platform " + wahl.plattform;
    return umgebung("QT_QPA_PLATFORM");
}

QByteArray keine_anzeige()
{
    QByteArray angaben = umgebung("DISPLAY") + ", " + umgebung("WAYLAND_DISPLAY");
    if (!wahl.anzeige.isEmpty())
        angaben += ", -display " + wahl.anzeige;
    if (!wahl.plattform.isEmpty() || qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        angaben += ", " + plattformwahl();
    return "Keine Anzeige erreichbar (" + angaben + ") - Zeitfuchs braucht eine laufende X11- oder Wayland-Sitzung.";
}

// The platform a note of Qt's plugin loader names when it begins with `anfang`.
std::optional<QByteArray> plattform_in(const Gehalten& g, QLatin1StringView anfang)
{
    if (g.kategorie != "qt.qpa.plugin" || !g.text.startsWith(anfang))
        return std::nullopt;
    return g.text.section(u'"', 1, 1).toUtf8();
}

bool anzeige_fehlt(const Gehalten& g)
{
    return (g.kategorie == "qt.qpa.xcb" && g.text.startsWith(QLatin1StringView("could not connect to display"))) ||
           g.text.startsWith(QLatin1StringView("Failed to create wl_display"));
}

// The cause of a failed start, from what Qt 6.4 logged before its fatal
// message: a platform that is not installed, a display that does not answer,
// a platform that is installed but does not load, or a platform's own report.
QByteArray ursache(const QString& fatal)
{
    const QLatin1StringView verfuegbar("Available platform plugins are: ");
    const qsizetype liste = fatal.indexOf(verfuegbar);
    if (liste < 0)
        return "Die Qt-Plattform scheitert beim Start: " + fatal.section(u'\n', 0, 0).toUtf8() + " (" +
               plattformwahl() + ")";

    for (const Gehalten& g : gehalten)
        if (const auto name = plattform_in(g, QLatin1StringView("Could not find the Qt platform plugin")))
            return "Qt kennt die Plattform „" + *name + "“ nicht (" + plattformwahl() + "); es gibt " +
                   fatal.mid(liste + verfuegbar.size()).trimmed().toUtf8();
    for (const Gehalten& g : gehalten)
        if (anzeige_fehlt(g))
            return keine_anzeige();
    for (const Gehalten& g : gehalten)
        if (const auto name = plattform_in(g, QLatin1StringView("Could not load the Qt platform plugin")))
            return "Die Qt-Plattform „" + *name + "“ ist installiert, lässt sich aber nicht laden (" +
                   plattformwahl() + ").";
    return keine_anzeige();
}

[[noreturn]] void scheitern(const QByteArray& grund)
{
    std::fputs(("zeitfuchs: " + grund + '\n').constData(), stderr);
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
    scheitern(ursache(text));
}

}  // namespace

std::unique_ptr<QApplication> anwendung_erzeugen(int& argc, char** argv)
{
    wahl = {QByteArray::fromStdString(qt_optionswert(argc, argv, "platform")),
            QByteArray::fromStdString(qt_optionswert(argc, argv, "display"))};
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
