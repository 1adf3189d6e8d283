#include "haupt_form/wochentag_finden.h"

#include "datum/kalender.h"

Datum wochentag_finden(const std::string& aktuelles_datum,
                       const Suchauftrag& auftrag,
                       std::int16_t& zaehler,
                       std::optional<Datum>& such_datum)
{
    // At most 14,609 steps lie between two matches (29 February on one
    // weekday across a century year that is no leap year), so the 16-bit
    // counter never overflows before a match or the end of the range.
    // The steps count in a local variable and are copied out, so that the
    // next step does not wait for the counter to be read back.
    for (std::int16_t schritt = static_cast<std::int16_t>(auftrag.schritt);;
         schritt = static_cast<std::int16_t>(schritt + auftrag.schritt)) {
        zaehler = schritt;
        const Datum kandidat = tage_addieren(aktuelles_datum, schritt);
        such_datum = kandidat;
        // The weekday is one remainder of the day count, the day of the month
        // takes the whole calendar; so the weekday is asked first, and six
        // days in seven need nothing more.
        if (wochentag(kandidat) == auftrag.wochentag && tag_von(kandidat) == auftrag.tag &&
            (auftrag.monat == 0 || monat_von(kandidat) == auftrag.monat))
            return kandidat;
    }
}
