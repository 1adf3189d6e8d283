#!/usr/bin/env python3
"""Writes Debian's Liberation fonts into a Wine prefix's font folder under the
names of the Windows fonts they share their metrics with, and prints the
registry file that installs them there, as Windows lists its fonts. The
file also names that folder in QT_QPA_FONTDIR, where Qt's offscreen platform
reads font files on Windows; Wine hands no QT_ variable of Linux's
environment to a Windows program, so it is the user's environment in the
registry.

Usage: schriften.py FONT_FOLDER > schriften.reg"""

import sys
from pathlib import Path

from fontTools.ttLib import TTFont

LIBERATION = Path("/usr/share/fonts/truetype/liberation")
# The families the program names on Windows, each from the Liberation font of
# its metrics.
NAMEN = (("LiberationSans", "Microsoft Sans Serif"), ("LiberationSans", "Arial"),
         ("LiberationMono", "Courier New"), ("LiberationSerif", "Times New Roman"))
STILE = ("Regular", "Bold", "Italic", "BoldItalic")


def umbenannt(quelle, familie, stil):
    schrift = TTFont(quelle)
    voll = familie if stil == "Regular" else f"{familie} {stil.replace('BoldItalic', 'Bold Italic')}"
    for eintrag in schrift["name"].names:
        # Family, full name, PostScript name, typographic family.
        if eintrag.nameID in (1, 16):
            eintrag.string = familie
        elif eintrag.nameID == 4:
            eintrag.string = voll
        elif eintrag.nameID == 6:
            eintrag.string = f"{familie.replace(' ', '')}-{stil}"
    return schrift, voll


def main():
    ordner = Path(sys.argv[1])
    ordner.mkdir(parents=True, exist_ok=True)
    zeilen = ["REGEDIT4", "", r"[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\Fonts]"]
    for quelle, familie in NAMEN:
        for stil in STILE:
            schrift, voll = umbenannt(LIBERATION / f"{quelle}-{stil}.ttf", familie, stil)
            datei = f"{familie.replace(' ', '')}-{stil}.ttf"
            schrift.save(ordner / datei)
            zeilen.append(f'"{voll} (TrueType)"="{datei}"')
    zeilen += ["", r"[HKEY_CURRENT_USER\Environment]", r'"QT_QPA_FONTDIR"="C:\\windows\\Fonts"']
    print("\n".join(zeilen))


if __name__ == "__main__":
    main()
