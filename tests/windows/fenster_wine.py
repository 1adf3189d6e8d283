#!/usr/bin/env python3
"""Zeitfuchs for Windows in a real window under Wine, on a virtual X display
without a window manager: the window opens, a click gives the grid the focus,
the arrow keys move the day, Enter puts it on the clipboard as "dd.mm.yyyy",
"Mehr >>" widens the window, a day dragged onto "Datum1" lands there, the
about and products windows open from the menu and close with Esc, and Esc
ends the program. Screenshots of each window stay in the output folder.

Without an accessibility tree under Wine the controls are found by the
layout: the headline's cyan is the anchor, every other place is the layout's
twips from there.

Usage: fenster_wine.py WINE_SH PREFIX ZEITFUCHS_EXE OUTPUT_FOLDER"""

import datetime
import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "fenster_echt"))

import eingabe  # noqa: E402
import hilfsprozesse  # noqa: E402
from bild import Bild  # noqa: E402
from rechteck import Rechteck  # noqa: E402
from warten import Fehlschlag, warte_bis  # noqa: E402

UEBERSPRINGEN = 77
CYAN = 0x00FFFF


def twips(x, y):
    return x / 15, y / 15


def bereich(punkt, groesse):
    return Rechteck(punkt[0], punkt[1], round(groesse[0]), round(groesse[1]))


class Fenster:
    """The main window: its X id and where its inner area starts on the screen."""

    def __init__(self, kennung, ordner):
        self.kennung = kennung
        self.ordner = ordner
        kopf = warte_bis(self._kopfzeile, lambda umriss: umriss is not None, "the headline's cyan painted",
                         frist=30)
        # The headline: frame at (90, 45), label at (135, 180), 3555 x 360 twips.
        mitte_x, mitte_y = twips(90 + 135 + 3555 / 2, 45 + 180 + 360 / 2)
        self.x0 = kopf.x + kopf.breite / 2 - mitte_x
        self.y0 = kopf.y + kopf.hoehe / 2 - mitte_y

    def _kopfzeile(self):
        """The headline: the topmost cyan on the screen (today's cell below is cyan too)."""
        bild = self.foto("start")
        alles = bild.umriss(Rechteck(0, 0, bild.breite, bild.hoehe), lambda farbe: farbe == CYAN)
        if alles is None:
            return None
        return bild.umriss(Rechteck(0, alles.y, bild.breite, round(360 / 15)), lambda farbe: farbe == CYAN)

    def punkt(self, x, y):
        """A point of the inner area given in twips, on the screen."""
        dx, dy = twips(x, y)
        return round(self.x0 + dx), round(self.y0 + dy)

    def foto(self, name):
        datei = os.path.join(self.ordner, f"{name}.png")
        subprocess.run(["import", "-silent", "-window", "root", datei], check=True, timeout=20)
        return Bild(datei)


def pixel(bild, bereich):
    return [bild.farbe(x, y) for y in range(bereich.y, bereich.y + bereich.hoehe)
            for x in range(bereich.x, bereich.x + bereich.breite)]


def fenster_mit_titel(titel):
    ausgabe = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{titel}$"], capture_output=True,
                             text=True, timeout=10).stdout.split()
    return ausgabe[0] if ausgabe else None


