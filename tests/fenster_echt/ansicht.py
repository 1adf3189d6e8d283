"""What the expanded window shows at named places, measured in one run so
that a run at another scale can be held against it. The accessibility tree
finds the places; the screenshot tells their colours."""

from dataclasses import dataclass

from rechteck import Rechteck

# name, how to find the control, a point of a flat area in it (in the
# control's unscaled pixels, away from text and border), the design's colour
FLAECHEN = (
    ("headline", lambda hf: hf.ueberschrift, lambda r: (r.breite // 10, r.hoehe // 2), 0x00FFFF),
    ("today's cell", lambda hf: hf.tageszelle(31), lambda r: (3, r.hoehe - 4), 0x00FFFF),
    ("drop field", lambda hf: hf.tagesabstand.rechts_von("Datum1:", "text"), lambda r: (4, r.hoehe // 2), 0xFFFFC0),
    ("week number's ground", lambda hf: hf.wochennummer_neben(6), lambda r: (3, r.hoehe // 2), 0xC0C0C0),
)

# name, how to find the label, its text's colour
SCHRIFTEN = (
    ("Saturday's header", lambda hf: hf.kalender.einziger("label", "Sa"), 0xFF0000),
    ("Sunday's header", lambda hf: hf.kalender.einziger("label", "So"), 0xFF0000),
    ("week number", lambda hf: hf.wochennummer_neben(6), 0xFFFFFF),
)


def _tinte(farbe):
    """A pixel of a caption: black text, smoothed at its edges; the buttons'
    gradients, outlines and focus frames are all lighter."""
    return max(farbe >> 16, (farbe >> 8) & 0xFF, farbe & 0xFF) < 0x60


@dataclass
class Ansicht:
    skala: float
    groesse: tuple
    # name -> the colours around the row's point
    flaechen: dict
    # name -> whether the row's colour appears in the label
    schriften: dict
    # caption -> the caption's ink and the button's inside, in screenshot pixels
    beschriftungen: dict


def messen(hf, bild):
    """Measures the window `hf` in its screenshot `bild`."""
    s = hf.skala
    # Around each point the same patch of the design at every scale.
    rand = round(s)
    flaechen = {}
    for name, finden, punkt, _ in FLAECHEN:
        knoten = finden(hf)
        x, y = punkt(knoten.rechteck())
        ort = hf.im_bild(knoten)
        mitte_x, mitte_y = ort.x + round(x * s), ort.y + round(y * s)
        flaechen[name] = bild.farben(Rechteck(mitte_x - rand, mitte_y - rand, 2 * rand + 1, 2 * rand + 1))
    schriften = {name: farbe in bild.farben(hf.im_bild(finden(hf))) for name, finden, farbe in SCHRIFTEN}
    beschriftungen = {}
    for knopf in hf.fenster.nachfahren("push button"):
        # A button replaced by another one stays in the tree with no size.
        if knopf.name and knopf.rechteck().breite > 0:
            innen = hf.im_bild(knopf).eingerueckt(round(2 * s))
            beschriftungen.setdefault(knopf.name, []).append((bild.umriss(innen, _tinte), innen))
    return Ansicht(s, hf.groesse(), flaechen, schriften, beschriftungen)


def abweichungen(klein, gross):
    """What in `gross`, the same window at a larger scale, is not `klein`
    grown by the ratio of their scales."""
    faktor = gross.skala / klein.skala
    fehler = []
    erwartet = tuple(round(wert * faktor) for wert in klein.groesse)
    if any(abs(g - e) > 2 for g, e in zip(gross.groesse, erwartet)):
        fehler.append(f"window {gross.groesse} at scale {gross.skala:g}; expected {erwartet}, "
                      f"{faktor:g} times {klein.groesse}")
    for name, _, _, farbe in FLAECHEN:
        for ansicht in (klein, gross):
            if ansicht.flaechen[name] != {farbe}:
                gesehen = ", ".join(f"{f:06X}" for f in sorted(ansicht.flaechen[name]))
                fehler.append(f"{name} at scale {ansicht.skala:g} shows {gesehen}; expected {farbe:06X}")
    for name, _, farbe in SCHRIFTEN:
        for ansicht in (klein, gross):
            if not ansicht.schriften[name]:
                fehler.append(f"{name} at scale {ansicht.skala:g} has no text in {farbe:06X}")
    if klein.beschriftungen.keys() != gross.beschriftungen.keys():
        fehler.append(f"buttons {sorted(klein.beschriftungen)} at scale {klein.skala:g}, "
                      f"{sorted(gross.beschriftungen)} at scale {gross.skala:g}")
        return fehler
    for beschriftung, knoepfe in klein.beschriftungen.items():
        for (tinte_klein, innen_klein), (tinte_gross, innen_gross) in zip(knoepfe, gross.beschriftungen[beschriftung]):
            maengel = (_beschnitten(beschriftung, tinte_klein, innen_klein, klein.skala)
                       + _beschnitten(beschriftung, tinte_gross, innen_gross, gross.skala))
            fehler.extend(maengel or _zu_schmal(beschriftung, tinte_klein.breite, tinte_gross.breite, faktor))
    return fehler


def _beschnitten(beschriftung, tinte, innen, skala):
    if tinte is None:
        return [f"button {beschriftung!r} shows no caption at scale {skala:g}"]
    # Text that runs into the button's edge has been cut there.
    if tinte.x <= innen.x or tinte.x + tinte.breite >= innen.x + innen.breite:
        return [f"caption of {beschriftung!r} reaches the button's edge at scale {skala:g}: "
                f"text {tinte}, inside of the button {innen}"]
    return []


def _zu_schmal(beschriftung, breite_klein, breite_gross, faktor):
    # Glyphs are hinted afresh at every size, so the width grows only about
    # as the scale; a caption cut or shortened with "..." falls well short.
    verhaeltnis = breite_gross / breite_klein
    if abs(verhaeltnis - faktor) > 0.1 * faktor:
        return [f"caption of {beschriftung!r} is {breite_gross} px wide at the larger scale, "
                f"{verhaeltnis:.2f} times its {breite_klein} px; expected about {faktor:g} times"]
    return []
