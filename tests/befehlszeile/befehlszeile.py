"""Calls the built program with argument lists and no display: help and
version are answered on stdout with exit status 0; an argument that neither
Zeitfuchs nor Qt takes is named in one line on stderr with exit status 2, and
no window is tried; Qt's own options reach Qt, and a start that fails names
its cause in one line with exit status 1.

    befehlszeile.py PROGRAM VERSION PLATFORM_DIR

PLATFORM_DIR holds a platform plugin "kaputt" that Qt finds but cannot load."""

import dataclasses
import os
import subprocess
import sys
import tempfile

HILFE = ("Aufruf: zeitfuchs", "-h, --help", "-v, --version", "-platform", "-display", "-style", "man zeitfuchs")


@dataclasses.dataclass
class Fall:
    name: str
    argumente: list
    status: int
    # stdout: the exact text, or words it holds.
    ausgabe: object = ""
    # Words that the one line on stderr names; no words, no stderr.
    fehlerzeile: tuple = ()


def faelle(version, plattformen):
    return (
        Fall("--help shows the usage", ["--help"], 0, HILFE),
        Fall("-h shows the usage", ["-h"], 0, HILFE),
        Fall("--version shows the version", ["--version"], 0, f"zeitfuchs {version}\n"),
        Fall("-v shows the version", ["-v"], 0, f"zeitfuchs {version}\n"),
        Fall("help wins over version", ["-v", "--help"], 0, HILFE),
        Fall("Qt options with their values before help", ["-style", "Fusion", "-platform", "xcb", "-h"], 0, HILFE),
        Fall("Qt options with two dashes, with = and as switches", ["--style=Fusion", "--reverse", "-qwindowtitle", "x", "-v"],
             0, f"zeitfuchs {version}\n"),
        Fall("an unknown option", ["--gibtsnicht"], 2, "", ("--gibtsnicht", "zeitfuchs --help")),
        Fall("an unknown option beside --help", ["--help", "-x"], 2, "", ("-x", "zeitfuchs --help")),
        Fall("a file name", ["termine.txt"], 2, "", ("termine.txt", "keine Option", "zeitfuchs --help")),
        Fall("a Qt option without its value", ["-v", "-style"], 2, "", ("-style", "Wert", "zeitfuchs --help")),
        Fall("Qt takes the value of its option, whatever it looks like", ["-platform", "--help"], 1, "",
             ("--help", "Qt kennt die Plattform")),
        Fall("a platform Qt does not have", ["-platform", "gibtsnicht"], 1, "",
             ("gibtsnicht", "-platform gibtsnicht", "xcb")),
        Fall("a platform Qt has but cannot load", ["-platformpluginpath", plattformen, "-platform", "kaputt"], 1, "",
             ("kaputt", "nicht laden")),
        Fall("a display given by -display that does not answer", ["-display", ":65000"], 1, "",
             ("Keine Anzeige", "-display :65000", "DISPLAY nicht gesetzt")),
    )


# Every category of Qt's log switched off: a failed start still names its
# cause, since that comes from the plugins present, not from the log's words.
LOG_STUMM = {"QT_LOGGING_RULES": "*=false"}


def aufrufen(programm, argumente, zusatz=None):
    umgebung = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
    umgebung.update(zusatz or {})
    with tempfile.TemporaryDirectory(prefix="zeitfuchs-befehlszeile-") as ordner:
        os.chmod(ordner, 0o700)
        umgebung["XDG_RUNTIME_DIR"] = ordner
        return subprocess.run([programm] + argumente, env=umgebung, cwd=ordner, capture_output=True, text=True,
                              timeout=30)


def abweichungen(fall, lauf):
    fehler = []
    if lauf.returncode != fall.status:
        fehler.append(f"exit status {lauf.returncode}, expected {fall.status}")
    if isinstance(fall.ausgabe, str):
        if lauf.stdout != fall.ausgabe:
            fehler.append(f"stdout {lauf.stdout!r}, expected {fall.ausgabe!r}")
    else:
        fehler += [f"stdout does not hold {w!r}" for w in fall.ausgabe if w not in lauf.stdout]
    zeilen = lauf.stderr.splitlines()
    if not fall.fehlerzeile and zeilen:
        fehler.append(f"stderr {zeilen!r}, expected none")
    if fall.fehlerzeile and (len(zeilen) != 1 or any(w not in zeilen[0] for w in fall.fehlerzeile)):
        fehler.append(f"stderr {zeilen!r}, expected one line naming {fall.fehlerzeile!r}")
    return fehler


def main(argumente):
    if len(argumente) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    programm, version, plattformen = os.path.abspath(argumente[1]), argumente[2], os.path.abspath(argumente[3])
    gescheitert = 0
    for fall in faelle(version, plattformen):
        laeufe = [("", None)] + ([(" (Qt's log silenced)", LOG_STUMM)] if fall.status == 1 else [])
        for zusatzname, zusatz in laeufe:
            fehler = abweichungen(fall, aufrufen(programm, fall.argumente, zusatz))
            gescheitert += bool(fehler)
            print(("FAIL " if fehler else "ok   ") + f"{fall.name}{zusatzname}: {' '.join(fall.argumente)}")
            for f in fehler:
                print("     " + f)
    return 1 if gescheitert else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
