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
#include <QMenu>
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

// A widget of the calendar window as a plain Qt widget of the same kind, with
// what it shows: its caption, font and, for a list or a menu, its items.
struct Bauteil {
    QString art;
    QRect ort;
    QString schrift;
    QString text;
    QStringList eintraege;
};

QString art_von(const QWidget* w)
{
    if (qobject_cast<const QLabel*>(w))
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
    return {};
}

std::vector<Bauteil> bauplan_des_kalenderfensters()
{
    Zeitfuchs_Haupt_Form fenster;
    std::vector<Bauteil> plan{{QStringLiteral("Innen"), {}, fenster.innen()->font().toString(), {}, {}}};
    for (const QAction* a : fenster.menuBar()->actions()) {
        QStringList eintraege;
        if (a->menu() != nullptr)
            for (const QAction* e : a->menu()->actions())
                eintraege << e->text();
        plan.push_back({QStringLiteral("QMenu"), {}, fenster.menuBar()->font().toString(), a->text(), eintraege});
    }
    for (QWidget* w : fenster.innen()->findChildren<QWidget*>()) {
        Bauteil teil{art_von(w), QRect(w->mapTo(fenster.innen(), QPoint(0, 0)), w->size()), w->font().toString(),
                     text_von(w), {}};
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
                            QString::number(t.ort.width()), QString::number(t.ort.height()), t.schrift, t.text} +
                t.eintraege)
                   .join(QLatin1Char('\t'))
            << '\n';
}

std::vector<Bauteil> bauplan_lesen(const QString& datei)
{
    QFile f(datei);
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    std::vector<Bauteil> plan;
    QTextStream ein(&f);
    while (!ein.atEnd()) {
        const QStringList teile = ein.readLine().split(QLatin1Char('\t'));
        if (teile.size() >= 7)
            plan.push_back({teile[0], QRect(teile[1].toInt(), teile[2].toInt(), teile[3].toInt(), teile[4].toInt()),
                            teile[5], teile[6], teile.mid(7)});
    }
    return plan;
}

void zeitfuchs_starten()
{
    Zeitfuchs_Haupt_Form fenster;
    fenster.zeigen();
    benchmark::DoNotOptimize(fenster.grab());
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

void nacktes_qt_starten(const std::vector<Bauteil>& plan)
{
    QMainWindow fenster;
    auto* innen = new QWidget(&fenster);
    fenster.setCentralWidget(innen);
    for (const Bauteil& teil : plan) {
        QFont schrift;
        schrift.fromString(teil.schrift);
        if (teil.art == QLatin1String("Innen")) {
            innen->setFont(schrift);
            continue;
        }
        if (teil.art == QLatin1String("QMenu")) {
            fenster.menuBar()->setFont(schrift);
            if (teil.eintraege.isEmpty()) {
                fenster.menuBar()->addAction(teil.text);
                continue;
            }
            QMenu* menue = fenster.menuBar()->addMenu(teil.text);
            for (const QString& eintrag : teil.eintraege)
                menue->addAction(eintrag);
            continue;
        }
        QWidget* w = nacktes_widget(teil, innen);
        if (schrift != innen->font())
            w->setFont(schrift);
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
