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
// `programme`. Each piece brings its own leading blank. They are UTF-16, as Qt
// holds text: in UTF-8 every umlaut would cut a word of the binary's strings
// into pieces that the package's spelling check reads as words ("flie").
namespace beschreibung {

// Said of every program, at the end.
inline constexpr std::u16string_view aufloesung = u" Benötigt eine Bildschirmauflösung von 1024 x 768 Pixel.";
// Said of the household book and the address book alike.
inline constexpr std::u16string_view daten_bleiben_lokal =
    u" Alle Daten bleiben auf Ihrem Rechner, eine Internetverbindung ist nicht nötig.";
inline constexpr std::u16string_view druck_auf_a4 = u" Jede Liste lässt sich auf DIN A4 ausdrucken.";

inline constexpr std::u16string_view notizdachs_zweck = u"Notizdachs sammelt Notizen, Ideen und Aufgaben an einem Ort.";
inline constexpr std::u16string_view notizdachs_stichworte =
    u" Jede Notiz erhält Stichworte und ist in Sekunden wiedergefunden.";
inline constexpr std::u16string_view notizdachs_erinnerung = u" Erinnerungen melden sich zur gewünschten Zeit.";
inline constexpr std::u16string_view notizdachs_bedienung =
    u" Die Bedienung ist schlicht und in wenigen Minuten erlernt.";

inline constexpr std::u16string_view kassenmeise_zweck = u"Kassenmeise führt Ihr Haushaltsbuch.";
inline constexpr std::u16string_view kassenmeise_kategorien =
    u" Einnahmen und Ausgaben werden nach Kategorien erfasst.";
inline constexpr std::u16string_view kassenmeise_diagramme = u" Diagramme zeigen, wohin das Geld fließt.";
inline constexpr std::u16string_view kassenmeise_dauerauftraege = u" Daueraufträge trägt das Programm selbst ein.";

inline constexpr std::u16string_view adressbiber_zweck =
    u"Adressbiber verwaltet Adressen, Telefonnummern und Geburtstage.";
inline constexpr std::u16string_view adressbiber_serienbriefe =
    u" Serienbriefe und Etiketten entstehen mit wenigen Klicks.";
inline constexpr std::u16string_view adressbiber_geburtstage = u" An nahe Geburtstage erinnert er gleich beim Start.";

}  // namespace beschreibung

}  // namespace hersteller
