"""Screenshots as pixels, for comparing what two runs of the program painted."""

import re
import subprocess

from rechteck import Rechteck

# Binary PPM as ImageMagick writes it: no comments, one whitespace after the
# maximum value, then the pixels.
_PPM_KOPF = re.compile(rb"P6\s+(\d+)\s+(\d+)\s+255\s")


class Bild:
    def __init__(self, datei):
        self.datei = datei
        roh = subprocess.run(["convert", datei, "-depth", "8", "ppm:-"], capture_output=True, check=True,
                             timeout=20).stdout
        kopf = _PPM_KOPF.match(roh)
        if kopf is None:
            raise ValueError(f"{datei}: ImageMagick did not give an 8-bit PPM")
        self.breite, self.hoehe = int(kopf[1]), int(kopf[2])
        self._pixel = roh[kopf.end():]

    def farbe(self, x, y):
        """The colour at (x, y) as 0xRRGGBB."""
        stelle = 3 * (y * self.breite + x)
        return int.from_bytes(self._pixel[stelle:stelle + 3], "big")

    def farben(self, bereich):
        return {self.farbe(x, y) for y in range(bereich.y, bereich.y + bereich.hoehe)
                for x in range(bereich.x, bereich.x + bereich.breite)}

    def umriss(self, bereich, gehoert_dazu):
        """The smallest rectangle around the pixels of `bereich` whose colour
        `gehoert_dazu` accepts, or None if there are none."""
        treffer = [(x, y) for y in range(bereich.y, bereich.y + bereich.hoehe)
                   for x in range(bereich.x, bereich.x + bereich.breite) if gehoert_dazu(self.farbe(x, y))]
        return _umriss(treffer)

    def unterschied(self, anderes):
        """How many pixels differ from the same-sized `anderes`, and the
        rectangle around them; (0, None) for identical pictures."""
        zeile = 3 * self.breite
        treffer = []
        for y in range(self.hoehe):
            a = self._pixel[y * zeile:(y + 1) * zeile]
            b = anderes._pixel[y * zeile:(y + 1) * zeile]
            if a != b:
                treffer.extend((x, y) for x in range(self.breite) if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3])
        return len(treffer), _umriss(treffer)


def _umriss(punkte):
    if not punkte:
        return None
    xs, ys = [x for x, _ in punkte], [y for _, y in punkte]
    return Rechteck(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)


def unterschiedsbild(a, b, bereich, datei):
    """Writes the part `bereich` of `a`, faded, with the pixels where `b`
    differs marked red."""
    ausschnitt = f"{bereich.breite}x{bereich.hoehe}+{bereich.x}+{bereich.y}"
    # compare exits with 1 when the pictures differ, which is the point here.
    subprocess.run(["compare", a.datei, b.datei, "png:" + datei], timeout=20, capture_output=True)
    subprocess.run(["convert", datei, "-crop", ausschnitt, "+repage", datei], check=True, timeout=20)
