"""What a user does in the real window, one function per scenario. Each gets
a freshly started program whose today is the date its table row names, and
the scenario's runs, to start the program again in another setting and hold
the two windows against each other."""

from urllib.parse import urlsplit

import ansicht
import bild
import dunkler_desktop
import eingabe
import grenzfaelle
from hauptfenster import TITEL as HAUPTFENSTER
from warten import Fehlschlag, warte_auf, warte_bis

INFOFENSTER = "Info zum Programm"


def warte_auf_zwischenablage(erwartet):
    warte_auf(eingabe.zwischenablage, erwartet, "clipboard")


def datum_kopieren(hf, erwartet):
    """Enter copies the shown date. A button clicked with the mouse keeps the
    focus and would take Enter itself, so the focus goes to a text box
    first; clicking the day box changes nothing, it only selects its text."""
    tag = hf.direkteingabe.von_links("text")[0]
    eingabe.klicke(tag.mitte())
    eingabe.taste(tag.mitte(), "Return")
    warte_auf_zwischenablage(erwartet)


def start_und_ende(hf, laeufe):
    # Getting `hf` has already waited for the window with its title.
    hf.warte_auf_ueberschrift("31. Mai 2001")
    if not hf.ist_kompakt():
        raise Fehlschlag("window opened expanded; it should show the calendar only")
    hf.foto(laeufe.datei("zeitfuchs_kompakt.png"))
    hf.erweitern()
    hf.foto(laeufe.datei("zeitfuchs_erweitert.png"))
    hf.taste("Escape")
    hf.programm.warte_auf_ende()


def zwischenablage(hf, _):
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.taste("Return")
    warte_auf_zwischenablage("31.05.2001")
    eingabe.doppelklicke(hf.tageszelle(15).mitte())
    warte_auf_zwischenablage("15.05.2001")
    hf.warte_auf_ueberschrift("15. Mai 2001")


def rastertasten(hf, _):
    """Page Down, the wheel and Ctrl+C on the month grid. A click on today's
    cell gives the grid the focus and changes nothing; the wheel pages also
    while a button keeps the focus, which Space on it then shows."""
    hf.warte_auf_ueberschrift("31. Mai 2001")
    eingabe.klicke(hf.tageszelle(31).mitte())
    eingabe.taste(hf.tageszelle(31).mitte(), "Next")
    hf.warte_auf_ueberschrift("30. Juni 2001")
    eingabe.drehe_rad(hf.tageszelle(30).mitte(), "weg")
    hf.warte_auf_ueberschrift("30. Mai 2001")
    eingabe.drehe_rad(hf.tageszelle(30).mitte(), "her")
    hf.warte_auf_ueberschrift("30. Juni 2001")
    eingabe.taste(hf.tageszelle(30).mitte(), "ctrl+c")
    warte_auf_zwischenablage("30.06.2001")

    eingabe.klicke(hf.fenster.knopf("Heute").mitte())
    hf.warte_auf_ueberschrift("31. Mai 2001")
    eingabe.drehe_rad(hf.tageszelle(31).mitte(), "her")
    hf.warte_auf_ueberschrift("30. Juni 2001")
    hf.taste("space")
    hf.warte_auf_ueberschrift("31. Mai 2001")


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
    datum_kopieren(hf, "05.03.2001")


def ziehen_und_ablegen(hf, _):
    hf.erweitern()
    feld1 = hf.tagesabstand.rechts_von("Datum1:", "text")
    feld2 = hf.tagesabstand.rechts_von("Datum2:", "text")
    ergebnis = hf.tagesabstand.rechts_von("beträgt:", "label")
    for tag, feld, erwartet in ((4, feld1, "04.05.2001"), (10, feld2, "10.05.2001")):
        eingabe.ziehe(hf.tageszelle(tag).mitte(), feld.mitte())
        warte_auf(feld.text, erwartet, f"drop field after dropping day {tag}")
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
    datum_kopieren(hf, "21.05.2001")


