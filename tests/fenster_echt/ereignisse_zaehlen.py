"""How many accessibility events a screen reader has to work through per key.

    ereignisse_zaehlen.py PROGRAM

Starts the built program on a private display with the accessibility bus
and counts the events it sends for: a grid key within the month, a grid key
into the next month, and a step of the month scroll bar. Prints a table of
step, number of events and their kinds. A measurement, not a test."""

import collections
import subprocess
import sys
import time

from programm import Programm
from sitzung import Sitzung


class Zaehler:
    """Every object, focus and window event of the session, by kind."""

    ARTEN = ("object", "focus", "window")

    def __init__(self):
        import pyatspi
        from gi.repository import GLib

        self._registry = pyatspi.Registry
        self._kontext = GLib.MainContext.default()
        self.ereignisse = []
        self._registry.registerEventListener(self._hoeren, *self.ARTEN)
        self.ruhig(1.0)

    def _hoeren(self, ereignis):
        self.ereignisse.append(ereignis.type)

    def ruhig(self, dauer):
        """Collects events until none came for `dauer` seconds."""
        still_seit = time.monotonic()
        bisher = len(self.ereignisse)
        while time.monotonic() - still_seit < dauer:
            while self._kontext.pending():
                self._kontext.iteration(False)
            if len(self.ereignisse) != bisher:
                bisher, still_seit = len(self.ereignisse), time.monotonic()
            time.sleep(0.02)

    def nach(self, taste):
        """The events that `taste` brings about."""
        self.ruhig(0.5)
        self.ereignisse.clear()
        subprocess.run(["xdotool", "key", taste], check=True, timeout=20)
        self.ruhig(1.0)
        return list(self.ereignisse)


def main(argumente):
    if len(argumente) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    with Sitzung() as sitzung:
        programm = Programm(sitzung, argumente[1], "2001-05-30", "zaehlen")
        try:
            fenster = programm.warte_auf_fenster("Quellwerk ---> Zeitfuchs")
            subprocess.run(["xdotool", "windowfocus", "--sync", fenster], check=True, timeout=20)
            zaehler = Zaehler()
            zaehler.nach("Tab")  # the grid has the first tab stop
            schritte = [("grid: Right within the month (30. to 31. Mai)", "Right"),
                        ("grid: Right into the next month (31. Mai to 1. Juni)", "Right")]
            zeilen = [(was, zaehler.nach(taste)) for was, taste in schritte]
            for _ in range(3):  # Heute, the year bar, the month bar
                zaehler.nach("Tab")
            zeilen.append(("month scroll bar: Right (Juni to Juli)", zaehler.nach("Right")))
        finally:
            programm.beenden()
    print("| step | events | kinds |\n|---|---|---|")
    for was, ereignisse in zeilen:
        arten = ", ".join(f"{anzahl}× {art}" for art, anzahl in collections.Counter(ereignisse).most_common())
        print(f"| {was} | {len(ereignisse)} | {arten} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
