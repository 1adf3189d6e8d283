/*
 * Stands in for the desktop during a test: constructing the recorder installs it as the program's
 * services and as Qt's handler for the listed URL schemes, and destroying it takes both back.
 * Calls made in between end up in public fields that the test reads, or presets to force a
 * failure.
 */
#pragma once

#include "datum/fehler.h"
#include "oberflaeche/grundlagen/dienste.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Records what the handlers ask of the desktop instead of doing it: the
// services, and the addresses of the schemes the program opens, which Qt
// hands to the URL handlers hung here.
class AufzeichnendeDienste : public QObject, public Dienste {
    Q_OBJECT

public:
    struct Meldung {
        std::string text;
        Symbol symbol;
    };

    static constexpr const char* schemata[] = {"http", "https", "mailto"};

    // Qt calls the handler by its name as a string, so the slot must keep that name; the compiler
    // won't notice a mismatch.
    AufzeichnendeDienste()
    {
        dienste_setzen(this);
        for (const char* schema : schemata)
            QDesktopServices::setUrlHandler(QLatin1String(schema), this, "adresse_oeffnen");
    }
    ~AufzeichnendeDienste() override
    {
        for (const char* schema : schemata)
            QDesktopServices::unsetUrlHandler(QLatin1String(schema));
        dienste_setzen(nullptr);
    }

    // Both lists grow together: entry i of the second tells whether the busy state was on when
    // message i appeared.
    void meldung(std::string_view text, Symbol symbol) override
    {
        meldungen.push_back({std::string(text), symbol});
        beschaeftigt_bei_meldung.push_back(beschaeftigt_an);
    }
    void zwischenablage_leeren() override { zwischenablage = ""; ++zwischenablage_geleert; }
    void zwischenablage_setzen(std::string_view text) override
    {
        // Throws before the assignment, so a refused write leaves the previous text in place.
        if (zwischenablage_gesperrt)
            throw Fehler(521, "Gesperrt.");
        zwischenablage = text;
    }
    std::string zwischenablage_text() override { return zwischenablage; }
    void beschaeftigt(bool an) override
    {
        beschaeftigt_an = an;
        // Counts each switch-on request, even if already busy.
        if (an)
            ++beschaeftigt_eingeschaltet;
    }
    void beenden() override { ++beendet; }

    std::vector<Meldung> meldungen;
    std::vector<bool> beschaeftigt_bei_meldung;
    // Starts non-empty so that an untouched clipboard differs from an emptied one.
    std::string zwischenablage = "(unberührt)";
    int zwischenablage_geleert = 0;
    bool zwischenablage_gesperrt = false;
    bool beschaeftigt_an = false;
    int beschaeftigt_eingeschaltet = 0;
    std::vector<std::string> adressen;
    int beendet = 0;

public slots:
    void adresse_oeffnen(const QUrl& adresse) { adressen.push_back(adresse.toString().toStdString()); }
};

// A test whose handlers' requests are recorded.
class AufzeichnenderTest : public ::testing::Test {
protected:
    AufzeichnendeDienste aufzeichnung;
};