def wochentagssuche(hf, _):
    # The lists start at Friday the 13th in any month.
    hf.erweitern()
    eingabe.klicke(hf.wochentagssuche.knopf("Zeigen").mitte())
    hf.warte_auf_ueberschrift("13. April 2001")
    datum_kopieren(hf, "13.04.2001")


def bereichsmeldung(hf, _):
    hf.warte_auf_ueberschrift("31. Dezember 9999")
    hf.erweitern()
    grenzfaelle.tage_zeigen(hf, "1", "Datum in")
    grenzfaelle.bereichsmeldung_bestaetigen(hf)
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

    # The link is the label beside the caption "Internet:"; it shows the host
    # that a click must open.
    info = info_oeffnen(hf)
    link = info.rahmen_mit("Internet:").rechts_von("Internet:", "link")
    eingabe.klicke(link.mitte())
    adressen = warte_bis(hf.programm.geoeffnete_adressen, bool, "an address handed to the browser")
    teile = [urlsplit(a) for a in adressen]
    if len(teile) != 1 or teile[0].scheme != "http" or teile[0].hostname != link.name:
        raise Fehlschlag(f"opened {adressen}; expected one http address of the home page {link.name!r}")


def erweitert_fotografiert(hf, datei):
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.erweitern()
    return hf.foto(datei)


def doppelte_skala(hf, laeufe):
    # Measured before the second run starts, which ends the first.
    klein = ansicht.messen(hf, erweitert_fotografiert(hf, laeufe.datei("zeitfuchs_skala1.png")))
    gross_hf = laeufe.starte("skala2", skala=2)
    gross = ansicht.messen(gross_hf, erweitert_fotografiert(gross_hf, laeufe.datei("zeitfuchs_skala2.png")))
    if fehler := ansicht.abweichungen(klein, gross):
        raise Fehlschlag("at scale 2 the window is not the one of scale 1 grown twice: " + "; ".join(fehler))


def dunkler_desktop_farben(hf, laeufe):
    hell = erweitert_fotografiert(hf, laeufe.datei("zeitfuchs_hell.png"))
    dunkel_hf = laeufe.starte("dunkel", desktop=dunkler_desktop.UMGEBUNG,
                              einstellungen={"kdeglobals": dunkler_desktop.KDEGLOBALS})
    dunkel = erweitert_fotografiert(dunkel_hf, laeufe.datei("zeitfuchs_dunkel.png"))
    if (hell.breite, hell.hoehe) != (dunkel.breite, dunkel.hoehe):
        raise Fehlschlag(f"window {dunkel.breite}x{dunkel.hoehe} under a dark desktop, "
                         f"{hell.breite}x{hell.hoehe} under none")
    anzahl, bereich = hell.unterschied(dunkel)
    if anzahl:
        datei = laeufe.datei("zeitfuchs_dunkel_unterschied.png")
        bild.unterschiedsbild(hell, dunkel, bereich, datei)
        raise Fehlschlag(f"under a dark desktop {anzahl} pixels differ, all within {bereich}; "
                         f"marked red in {datei}")


def nur_tastatur(hf, laeufe):
    import tastatur  # connects to the accessibility bus, which only now is there

    tastatur.tabfolge_und_ablage(hf, laeufe)


# name, today as "yyyy-mm-dd", scenario
SZENARIEN = (
    ("start_und_ende", "2001-05-31", start_und_ende),
    ("zwischenablage", "2001-05-31", zwischenablage),
    ("rastertasten", "2001-05-31", rastertasten),
    ("direkteingabe", "2001-05-31", direkteingabe),
    ("ziehen_und_ablegen", "2001-05-31", ziehen_und_ablegen),
    ("datumsversatz", "2001-05-31", datumsversatz),
    ("wochentagssuche", "2001-01-05", wochentagssuche),
    ("bereichsmeldung", "9999-12-31", bereichsmeldung),
    ("infofenster", "2001-05-31", infofenster),
    ("doppelte_skala", "2001-05-31", doppelte_skala),
    ("dunkler_desktop", "2001-05-31", dunkler_desktop_farben),
    ("tastatur", "2001-05-31", nur_tastatur),
)

SZENARIEN += grenzfaelle.SZENARIEN
