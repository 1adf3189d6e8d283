"""Drives the built program in a real X window, as a user would.

    fenster_echt.py PROGRAM OUTPUT_DIR

Every scenario starts the program afresh on a private display. Screenshots go
to OUTPUT_DIR, including one of the whole screen for each failed scenario.
Exits 77 (skipped) only when there is no X server or xdotool to drive it."""

import contextlib
import os
import pkgutil
import shutil
import signal
import subprocess
import sys
import time
import traceback

import eingabe
from fensterverwaltung import SZENARIEN as VERWALTUNG_SZENARIEN
from laeufe import Laeufe
from programm import faketime_bibliothek
from sitzung import Sitzung
from szenarien import SZENARIEN
from zugang import SZENARIEN as ZUGANG_SZENARIEN

UEBERSPRUNGEN = 77

# tool, Debian package that brings it
_WERKZEUGE = (
    ("xclip", "xclip"),
    ("import", "imagemagick"),
    ("dbus-daemon", "dbus-daemon"),
    ("dbus-send", "dbus-bin"),
    ("openbox", "openbox"),
    ("xprop", "x11-utils"),
)


def fehlende_pakete():
    fehlend = [paket for werkzeug, paket in _WERKZEUGE if shutil.which(werkzeug) is None]
    if not os.access("/usr/libexec/at-spi-bus-launcher", os.X_OK):
        fehlend.append("at-spi2-core")
    if not any(modul.name == "pyatspi" for modul in pkgutil.iter_modules()):
        fehlend.append("python3-pyatspi (and run Debian's /usr/bin/python3)")
    if faketime_bibliothek() is None:
        fehlend.append("faketime")
    return fehlend


def durchlaufen(baum, pfad, ausgabe, sitzung, name, heute, szenario):
    laeufe = Laeufe(baum, sitzung, pfad, heute, name, ausgabe)
    try:
        szenario(laeufe.starte(), laeufe)
    except Exception:
        # The screen as the failure left it; a dead display must not hide the failure.
        with contextlib.suppress(subprocess.SubprocessError, OSError):
            eingabe.bildschirmfoto("root", os.path.join(ausgabe, f"fehler_{name}.png"))
        raise
    finally:
        fehlerausgabe = laeufe.beenden()
    if fehlerausgabe:
        raise AssertionError("the program wrote to stderr: " + " | ".join(fehlerausgabe))


def main(argumente):
    if len(argumente) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    pfad, ausgabe = os.path.abspath(argumente[1]), argumente[2]
    if shutil.which("Xvfb") is None or shutil.which("xdotool") is None:
        print("SKIPPED: Xvfb and xdotool are needed to drive a real window")
        return UEBERSPRUNGEN
    if fehlend := fehlende_pakete():
        print("missing: " + ", ".join(fehlend), file=sys.stderr)
        return 1
    os.makedirs(ausgabe, exist_ok=True)

    # A run stopped with kill still leaves through the clean-up below, which
    # ends the display and buses; against SIGKILL, as from ctest's timeout,
    # the helpers end themselves with the test.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))
    fehlgeschlagen = []
    with Sitzung() as sitzung:
        # The accessibility library connects on import, so only now.
        import baum

        for name, heute, szenario in SZENARIEN + ZUGANG_SZENARIEN + VERWALTUNG_SZENARIEN:
            beginn = time.monotonic()
            try:
                durchlaufen(baum, pfad, ausgabe, sitzung, name, heute, szenario)
            except Exception as fehler:
                fehlgeschlagen.append(name)
                print(f"FAIL {name}: {fehler}", flush=True)
                traceback.print_exc(file=sys.stdout)
                continue
            print(f"ok   {name} ({time.monotonic() - beginn:.1f} s)", flush=True)

    print(f"screenshots in {os.path.abspath(ausgabe)}")
    if fehlgeschlagen:
        print("failed: " + ", ".join(fehlgeschlagen))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
