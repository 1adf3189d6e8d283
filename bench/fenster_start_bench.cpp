// Start-up of the calendar window to its first paint, and the peak memory of
// a process that does only that, against a bare Qt window with as many widgets.
#include "datum/datumstext.h"
#include "datum/heute.h"
#include "haupt_form/zeitfuchs_haupt_form.h"
#include "oberflaeche/fenster/aussehen.h"
#include "oberflaeche/vorlesen/vorlesen.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryFile>
#include <QTextStream>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include <sys/resource.h>

namespace {

// A widget of the calendar window as a plain Qt widget of the same kind.
struct Bauteil {
    const char* art;
    QRect ort;
    QString text;
};

std::vector<Bauteil> bauplan_des_kalenderfensters()
{
    Zeitfuchs_Haupt_Form fenster;
    std::vector<Bauteil> plan;
    for (QWidget* w : fenster.innen()->findChildren<QWidget*>()) {
        const QRect ort(w->mapTo(fenster.innen(), QPoint(0, 0)), w->size());
        if (auto* l = qobject_cast<QLabel*>(w))
            plan.push_back({"QLabel", ort, l->text()});
        else if (auto* k = qobject_cast<QAbstractButton*>(w))
            plan.push_back({qobject_cast<QRadioButton*>(w) ? "QRadioButton" : "QPushButton", ort, k->text()});
        else if (auto* t = qobject_cast<QLineEdit*>(w))
            plan.push_back({"QLineEdit", ort, t->text()});
        else if (qobject_cast<QScrollBar*>(w))
            plan.push_back({"QScrollBar", ort, {}});
        else if (auto* c = qobject_cast<QComboBox*>(w))
            plan.push_back({"QComboBox", ort, c->currentText()});
        else if (qobject_cast<QFrame*>(w))
            plan.push_back({"QFrame", ort, {}});
        else if (w->parentWidget() != nullptr && !qobject_cast<QComboBox*>(w->parentWidget()))
            plan.push_back({"QWidget", ort, {}});
    }
    return plan;
}

// The plan travels to the child process of the memory measurement as lines
// "art x y breite hoehe text", so that the child need not build the calendar.
void bauplan_schreiben(const std::vector<Bauteil>& plan, const QString& datei)
{
    QFile f(datei);
    f.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream aus(&f);
    for (const Bauteil& t : plan)
        aus << t.art << ' ' << t.ort.x() << ' ' << t.ort.y() << ' ' << t.ort.width() << ' ' << t.ort.height() << ' '
            << t.text << '\n';
}

std::vector<Bauteil> bauplan_lesen(const QString& datei)
{
    static const char* const arten[] = {"QLabel",    "QPushButton", "QRadioButton", "QLineEdit",
                                        "QScrollBar", "QComboBox",   "QFrame",       "QWidget"};
    QFile f(datei);
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    std::vector<Bauteil> plan;
    QTextStream ein(&f);
    while (!ein.atEnd()) {
        const QStringList teile = ein.readLine().split(QLatin1Char(' '));
        for (const char* art : arten)
            if (teile.size() >= 6 && teile[0] == QLatin1String(art))
                plan.push_back({art, QRect(teile[1].toInt(), teile[2].toInt(), teile[3].toInt(), teile[4].toInt()),
                                teile.mid(5).join(QLatin1Char(' '))});
    }
    return plan;
}

void zeitfuchs_starten()
{
    Zeitfuchs_Haupt_Form fenster;
    fenster.zeigen();
    benchmark::DoNotOptimize(fenster.grab());
}

// The same widgets with their captions and places, without any of the
// program's own doing: no layer, no Load, no month layout.
void nacktes_qt_starten(const std::vector<Bauteil>& plan)
{
    QMainWindow fenster;
    for (const char* titel : {"Datei", "Info und Kontakt", "weitere Produkte"})
        fenster.menuBar()->addMenu(QString::fromUtf8(titel));
    auto* innen = new QWidget(&fenster);
    fenster.setCentralWidget(innen);
    for (const Bauteil& teil : plan) {
        QWidget* w = nullptr;
        const std::string_view art = teil.art;
        if (art == "QLabel")
            w = new QLabel(teil.text, innen);
        else if (art == "QPushButton")
            w = new QPushButton(teil.text, innen);
        else if (art == "QRadioButton")
            w = new QRadioButton(teil.text, innen);
        else if (art == "QLineEdit")
            w = new QLineEdit(teil.text, innen);
        else if (art == "QScrollBar")
            w = new QScrollBar(Qt::Horizontal, innen);
        else if (art == "QComboBox")
            w = new QComboBox(innen);
        else if (art == "QFrame")
            w = new QFrame(innen);
        else
            w = new QWidget(innen);
        w->setGeometry(teil.ort);
    }
    innen->setFixedSize(267, 335);
    fenster.show();
    benchmark::DoNotOptimize(fenster.grab());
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
    for (auto _ : state)
        zeitfuchs_starten();
    state.counters["spitze_KiB"] = static_cast<double>(spitzenspeicher_kib("zeitfuchs"));
}
BENCHMARK(BM_Start_Zeitfuchs)->Unit(benchmark::kMillisecond);

void BM_Start_QtGleicheWidgets(benchmark::State& state)
{
    const std::vector<Bauteil> plan = bauplan_des_kalenderfensters();
    for (auto _ : state)
        nacktes_qt_starten(plan);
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

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    aussehen_einrichten(anwendung);
    vorlesen::einrichten();
    heute_festlegen(datum_aus_text("31.05.2001"));

    // The child process of `spitzenspeicher_kib`: one start, then its peak.
    if (argc == 2 && std::strncmp(argv[1], "--speicher=", 11) == 0) {
        const char* variante = argv[1] + 11;
        if (std::strcmp(variante, "zeitfuchs") == 0)
            zeitfuchs_starten();
        else
            nacktes_qt_starten(bauplan_lesen(QString::fromUtf8(variante + std::strlen("nackt:"))));
        rusage verbrauch{};
        getrusage(RUSAGE_SELF, &verbrauch);
        std::printf("%ld\n", verbrauch.ru_maxrss);
        return 0;
    }

    // The first window of a process pays for loading fonts and style; both
    // variants share that, so it stays out of the comparison.
    zeitfuchs_starten();
    nacktes_qt_starten(bauplan_des_kalenderfensters());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
