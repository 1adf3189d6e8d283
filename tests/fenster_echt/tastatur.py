"""The window by keyboard alone: Tab walks only what the window shows, in
both sizes; F10 opens the menu and Esc gives the focus back; the month grid
moves the day and is heard doing it; both drop fields are filled and the
difference read without touching the mouse.

Import it only once the session's display and D-Bus are in the environment:
the accessibility library connects on import."""

import datetime
import subprocess

import pyatspi
from gi.repository import GLib

import hilfsprozesse
from rechteck import Rechteck
from warten import Fehlschlag, warte_auf, warte_bis

_KOMPAKTE_STOPPS = 7
# Two pairs of option buttons take one stop each: Tab goes to one button of a
# pair, the arrow keys to the other.
_ERWEITERTE_STOPPS = 22


class Halt:
    """One control as a Tab stop shows it to a screen reader."""

    def __init__(self, acc):
        self.acc = acc
        self.rolle = acc.getRoleName()
        self.name = acc.name
        self.beschreibung = acc.description
        e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.rechteck = Rechteck(e.x, e.y, e.width, e.height)

    def kennung(self):
        return self.rolle, self.rechteck

    def __repr__(self):
        return f"{self.rolle} {self.name!r} at {self.rechteck}"


def _fokussiert(acc):
    """The control under `acc` that has the keyboard focus; only what is
    showing is searched, as nothing else may have it."""
    zustand = acc.getState()
    if zustand.contains(pyatspi.STATE_FOCUSED):
        return acc
    if not zustand.contains(pyatspi.STATE_SHOWING):
        return None
    for i in range(acc.childCount):
        kind = acc.getChildAtIndex(i)
        if kind is not None and (gefunden := _fokussiert(kind)) is not None:
            return gefunden
    return None


def _gezeigte_bedienelemente(acc):
    """The controls under `acc` that could take the focus and are reported
    as showing."""
    zustand = acc.getState()
    if not zustand.contains(pyatspi.STATE_SHOWING):
        return []
    gefunden = [Halt(acc)] if zustand.contains(pyatspi.STATE_FOCUSABLE) else []
    for i in range(acc.childCount):
        if (kind := acc.getChildAtIndex(i)) is not None:
            gefunden += _gezeigte_bedienelemente(kind)
    return gefunden


class Tastatur:
    """Keys for the main window, which holds the X focus, and what its
    accessibility tree says about the focus and about changed names."""

    def __init__(self, hf):
        self.hf = hf
        self._fenster = hf.fenster._acc
        subprocess.run(["xdotool", "windowfocus", "--sync", hf.fenster_id], check=True, timeout=20)
        # The days the grid's focus went to, as a screen reader heard them.
        self.gehoert = []
        # Followed through the events a screen reader follows it by, which is
        # also much quicker than searching the tree after every key.
        self._fokus = None
        pyatspi.Registry.registerEventListener(self._fokus_gesehen, "object:state-changed:focused")

    def schliessen(self):
        pyatspi.Registry.deregisterEventListener(self._fokus_gesehen, "object:state-changed:focused")

    def _fokus_gesehen(self, ereignis):
        if ereignis.detail1:
            self._fokus = ereignis.source
            if _ist_raster(Halt(ereignis.source)):
                self.gehoert.append(ereignis.source.name)

    def _ereignisse_abholen(self):
        kontext = GLib.MainContext.default()
        while kontext.pending():
            kontext.iteration(False)

    def gehoerte_namen(self):
        self._ereignisse_abholen()
        return list(self.gehoert)

    def taste(self, name):
        subprocess.run(["xdotool", "key", "--window", self.hf.fenster_id, name], check=True, timeout=20)

    def fokus(self):
        self._ereignisse_abholen()
        if self._fokus is None:
            self._fenster.clearCache()
            self._fokus = _fokussiert(self._fenster)
        return Halt(self._fokus) if self._fokus is not None else None

    def gezeigte_bedienelemente(self):
        self._fenster.clearCache()
        return _gezeigte_bedienelemente(self._fenster)

    def weiter(self, taste="Tab"):
        """Presses `taste` and returns the control that then has the focus."""
        vorher = self.fokus()
        self.taste(taste)
        return warte_bis(self.fokus, lambda halt: halt is not None and (vorher is None or
                                                                        halt.kennung() != vorher.kennung()),
                         f"the focus to move on from {vorher} by {taste}")

    def bis(self, passt, was):
        """Tabs on until the focused control `passt`."""
        halt = self.fokus()
        for _ in range(2 * _ERWEITERTE_STOPPS):
            if halt is not None and passt(halt):
                return halt
            halt = self.weiter()
        raise Fehlschlag(f"Tab never reached {was}")

    def runde(self):
        """The Tab stops from the focused control once round, back to it."""
        erster = warte_bis(self.fokus, lambda halt: halt is not None, "a focused control")
        stopps = [erster]
        while len(stopps) <= 2 * _ERWEITERTE_STOPPS:
            halt = self.weiter()
            if halt.kennung() == erster.kennung():
                return stopps
            stopps.append(halt)
        raise Fehlschlag(f"Tab does not come round: {stopps}")


