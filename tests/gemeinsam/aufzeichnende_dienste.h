/*
 * Replaces the desktop for tests: the object registers itself through dienste_setzen when built,
 * and from then on calls to Dienste end up in public fields that a test reads, or sets beforehand
 * to steer an answer.
 */
#pragma once

#include "datum/fehler.h"
#include "oberflaeche/grundlagen/dienste.h"

#include <string>
#include <vector>

// Records what the handlers ask of the desktop instead of doing it.
class AufzeichnendeDienste : public Dienste {
public:
    struct Meldung {
        std::string text;
        Symbol symbol;
    };

    AufzeichnendeDienste() { dienste_setzen(this); }
    // Leaves nullptr behind, not the Dienste set before, so two of these objects must not overlap.
    ~AufzeichnendeDienste() override { dienste_setzen(nullptr); }

    void meldung(std::string_view text, Symbol symbol) override
    {
        meldungen.push_back({std::string(text), symbol});
        // Grows in step with meldungen: the entry at the same index tells whether the program was
        // marked busy when that message came.
        beschaeftigt_bei_meldung.push_back(beschaeftigt_an);
    }
    void zwischenablage_leeren() override { zwischenablage = ""; ++zwischenablage_geleert; }
    void zwischenablage_setzen(std::string_view text) override
    {
        // Thrown before the assignment, so a locked clipboard keeps its former text.
        if (zwischenablage_gesperrt)
            throw Fehler(521, "Gesperrt.");
        zwischenablage = text;
    }
    std::string zwischenablage_text() override { return zwischenablage; }
    void beschaeftigt(bool an) override
    {
        beschaeftigt_an = an;
        if (an)
            ++beschaeftigt_eingeschaltet;
    }
    void adresse_oeffnen(std::string_view adresse) override { adressen.emplace_back(adresse); }
    void beenden() override { ++beendet; }

    std::vector<Meldung> meldungen;
    std::vector<bool> beschaeftigt_bei_meldung;
    // Differs from an empty text, so that a test can tell an untouched clipboard from an emptied
    // one.
    std::string zwischenablage = "(unberührt)";
    int zwischenablage_geleert = 0;
    bool zwischenablage_gesperrt = false;
    bool beschaeftigt_an = false;
    int beschaeftigt_eingeschaltet = 0;
    std::vector<std::string> adressen;
    int beendet = 0;
};
