"""The calendar window's controls, found through the accessibility tree by the
captions the layout gives them, and the steps a user takes in it."""

import eingabe
from bild import Bild
from rechteck import Rechteck
from warten import Fehlschlag, warte_auf, warte_bis

TITEL = "Quellwerk ---> Zeitfuchs"


class Hauptfenster:
    def __init__(self, programm, anwendung):
        self.programm = programm
        self.skala = programm.skala
        self.anwendung = anwendung
        self.fenster_id = programm.warte_auf_fenster(TITEL)
        self.fenster = anwendung.fenster(TITEL)
        self.kalender = self.fenster.rahmen_mit("<< Jahr >>")
        self.direkteingabe = self.fenster.rahmen_mit("Direkteingabe:")
        self.tagesabstand = self.fenster.rahmen_mit("Anzahl der Tage zwischen")
        self.versatz = self.fenster.rahmen_mit("Datum in")
        self.wochentagssuche = self.fenster.rahmen_mit("nächstes")
        # The headline is the calendar frame's topmost label on the screen;
        # the hidden labels that name the bars stand nowhere.
        self.ueberschrift = min((k for k in self.kalender.kinder("label") if k.sichtbar), key=lambda k: k.rechteck().y)

    def tageszelle(self, tag):
        """A day of the shown month, which reads as its full date."""
        treffer = [k for k in self.kalender.nachfahren("list item") if f", {tag}. " in k.name]
        if len(treffer) != 1:
            raise Fehlschlag(f"expected one day cell {tag} in the calendar, found {len(treffer)}")
        return treffer[0]

    def wochennummer_neben(self, sonntag):
        """The week label of the row that ends on the day `sonntag`. A screen
        reader hears the week with each day, so the label is no object of
        the accessibility tree; it stands 540 twips right of the Sunday,
        465 by 315 twips (15 twips to the pixel)."""
        zelle = self.tageszelle(sonntag).rechteck()
        return Stelle(Rechteck(zelle.x + 36, zelle.y, 31, 21))

    def auf_dem_bildschirm(self, punkt):
        """Where a point of the accessibility tree is in the screen's pixels:
        Qt 6.4 gives places there unscaled."""
        return tuple(round(wert * self.skala) for wert in punkt)

    def im_bild(self, knoten):
        """Where a control is in a screenshot of the window."""
        fenster = self.fenster.rechteck()
        return knoten.rechteck().verschoben(-fenster.x, -fenster.y).mal(self.skala)

    def taste(self, name):
        """A key for the window itself: pressed with the pointer on the
        headline, a label, which takes no keys for itself."""
        eingabe.taste(self.auf_dem_bildschirm(self.ueberschrift.mitte()), name)

    def warte_auf_ueberschrift(self, erwartet):
        warte_auf(lambda: self.ueberschrift.name, erwartet, "headline")

    def erweitern(self):
        eingabe.klicke(self.auf_dem_bildschirm(self.fenster.knopf("Mehr >>").mitte()))
        warte_bis(self.fenster.rechteck, lambda ort: ort.enthaelt(self.wochentagssuche.rechteck()),
                  "window expanded far enough to show the weekday search")

    def ist_kompakt(self):
        return not self.fenster.rechteck().enthaelt(self.direkteingabe.rechteck())

    def groesse(self):
        """Width and height of the window in the screen's pixels."""
        return eingabe.fenstergroesse(self.fenster_id)

    def foto(self, datei):
        """Saves the window once its painting has settled, two captures in a
        row that agree, and returns the picture."""
        warte_bis(lambda: (eingabe.fensterbild(self.fenster_id), eingabe.fensterbild(self.fenster_id)),
                  lambda paar: paar[0] == paar[1], "window painting settled")
        eingabe.bildschirmfoto(self.fenster_id, datei)
        return Bild(datei)


class Stelle:
    """A place in the window that the accessibility tree does not show."""

    def __init__(self, rechteck):
        self._rechteck = rechteck

    def rechteck(self):
        return self._rechteck
