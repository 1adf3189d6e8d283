#!/usr/bin/env python3
"""The installer under Wine, in a prefix of its own, for the user alone
(/CurrentUser) and for all users (/AllUsers): a silent install (/S) puts the
program, its Start-menu entry and its entry in Windows' list of installed
programs in place, the installed program starts and opens its window, and the
silent uninstall named in that entry leaves no file and no registry key of it
behind. What it finds is printed, for the record.

Usage: installer_wine.py WINE_SH PREFIX SETUP_EXE VERSION"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "fenster_echt"))

import hilfsprozesse  # noqa: E402
from warten import Fehlschlag, warte_bis  # noqa: E402

UEBERSPRINGEN = 77
SCHLUESSEL = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Zeitfuchs"


class Praefix:
    def __init__(self, wine_sh, pfad):
        self.wine_sh = wine_sh
        self.pfad = Path(pfad)

    def wine(self, *argumente, pruefen=True):
        ergebnis = subprocess.run([self.wine_sh, str(self.pfad), *argumente], capture_output=True, text=True,
                                  timeout=120)
        # Waits for every process of the prefix: an uninstaller runs on from a copy of itself.
        subprocess.run(["env", f"WINEPREFIX={self.pfad}", "wineserver", "--wait"], timeout=120)
        if pruefen and ergebnis.returncode != 0:
            raise Fehlschlag(f"wine {' '.join(argumente)}: status {ergebnis.returncode}\n{ergebnis.stderr}")
        return ergebnis

    def dateien(self):
        """Every file of drive C:, less the temporary folders."""
        wurzel = self.pfad / "drive_c"
        return {str(p.relative_to(wurzel)) for p in wurzel.rglob("*")
                if p.is_file() and "/Temp/" not in f"/{p.relative_to(wurzel)}/"}

    def schluessel(self, wurzel):
        return self.wine("reg", "query", rf"{wurzel}\{SCHLUESSEL}", pruefen=False)

    def registry_erwaehnt(self):
        """The registry's keys that name Zeitfuchs, from Wine's registry files."""
        treffer = []
        for datei in ("system.reg", "user.reg"):
            for zeile in (self.pfad / datei).read_text(encoding="utf-8", errors="replace").splitlines():
                if zeile.startswith("[") and "zeitfuchs" in zeile.lower():
                    treffer.append(f"{datei}: {zeile}")
        return treffer


def fenster_oeffnet(praefix, exe):
    lesen, schreiben = os.pipe()
    x = hilfsprozesse.starte(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24", "-nolisten",
                              "tcp"], pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(schreiben)
    programm = None
    vorher = os.environ.get("DISPLAY")
    try:
        with os.fdopen(lesen) as rohr:
            os.environ["DISPLAY"] = ":" + rohr.readline().strip()
        programm = hilfsprozesse.starte([praefix.wine_sh, str(praefix.pfad), exe])
        warte_bis(lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Zeitfuchs"],
                                         capture_output=True, timeout=10).stdout.strip(), bool,
                  "the installed program's window", frist=60)
    finally:
        hilfsprozesse.beende(programm)
        subprocess.run(["env", f"WINEPREFIX={praefix.pfad}", "wineserver", "-k"], capture_output=True)
        hilfsprozesse.beende(x)
        if vorher is None:
            os.environ.pop("DISPLAY", None)
        else:
            os.environ["DISPLAY"] = vorher


def einmal(praefix, setup, version, modus, wurzel):
    print(f"== {modus}")
    dateien_vorher = praefix.dateien()
    praefix.wine(setup, "/S", f"/{modus}")

    neu = sorted(praefix.dateien() - dateien_vorher)
    print("installed files:\n  " + "\n  ".join(neu))
    exe = next((d for d in neu if d.endswith("Zeitfuchs/zeitfuchs.exe")), None)
    if exe is None:
        raise Fehlschlag("no zeitfuchs.exe installed")
    if not any(d.endswith("Start Menu/Programs/Zeitfuchs.lnk") for d in neu):
        raise Fehlschlag("no Start-menu entry")
    eintrag = praefix.schluessel(wurzel)
    print(eintrag.stdout.strip())
    if eintrag.returncode != 0 or f"DisplayVersion    REG_SZ    {version}" not in eintrag.stdout:
        raise Fehlschlag(f"no entry {wurzel}\\{SCHLUESSEL} with the version {version}")

    windows_exe = "C:\\" + exe.replace("/", "\\")
    antwort = praefix.wine(windows_exe, "--version").stdout.strip()
    if antwort != f"zeitfuchs {version}":
        raise Fehlschlag(f"the installed program answers --version with {antwort!r}")
    fenster_oeffnet(praefix, windows_exe)

    leise = re.search(r"QuietUninstallString\s+REG_SZ\s+(.*)", eintrag.stdout)
    teile = re.fullmatch(r'"([^"]+)"\s*(.*)', leise[1].strip())
    praefix.wine(teile[1], *teile[2].split())

    uebrig = sorted(praefix.dateien() - dateien_vorher)
    schluessel = praefix.registry_erwaehnt()
    print("after the uninstall: files " + (", ".join(uebrig) or "none") + "; keys " + (", ".join(schluessel) or "none"))
    if uebrig or schluessel or praefix.schluessel(wurzel).returncode == 0:
        raise Fehlschlag("the uninstaller left something behind")


def main():
    wine_sh, pfad, setup, version = sys.argv[1:5]
    if not Path(setup).is_file():
        print(f"SKIP: no installer at {setup}; skripte/windows.sh makes it before it runs the tests")
        return UEBERSPRINGEN
    shutil.rmtree(pfad, ignore_errors=True)
    praefix = Praefix(wine_sh, pfad)
    try:
        praefix.wine("cmd", "/c", "exit")
        einmal(praefix, setup, version, "CurrentUser", "HKCU")
        einmal(praefix, setup, version, "AllUsers", "HKLM")
    except Fehlschlag as fehler:
        print(f"FEHLER: {fehler}")
        return 1
    print("installer: installed, started and removed without a trace, for the user and for all users")
    return 0


if __name__ == "__main__":
    sys.exit(main())