def ziehen(von, nach, schritte=20):
    """A drag as a hand makes it: a pause after the press, small moves, and a
    rest on the target, moving a little, before the release. Windows' drag
    loop reads the mouse between them; under Wine 10 on a busy machine a
    quicker drag was lost."""
    eingabe.zeige_auf(von)
    befehl = ["mousedown", "1", "sleep", "0.3"]
    for i in range(1, schritte + 1):
        befehl += ["mousemove", von[0] + (nach[0] - von[0]) * i // schritte,
                   von[1] + (nach[1] - von[1]) * i // schritte, "sleep", "0.1"]
    for dx in (1, 0, -1, 0, 1, 0):
        befehl += ["mousemove", nach[0] + dx, nach[1], "sleep", "0.25"]
    befehl += ["mouseup", "1"]
    subprocess.run(["xdotool", *map(str, befehl)], check=True, timeout=30)


def datumstext(tag):
    return f"{tag.day:02d}.{tag.month:02d}.{tag.year}"


def pruefen(programm, ordner):
    kennung = warte_bis(lambda: fenster_mit_titel("Quellwerk ---> Zeitfuchs"), bool, "main window shown", frist=60)
    fenster = Fenster(kennung, ordner)
    kompakt = eingabe.fenstergroesse(kennung)
    fenster.foto("kompakt")

    # Enter on "Datum in Zwischenablage", which has the focus at the start.
    heute = datetime.date.today()
    knopf_ok = fenster.punkt(990 + 2040 / 2, 4545 + 375 / 2)
    eingabe.taste(knopf_ok, "Return")
    warte_bis(eingabe.zwischenablage, lambda text: text == datumstext(heute), "today on the clipboard")

    # Today's cell is cyan as the headline; a click there gives the grid the
    # focus, Right moves to the next day, Enter copies it.
    bild = fenster.foto("raster")
    raster = fenster.punkt(90 + 135, 45 + 1125)
    zelle = bild.umriss(bereich(raster, twips(3570, 2400)), lambda farbe: farbe == CYAN)
    if zelle is None:
        raise Fehlschlag("no day marked cyan in the grid")
    heute_zelle = (zelle.x + zelle.breite // 2, zelle.y + zelle.hoehe // 2)
    eingabe.klicke(heute_zelle)
    eingabe.taste(heute_zelle, "Right")
    eingabe.taste(heute_zelle, "Return")
    morgen = heute + datetime.timedelta(days=1)
    warte_bis(eingabe.zwischenablage, lambda text: text == datumstext(morgen), "the next day on the clipboard")
    eingabe.taste(heute_zelle, "Left")

    # "Mehr >>" widens the window to the tools.
    eingabe.klicke(fenster.punkt(3060 + 870 / 2, 4545 + 375 / 2))
    warte_bis(lambda: eingabe.fenstergroesse(kennung)[0], lambda breite: breite > kompakt[0], "window widened")
    vorher = fenster.foto("erweitert")

    # Today's cell dragged onto "Datum1" (in the frame at 4050, 1170).
    datum1 = fenster.punkt(4050 + 945 + 1230 / 2, 1170 + 630 + 300 / 2)
    ziehen(heute_zelle, datum1)
    feld = bereich(fenster.punkt(4050 + 945, 1170 + 630), twips(1230, 300))
    warte_bis(lambda: pixel(fenster.foto("abgelegt"), feld) != pixel(vorher, feld), bool,
              "Datum1 shows the dropped day")

    # The menu bar by the keyboard: F10 opens "Datei", Right goes on.
    for schritte, titel, name in (((), "Info zum Programm", "info"),
                                  (("Right",), "Weitere Quellwerk Produkte", "produkte")):
        eingabe.taste(knopf_ok, "F10")
        for schritt in ("Right", *schritte):
            eingabe.taste(knopf_ok, schritt)
        eingabe.taste(knopf_ok, "Return")
        dialog = warte_bis(lambda: fenster_mit_titel(titel), bool, f"window {titel!r} shown")
        warte_bis(lambda: len(set(eingabe.fensterbild(dialog))) > 20, bool, f"window {titel!r} painted")
        fenster.foto(name)
        eingabe.taste(eingabe_mitte(dialog), "Escape")
        warte_bis(lambda: fenster_mit_titel(titel), lambda k: k is None, f"window {titel!r} closed")

    eingabe.taste(knopf_ok, "Escape")
    status = programm.wait(30)
    if status != 0:
        raise Fehlschlag(f"Esc ended the program with status {status}")


def eingabe_mitte(kennung):
    werte = dict(zeile.split("=", 1) for zeile in subprocess.run(
        ["xdotool", "getwindowgeometry", "--shell", kennung], capture_output=True, text=True, check=True,
        timeout=10).stdout.split())
    return int(werte["X"]) + int(werte["WIDTH"]) // 2, int(werte["Y"]) + int(werte["HEIGHT"]) // 2


def main():
    wine_sh, praefix, exe, ordner = sys.argv[1:5]
    fehlend = [w for w in ("Xvfb", "xdotool", "xclip", "import", "wine") if subprocess.run(
        ["sh", "-c", f"command -v {w}"], capture_output=True).returncode != 0]
    if fehlend:
        print("SKIP: missing " + ", ".join(fehlend))
        return UEBERSPRINGEN
    os.makedirs(ordner, exist_ok=True)
    lesen, schreiben = os.pipe()
    x = hilfsprozesse.starte(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24", "-nolisten",
                              "tcp"], pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schreiben)
    programm = None
    try:
        with os.fdopen(lesen) as rohr:
            os.environ["DISPLAY"] = ":" + rohr.readline().strip()
        os.environ.pop("WAYLAND_DISPLAY", None)
        programm = hilfsprozesse.starte([wine_sh, praefix, exe])
        pruefen(programm, ordner)
    except Fehlschlag as fehler:
        print(f"FEHLER: {fehler}")
        return 1
    finally:
        hilfsprozesse.beende(programm)
        subprocess.run(["env", f"WINEPREFIX={praefix}", "wineserver", "-k"], capture_output=True)
        hilfsprozesse.beende(x)
    print("Zeitfuchs unter Wine: Fenster, Raster, Zwischenablage, Mehr >>, Ablegen, Info, Produkte, Esc")
    return 0


if __name__ == "__main__":
    sys.exit(main())
