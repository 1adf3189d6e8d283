#!/usr/bin/env python3
"""The package lists that skripte/starten.sh and skripte/testen.sh install
agree with debian/control: what the package build needs without its tests and
what the installed package depends on is in the program's list, what its
tests need is in one of the two lists, and no package stands in both.

Usage: paketlisten.py SOURCE_DIR"""

import re
import sys
from pathlib import Path


def liste(pfad):
    """The package names of a list, in order."""
    namen = []
    for zeile in pfad.read_text(encoding="utf-8").splitlines():
        felder = zeile.split("#", 1)[0].split()
        if not felder:
            continue
        if len(felder) > 2 or felder[1:] not in ([], ["ohne-empfehlungen"]):
            raise SystemExit(f"{pfad.name}: unreadable line {zeile!r}")
        namen.append(felder[0])
    return namen


def felder(control):
    """Each field of debian/control, continuation lines joined, by name;
    a field of both paragraphs keeps the first."""
    ergebnis = {}
    for absatz in control.split("\n\n"):
        for name, wert in re.findall(r"^([\w-]+):(.*(?:\n[ \t].*)*)", absatz, re.M):
            ergebnis.setdefault(name, wert)
    return ergebnis


def abhaengigkeiten(wert):
    """(package, only for the tests) for each relation of a field; substitution
    variables and debhelper's compatibility level are left out."""
    for eintrag in wert.split(","):
        eintrag = eintrag.strip()
        name = re.match(r"[^\s(<\[]*", eintrag).group(0).split(":")[0]
        if name and not name.startswith("${") and name != "debhelper-compat":
            yield name, "<!nocheck>" in eintrag


def main():
    quelle = Path(sys.argv[1])
    programm = liste(quelle / "skripte/pakete/programm")
    tests = liste(quelle / "skripte/pakete/tests")
    control = felder((quelle / "debian/control").read_text(encoding="utf-8"))

    fehler = []
    for name, menge in (("programm", programm), ("tests", tests)):
        doppelt = sorted({p for p in menge if menge.count(p) > 1})
        if doppelt:
            fehler.append(f"twice in {name}: {doppelt}")
    beide = sorted(set(programm) & set(tests))
    if beide:
        fehler.append(f"in both lists: {beide}")

    for feld in ("Build-Depends", "Depends", "Recommends"):
        for paket, nur_tests in abhaengigkeiten(control.get(feld, "")):
            erlaubt = set(programm) | set(tests) if nur_tests else set(programm)
            if paket not in erlaubt:
                wo = "either list" if nur_tests else "skripte/pakete/programm"
                fehler.append(f"{feld} names {paket}, which {wo} lacks")

    for zeile in fehler:
        print("FEHLER:", zeile, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
