#include "datum/heute.h"

#include <algorithm>
#include <ctime>

namespace {
// Read and written on the UI thread only.
std::optional<Datum> festgelegter_tag;
}  // namespace

Datum heute() {
    if (festgelegter_tag) {
        return *festgelegter_tag;
    }
    const std::time_t jetzt = std::time(nullptr);
    std::tm teile{};
#ifdef _WIN32
    const bool gelesen = localtime_s(&teile, &jetzt) == 0;
#else
    const bool gelesen = localtime_r(&jetzt, &teile) != nullptr;
#endif
    if (!gelesen) {
        // Only a clock whose year does not even fit an int gets here.
        return jetzt < 0 ? Datum::erster() : Datum::letzter();
    }
    return naechster_tag_im_bereich(teile.tm_year + 1900LL, teile.tm_mon + 1, teile.tm_mday);
}

void heute_festlegen(std::optional<Datum> tag) { festgelegter_tag = tag; }

Datum naechster_tag_im_bereich(long long jahr, int monat, int tag) {
    if (jahr < Datum::erstes_jahr) {
        return Datum::erster();
    }
    if (jahr > Datum::letztes_jahr) {
        return Datum::letzter();
    }
    const int j = static_cast<int>(jahr);
    const int m = std::clamp(monat, 1, 12);
    const int t = std::clamp(tag, 1, monatslaenge(j, m));
    return *Datum::aus_teilen(j, m, t);
}