def _pruefe_runde(tastatur, anzahl, groesse):
    fenster = tastatur.hf.fenster.rechteck()
    stopps = tastatur.runde()
    if len(stopps) != anzahl:
        raise Fehlschlag(f"{len(stopps)} Tab stops in the {groesse} window, expected {anzahl}: {stopps}")
    for halt in stopps:
        if not fenster.enthaelt(halt.rechteck):
            raise Fehlschlag(f"Tab stop {halt} lies outside the {groesse} window {fenster}")
        if not halt.name:
            raise Fehlschlag(f"Tab stop {halt} has no accessible name")
    gezeigt = tastatur.gezeigte_bedienelemente()
    if len(gezeigt) < len(stopps):
        raise Fehlschlag(f"only {gezeigt} reported as showing, fewer than the Tab stops")
    for halt in gezeigt:
        if not fenster.enthaelt(halt.rechteck):
            raise Fehlschlag(f"{halt} is reported as showing beyond the {groesse} window's edge {fenster}")
    return stopps


def _menue_und_zurueck(tastatur):
    """F10 gives the focus to "Datei" with its menu open; Esc closes the menu,
    a second Esc leaves the bar, and the focus is back where it was."""
    vorher = warte_bis(tastatur.fokus, lambda halt: halt is not None, "a focused control")
    tastatur.taste("F10")
    datei = warte_bis(tastatur.fokus, lambda halt: halt is not None and halt.rolle == "menu item",
                      "a menu item focused by F10")
    if datei.name != "Datei":
        raise Fehlschlag(f"F10 focused {datei}, not the menu Datei")
    menue = datei.acc.getChildAtIndex(0)
    warte_bis(lambda: menue.getState().contains(pyatspi.STATE_SHOWING), bool, "the menu Datei open after F10")
    tastatur.taste("Escape")
    tastatur.taste("Escape")
    warte_bis(tastatur.fokus, lambda halt: halt is not None and halt.kennung() == vorher.kennung(),
              f"the focus back on {vorher} after Esc twice")


def _ist_raster(halt):
    """The grid gives the focus to its current day, an item of its list."""
    return halt.rolle == "list item"


def _ablagefeld(nummer):
    anfang = ("Erstes", "Zweites")[nummer - 1]
    return lambda halt: halt.beschreibung.startswith(anfang + " Datum")


def _inhalt(halt):
    """What a drop field holds: its text, under the name its caption gives it."""
    return lambda: halt.acc.queryText().getText(0, -1)


