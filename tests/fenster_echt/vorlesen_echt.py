"""What a blind user hears: the built program with Orca, keyboard only.

    vorlesen_echt.py PROGRAM OUTPUT_DIR

Orca runs silent on a private display with its speech in a log. Each step
presses keys and compares what Orca said with what a user must hear, once.
Then keys come in bursts, in the grid and on the scroll bars, and as a held
key repeats: the date they lead to must be said once and in time, measured
against a plain change of focus in the same run. The transcript, with the
delays, goes to OUTPUT_DIR/vorlesen.md, Orca's log beside it. Exits 77 (skipped) where
there is no Xvfb or Orca."""

import calendar
import datetime
import os
import re
import shutil
import statistics
import subprocess
import sys
import time
import typing

import hilfsprozesse
from programm import Programm
from sitzung import Sitzung
from warten import Fehlschlag, warte_bis

UEBERSPRUNGEN = 77
_ORCA = "/usr/bin/orca"
_ORCA_PLATTFORM = "/usr/lib/python3/dist-packages/orca/orca_platform.py"
# An utterance: Orca 43 writes "'...'{", its echo of a key "' {"; Orca 48
# writes both with a blank, but only an utterance with a voice family.
# How often the log is read: the resolution of the measured delays.
_TAKT = 0.02
# A line Orca sends to the braille display (logged without one).
_BRAILLE = re.compile(r"BRAILLE LINE:  '(.*)'")
_GESAGT = re.compile(r"SPEECH OUTPUT: '(.*)'(?:\{| \{'established': \w+, 'family')")

TAG_VON_HEUTE = "Donnerstag, 31. Mai 2001"
# The grid's keys, which a screen reader hears on entering it.
TASTENHILFE = ("Kalender: Pfeiltasten einen Tag oder eine Woche weiter, Pos1 und Ende der erste und der letzte Tag "
               "des Monats, Bild auf und Bild ab einen Monat zurück oder vor, mit Strg ein Jahr, das Mausrad einen "
               "Monat; Strg+C kopiert das Datum")
# Orca 43 says a notification's role, then the label it carries.
RASTERTASTEN = ["Benachrichtigung.", TASTENHILFE + "."]
ERSTES = "Erstes Datum: einen Tag aus dem Kalender hierher ziehen; Leertaste: das aktuelle Datum, Strg+V: ein Datum " \
         "aus der Zwischenablage."
ZWEITES = ERSTES.replace("Erstes", "Zweites")
# What Orca 48 says of its own after a copy or paste key, in some runs
# before the program's result and in others not at all: no word of the
# program's, so a step is compared without it; the transcript keeps it.
ORCA_ZWISCHENABLAGE = {"Inhalt wurde aus Zwischenablage eingefügt", "Auswahl wurde in Zwischenablage kopiert"}
SUCHE = "Zeigt das nächste oder letzte Datum, an dem der gewählte Tag auf den gewählten Wochentag fällt."

PRODUKTE = ("Auf meiner Homepage, quellwerk.example, biete ich weitere Programme zum kostenlosen Download an. "
            "Dort sind auch umfangreiche Bildschirmfotos verfügbar., Notizdachs, jetzt downloaden, Kassenmeise, "
            "jetzt downloaden, Adressbiber, jetzt downloaden.")
INFO = ("Zeitfuchs, Quellwerk, Quellwerk Software, Erwin Beispielmann, Am Mühlbach 7, 12345 Musterstadt, "
        "Telefon: 01234 / 567890 (Mo-Fr 9-17 Uhr), Fax : 01234 / 567891, E-Mail:, info@quellwerk.example, "
        "Internet:, quellwerk.example")


# Hands the X focus back to the main window, as a window manager does when a
# window of the program closes; there is none on the private display.
WIEDER_AKTIV = "fenster-aktivieren"


class Schritt(typing.NamedTuple):
    """Keys (xdotool names; "tippe:" types text) and what each Orca says to
    them, in order; None: not compared. Orca 48 (Debian 13) says the role
    with the name in one phrase; where it says a text twice, it reads the
    same text once as a value or description and once more from the labels
    that name the control. `braille`: texts that must stand on a
    line Orca sends to the braille display, with either Orca."""

    tasten: list
    orca43: list
    orca48: list
    braille: tuple = ()


