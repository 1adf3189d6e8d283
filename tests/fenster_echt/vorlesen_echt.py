"""What a blind user hears: the built program with Orca, keyboard only.

    vorlesen_echt.py PROGRAM OUTPUT_DIR

Orca runs silent on a private display with its speech in a log. Each step
presses keys and compares what Orca said with what a user must hear, once.
The transcript goes to OUTPUT_DIR/vorlesen.md. Exits 77 (skipped) where
there is no Xvfb or Orca."""

import os
import re
import shutil
import subprocess
import sys
import time

import hilfsprozesse
from programm import Programm
from sitzung import Sitzung
from warten import warte_bis

UEBERSPRUNGEN = 77
_ORCA = "/usr/bin/orca"
_GESAGT = re.compile(r"SPEECH OUTPUT: '(.*)'\{")

TAG_VON_HEUTE = "Donnerstag, 31. Mai 2001"
ERSTES = "Erstes Datum: einen Tag aus dem Kalender hierher ziehen; Leertaste: das aktuelle Datum, Strg+V: ein Datum " \
         "aus der Zwischenablage."
ZWEITES = ERSTES.replace("Erstes", "Zweites")

# keys (xdotool names, "tippe:" types text) -> what Orca says, in order
SCHRITTE = [
    (["Tab"], ["Kalender.", "Liste mit 31 Einträgen.", TAG_VON_HEUTE + "."]),
    (["Left"], ["Mittwoch, 30. Mai 2001."]),
    (["Home"], ["Dienstag, 1. Mai 2001."]),
    (["Up"], ["Dienstag, 24. April 2001."]),
    (["End"], ["Montag, 30. April 2001."]),
    (["Return"], ["Benachrichtigung 30.04.2001 kopiert."]),
    (["Tab"], ["Heute Druckknopf."]),
    (["space"], ["Benachrichtigung " + TAG_VON_HEUTE + "."]),
    (["Tab"], ["Jahr Rollbalken 2001.", "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre."]),
    (["Right"], ["Benachrichtigung Freitag, 31. Mai 2002."]),
    (["Tab"], ["Monat Rollbalken 5.", "Blättert im Kalender um einen Monat, Seitenschritt drei Monate."]),
    (["Down"], ["Benachrichtigung Sonntag, 30. Juni 2002."]),
    (["Tab", "Tab", "space"], ["Ende Druckknopf.", "Mehr >> Druckknopf.", "<< Weniger Druckknopf."]),
    (["Tab", "Tab"], ["Info Druckknopf.", "Datum in Zwischenablage Druckknopf."]),
    (["Tab"], ["Tag Text.", "31 ausgewählt."]),
    (["tippe:13", "Tab"], ["Auswahl gelöscht.", "Monat Text.", "5 ausgewählt."]),
    (["tippe:4", "Tab"], ["Auswahl gelöscht.", "Jahr Text.", "2001 ausgewählt."]),
    (["Tab"], ["Zeigen Druckknopf.", "Zeigt das Datum aus Tag, Monat und Jahr der Direkteingabe."]),
    (["space"], ["Benachrichtigung Freitag, 13. April 2001."]),
    (["Tab"], ["Datum1 hier ablegen Abschnitt.", ERSTES]),
    (["space"], ["Benachrichtigung Datum1 13.04.2001."]),
    (["Tab"], ["Datum2 hier ablegen Abschnitt.", ZWEITES]),
    (["ctrl+v"], ["Benachrichtigung Datum2 30.04.2001. 17 Tage."]),
    (["Tab"], ["Anzahl der Tage Text."]),
    (["tippe:-3615", "Tab"], ["Zeigen Druckknopf.",
                              "Zeigt das Datum, das die eingegebene Anzahl Tage nach oder vor dem aktuellen liegt."]),
    (["space"], ["Benachrichtigung Dienstag, 21. Mai 1991."]),
    (["Tab"], ["Tag des Monats Kombinationsfeld.", " 13."]),
    (["Tab"], ["Monat Kombinationsfeld.", "egal."]),
    (["Down"], ["Benachrichtigung Januar."]),
    (["Tab"], ["Wochentag Kombinationsfeld.", "Freitag."]),
    (["Tab"], ["Zeigen Druckknopf.",
               "Zeigt das nächste oder letzte Datum, an dem der gewählte Tag auf den gewählten Wochentag fällt."]),
    (["space"], ["Benachrichtigung Freitag, 13. Januar 1995."]),
    (["Tab"] * 9, ["oder letztes.", "nicht ausgewählt Radioknopf", "oder vor.", "nicht ausgewählt Radioknopf",
                   "Kalender.", "Liste mit 31 Einträgen.", "Freitag, 13. Januar 1995.", "Heute Druckknopf.",
                   "Jahr Rollbalken 1995.", "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.",
                   "Monat Rollbalken 1.", "Blättert im Kalender um einen Monat, Seitenschritt drei Monate.",
                   "Ende Druckknopf.", "<< Weniger Druckknopf.", "Info Druckknopf."]),
    (["space"], ["Info zum Programm Dialog Zeitfuchs, Quellwerk, Quellwerk Software, Erwin Beispielmann, "
                  "Am Mühlbach 7, 12345 Musterstadt, Telefon: 01234 / 567890 (Mo-Fr 9-17 Uhr), "
                  "Fax : 01234 / 567891, E-Mail:, info@quellwerk.example, Internet:, quellwerk.example.",
                  "OK Druckknopf."]),
    (["Tab"], ["info@quellwerk.example Verknüpfung."]),
    (["Tab"], ["quellwerk.example Verknüpfung."]),
    (["Return"], []),
    (["Escape"], []),
]


