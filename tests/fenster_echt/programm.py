"""One run of the program under test, with a fixed today."""

import glob
import os
import stat
import subprocess

import hilfsprozesse
from warten import warte_auf, warte_bis

def faketime_bibliothek():
    treffer = sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))
    return treffer[0] if treffer else None


class Programm:
    """The program started on the session's display. The clock it sees starts
    at `heute` ("yyyy-mm-dd") 10:00 Berlin time; every address it opens is
    recorded instead of reaching a browser.

    Qt scales the window by `skala`. `desktop` is what a desktop would add to
    the environment, and `einstellungen` maps file names to the text of the
    desktop's settings files, which the program finds in its
    XDG_CONFIG_HOME."""

    def __init__(self, sitzung, pfad, heute, name, skala=1, desktop=None, einstellungen=None):
        self.name = name
        self.skala = skala
        self._ordner = os.path.join(sitzung.ordner, name)
        os.mkdir(self._ordner)
        self._adressen = os.path.join(self._ordner, "adressen.txt")
        self._fehlerausgabe = os.path.join(self._ordner, "stderr.txt")
        umgebung = self._umgebung(heute)
        umgebung.update(desktop or {})
        for datei, text in (einstellungen or {}).items():
            with open(os.path.join(umgebung["XDG_CONFIG_HOME"], datei), "w") as ziel:
                ziel.write(text)
        with open(self._fehlerausgabe, "w") as fehler:
            self.prozess = hilfsprozesse.starte([pfad], env=umgebung, stdout=subprocess.DEVNULL, stderr=fehler)

    def _umgebung(self, heute):
        umgebung = dict(os.environ)
        umgebung.update({
            "LD_PRELOAD": faketime_bibliothek(),
            "FAKETIME": f"@{heute} 10:00:00",
            "FAKETIME_DONT_FAKE_MONOTONIC": "1",
            "TZ": "Europe/Berlin",
            "QT_QPA_PLATFORM": "xcb",
            "QT_SCALE_FACTOR": str(self.skala),
            "QT_ACCESSIBILITY": "1",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "BROWSER": self._adressrekorder(),
        })
        # Without a desktop, xdg-open falls back to BROWSER instead of asking
        # the handlers that the machine's own settings name, and Qt reads no
        # desktop's look.
        for name in ("XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                     "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID"):
            umgebung.pop(name, None)
        # A developer's own scaling would multiply with `skala`, and places
        # in the accessibility tree would no longer be `skala` times smaller
        # than on the screen.
        for name in ("QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING",
                     "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_USE_PHYSICAL_DPI"):
            umgebung.pop(name, None)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"):
            leer = os.path.join(self._ordner, name.lower())
            os.mkdir(leer)
            umgebung[name] = leer
        return umgebung

    def _adressrekorder(self):
        skript = os.path.join(self._ordner, "browser")
        with open(skript, "w") as datei:
            datei.write(f"#!/bin/sh\nprintf '%s\\n' \"$1\" >> '{self._adressen}'\n")
        os.chmod(skript, stat.S_IRWXU)
        return skript

    def geoeffnete_adressen(self):
        if not os.path.exists(self._adressen):
            return []
        with open(self._adressen) as datei:
            return datei.read().split()

    def sichtbare_fenster(self, titel):
        """The ids of this program's mapped windows titled exactly `titel`."""
        antwort = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.prozess.pid), "--name", f"^{titel}$"],
            capture_output=True, text=True, timeout=10)
        return antwort.stdout.split()

    def warte_auf_fenster(self, titel):
        gefunden = warte_bis(lambda: self.sichtbare_fenster(titel), lambda ids: len(ids) == 1,
                             f"one visible window titled {titel!r}", frist=20)
        return gefunden[0]

    def warte_auf_ende(self):
        return warte_auf(self.prozess.poll, 0, "program ended with exit status 0")

    def laeuft(self):
        return self.prozess.poll() is None

    def beenden(self):
        hilfsprozesse.beende(self.prozess)

    def fehlerausgabe(self):
        """Lines the program wrote to stderr, but for the accessibility
        bridge's note that the registry answered a key event too late: Qt
        hands every key to the registry first and says so when the answer
        does not come in time on a loaded machine; the key still arrives."""
        with open(self._fehlerausgabe, errors="replace") as datei:
            return [z.rstrip("\n") for z in datei
                    if z.strip() and not z.startswith("QSpiApplication::keyEventError")]
