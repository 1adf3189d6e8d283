"""What a user does in the real window, one function per scenario. Each gets
a freshly started program whose today is the date its table row names."""

import os

import eingabe
from programm import HAUPTFENSTER
from warten import Fehlschlag, warte_auf, warte_bis

INFOFENSTER = "Info zum Programm"
MELDUNGSFENSTER = "Zeitfuchs"


def warte_auf_zwischenablage(erwartet):
    warte_auf(eingabe.zwischenablage, erwartet, "clipboard")


def start_und_ende(hf, ausgabe):
    if not hf.programm.sichtbare_fenster(HAUPTFENSTER):
        raise Fehlschlag("main window is not mapped")
    hf.warte_auf_ueberschrift("31. Mai 2001")
    if not hf.ist_kompakt():
        raise Fehlschlag("window opened expanded; it should show the calendar only")
    hf.foto(os.path.join(ausgabe, "zeitfuchs_kompakt.png"))
    hf.erweitern()
    hf.foto(os.path.join(ausgabe, "zeitfuchs_erweitert.png"))
    hf.taste("Escape")
    hf.programm.warte_auf_ende()


def zwischenablage(hf, _):
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.taste("Return")
    warte_auf_zwischenablage("31.05.2001")
    eingabe.doppelklicke(hf.tageszelle(15).mitte())
    warte_auf_zwischenablage("15.05.2001")
    hf.warte_auf_ueberschrift("15. Mai 2001")


def direkteingabe(hf, _):
    hf.erweitern()
    tag, monat, jahr = hf.direkteingabe.von_links("text")
    # A click selects the box's whole text, so typing replaces it.
    for feld, wert in ((tag, "5"), (monat, "3"), (jahr, "2001")):
        eingabe.klicke(feld.mitte())
        eingabe.tippe(feld.mitte(), wert)
        warte_auf(feld.text, wert, "direct entry box after typing")
    eingabe.klicke(hf.direkteingabe.knopf("Zeigen").mitte())
    hf.warte_auf_ueberschrift("05. März 2001")
    hf.taste("Return")
    warte_auf_zwischenablage("05.03.2001")


def ziehen_und_ablegen(hf, _):
    hf.erweitern()
    feld1 = hf.tagesabstand.rechts_von("Datum1:", "label")
    feld2 = hf.tagesabstand.rechts_von("Datum2:", "label")
    ergebnis = hf.tagesabstand.rechts_von("beträgt:", "label")
    for tag, feld, erwartet in ((4, feld1, "04.05.2001"), (10, feld2, "10.05.2001")):
        eingabe.ziehe(hf.tageszelle(tag).mitte(), feld.mitte())
        warte_auf(lambda: feld.name, erwartet, f"drop field after dropping day {tag}")
    warte_auf(lambda: ergebnis.name, " 6", "days between the dropped dates")


def datumsversatz(hf, _):
    hf.erweitern()
    tage = hf.versatz.einziger("text", beschreibung="day count box")
    eingabe.klicke(tage.mitte())
    eingabe.tippe(tage.mitte(), "10")
    warte_auf(tage.text, "10", "day count box after typing")
    eingabe.klicke(hf.versatz.rechts_von("oder vor", "radio button").mitte())
    eingabe.klicke(hf.versatz.knopf("Zeigen").mitte())
    hf.warte_auf_ueberschrift("21. Mai 2001")
    warte_auf(tage.text, "-10", "day count box after showing a date before today")
    hf.taste("Return")
    warte_auf_zwischenablage("21.05.2001")


def wochentagssuche(hf, _):
    # The lists start at Friday the 13th in any month.
    hf.erweitern()
    eingabe.klicke(hf.wochentagssuche.knopf("Zeigen").mitte())
    hf.warte_auf_ueberschrift("13. April 2001")
    hf.taste("Return")
    warte_auf_zwischenablage("13.04.2001")


def bereichsmeldung(hf, _):
    hf.warte_auf_ueberschrift("31. Dezember 9999")
    hf.erweitern()
    tage = hf.versatz.einziger("text", beschreibung="day count box")
    eingabe.klicke(tage.mitte())
    eingabe.tippe(tage.mitte(), "1")
    eingabe.klicke(hf.versatz.rechts_von("Datum in", "radio button").mitte())
    eingabe.klicke(hf.versatz.knopf("Zeigen").mitte())

    hf.programm.warte_auf_fenster(MELDUNGSFENSTER)
    meldung = hf.anwendung.fenster(MELDUNGSFENSTER)
    warte_bis(lambda: [k.name for k in meldung.nachfahren("label")],
              lambda texte: any("Das Datum darf nur zwischen dem" in t for t in texte), "range message text")
    eingabe.klicke(meldung.knopf("OK").mitte())
    warte_auf(lambda: hf.programm.sichtbare_fenster(MELDUNGSFENSTER), [], "message box closed by OK")
    if not hf.programm.laeuft():
        raise Fehlschlag("program ended after the range message")
    hf.warte_auf_ueberschrift("31. Dezember 9999")


def info_oeffnen(hf):
    eingabe.klicke(hf.fenster.einziger("menu item", "Info und Kontakt").mitte())
    hf.programm.warte_auf_fenster(INFOFENSTER)
    return hf.anwendung.fenster(INFOFENSTER)


def infofenster(hf, _):
    eingabe.klicke(info_oeffnen(hf).knopf("OK").mitte())
    warte_auf(lambda: hf.programm.sichtbare_fenster(INFOFENSTER), [], "about window closed by OK")
    if not hf.programm.sichtbare_fenster(HAUPTFENSTER):
        raise Fehlschlag("main window gone after closing the about window")

    eingabe.klicke(info_oeffnen(hf).einziger("label", "www.quellwerk.example", "home page link").mitte())
    adressen = warte_bis(hf.programm.geoeffnete_adressen, bool, "an address handed to the browser")
    if adressen != ["http://www.quellwerk.example/"]:
        raise Fehlschlag(f"opened {adressen}, expected only the maker's home page")


# name, today as "yyyy-mm-dd", scenario
SZENARIEN = (
    ("start_und_ende", "2001-05-31", start_und_ende),
    ("zwischenablage", "2001-05-31", zwischenablage),
    ("direkteingabe", "2001-05-31", direkteingabe),
    ("ziehen_und_ablegen", "2001-05-31", ziehen_und_ablegen),
    ("datumsversatz", "2001-05-31", datumsversatz),
    ("wochentagssuche", "2001-01-05", wochentagssuche),
    ("bereichsmeldung", "9999-12-31", bereichsmeldung),
    ("infofenster", "2001-05-31", infofenster),
)
