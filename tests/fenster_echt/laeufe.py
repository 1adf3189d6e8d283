"""The program runs of one scenario: the one its table row starts, and any
further ones the scenario starts to compare with."""

import os

from hauptfenster import Hauptfenster
from programm import Programm


class Laeufe:
    def __init__(self, baum, sitzung, pfad, heute, name, ausgabe):
        self._baum = baum
        self._sitzung = sitzung
        self._pfad = pfad
        self._heute = heute
        self.name = name
        self.ausgabe = ausgabe
        self._programme = []

    def datei(self, name):
        """Where a screenshot of this scenario goes."""
        return os.path.join(self.ausgabe, name)

    def starte(self, variante=None, **wie):
        """Starts the program, as `Programm` takes `wie`, and returns its
        main window once shown. A run still going is ended first: without a
        window manager, windows overlap, and a screenshot of one would show
        the other's pixels."""
        if self._programme:
            self._programme[-1].beenden()
        name = f"{self.name}_{variante}" if variante else self.name
        programm = Programm(self._sitzung, self._pfad, self._heute, name, **wie)
        self._programme.append(programm)
        return Hauptfenster(programm, self._baum.Anwendung(programm.prozess.pid))

    def beenden(self):
        """Ends every run and returns what they wrote to stderr, which on a
        normal run is nothing."""
        zeilen = []
        for programm in self._programme:
            programm.beenden()
            zeilen += [f"{programm.name}: {zeile}" for zeile in programm.fehlerausgabe()]
        return zeilen
