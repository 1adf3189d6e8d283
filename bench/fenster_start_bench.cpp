// Start-up of the calendar window to its first paint, and the peak memory of
// a process that does only that, against a bare Qt window with as many widgets.
#include "datum/datumstext.h"
#include "datum/heute.h"
#include "haupt_form/zeitfuchs_haupt_form.h"
#include "oberflaeche/fenster/aussehen.h"
#include "oberflaeche/steuerelemente/rasterzelle.h"
#include "oberflaeche/vorlesen/vorlesen.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QTemporaryFile>
#include <QTextStream>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <sys/resource.h>

namespace {

// A widget of the calendar window as a plain Qt widget of the same kind, with
// what it shows: its caption, font, border and background and, for a list or
// a menu, its items.
struct Bauteil {
    QString art;
    QRect ort;
    QFont schrift;
    // QFrame::frameStyle(), for a widget with a frame.
    int rahmen = QFrame::NoFrame;
    // Invalid where the widget shows the background of what it stands on.
    QColor hintergrund;
    QString text;
    QStringList eintraege;
};

// A cell of the grid draws its caption as a label does.
QString art_von(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const Rasterzelle*>(w))
        return QStringLiteral("QLabel");
    if (qobject_cast<const QRadioButton*>(w))
        return QStringLiteral("QRadioButton");
    if (qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("QPushButton");
    if (qobject_cast<const QLineEdit*>(w))
        return QStringLiteral("QLineEdit");
    if (qobject_cast<const QScrollBar*>(w))
        return QStringLiteral("QScrollBar");
    if (qobject_cast<const QComboBox*>(w))
        return QStringLiteral("QComboBox");
    if (qobject_cast<const QFrame*>(w))
        return QStringLiteral("QFrame");
    return QStringLiteral("QWidget");
}

QString text_von(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* k = qobject_cast<const QAbstractButton*>(w))
        return k->text();
    if (auto* t = qobject_cast<const QLineEdit*>(w))
        return t->text();
    if (auto* z = qobject_cast<const Rasterzelle*>(w))
        return QString::fromStdString(z->text_wert());
    return {};
}

std::vector<Bauteil> bauplan_des_kalenderfensters()
{
    Zeitfuchs_Haupt_Form fenster;
    std::vector<Bauteil> plan{{QStringLiteral("Innen"), {}, fenster.innen()->font(), QFrame::NoFrame, {}, {}, {}}};
    for (const QAction* a : fenster.menuBar()->actions()) {
        QStringList eintraege;
        if (a->menu() != nullptr)
            for (const QAction* e : a->menu()->actions())
                eintraege << e->text();
        plan.push_back({QStringLiteral("QMenu"), {}, fenster.menuBar()->font(), QFrame::NoFrame, {}, a->text(),
                        eintraege});
    }
    for (QWidget* w : fenster.innen()->findChildren<QWidget*>()) {
        const auto* rahmen = qobject_cast<const QFrame*>(w);
        Bauteil teil{art_von(w),
                     QRect(w->mapTo(fenster.innen(), QPoint(0, 0)), w->size()),
                     w->font(),
                     rahmen != nullptr ? rahmen->frameStyle() : int{QFrame::NoFrame},
                     w->autoFillBackground() ? w->palette().color(QPalette::Window) : QColor(),
                     text_von(w),
                     {}};
        if (auto* liste = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < liste->count(); ++i)
                teil.eintraege << liste->itemText(i);
        plan.push_back(teil);
    }
    return plan;
}

// The plan travels to the child process of the memory measurement as lines of
// tab-separated fields, so that the child need not build the calendar.
void bauplan_schreiben(const std::vector<Bauteil>& plan, const QString& datei)
{
    QFile f(datei);
    f.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream aus(&f);
    for (const Bauteil& t : plan)
        aus << (QStringList{t.art, QString::number(t.ort.x()), QString::number(t.ort.y()),
                            QString::number(t.ort.width()), QString::number(t.ort.height()), t.schrift.toString(),
                            QString::number(t.rahmen), t.hintergrund.isValid() ? t.hintergrund.name() : QString(),
                            t.text} +
                t.eintraege)
                   .join(QLatin1Char('\t'))
            << '\n';
}

