// The weekday search's longest walk: 29 February on a Sunday from 01.03.2088
// finds 29.02.2128, 14,608 days on. Each step reads the current date text,
// adds the counter and takes day, weekday and month: once through the search's
// own walk, once with the plain day-count reference, once with QDate.
#include "bench/referenz.h"
#include "datum/kalender.h"
#include "haupt_form/wochentag_finden.h"

#include <QDate>
#include <QString>

#include <benchmark/benchmark.h>

namespace {

constexpr Suchauftrag sonntag_29_februar{29, 2, 1, 1};
constexpr int schritte_bis_zum_fund = 14608;

void abschliessen(benchmark::State& state, int zaehler)
{
    if (zaehler != schritte_bis_zum_fund)
        state.SkipWithError("the walk took another number of steps");
    state.SetItemsProcessed(state.iterations() * schritte_bis_zum_fund);
}

void wochentagssuche_datum(benchmark::State& state)
{
    const std::string aktuelles_datum = "01.03.2088";
    std::int16_t zaehler = 0;
    std::optional<Datum> such_datum;
    for (auto _ : state)
        benchmark::DoNotOptimize(wochentag_finden(aktuelles_datum, sonntag_29_februar, zaehler, such_datum));
    abschliessen(state, zaehler);
}

void wochentagssuche_referenz(benchmark::State& state)
{
    const std::string aktuelles_datum = "01.03.2088";
    int zaehler = 0;
    for (auto _ : state) {
        for (zaehler = 1;; ++zaehler) {
            // The text is read afresh at every step, as the search does.
            benchmark::ClobberMemory();
            const std::int32_t kandidat = *referenz::lies(aktuelles_datum) + zaehler;
            const referenz::Teile t = referenz::teile(kandidat);
            if (t.tag == 29 && referenz::wochentag(kandidat) == 1 && t.monat == 2)
                break;
        }
        benchmark::DoNotOptimize(zaehler);
    }
    abschliessen(state, zaehler);
}

void wochentagssuche_qdate(benchmark::State& state)
{
    const QString aktuelles_datum = QStringLiteral("01.03.2088");
    const QString muster = QStringLiteral("dd.MM.yyyy");
    int zaehler = 0;
    for (auto _ : state) {
        for (zaehler = 1;; ++zaehler) {
            const QDate kandidat = QDate::fromString(aktuelles_datum, muster).addDays(zaehler);
            if (kandidat.day() == 29 && kandidat.dayOfWeek() == Qt::Sunday && kandidat.month() == 2)
                break;
        }
        benchmark::DoNotOptimize(zaehler);
    }
    abschliessen(state, zaehler);
}

}  // namespace

BENCHMARK(wochentagssuche_datum)->Unit(benchmark::kMicrosecond);
BENCHMARK(wochentagssuche_referenz)->Unit(benchmark::kMicrosecond);
BENCHMARK(wochentagssuche_qdate)->Unit(benchmark::kMicrosecond);