def _zwischenablage_halten(text):
    """Offers `text` on the clipboard for as long as the returned process runs."""
    prozess = hilfsprozesse.starte(["xclip", "-quiet", "-selection", "clipboard"], stdin=subprocess.PIPE,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    prozess.stdin.write(text.encode())
    prozess.stdin.close()
    return prozess


def tabfolge_und_ablage(hf, laeufe):
    hf.warte_auf_ueberschrift("31. Mai 2001")
    tastatur = Tastatur(hf)
    ablage = None
    try:
        _pruefe_runde(tastatur, _KOMPAKTE_STOPPS, "compact")
        _menue_und_zurueck(tastatur)
        raster = tastatur.bis(_ist_raster, "the month grid")
        if raster.name != "Donnerstag, 31. Mai 2001, Kalenderwoche 22":
            raise Fehlschlag(f"the grid's focused day is {raster.name!r}, not today")
        if raster.acc.parent.getRoleName() != "list" or raster.acc.parent.name != "Kalender":
            raise Fehlschlag(f"the grid's day {raster} is no item of the list 'Kalender'")
        hf.foto(laeufe.datei("zeitfuchs_raster_fokus_kompakt.png"))

        tastatur.bis(lambda halt: halt.name == "Mehr >>", "Mehr >>")
        tastatur.taste("space")
        warte_bis(hf.fenster.rechteck, lambda ort: ort.enthaelt(hf.wochentagssuche.rechteck()),
                  "window expanded by Space on Mehr >>")
        _pruefe_runde(tastatur, _ERWEITERTE_STOPPS, "expanded")

        feld1 = tastatur.bis(_ablagefeld(1), "the first drop field")
        tastatur.taste("space")
        warte_auf(_inhalt(feld1), "31.05.2001", "first drop field after Space")
        hf.foto(laeufe.datei("zeitfuchs_ablagefeld_fokus.png"))

        tastatur.bis(_ist_raster, "the month grid")
        hf.foto(laeufe.datei("zeitfuchs_raster_fokus_erweitert.png"))
        # One key at a time: the name read with an event is the source's
        # name when the event is read, not when it was sent.
        for tag in ("Freitag, 1. Juni 2001, Kalenderwoche 22", "Sonnabend, 2. Juni 2001, Kalenderwoche 22",
                    "Sonntag, 3. Juni 2001, Kalenderwoche 22"):
            tastatur.gehoert.clear()
            tastatur.taste("Right")
            warte_bis(tastatur.gehoerte_namen, lambda namen, tag=tag: tag in namen,
                      f"the grid's new day {tag!r} heard")
        hf.warte_auf_ueberschrift("03. Juni 2001")

        feld2 = tastatur.bis(_ablagefeld(2), "the second drop field")
        tastatur.taste("space")
        warte_auf(_inhalt(feld2), "03.06.2001", "second drop field after Space")
        ergebnis = hf.tagesabstand.rechts_von("beträgt:", "label")
        warte_auf(lambda: ergebnis.name, " 3", "days between the two dates put in by Space")

        ablage = _zwischenablage_halten("05. Januar 2001")
        tastatur.taste("ctrl+v")
        warte_auf(_inhalt(feld2), "05.01.2001", "second drop field after Ctrl+V")
        tage = (datetime.date(2001, 1, 5) - datetime.date(2001, 5, 31)).days
        warte_auf(lambda: ergebnis.name, str(tage), "days after the pasted date")

        tastatur.bis(lambda halt: halt.name == "<< Weniger", "<< Weniger")
        tastatur.taste("space")
        warte_bis(hf.fenster.rechteck, lambda ort: not ort.enthaelt(hf.direkteingabe.rechteck()),
                  "window compact again by Space on << Weniger")
        halt = warte_bis(tastatur.fokus, lambda h: h is not None, "a focused control after << Weniger")
        if not hf.fenster.rechteck().enthaelt(halt.rechteck):
            raise Fehlschlag(f"after << Weniger the focus sits on {halt}, outside the window")
        _pruefe_runde(tastatur, _KOMPAKTE_STOPPS, "compact again")
    finally:
        tastatur.schliessen()
        hilfsprozesse.beende(ablage)
