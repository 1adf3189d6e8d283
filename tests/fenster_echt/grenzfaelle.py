"""What a user finds at the edges: a day count far beyond the range after the
program filled the box, and the white face of the weekday search's lists,
also with their list open and under a dark desktop."""

from collections import Counter

import dunkler_desktop
import eingabe
from bild import Bild
from rechteck import Rechteck
from warten import Fehlschlag, warte_auf, warte_bis

MELDUNGSFENSTER = "Zeitfuchs"
WEISS = 0xFFFFFF


def tage_zeigen(hf, anzahl, option):
    """Types `anzahl` into the day count box, picks the option beside the
    caption `option` and presses "Zeigen"; returns the box."""
    tage = hf.versatz.einziger("text", beschreibung="day count box")
    eingabe.klicke(tage.mitte())
    eingabe.tippe(tage.mitte(), anzahl)
    eingabe.klicke(hf.versatz.rechts_von(option, "radio button").mitte())
    eingabe.klicke(hf.versatz.knopf("Zeigen").mitte())
    return tage


def bereichsmeldung_bestaetigen(hf):
    """Waits for the range message, closes it with OK and checks that the
    program goes on."""
    hf.programm.warte_auf_fenster(MELDUNGSFENSTER)
    meldung = hf.anwendung.fenster(MELDUNGSFENSTER)
    warte_bis(lambda: [k.name for k in meldung.nachfahren("label")],
              lambda texte: any("Das Datum darf nur zwischen dem" in t for t in texte), "range message text")
    eingabe.klicke(meldung.knopf("OK").mitte())
    warte_auf(lambda: hf.programm.sichtbare_fenster(MELDUNGSFENSTER), [], "message box closed by OK")
    if not hf.programm.laeuft():
        raise Fehlschlag("program ended after the range message")


def lange_anzahl(hf, _):
    """The program writes "-999999", one character beyond the box's limit;
    nines typed after it are refused, and the count still gives the range
    message and today, not a date one day off."""
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.erweitern()
    tage = tage_zeigen(hf, "999999", "oder vor")
    bereichsmeldung_bestaetigen(hf)
    warte_auf(tage.text, "-999999", "day count box after showing")

    eingabe.klicke(tage.mitte())
    eingabe.taste(tage.mitte(), "End")
    eingabe.tippe(tage.mitte(), "999999999")
    warte_auf(tage.text, "-999999", "day count box after typing past its limit")
    eingabe.klicke(hf.versatz.knopf("Zeigen").mitte())
    bereichsmeldung_bestaetigen(hf)
    hf.warte_auf_ueberschrift("31. Mai 2001")


def _haeufigste_farbe(bild, bereich):
    farben = Counter(bild.farbe(x, y) for y in range(bereich.y, bereich.y + bereich.hoehe)
                     for x in range(bereich.x, bereich.x + bereich.breite))
    return farben.most_common(1)[0][0]


def _offene_liste(liste):
    offen = [k for k in liste.nachfahren("list") if k.rechteck().hoehe > 0]
    return offen[0] if offen else None


def _listen_weiss(hf, laeufe, variante):
    """Names each list of the weekday search whose face, or whose list when
    open, is not white: the colour that fills most of it, around its text."""
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.erweitern()
    listen = sorted(hf.wochentagssuche.kinder("combo box"), key=lambda k: k.rechteck().x)
    if len(listen) != 3:
        raise Fehlschlag(f"expected the three lists of the weekday search, found {len(listen)}")
    bild = hf.foto(laeufe.datei(f"zeitfuchs_listen_{variante}.png"))
    fehler = []
    for nummer, liste in enumerate(listen):
        # Inside the frame, without the arrow button, which is about as wide as the list is high.
        ort = hf.im_bild(liste)
        feld = Rechteck(ort.x + 3, ort.y + 3, ort.breite - ort.hoehe - 3, ort.hoehe - 6)
        if (farbe := _haeufigste_farbe(bild, feld)) != WEISS:
            fehler.append(f"list {liste.name!r} shows {farbe:06X}")

        eingabe.klicke(hf.auf_dem_bildschirm(liste.mitte()))
        offen = warte_bis(lambda: _offene_liste(liste), bool, f"open list of {liste.name!r}")
        warte_bis(lambda: (eingabe.fensterbild("root"), eingabe.fensterbild("root")),
                  lambda paar: paar[0] == paar[1], "open list painted")
        datei = laeufe.datei(f"zeitfuchs_liste_offen_{variante}_{nummer}.png")
        eingabe.bildschirmfoto("root", datei)
        innen = offen.rechteck().mal(hf.skala).eingerueckt(2)
        if (farbe := _haeufigste_farbe(Bild(datei), innen)) != WEISS:
            fehler.append(f"open list of {liste.name!r} shows {farbe:06X}")
        eingabe.taste(hf.auf_dem_bildschirm(offen.mitte()), "Escape")
        warte_bis(lambda: _offene_liste(liste), lambda l: l is None, f"list of {liste.name!r} closed by Escape")
    return fehler


def weisse_listen(hf, laeufe):
    fehler = _listen_weiss(hf, laeufe, "hell")
    dunkel = laeufe.starte("dunkel", desktop=dunkler_desktop.UMGEBUNG,
                           einstellungen={"kdeglobals": dunkler_desktop.KDEGLOBALS})
    fehler += [f"under a dark desktop: {f}" for f in _listen_weiss(dunkel, laeufe, "dunkel")]
    if fehler:
        raise Fehlschlag("; ".join(fehler))


# name, today as "yyyy-mm-dd", scenario
SZENARIEN = (
    ("lange_anzahl", "2001-05-31", lange_anzahl),
    ("weisse_listen", "2001-05-31", weisse_listen),
)