class Orca:
    """Orca on the session's buses, its speech in a log."""

    def __init__(self, ordner):
        self.log = os.path.join(ordner, "orca.log")
        umgebung = dict(os.environ, ORCA_LOG=self.log, HOME=ordner, LANGUAGE="de_DE:de", LANG="C.UTF-8")
        skript = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_stumm.py")
        self.prozess = hilfsprozesse.starte(["/usr/bin/python3", skript], env=umgebung,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.gelesen = 0
        warte_bis(self.gesagt, lambda s: "Bildschirmleser an." in s, "Orca started", frist=60)

    def gesagt(self):
        """Everything said since the last call, without the echo of the keys."""
        with open(self.log, encoding="utf-8", errors="replace") as datei:
            datei.seek(self.gelesen)
            neu = datei.read()
        # Only whole lines: Orca may be writing the next one.
        neu = neu[:neu.rfind("\n") + 1]
        self.gelesen += len(neu.encode("utf-8"))
        return [treffer.group(1) for treffer in _GESAGT.finditer(neu)]

    def ruhig_gesagt(self, mindestens=0, ruhe=1.5, frist=20):
        """What is said until Orca has said at least `mindestens` things and
        been quiet for `ruhe` seconds: a loaded machine may be slow to speak."""
        alles, still_seit, ende = [], time.monotonic(), time.monotonic() + frist
        while time.monotonic() < ende:
            neu = self.gesagt()
            if neu:
                alles += neu
                still_seit = time.monotonic()
            elif time.monotonic() - still_seit >= ruhe and len(alles) >= mindestens:
                break
            time.sleep(0.1)
        return alles


def xdotool(*argumente):
    return subprocess.run(["xdotool", *argumente], check=True, capture_output=True, text=True, timeout=20).stdout


def druecken(tasten):
    for taste in tasten:
        if taste.startswith("tippe:"):
            xdotool("type", "--delay", "50", "--", taste[len("tippe:"):])
        else:
            xdotool("key", taste)
        # Orca reads each focus; keys faster than a user's would skip some.
        time.sleep(0.8)


def main(argumente):
    if len(argumente) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    pfad, ausgabe = os.path.abspath(argumente[1]), argumente[2]
    if shutil.which("Xvfb") is None or shutil.which("xdotool") is None:
        print("SKIPPED: Xvfb and xdotool are needed to drive a real window")
        return UEBERSPRUNGEN
    if not os.access(_ORCA, os.X_OK):
        print("missing: orca (skripte/einrichten.sh installs it)", file=sys.stderr)
        return 1
    os.makedirs(ausgabe, exist_ok=True)
    protokoll, fehler = [], []
    with Sitzung() as sitzung:
        orca = Orca(sitzung.ordner)
        try:
            programm = Programm(sitzung, pfad, "2001-05-31", "vorlesen")
            fenster = programm.warte_auf_fenster("Quellwerk ---> Zeitfuchs")
            xdotool("windowfocus", "--sync", fenster)
            orca.ruhig_gesagt()
            for tasten, erwartet in SCHRITTE:
                druecken(tasten)
                gesagt = orca.ruhig_gesagt(len(erwartet or []))
                protokoll.append((tasten, gesagt))
                if erwartet is not None and gesagt != erwartet:
                    fehler.append(f"{' '.join(tasten) or '(opening)'}: heard {gesagt!r}, expected {erwartet!r}")
            if programm.geoeffnete_adressen() != ["http://quellwerk.example/"]:
                fehler.append(f"Enter on the link opened {programm.geoeffnete_adressen()!r}")
        finally:
            hilfsprozesse.beende(orca.prozess)
            if "programm" in locals():
                programm.beenden()
    with open(os.path.join(ausgabe, "vorlesen.md"), "w", encoding="utf-8") as datei:
        datei.write("| keys | Orca says |\n|---|---|\n")
        for tasten, gesagt in protokoll:
            datei.write(f"| {' '.join(tasten) or '(opening)'} | {' / '.join(gesagt)} |\n")
    for zeile in fehler:
        print("FAIL " + zeile)
    print(f"transcript in {os.path.abspath(os.path.join(ausgabe, 'vorlesen.md'))}")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
