// The weekday search's longest walk: 29 February on a Sunday from 01.03.2088
// finds 29.02.2128, 14,609 days on. Once through the search's own walk, which
// reads the current date text at every step, once as a plain loop on `Datum`.
#include "datum/kalender.h"
#include "haupt_form/wochentag_finden.h"

#include <benchmark/benchmark.h>

namespace {

constexpr Suchauftrag sonntag_29_februar{29, 2, 1, 1};

void BM_Suche_Wochentag_finden(benchmark::State& state)
{
    const std::string aktuelles_datum = "01.03.2088";
    std::int16_t zaehler = 0;
    std::optional<Datum> such_datum;
    for (auto _ : state)
        benchmark::DoNotOptimize(wochentag_finden(aktuelles_datum, sonntag_29_februar, zaehler, such_datum));
    state.counters["schritte"] = zaehler;
}
BENCHMARK(BM_Suche_Wochentag_finden)->Unit(benchmark::kMicrosecond);

void BM_Suche_KernschleifeAufDatum(benchmark::State& state)
{
    const Datum start = datum_aus_text("01.03.2088");
    for (auto _ : state) {
        Datum kandidat = start;
        do
            kandidat = tage_addieren(kandidat, 1);
        while (!(tag_von(kandidat) == 29 && wochentag(kandidat) == 1 && monat_von(kandidat) == 2));
        benchmark::DoNotOptimize(kandidat);
    }
}
BENCHMARK(BM_Suche_KernschleifeAufDatum)->Unit(benchmark::kMicrosecond);

}  // namespace
