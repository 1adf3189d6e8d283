"""A rectangle on the screen or in a screenshot, in pixels."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Rechteck:
    x: int
    y: int
    breite: int
    hoehe: int

    def mitte(self):
        return self.x + self.breite // 2, self.y + self.hoehe // 2

    def enthaelt(self, anderes):
        return (self.x <= anderes.x and self.y <= anderes.y and anderes.x + anderes.breite <= self.x + self.breite
                and anderes.y + anderes.hoehe <= self.y + self.hoehe)

    def selbe_zeile(self, anderes):
        return self.y < anderes.y + anderes.hoehe and anderes.y < self.y + self.hoehe

    def mal(self, faktor):
        return Rechteck(*(round(wert * faktor) for wert in (self.x, self.y, self.breite, self.hoehe)))

    def verschoben(self, dx, dy):
        return Rechteck(self.x + dx, self.y + dy, self.breite, self.hoehe)

    def eingerueckt(self, rand):
        return Rechteck(self.x + rand, self.y + rand, self.breite - 2 * rand, self.hoehe - 2 * rand)
