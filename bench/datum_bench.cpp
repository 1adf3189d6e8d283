// The round trip of a date text through the date core, against the plain
// day-count reference and against QDate: read "dd.mm.yyyy", add one day, write
// "dd.mm.yyyy".

#include "bench/referenz.h"
#include "datum/datumstext.h"
#include "datum/kalender.h"

#include <QDate>
#include <QString>

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Days spread over the years with four digits, which all three read with
// "dd.mm.yyyy"; 31.12.9999 is left out, it has no next day.
std::vector<std::string> datumstexte() {
    std::vector<std::string> texte;
    constexpr int abstand = 3533;
    for (Datum d = *Datum::aus_teilen(1000, 1, 1);; d = tage_addieren(d, abstand)) {
        texte.push_back(datum_format(d, "dd.mm.yyyy"));
        if (tage_zwischen(d, Datum::letzter()) <= abstand) {
            break;
        }
    }
    return texte;
}

const std::vector<std::string>& texte() {
    static const std::vector<std::string> t = datumstexte();
    return t;
}

void lesen_plus_eins_schreiben_datum(benchmark::State& state) {
    const auto& eingaben = texte();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string ergebnis = datum_format(tage_addieren(eingaben[i], 1), "dd.mm.yyyy");
        benchmark::DoNotOptimize(ergebnis);
        i = i + 1 == eingaben.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void lesen_plus_eins_schreiben_referenz(benchmark::State& state) {
    const auto& eingaben = texte();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string ergebnis = referenz::schreibe(*referenz::lies(eingaben[i]) + 1);
        benchmark::DoNotOptimize(ergebnis);
        i = i + 1 == eingaben.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void lesen_plus_eins_schreiben_qdate(benchmark::State& state) {
    std::vector<QString> eingaben;
    for (const auto& t : texte()) {
        eingaben.push_back(QString::fromStdString(t));
    }
    const QString muster = QStringLiteral("dd.MM.yyyy");
    std::size_t i = 0;
    for (auto _ : state) {
        QString ergebnis = QDate::fromString(eingaben[i], muster).addDays(1).toString(muster);
        benchmark::DoNotOptimize(ergebnis);
        i = i + 1 == eingaben.size() ? 0 : i + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(lesen_plus_eins_schreiben_datum);
BENCHMARK(lesen_plus_eins_schreiben_referenz);
BENCHMARK(lesen_plus_eins_schreiben_qdate);
