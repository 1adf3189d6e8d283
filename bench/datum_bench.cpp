// The date core against a hand-written day-count reference and against QDate.
//
// lesen_plus_eins_schreiben: read "dd.mm.yyyy", add one day, write "dd.mm.yyyy".
// wochentagssuche: the weekday search's worst case, 14,609 steps of reading the
// current date text, adding k days and taking day, weekday and month.

#include "datum/datumstext.h"
#include "datum/kalender.h"

#include <QDate>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace referenz {

struct Teile {
    int jahr;
    int monat;
    int tag;
};

constexpr std::int32_t tageszahl(int jahr, int monat, int tag) {
    const int j = jahr - (monat <= 2);
    const int aera = j / 400;
    const int jahr_der_aera = j - aera * 400;
    const int tag_des_jahres = (153 * (monat > 2 ? monat - 3 : monat + 9) + 2) / 5 + tag - 1;
    const int tag_der_aera = jahr_der_aera * 365 + jahr_der_aera / 4 - jahr_der_aera / 100 + tag_des_jahres;
    return aera * 146097 + tag_der_aera - 719468;
}

constexpr Teile teile(std::int32_t tageszahl) {
    const int z = tageszahl + 719468;
    const int aera = z / 146097;
    const int tag_der_aera = z - aera * 146097;
    const int jahr_der_aera =
        (tag_der_aera - tag_der_aera / 1460 + tag_der_aera / 36524 - tag_der_aera / 146096) / 365;
    const int tag_des_jahres = tag_der_aera - (365 * jahr_der_aera + jahr_der_aera / 4 - jahr_der_aera / 100);
    const int mp = (5 * tag_des_jahres + 2) / 153;
    const int monat = mp < 10 ? mp + 3 : mp - 9;
    return {aera * 400 + jahr_der_aera + (monat <= 2), monat, tag_des_jahres - (153 * mp + 2) / 5 + 1};
}

constexpr int wochentag(std::int32_t tageszahl) { return (tageszahl + 700004) % 7 + 1; }

std::optional<std::int32_t> lies(std::string_view text) {
    if (text.size() != 10 || text[2] != '.' || text[5] != '.') {
        return std::nullopt;
    }
    int teil[3] = {0, 0, 0};
    const int anfang[3] = {0, 3, 6};
    const int ende[3] = {2, 5, 10};
    for (int i = 0; i < 3; ++i) {
        for (int k = anfang[i]; k < ende[i]; ++k) {
            const char c = text[static_cast<std::size_t>(k)];
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            teil[i] = teil[i] * 10 + (c - '0');
        }
    }
    const int tag = teil[0], monat = teil[1], jahr = teil[2];
    if (jahr < 100 || monat < 1 || monat > 12 || tag < 1) {
        return std::nullopt;
    }
    static constexpr int laengen[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool schaltjahr = jahr % 4 == 0 && (jahr % 100 != 0 || jahr % 400 == 0);
    if (tag > laengen[monat - 1] + (monat == 2 && schaltjahr)) {
        return std::nullopt;
    }
    return tageszahl(jahr, monat, tag);
}

std::string schreibe(std::int32_t tageszahl) {
    const Teile t = teile(tageszahl);
    char puffer[10];
    int n = 0;
    puffer[n++] = static_cast<char>('0' + t.tag / 10);
    puffer[n++] = static_cast<char>('0' + t.tag % 10);
    puffer[n++] = '.';
    puffer[n++] = static_cast<char>('0' + t.monat / 10);
    puffer[n++] = static_cast<char>('0' + t.monat % 10);
    puffer[n++] = '.';
    char jahr[4];
    int stellen = 0;
    for (int j = t.jahr; j != 0; j /= 10) {
        jahr[stellen++] = static_cast<char>('0' + j % 10);
    }
    while (stellen > 0) {
        puffer[n++] = jahr[--stellen];
    }
    return std::string(puffer, static_cast<std::size_t>(n));
}

}  // namespace referenz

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

constexpr int suchschritte = 14609;

void wochentagssuche_datum(benchmark::State& state) {
    const std::string heute = "05.01.2001";
    for (auto _ : state) {
        int summe = 0;
        for (int k = 0; k < suchschritte; ++k) {
            const Datum d = tage_addieren(heute, k);
            summe += tag_von(d) + wochentag(d) + monat_von(d);
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * suchschritte);
}

void wochentagssuche_referenz(benchmark::State& state) {
    const std::string heute = "05.01.2001";
    for (auto _ : state) {
        int summe = 0;
        for (int k = 0; k < suchschritte; ++k) {
            const std::int32_t z = *referenz::lies(heute) + k;
            const referenz::Teile t = referenz::teile(z);
            summe += t.tag + referenz::wochentag(z) + t.monat;
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * suchschritte);
}

void wochentagssuche_qdate(benchmark::State& state) {
    const QString heute = QStringLiteral("05.01.2001");
    const QString muster = QStringLiteral("dd.MM.yyyy");
    for (auto _ : state) {
        int summe = 0;
        for (int k = 0; k < suchschritte; ++k) {
            const QDate d = QDate::fromString(heute, muster).addDays(k);
            summe += d.day() + d.dayOfWeek() % 7 + 1 + d.month();
        }
        benchmark::DoNotOptimize(summe);
    }
    state.SetItemsProcessed(state.iterations() * suchschritte);
}

}  // namespace

BENCHMARK(lesen_plus_eins_schreiben_datum);
BENCHMARK(lesen_plus_eins_schreiben_referenz);
BENCHMARK(lesen_plus_eins_schreiben_qdate);
BENCHMARK(wochentagssuche_datum)->Unit(benchmark::kMicrosecond);
BENCHMARK(wochentagssuche_referenz)->Unit(benchmark::kMicrosecond);
BENCHMARK(wochentagssuche_qdate)->Unit(benchmark::kMicrosecond);
