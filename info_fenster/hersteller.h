#pragma once

#include <array>
#include <string_view>

// Who made the program and what else they offer, as the information windows
// show it. Every name, address and number here is invented.
namespace hersteller {

inline constexpr std::string_view kurzname = "Quellwerk";
inline constexpr std::string_view name = "Quellwerk Software";
inline constexpr std::string_view ansprechpartner = "Erwin Beispielmann";
inline constexpr std::string_view strasse = "Am Mühlbach 7";
inline constexpr std::string_view plz_ort = "12345 Musterstadt";
inline constexpr std::string_view telefon = "Telefon:    01234 / 567890 (Mo-Fr 9-17 Uhr)";
inline constexpr std::string_view fax = "Fax        :    01234 / 567891";
inline constexpr std::string_view email = "info@quellwerk.example";
inline constexpr std::string_view homepage = "http://quellwerk.example/";
inline constexpr std::string_view homepage_name = "quellwerk.example";

struct Programm {
    std::string_view titel;
    std::string_view installationsdatei;
};

inline constexpr std::array<Programm, 3> programme{{
    {"Notizdachs", "http://quellwerk.example/download/notizdachs_setup.exe"},
    {"Kassenmeise", "http://quellwerk.example/download/kassenmeise_setup.exe"},
    {"Adressbiber", "http://quellwerk.example/download/adressbiber_setup.exe"},
}};

// The pieces the programs' descriptions are joined from, in the order of
// `programme`. Each piece brings its own leading blank.
namespace beschreibung {

// Said of every program, at the end.
inline constexpr std::string_view aufloesung = " Benötigt eine Bildschirmauflösung von 1024 x 768 Pixel.";
// Said of the household book and the address book alike.
inline constexpr std::string_view daten_bleiben_lokal =
    " Alle Daten bleiben auf Ihrem Rechner, eine Internetverbindung ist nicht nötig.";
inline constexpr std::string_view druck_auf_a4 = " Jede Liste lässt sich auf DIN A4 ausdrucken.";

inline constexpr std::string_view notizdachs_zweck = "Notizdachs sammelt Notizen, Ideen und Aufgaben an einem Ort.";
inline constexpr std::string_view notizdachs_stichworte =
    " Jede Notiz erhält Stichworte und ist in Sekunden wiedergefunden.";
inline constexpr std::string_view notizdachs_erinnerung = " Erinnerungen melden sich zur gewünschten Zeit.";
inline constexpr std::string_view notizdachs_bedienung = " Die Bedienung ist schlicht und in wenigen Minuten erlernt.";

inline constexpr std::string_view kassenmeise_zweck = "Kassenmeise führt Ihr Haushaltsbuch.";
inline constexpr std::string_view kassenmeise_kategorien = " Einnahmen und Ausgaben werden nach Kategorien erfasst.";
inline constexpr std::string_view kassenmeise_diagramme = " Diagramme zeigen, wohin das Geld fließt.";
inline constexpr std::string_view kassenmeise_dauerauftraege = " Daueraufträge trägt das Programm selbst ein.";

inline constexpr std::string_view adressbiber_zweck = "Adressbiber verwaltet Adressen, Telefonnummern und Geburtstage.";
inline constexpr std::string_view adressbiber_serienbriefe =
    " Serienbriefe und Etiketten entstehen mit wenigen Klicks.";
inline constexpr std::string_view adressbiber_geburtstage = " An nahe Geburtstage erinnert er gleich beim Start.";

}  // namespace beschreibung

}  // namespace hersteller