SCHRITTE = [
    Schritt(["Tab"],
            orca43=["Kalender.", "Liste mit 31 Einträgen.", TAG_VON_HEUTE + ", Kalenderwoche 22.", *RASTERTASTEN],
            orca48=['Kalender Liste mit 31 Einträgen', 'Donnerstag, 31. Mai 2001, Kalenderwoche 22.', TASTENHILFE]),
    Schritt(["Left"],
            orca43=["Mittwoch, 30. Mai 2001, Kalenderwoche 22."],
            orca48=['Mittwoch, 30. Mai 2001, Kalenderwoche 22.'],
            braille=("Mittwoch, 30. Mai 2001",)),
    Schritt(["Home"],
            orca43=["Dienstag, 1. Mai 2001, Kalenderwoche 18."],
            orca48=['Dienstag, 1. Mai 2001, Kalenderwoche 18.']),
    Schritt(["Up"],
            orca43=["Dienstag, 24. April 2001, Kalenderwoche 17."],
            orca48=['Dienstag, 24. April 2001, Kalenderwoche 17.']),
    Schritt(["End"],
            orca43=["Montag, 30. April 2001, Kalenderwoche 18."],
            orca48=['Montag, 30. April 2001, Kalenderwoche 18.']),
    # Orca's "where am I".
    Schritt(["KP_Enter"],
            orca43=["Listenobjekt.", "Montag, 30. April 2001, Kalenderwoche 18.", "30 von 30."],
            orca48=None),
    Schritt(["Return"],
            orca43=["Benachrichtigung.", "30.04.2001 kopiert."],
            orca48=['30.04.2001 kopiert'],
            braille=("30.04.2001 kopiert",)),
    # The copy keys copy as Enter does; the date stays on the clipboard for Ctrl+V below.
    Schritt(["ctrl+c"],
            orca43=["Benachrichtigung.", "30.04.2001 kopiert."],
            orca48=['30.04.2001 kopiert'],
            braille=("30.04.2001 kopiert",)),
    # The same day a month on, in the list of May's days.
    Schritt(["Next"],
            orca43=["Mittwoch, 30. Mai 2001, Kalenderwoche 22."],
            orca48=['Mittwoch, 30. Mai 2001, Kalenderwoche 22.'],
            braille=("Mittwoch, 30. Mai 2001",)),
    Schritt(["Tab"],
            orca43=["Heute Druckknopf."],
            orca48=["Heute Knopf."]),
    Schritt(["space"],
            orca43=["Benachrichtigung.", "Donnerstag, 31. Mai 2001."],
            orca48=['Donnerstag, 31. Mai 2001']),
    Schritt(["Tab"],
            orca43=["Jahr 2001 Einstellknopf.", "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre."],
            orca48=['Jahr Einstellknopf 2001.', 'Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.']),
    Schritt(["Right"],
            orca43=["2002", "Benachrichtigung.", "Freitag, 31. Mai 2002."],
            orca48=['2002', 'Freitag, 31. Mai 2002'],
            braille=("Jahr 2002", "Freitag, 31. Mai 2002")),
    Schritt(["Tab"],
            orca43=["Monat Mai Einstellknopf.", "Blättert im Kalender um einen Monat, Seitenschritt drei Monate."],
            orca48=['Monat Einstellknopf Mai.', 'Blättert im Kalender um einen Monat, Seitenschritt drei Monate.']),
    Schritt(["Down"],
            orca43=["Juni", "Benachrichtigung.", "Sonntag, 30. Juni 2002."],
            orca48=['Juni', 'Sonntag, 30. Juni 2002'],
            braille=("Monat Juni", "Sonntag, 30. Juni 2002")),
    # Back in the grid, the list counts June's days, not May's.
    Schritt(["shift+Tab", "shift+Tab", "shift+Tab"],
            orca43=["Jahr 2002 Einstellknopf.", "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.",
                    "Heute Druckknopf.", "Kalender.", "Liste mit 30 Einträgen.",
                    "Sonntag, 30. Juni 2002, Kalenderwoche 26.", *RASTERTASTEN],
            orca48=['Jahr Einstellknopf 2002.', 'Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.',
                    'Heute Knopf.', 'Kalender Liste mit 30 Einträgen', 'Sonntag, 30. Juni 2002, Kalenderwoche 26.',
                    TASTENHILFE]),
    Schritt(["Tab", "Tab", "Tab"],
            orca43=None,
            orca48=None),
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
            orca43=["Text ist nicht mehr ausgewählt.", "Zeigen Druckknopf.",
                    "Zeigt das Datum aus Tag, Monat und Jahr der Direkteingabe."],
            orca48=["Zeigen Knopf.", "Zeigt das Datum aus Tag, Monat und Jahr der Direkteingabe."]),
    Schritt(["space"],
            orca43=["Benachrichtigung.", "Freitag, 13. April 2001."],
            orca48=['Freitag, 13. April 2001'],
            braille=("Freitag, 13. April 2001",)),
    Schritt(["shift+Tab", "shift+Tab", "shift+Tab"],
            orca43=None,
            orca48=None),
    # A day past 31 gives way to the current date's day as it is typed.
    Schritt(["tippe:99"],
            orca43=["Auswahl gelöscht.", "Benachrichtigung.", "Tag auf 13 berichtigt."],
            orca48=None),
    Schritt(["ctrl+a", "tippe:30", "Tab", "tippe:2", "Tab", "Tab"],
            orca43=None,
            orca48=None),
    # 30 February is no date: the window shows today instead.
    Schritt(["space"],
            orca43=["Benachrichtigung.", "Kein gültiges Datum, gezeigt wird heute, Donnerstag, 31. Mai 2001."],
            orca48=None,
            braille=("Kein gültiges Datum",)),
    # Back to 13 April 2001 for the drop fields.
    Schritt(["shift+Tab", "shift+Tab", "shift+Tab", "tippe:13", "Tab", "tippe:4", "Tab", "Tab", "space"],
            orca43=None,
            orca48=None),
    Schritt(["Tab"],
            orca43=["Datum1: nur lesbar Text.", "hier ablegen.", ERSTES],
            orca48=["Datum1: nur lesbar Text.", "hier ablegen.", ERSTES]),
    Schritt(["space"],
            orca43=["Benachrichtigung.", "Datum1 13.04.2001."],
            orca48=['Datum1 13.04.2001'],
            braille=("Datum1 13.04.2001",)),
    Schritt(["Tab"],
            orca43=["Datum2: nur lesbar Text.", "hier ablegen.", ZWEITES],
            orca48=["Datum2: nur lesbar Text.", "hier ablegen.", ZWEITES]),
    Schritt(["ctrl+v"],
            orca43=["Benachrichtigung.", "Datum2 30.04.2001. 17 Tage."],
            orca48=['Datum2 30.04.2001. 17 Tage'],
            braille=("17 Tage",)),
    # Text that is no date leaves the field as it was.
    Schritt(["zwischenablage:kein Datum", "ctrl+v"],
            orca43=["Benachrichtigung.", "Kein Datum in der Zwischenablage."],
            orca48=None,
            braille=("Kein Datum in der Zwischenablage",)),
    Schritt(["Tab"],
            orca43=["Anzahl der Tage Text."],
            orca48=["Anzahl der Tage Text."]),
    Schritt(["tippe:-3615", "Tab"],
            orca43=["Zeigen Druckknopf.",
                    "Zeigt das Datum, das die eingegebene Anzahl Tage nach oder vor dem aktuellen liegt."],
            orca48=["Zeigen Knopf.",
                    "Zeigt das Datum, das die eingegebene Anzahl Tage nach oder vor dem aktuellen liegt."]),
    Schritt(["space"],
            orca43=["Benachrichtigung.", "Dienstag, 21. Mai 1991."],
            orca48=['Dienstag, 21. Mai 1991']),
    Schritt(["Tab"],
            orca43=["Tag des Monats Kombinationsfeld.", " 13."],
            orca48=["Tag des Monats  13 Kombinationsfeld  13."]),
    Schritt(["Tab"],
            orca43=["Monat Kombinationsfeld.", "egal."],
            orca48=["Monat egal Kombinationsfeld egal."]),
    Schritt(["Down"],
            orca43=["Benachrichtigung.", "Januar."],
            orca48=['Monat Januar Kombinationsfeld Januar.']),
    Schritt(["Tab"],
            orca43=["Wochentag Kombinationsfeld.", "Freitag."],
            orca48=["Wochentag Freitag Kombinationsfeld Freitag."]),
    Schritt(["Tab"],
            orca43=["Zeigen Druckknopf.",
                    SUCHE],
            orca48=["Zeigen Knopf.",
                    SUCHE]),
    Schritt(["space"],
            orca43=["Benachrichtigung.", "Freitag, 13. Januar 1995."],
            orca48=['Freitag, 13. Januar 1995']),
    Schritt(["Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab"],
            orca43=["oder letztes.",
                    "nicht ausgewählt Radioknopf",
                    "oder vor.",
                    "nicht ausgewählt Radioknopf",
                    "Kalender.",
                    "Liste mit 31 Einträgen.",
                    "Freitag, 13. Januar 1995, Kalenderwoche 2.",
                    *RASTERTASTEN,
                    "Heute Druckknopf.",
                    "Jahr 1995 Einstellknopf.",
                    "Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.",
                    "Monat Januar Einstellknopf.",
                    "Blättert im Kalender um einen Monat, Seitenschritt drei Monate.",
                    "Ende Druckknopf.",
                    "<< Weniger Druckknopf.",
                    "Info Druckknopf."],
            orca48=['oder letztes nicht ausgewählt Radioknopf.', 'oder vor nicht ausgewählt Radioknopf.', 'Kalender Liste mit 31 Einträgen', 'Freitag, 13. Januar 1995, Kalenderwoche 2.', TASTENHILFE, 'Heute Knopf.', 'Jahr Einstellknopf 1995.', 'Blättert im Kalender um ein Jahr, Seitenschritt fünf Jahre.', 'Monat Einstellknopf Januar.', 'Blättert im Kalender um einen Monat, Seitenschritt drei Monate.', 'Ende Knopf.', '<< Weniger Knopf.', 'Info Knopf.']),
    Schritt(["space"],
            orca43=["Info zum Programm Dialog " + INFO + ".", "OK Druckknopf."],
            # Orca 48 reads the description twice, and after it says the
            # focused button in some runs only: not compared.
            orca48=None,
            braille=("Info zum Programm",)),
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
    Schritt([WIEDER_AKTIV],
            orca43=None,
            orca48=None),
]