// The window uses a few fonts; each is read once, as a program names its
// few fonts once.
std::vector<Bauteil> bauplan_lesen(const QString& datei)
{
    QFile f(datei);
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    std::vector<Bauteil> plan;
    QHash<QString, QFont> schriften;
    QTextStream ein(&f);
    while (!ein.atEnd()) {
        const QStringList teile = ein.readLine().split(QLatin1Char('\t'));
        if (teile.size() < 9)
            continue;
        if (!schriften.contains(teile[5]))
            schriften[teile[5]].fromString(teile[5]);
        plan.push_back({teile[0], QRect(teile[1].toInt(), teile[2].toInt(), teile[3].toInt(), teile[4].toInt()),
                        schriften[teile[5]], teile[6].toInt(),
                        teile[7].isEmpty() ? QColor() : QColor::fromString(teile[7]), teile[8], teile.mid(9)});
    }
    return plan;
}

// What the program sets up for its window, beyond a bare Qt program. The
// application's icon, which the program also makes before its window, is
// no part of the window.
void programm_einrichten()
{
    QApplication::setApplicationName(QStringLiteral("Zeitfuchs"));
    QApplication::setDesktopFileName(QStringLiteral("zeitfuchs"));
    vorlesen::einrichten();
    heute_festlegen(datum_aus_text("31.05.2001"));
}

// A start ends with the first painted frame; the window is handed back, so
// that taking it down counts no more.
std::unique_ptr<QWidget> zeitfuchs_starten()
{
    auto fenster = std::make_unique<Zeitfuchs_Haupt_Form>();
    fenster->zeigen();
    benchmark::DoNotOptimize(fenster->grab());
    return fenster;
}

// The same widgets with their captions, fonts and places, without any of
// the program's own doing: no layer, no Load, no month layout. A widget is
// given its font only where it differs from the client area's.
QWidget* nacktes_widget(const Bauteil& teil, QWidget* innen)
{
    if (teil.art == QLatin1String("QLabel"))
        return new QLabel(teil.text, innen);
    if (teil.art == QLatin1String("QPushButton"))
        return new QPushButton(teil.text, innen);
    if (teil.art == QLatin1String("QRadioButton"))
        return new QRadioButton(teil.text, innen);
    if (teil.art == QLatin1String("QLineEdit"))
        return new QLineEdit(teil.text, innen);
    if (teil.art == QLatin1String("QScrollBar"))
        return new QScrollBar(Qt::Horizontal, innen);
    if (teil.art == QLatin1String("QComboBox")) {
        auto* liste = new QComboBox(innen);
        liste->addItems(teil.eintraege);
        return liste;
    }
    if (teil.art == QLatin1String("QFrame"))
        return new QFrame(innen);
    return new QWidget(innen);
}

std::unique_ptr<QWidget> nacktes_qt_starten(const std::vector<Bauteil>& plan)
{
    auto fenster = std::make_unique<QMainWindow>();
    auto* innen = new QWidget(fenster.get());
    fenster->setCentralWidget(innen);
    for (const Bauteil& teil : plan) {
        if (teil.art == QLatin1String("Innen")) {
            innen->setFont(teil.schrift);
            continue;
        }
        if (teil.art == QLatin1String("QMenu")) {
            fenster->menuBar()->setFont(teil.schrift);
            if (teil.eintraege.isEmpty()) {
                fenster->menuBar()->addAction(teil.text);
                continue;
            }
            QMenu* menue = fenster->menuBar()->addMenu(teil.text);
            for (const QString& eintrag : teil.eintraege)
                menue->addAction(eintrag);
            continue;
        }
        QWidget* w = nacktes_widget(teil, innen);
        if (teil.schrift != innen->font())
            w->setFont(teil.schrift);
        if (auto* rahmen = qobject_cast<QFrame*>(w); rahmen != nullptr && teil.rahmen != QFrame::NoFrame)
            rahmen->setFrameStyle(teil.rahmen);
        if (teil.hintergrund.isValid()) {
            QPalette farben = w->palette();
            farben.setColor(QPalette::Window, teil.hintergrund);
            w->setPalette(farben);
            w->setAutoFillBackground(true);
        }
        w->setGeometry(teil.ort);
    }
    innen->setFixedSize(267, 335);
    fenster->show();
    benchmark::DoNotOptimize(fenster->grab());
    return fenster;
}

