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
import typing

import hilfsprozesse
from programm import Programm
from sitzung import Sitzung
from warten import warte_bis

UEBERSPRUNGEN = 77
_ORCA = "/usr/bin/orca"
_ORCA_PLATTFORM = "/usr/lib/python3/dist-packages/orca/orca_platform.py"
# An utterance: Orca 43 writes "'...'{", its echo of a key "' {"; Orca 48
# writes both with a blank, but only an utterance with a voice family.
_GESAGT = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{| \{'established': \w+, 'family')")

TAG_VON_HEUTE = "Donnerstag, 31. Mai 2001"
ERSTES = "Erstes Datum: einen Tag aus dem Kalender hierher ziehen; Leertaste: das aktuelle Datum, Strg+V: ein Datum " \
         "aus der Zwischenablage."
ZWEITES = ERSTES.replace("Erstes", "Zweites")
SUCHE = "Zeigt das nächste oder letzte Datum, an dem der gewählte Tag auf den gewählten Wochentag fällt."

INFO = ("Zeitfuchs, Quellwerk, Quellwerk Software, Erwin Beispielmann, Am Mühlbach 7, 12345 Musterstadt, "
        "Telefon: 01234 / 567890 (Mo-Fr 9-17 Uhr), Fax : 01234 / 567891, E-Mail:, info@quellwerk.example, "
        "Internet:, quellwerk.example")


class Schritt(typing.NamedTuple):
    """Keys (xdotool names; "tippe:" types text) and what each Orca says to
    them, in order; None: not compared. Orca 48 (Debian 13) says the role
    with the name in one phrase, "Benachrichtigung" apart from its text, and
    the share of a scroll bar's range; where it says a text twice, it reads
    the same text once as a value or description and once more from the
    labels that name the control."""

    tasten: list
    orca43: list
    orca48: list


SCHRITTE = [
    Schritt(["Tab"],
            orca43=["Kalender.", "Liste mit 31 Einträgen.", TAG_VON_HEUTE + "."],
            orca48=["Kalender Liste mit 31 Einträgen", TAG_VON_HEUTE + "."]),
    Schritt(["Left"],
            orca43=["Mittwoch, 30. Mai 2001."],
            orca48=["Mittwoch, 30. Mai 2001."]),
    Schritt(["Home"],
            orca43=["Dienstag, 1. Mai 2001."],
            orca48=["Dienstag, 1. Mai 2001."]),
    Schritt(["Up"],
            orca43=["Dienstag, 24. April 2001."],
            orca48=["Dienstag, 24. April 2001."]),
    Schritt(["End"],
            orca43=["Montag, 30. April 2001."],
            orca48=["Montag, 30. April 2001."]),
    Schritt(["Return"],
            orca43=["Benachrichtigung 30.04.2001 kopiert."],
            orca48=["Benachrichtigung", "30.04.2001 kopiert"]),
    Schritt(["Tab"],
            orca43=["Heute Druckknopf."],
            orca48=["Heute Knopf."]),
    Schritt(["space"],
            orca43=["Benachrichtigung Donnerstag, 31. Mai 2001."],
            orca48=["Benachrichtigung", "Donnerstag, 31. Mai 2001"]),
    Schritt(["Tab"],
            orca43=["Jahr Rollbalken 2001.", "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre."],
            orca48=["Jahr Rollbalken 2001 20 Prozent.",
                    "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre."]),
    Schritt(["Right"],
            orca43=["Benachrichtigung Freitag, 31. Mai 2002."],
            orca48=["Benachrichtigung", "Freitag, 31. Mai 2002"]),
    Schritt(["Tab"],
            orca43=["Monat Rollbalken 5.", "Blättert im Kalender um einen Monat, Seitenschritt drei Monate."],
            orca48=["Monat Rollbalken 5 45 Prozent.",
                    "Blättert im Kalender um einen Monat, Seitenschritt drei Monate."]),
    Schritt(["Down"],
            orca43=["Benachrichtigung Sonntag, 30. Juni 2002."],
            orca48=["Benachrichtigung", "Sonntag, 30. Juni 2002"]),
    Schritt(["Tab", "Tab", "space"],
            orca43=["Ende Druckknopf.", "Mehr >> Druckknopf.", "<< Weniger Druckknopf."],
            orca48=["Ende Knopf.", "Mehr >> Knopf.", "<< Weniger Knopf."]),
    Schritt(["Tab", "Tab"],
            orca43=["Info Druckknopf.", "Datum in Zwischenablage Druckknopf."],
            orca48=["Info Knopf.", "Datum in Zwischenablage Knopf."]),
    Schritt(["Tab"],
            orca43=["Tag Text.", "31 ausgewählt."],
            orca48=["Tag Text.", "31 ausgewählt."]),
    Schritt(["tippe:13", "Tab"],
            orca43=["Auswahl gelöscht.", "Monat Text.", "5 ausgewählt."],
            orca48=["Text ist nicht mehr ausgewählt.", "Monat Text.", "5 ausgewählt."]),
    Schritt(["tippe:4", "Tab"],
            orca43=["Auswahl gelöscht.", "Jahr Text.", "2001 ausgewählt."],
            orca48=["Text ist nicht mehr ausgewählt.", "Jahr Text.", "2001 ausgewählt."]),
    Schritt(["Tab"],
            orca43=["Zeigen Druckknopf.", "Zeigt das Datum aus Tag, Monat und Jahr der Direkteingabe."],
            orca48=["Zeigen Knopf.", "Zeigt das Datum aus Tag, Monat und Jahr der Direkteingabe."]),
    Schritt(["space"],
            orca43=["Benachrichtigung Freitag, 13. April 2001."],
            orca48=["Benachrichtigung", "Freitag, 13. April 2001"]),
    Schritt(["Tab"],
            orca43=["Datum1 hier ablegen Abschnitt.", ERSTES],
            orca48=["Datum1 hier ablegen.", ERSTES]),
    Schritt(["space"],
            orca43=["Benachrichtigung Datum1 13.04.2001."],
            orca48=["Datum1 13.04.2001.", "Benachrichtigung", "Datum1 13.04.2001"]),
    Schritt(["Tab"],
            orca43=["Datum2 hier ablegen Abschnitt.", ZWEITES],
            orca48=["Datum2 hier ablegen.", ZWEITES]),
    Schritt(["ctrl+v"],
            orca43=["Benachrichtigung Datum2 30.04.2001. 17 Tage."],
            orca48=["Datum2 30.04.2001.", "Benachrichtigung", "Datum2 30.04.2001. 17 Tage"]),
    Schritt(["Tab"],
            orca43=["Anzahl der Tage Text."],
            orca48=["Anzahl der Tage Text."]),
    Schritt(["tippe:-3615", "Tab"],
            orca43=["Zeigen Druckknopf.",
                    "Zeigt das Datum, das die eingegebene Anzahl Tage nach oder vor dem aktuellen liegt."],
            orca48=["Zeigen Knopf.",
                    "Zeigt das Datum, das die eingegebene Anzahl Tage nach oder vor dem aktuellen liegt."]),
    Schritt(["space"],
            orca43=["Benachrichtigung Dienstag, 21. Mai 1991."],
            orca48=["Benachrichtigung", "Dienstag, 21. Mai 1991"]),
    Schritt(["Tab"],
            orca43=["Tag des Monats Kombinationsfeld.", " 13."],
            orca48=["Tag des Monats  13 Kombinationsfeld  13."]),
    Schritt(["Tab"],
            orca43=["Monat Kombinationsfeld.", "egal."],
            orca48=["Monat egal Kombinationsfeld egal."]),
    Schritt(["Down"],
            orca43=["Benachrichtigung Januar."],
            orca48=["Benachrichtigung", "Januar", "Monat Januar Kombinationsfeld Januar."]),
    Schritt(["Tab"],
            orca43=["Wochentag Kombinationsfeld.", "Freitag."],
            orca48=["Wochentag Freitag Kombinationsfeld Freitag."]),
    Schritt(["Tab"],
            orca43=["Zeigen Druckknopf.",
                    SUCHE],
            orca48=["Zeigen Knopf.",
                    SUCHE]),
    Schritt(["space"],
            orca43=["Benachrichtigung Freitag, 13. Januar 1995."],
            orca48=["Benachrichtigung", "Freitag, 13. Januar 1995"]),
    Schritt(["Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"],
            orca43=["oder letztes.",
                    "nicht ausgewählt Radioknopf",
                    "oder vor.",
                    "nicht ausgewählt Radioknopf",
                    "Kalender.",
                    "Liste mit 31 Einträgen.",
                    "Freitag, 13. Januar 1995.",
                    "Heute Druckknopf.",
                    "Jahr Rollbalken 1995.",
                    "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.",
                    "Monat Rollbalken 1.",
                    "Blättert im Kalender um einen Monat, Seitenschritt drei Monate.",
                    "Ende Druckknopf.",
                    "<< Weniger Druckknopf.",
                    "Info Druckknopf."],
            orca48=["oder letztes nicht ausgewählt Radioknopf.",
                    "oder vor nicht ausgewählt Radioknopf.",
                    "Kalender Liste mit 31 Einträgen",
                    "Freitag, 13. Januar 1995.",
                    "Heute Knopf.",
                    "Jahr Rollbalken 1995 20 Prozent.",
                    "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.",
                    "Monat Rollbalken 1 9 Prozent.",
                    "Blättert im Kalender um einen Monat, Seitenschritt drei Monate.",
                    "Ende Knopf.",
                    "<< Weniger Knopf.",
                    "Info Knopf."]),
    Schritt(["space"],
            orca43=["Info zum Programm Dialog " + INFO + ".", "OK Druckknopf."],
            orca48=["Info zum Programm Dialog " + INFO + " " + INFO + ".", "OK Knopf."]),
    Schritt(["Tab"],
            orca43=["info@quellwerk.example Verknüpfung."],
            orca48=["info@quellwerk.example Verknüpfung."]),
    Schritt(["Tab"],
            orca43=["quellwerk.example Verknüpfung."],
            orca48=["quellwerk.example Verknüpfung."]),
    Schritt(["Return"],
            orca43=[],
            orca48=[]),
    Schritt(["Escape"],
            orca43=[],
            orca48=[]),
]


def orca_version():
    """The major version of the machine's Orca, which picks the transcript."""
    with open(_ORCA_PLATTFORM, encoding="utf-8") as datei:
        return int(re.search(r'^version\s*=\s*"(\d+)\.', datei.read(), re.MULTILINE).group(1))


def deutsches_gebietsschema(ordner):
    """A German locale for Orca, made in `ordner` from the machine's locale
    sources: the names of roles come from the accessibility library, whose
    translations a "C" locale never reaches, whatever LANGUAGE says."""
    locales = os.path.join(ordner, "locale")
    os.makedirs(locales, exist_ok=True)
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", os.path.join(locales, "de_DE.UTF-8")],
                   check=True, capture_output=True, timeout=60)
    return {"LOCPATH": locales, "LANG": "de_DE.UTF-8"}


class Orca:
    """Orca on the session's buses, its speech in a log."""

    def __init__(self, ordner):
        self.log = os.path.join(ordner, "orca.log")
        umgebung = dict(os.environ, ORCA_LOG=self.log, HOME=ordner, LANGUAGE="de_DE:de",
                        **deutsches_gebietsschema(ordner))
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
    if not os.access(_ORCA, os.X_OK) or not os.path.exists("/usr/share/i18n/locales/de_DE"):
        print("missing: orca or locales (skripte/einrichten.sh installs them)", file=sys.stderr)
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
            version = orca_version()
            for schritt in SCHRITTE:
                tasten, erwartet = schritt.tasten, getattr(schritt, f"orca{version}")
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