# After the bursts: the menu keys, and the window that a menu bar item opens.
SCHLUSS = [
    Schritt(["Tab", "space", "shift+Tab"],
            orca43=None,
            orca48=None),
    Schritt(["F10"],
            orca43=["Datei."],
            orca48=None),
    Schritt(["Escape", "Escape"],
            orca43=["Kalender.", "Liste mit 31 Einträgen.", "Donnerstag, 31. Mai 2001, Kalenderwoche 22.", *RASTERTASTEN],
            orca48=None),
    Schritt(["F10", "Right", "Right", "Return"],
            orca43=["Datei.", "Info und Kontakt.", "weitere Produkte.", "Weitere Quellwerk Produkte Dialog " + PRODUKTE,
                    "quellwerk.example Verknüpfung."],
            orca48=None),
    # Until the main window is active again, Orca stays on the menu bar.
    Schritt(["Escape", WIEDER_AKTIV],
            orca43=["weitere Produkte.", "Kalender.", "Liste mit 31 Einträgen.",
                    "Donnerstag, 31. Mai 2001, Kalenderwoche 22."],
            orca48=None),
    Schritt(["Down", "Up"],
            orca43=["Donnerstag, 7. Juni 2001, Kalenderwoche 23.", "Donnerstag, 31. Mai 2001, Kalenderwoche 22."],
            orca48=None),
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
    """Orca on the session's buses, its speech in a log. What it says is
    heard with the moment this test first saw it in the log."""

    def __init__(self, ordner):
        self.log = os.path.join(ordner, "orca.log")
        umgebung = dict(os.environ, ORCA_LOG=self.log, HOME=ordner, LANGUAGE="de_DE:de",
                        **deutsches_gebietsschema(ordner))
        skript = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_stumm.py")
        self.prozess = hilfsprozesse.starte(["/usr/bin/python3", skript], env=umgebung,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.gelesen = 0
        self.gehoert = []
        self.zeilen = []
        warte_bis(self.gesagt, lambda s: "Bildschirmleser an." in s, "Orca started", frist=60)

    def _abholen(self):
        """Adds what the log holds beyond what was read, with the time now."""
        with open(self.log, encoding="utf-8", errors="replace") as datei:
            datei.seek(self.gelesen)
            neu = datei.read()
        # Only whole lines: Orca may be writing the next one.
        neu = neu[:neu.rfind("\n") + 1]
        self.gelesen += len(neu.encode("utf-8"))
        jetzt = time.monotonic()
        self.gehoert += [(jetzt, treffer.group(1)) for treffer in _GESAGT.finditer(neu)]
        self.zeilen += [treffer.group(1) for treffer in _BRAILLE.finditer(neu)]

    def braille(self):
        """The braille lines since the last call, but for empty ones."""
        self._abholen()
        zeilen, self.zeilen = [zeile for zeile in self.zeilen if zeile.strip()], []
        return zeilen

    def gesagt(self):
        """Everything said since the last call, without the echo of the keys."""
        self._abholen()
        texte = [text for _, text in self.gehoert]
        self.gehoert = []
        return texte

    def horchen(self, dauer):
        """Listens for `dauer` seconds, so that what is said meanwhile gets
        its own time."""
        ende = time.monotonic() + dauer
        while time.monotonic() < ende:
            self._abholen()
            time.sleep(_TAKT)
        self._abholen()

    def ruhig_gehoert(self, mindestens=0, ruhe=1.5, frist=20):
        """(time, text) of what is said until Orca has said at least
        `mindestens` things and been quiet for `ruhe` seconds: a loaded
        machine may be slow to speak."""
        still_seit, ende = time.monotonic(), time.monotonic() + frist
        while time.monotonic() < ende:
            vorher = len(self.gehoert)
            self._abholen()
            if len(self.gehoert) > vorher:
                still_seit = time.monotonic()
            elif time.monotonic() - still_seit >= ruhe and len(self.gehoert) >= mindestens:
                break
            time.sleep(_TAKT)
        alles, self.gehoert = self.gehoert, []
        return alles

    def ruhig_gesagt(self, mindestens=0, ruhe=1.5, frist=20):
        return [text for _, text in self.ruhig_gehoert(mindestens, ruhe, frist)]


def xdotool(*argumente):
    return subprocess.run(["xdotool", *argumente], check=True, capture_output=True, text=True, timeout=60).stdout


def in_zwischenablage(text):
    """Puts `text` on the display's clipboard; xclip stays behind to hand it
    out until another program takes the clipboard."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text, text=True, check=True, timeout=20,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def druecken(tasten, orca, fenster):
    """Presses the keys one by one and returns when the last went out."""
    letzte = time.monotonic()
    for taste in tasten:
        letzte = time.monotonic()
        if taste.startswith("tippe:"):
            xdotool("type", "--delay", "50", "--", taste[len("tippe:"):])
        elif taste == WIEDER_AKTIV:
            # Fails where the window has gone; the step then hears nothing.
            subprocess.run(["xdotool", "windowfocus", "--sync", fenster], capture_output=True, timeout=20)
        elif taste.startswith("zwischenablage:"):
            in_zwischenablage(taste[len("zwischenablage:"):])
        else:
            xdotool("key", taste)
        # Orca reads each focus; keys faster than a user's would skip some.
        orca.horchen(0.8)
    return letzte


def verzoegerung(gehoert, seit, passt=lambda text: True):
    """Seconds from `seit` until the first utterance that `passt`, or None."""
    return next((zeit - seit for zeit, text in gehoert if zeit >= seit and passt(text)), None)


def sekunden(wert):
    return "–" if wert is None else f"{wert:.2f}"


# Bursts of keys: a result must be heard at most this long after the last
# key beyond the time Orca takes to read a plain change of focus, measured in
# the same run ...
NACH_LETZTER_TASTE = 0.3
# ... plus room for a machine busy with other tests (the grid reports a day
# at most every 150 ms while keys come faster).
SPIELRAUM = 0.5
# Keys 50 ms apart, as a fast typist's; 40 ms apart, as a held key repeats.
_SCHUB = 0.05
_GEHALTEN = 0.04
_GEHALTENE_TASTEN = 600

WOCHENTAGE = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Sonnabend", "Sonntag"]
MONATE = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
          "November", "Dezember"]


def datum_text(datum):
    """A date as the window says it: "Donnerstag, 31. Mai 2001"."""
    return f"{WOCHENTAGE[datum.weekday()]}, {datum.day}. {MONATE[datum.month - 1]} {datum.year}"


def datum_aus(text):
    treffer = re.search(r"(\d+)\. (\w+) (\d{4})", text)
    return datetime.date(int(treffer.group(3)), MONATE.index(treffer.group(2)) + 1, int(treffer.group(1)))


def monate_weiter(datum, monate):
    """The same day `monate` months on, or the month's last where it has fewer days."""
    jahr, monat = divmod(datum.year * 12 + datum.month - 1 + monate, 12)
    return datum.replace(year=jahr, month=monat + 1, day=min(datum.day, calendar.monthrange(jahr, monat + 1)[1]))


class Zeitmessung:
    """Keys sent in one go, and when Orca says what they lead to."""

    def __init__(self, orca):
        self.orca = orca
        self.zeilen = []
        self.fehler = []
        self.grenze = None

    def senden(self, tasten, abstand=0.0):
        """Sends the keys in one call, `abstand` seconds apart, listening
        meanwhile. Returns the earliest moment the last key can have gone
        out, so that a delay measured from it is never too short."""
        self.orca.gesagt()
        start = time.monotonic()
        prozess = subprocess.Popen(["xdotool", "key", "--delay", str(round(abstand * 1000)), *tasten])
        while prozess.poll() is None:
            self.orca.horchen(_TAKT)
        if prozess.returncode != 0:
            raise RuntimeError(f"xdotool key {tasten[0]} ended with {prozess.returncode}")
        return start + (len(tasten) - 1) * abstand

    def gehe_zu(self, taste, passt, hoechstens=12):
        """Presses `taste` until Orca says something that `passt`; returns that."""
        for _ in range(hoechstens):
            self.senden([taste])
            for _, text in self.orca.ruhig_gehoert(1, ruhe=1.0):
                if passt(text):
                    return text
        raise Fehlschlag(f"{taste} {hoechstens} times never reached what was looked for")

    def grundlinie(self, paar=("shift+Tab", "Tab"), runden=3):
        """The median delay of a plain change of focus between two buttons."""
        werte = []
        for taste in list(paar) * runden:
            seit = self.senden([taste])
            gehoert = self.orca.ruhig_gehoert(1, ruhe=1.0)
            werte.append(verzoegerung(gehoert, seit, lambda text: "knopf" in text.lower()))
            self.zeilen.append((taste, gehoert, werte[-1]))
            if werte[-1] is None:
                raise Fehlschlag(f"{taste} between two buttons: heard {[t for _, t in gehoert]!r}")
        wert = statistics.median(werte)
        self.grenze = wert + NACH_LETZTER_TASTE + SPIELRAUM
        return wert

    def schub(self, name, anzahl, abstand, ziel, ruhe=1.0, frist=20, in_zeit=True):
        """`anzahl` Right keys; the date `ziel` must be said once, as the
        last date, and, `in_zeit`, within the bound after the last key.
        Returns the delay."""
        seit = self.senden(["Right"] * anzahl, abstand)
        gehoert = self.orca.ruhig_gehoert(1, ruhe=ruhe, frist=frist)
        texte = [text for _, text in gehoert]
        wert = verzoegerung(gehoert, seit, lambda text: datum_text(ziel) in text)
        self.zeilen.append((name, gehoert, wert))
        daten = [text for text in texte if re.search(r"\d{4}", text)] or [""]
        if sum(datum_text(ziel) in text for text in texte) != 1 or datum_text(ziel) not in daten[-1]:
            self.fehler.append(f"{name}: {datum_text(ziel)!r} not said once and last: heard {texte!r}")
        elif any(text.strip(".") == "Benachrichtigung" and (folgt == len(texte) or texte[folgt].strip(".") in
                 ("", "Benachrichtigung")) for folgt, text in enumerate(texte, start=1)):
            self.fehler.append(f"{name}: a notification without its text: heard {texte!r}")
        elif in_zeit and wert > self.grenze:
            self.fehler.append(f"{name}: {datum_text(ziel)!r} said {wert:.2f} s after the last key, "
                               f"more than {self.grenze:.2f} s")
        return wert, gehoert, seit


def zeiten_messen(messung):
    """Bursts of keys in the grid and on both scroll bars, and a held key,
    against the delay of a plain change of focus."""
    ergebnis = {"baseline (median, Tab between buttons)": messung.grundlinie()}
    datum = datum_aus(messung.gehe_zu("shift+Tab", lambda text: "Kalenderwoche" in text))
    ergebnis["grid, one Right"] = messung.schub("Right (grid)", 1, 0, datum + datetime.timedelta(1))[0]
    datum += datetime.timedelta(1)
    ergebnis["grid, 5 × Right"] = messung.schub("5 × Right, 50 ms (grid)", 5, _SCHUB,
                                                 datum + datetime.timedelta(5))[0]
    datum += datetime.timedelta(5)
    messung.gehe_zu("Tab", lambda text: text.startswith("Jahr") and "Text" not in text)
    ergebnis["year scroll bar, 5 × Right"] = messung.schub("5 × Right, 50 ms (year scroll bar)", 5, _SCHUB,
                                               monate_weiter(datum, 60))[0]
    datum = monate_weiter(datum, 60)
    messung.gehe_zu("Tab", lambda text: text.startswith("Monat") and "Text" not in text)
    ergebnis["month scroll bar, 5 × Right"] = messung.schub("5 × Right, 50 ms (month scroll bar)", 5, _SCHUB,
                                                monate_weiter(datum, 5))[0]
    # Back to the grid, where the steps after the bursts begin.
    messung.gehe_zu("shift+Tab", lambda text: "Kalenderwoche" in text)
    return ergebnis


def gehaltene_taste(messung, ergebnis):
    """A held key in the grid, which has the focus on today, and one key
    after it. Last of all and recorded, not compared: on a machine busy with
    other tests Orca 43 may still work through the held key's events for
    longer than any bound, and would be silent for the steps after it."""
    datum = datetime.date(2001, 5, 31)
    _, gehoert, seit = messung.schub(f"{_GEHALTENE_TASTEN} × Right, 40 ms (grid, held)", _GEHALTENE_TASTEN,
                                     _GEHALTEN, datum + datetime.timedelta(_GEHALTENE_TASTEN), ruhe=5.0, frist=180,
                                     in_zeit=False)
    ergebnis["held key: last utterance after the last key"] = gehoert[-1][0] - seit if gehoert else None
    datum += datetime.timedelta(_GEHALTENE_TASTEN)
    ergebnis["one Right after the held key"] = messung.schub("Right after the held key (grid)", 1, 0,
                                                  datum + datetime.timedelta(1))[0]


def gekuerzt(texte, hoechstens=6):
    if len(texte) <= hoechstens:
        return " / ".join(texte)
    return " / ".join(texte[:2] + [f"… ({len(texte)} in all) …"] + texte[-2:])


def mitschrift_schreiben(pfad, protokoll, messung, ergebnis):
    with open(pfad, "w", encoding="utf-8") as datei:
        datei.write("| keys | Orca says | braille lines | first heard after the last key (s) |\n"
                    "|---|---|---|---|\n")
        for tasten, gehoert, wert, zeilen in protokoll:
            datei.write(f"| {' '.join(tasten) or '(opening)'} | {' / '.join(t for _, t in gehoert)} "
                        f"| {' / '.join(zeilen)} | {sekunden(wert)} |\n")
        if not messung.zeilen:
            return
        datei.write("\n## Keys in bursts\n\n| step | Orca says | delay after the last key (s) |\n|---|---|---|\n")
        for name, gehoert, wert in messung.zeilen:
            datei.write(f"| {name} | {gekuerzt([t for _, t in gehoert])} | {sekunden(wert)} |\n")
        datei.write("\n| measured | s |\n|---|---|\n")
        for name, wert in ergebnis.items():
            datei.write(f"| {name} | {sekunden(wert)} |\n")
        datei.write(f"| bound: baseline + {NACH_LETZTER_TASTE} + {SPIELRAUM} | {sekunden(messung.grenze)} |\n")


def gehen(schritte, orca, version, protokoll, fenster):
    """Walks the steps; returns what was not heard as it must be."""
    fehler = []
    for schritt in schritte:
        tasten, erwartet = schritt.tasten, getattr(schritt, f"orca{version}")
        orca.braille()
        letzte = druecken(tasten, orca, fenster)
        gehoert = orca.ruhig_gehoert(len(erwartet or []))
        zeilen = orca.braille()
        protokoll.append((tasten, gehoert, verzoegerung(gehoert, letzte), zeilen))
        gesagt = [text for _, text in gehoert if text.rstrip(".") not in ORCA_ZWISCHENABLAGE]
        if erwartet is not None and gesagt != erwartet:
            fehler.append(f"{' '.join(tasten) or '(opening)'}: heard {gesagt!r}, expected {erwartet!r}")
        for text in schritt.braille:
            if not any(text in zeile for zeile in zeilen):
                fehler.append(f"{' '.join(tasten)}: {text!r} on no braille line: {zeilen!r}")
    return fehler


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
    protokoll, fehler, ergebnis = [], [], {}
    with Sitzung() as sitzung:
        orca = Orca(sitzung.ordner)
        messung = Zeitmessung(orca)
        try:
            programm = Programm(sitzung, pfad, "2001-05-31", "vorlesen")
            fenster = programm.warte_auf_fenster("Quellwerk ---> Zeitfuchs")
            xdotool("windowfocus", "--sync", fenster)
            orca.ruhig_gesagt()
            fehler += gehen(SCHRITTE, orca, orca_version(), protokoll, fenster)
            if programm.geoeffnete_adressen() != ["http://quellwerk.example/"]:
                fehler.append(f"Enter on the link opened {programm.geoeffnete_adressen()!r}")
            try:
                ergebnis = zeiten_messen(messung)
            except Fehlschlag as fehlschlag:
                fehler.append(str(fehlschlag))
            fehler += gehen(SCHLUSS, orca, orca_version(), protokoll, fenster)
            fehler += messung.fehler
            messung.fehler = []
            gehaltene_taste(messung, ergebnis)
            if not programm.laeuft():
                fehler.append("the program ended before the last step")
        finally:
            hilfsprozesse.beende(orca.prozess)
            if "programm" in locals():
                programm.beenden()
            shutil.copy(orca.log, os.path.join(ausgabe, "orca.log"))
            mitschrift_schreiben(os.path.join(ausgabe, "vorlesen.md"), protokoll, messung, ergebnis)
    for name, wert in ergebnis.items():
        print(f"{name}: {sekunden(wert)} s")
    for zeile in fehler:
        print("FAIL " + zeile)
    print(f"transcript in {os.path.abspath(os.path.join(ausgabe, 'vorlesen.md'))}")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