// Each start's window is taken down outside the measured time.
template <class Start>
void starten_und_abbauen(benchmark::State& state, Start start)
{
    for (auto _ : state) {
        std::unique_ptr<QWidget> fenster = start();
        state.PauseTiming();
        fenster.reset();
        state.ResumeTiming();
    }
}

// Peak resident memory of a fresh process that starts one of the two windows.
long spitzenspeicher_kib(const std::string& variante)
{
    const std::string befehl = std::filesystem::read_symlink("/proc/self/exe").string() + " --speicher=" + variante;
    std::unique_ptr<FILE, int (*)(FILE*)> ausgabe(popen(befehl.c_str(), "r"), pclose);
    long kib = -1;
    if (ausgabe && std::fscanf(ausgabe.get(), "%ld", &kib) != 1)
        kib = -1;
    return kib;
}

void BM_Start_Zeitfuchs(benchmark::State& state)
{
    starten_und_abbauen(state, zeitfuchs_starten);
    state.counters["spitze_KiB"] = static_cast<double>(spitzenspeicher_kib("zeitfuchs"));
}
BENCHMARK(BM_Start_Zeitfuchs)->Unit(benchmark::kMillisecond);

void BM_Start_QtGleicheWidgets(benchmark::State& state)
{
    const std::vector<Bauteil> plan = bauplan_des_kalenderfensters();
    starten_und_abbauen(state, [&plan] { return nacktes_qt_starten(plan); });
    state.counters["widgets"] = static_cast<double>(plan.size());
    QTemporaryFile datei;
    datei.open();
    bauplan_schreiben(plan, datei.fileName());
    state.counters["spitze_KiB"] = static_cast<double>(spitzenspeicher_kib("nackt:" + datei.fileName().toStdString()));
}
BENCHMARK(BM_Start_QtGleicheWidgets)->Unit(benchmark::kMillisecond);

// The whole process, from exec to its first painted window: Qt's own set-up,
// the program's, and the window. Its time is the child's, so wall clock.
void BM_Prozess_Zeitfuchs(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(spitzenspeicher_kib("zeitfuchs"));
}
BENCHMARK(BM_Prozess_Zeitfuchs)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Prozess_QtGleicheWidgets(benchmark::State& state)
{
    QTemporaryFile datei;
    datei.open();
    bauplan_schreiben(bauplan_des_kalenderfensters(), datei.fileName());
    const std::string variante = "nackt:" + datei.fileName().toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(spitzenspeicher_kib(variante));
}
BENCHMARK(BM_Prozess_QtGleicheWidgets)->Unit(benchmark::kMillisecond)->UseRealTime();

// The child process of `spitzenspeicher_kib`: one start, then its peak. It
// ends at once: taking the window down is no part of the start.
int kindprozess(const char* variante)
{
    std::unique_ptr<QWidget> fenster;
    if (std::strcmp(variante, "zeitfuchs") == 0) {
        programm_einrichten();
        fenster = zeitfuchs_starten();
    } else {
        fenster = nacktes_qt_starten(bauplan_lesen(QString::fromUtf8(variante + std::strlen("nackt:"))));
    }
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    std::printf("%ld\n", verbrauch.ru_maxrss);
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    // Both windows have the program's style, palette and fonts.
    aussehen_einrichten(anwendung);
    if (argc == 2 && std::strncmp(argv[1], "--speicher=", 11) == 0)
        return kindprozess(argv[1] + 11);
    programm_einrichten();

    // The first window of a process pays for loading fonts and style; both
    // variants share that, so it stays out of the comparison.
    zeitfuchs_starten();
    nacktes_qt_starten(bauplan_des_kalenderfensters());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
