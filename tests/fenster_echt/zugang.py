"""What a screen reader hears of the window, read through AT-SPI as it
delivers it, and the keys that work without a mouse: Enter on the keypad and
Esc in the about window. Same form as the scenarios of `szenarien`."""

import time

import eingabe
from hauptfenster import TITEL as HAUPTFENSTER
from szenarien import INFOFENSTER, info_oeffnen, warte_auf_zwischenablage
from warten import Fehlschlag, warte_auf, warte_bis

PRODUKTFENSTER = "Weitere Quellwerk Produkte"

# What each list of the weekday search chooses, left to right.
LISTEN = ("Tag des Monats", "Monat", "Wochentag")


def _acc(knoten):
    """The AT-SPI object behind a node of the tree, for what `baum` does not read."""
    return knoten._acc  # noqa: SLF001 - read only, as the tree module reads it


def gehoert(knoten):
    """What a screen reader says of a control: its name, its description and
    the names of the controls that label it."""
    import pyatspi

    acc = _acc(knoten)
    beschriftungen = [rel.getTarget(k).name for rel in acc.getRelationSet()
                      if rel.getRelationType() == pyatspi.RELATION_LABELLED_BY for k in range(rel.getNTargets())]
    return [acc.name, acc.description, *beschriftungen]


def unbenannt(knoten):
    """The controls below `knoten` that take the focus and have neither a
    name nor a label: nothing a screen reader could call them."""
    import pyatspi

    return [f"{k.rolle} at {k.rechteck()}" for k in knoten.nachfahren()
            if _acc(k).getState().contains(pyatspi.STATE_FOCUSABLE) and not (k.name or gehoert(k)[2:])]


def ausgewaehlte_tage(hf):
    """The days of the grid's items that report the selected state; an item
    reads as its full date ("Donnerstag, 31. Mai 2001, Kalenderwoche 22")."""
    import pyatspi

    hf.kalender.cache_leeren()
    return [k.name.split(", ")[1].split(".")[0] for k in hf.kalender.nachfahren("list item")
            if _acc(k).getState().contains(pyatspi.STATE_SELECTED)]


class Mithoerer:
    """Records the events a screen reader is told of: name changes, text
    changes and changes of the focused state, each as (kind, name of the
    source, detail, text)."""

    ARTEN = ("object:property-change:accessible-name", "object:text-changed",
             "object:state-changed:focused")

    def __init__(self):
        import pyatspi
        from gi.repository import GLib

        self._registry = pyatspi.Registry
        self._kontext = GLib.MainContext.default()
        self.ereignisse = []
        self._registry.registerEventListener(self._hoeren, *self.ARTEN)
        # The program learns of a new listener over the bus; until then it
        # sends nothing.
        ende = time.monotonic() + 1.0
        while time.monotonic() < ende:
            self._abholen()
            time.sleep(0.05)

    def _hoeren(self, ereignis):
        text = ereignis.any_data if isinstance(ereignis.any_data, str) else None
        self.ereignisse.append((ereignis.type, ereignis.source.name, ereignis.detail1, text))

    def _abholen(self):
        while self._kontext.pending():
            self._kontext.iteration(False)

    def warte_auf(self, passt, was):
        """Waits for an event for which `passt(kind, source, detail, text)` holds."""

        def gehoerte():
            self._abholen()
            return list(self.ereignisse)

        return warte_bis(gehoerte, lambda liste: any(passt(*e) for e in liste), f"screen reader told of {was}")

    def warte_auf_namen(self, name, was):
        """Waits until a control is renamed `name`, as a label is by a new caption."""
        self.warte_auf(lambda art, quelle, *_: art == "object:property-change:accessible-name" and quelle == name,
                       f"{was} {name!r}")

    def warte_auf_fokus(self, name):
        """Waits until the control or item `name` gains the focus."""
        self.warte_auf(lambda art, quelle, an, _: art == "object:state-changed:focused" and
                       (quelle, an) == (name, 1), f"{name!r} focused")

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self._registry.deregisterEventListener(self._hoeren, *self.ARTEN)


def vorlesen_steuerelemente(hf, _):
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.erweitern()
    listen = hf.wochentagssuche.von_links("combo box")
    werte = (" 13", "egal", "Freitag")
    for liste, was, wert in zip(listen, LISTEN, werte, strict=True):
        gesagt = gehoert(liste)
        if was not in gesagt or wert not in gesagt:
            raise Fehlschlag(f"the list for {was!r} says {gesagt}; expected {was!r} beside its value {wert!r}")

    zeigen = [rahmen.knopf("Zeigen") for rahmen in (hf.direkteingabe, hf.versatz, hf.wochentagssuche)]
    beschreibungen = {_acc(k).description for k in zeigen}
    if "" in beschreibungen or len(beschreibungen) != 3:
        raise Fehlschlag(f"the three Zeigen buttons are not told apart: {[gehoert(k) for k in zeigen]}")

    warte_auf(lambda: ausgewaehlte_tage(hf), ["31"], "day cells in the selected state")
    with Mithoerer() as mithoerer:
        eingabe.klicke(hf.tageszelle(15).mitte())
        mithoerer.warte_auf_fokus("Dienstag, 15. Mai 2001, Kalenderwoche 20")
        mithoerer.warte_auf_namen("15. Mai 2001", "the new headline")
    warte_auf(lambda: ausgewaehlte_tage(hf), ["15"], "day cells in the selected state after a click")


def vorlesen_namen(hf, _):
    """Every control that takes the focus is named, in the main window and in
    the products window, which Esc then closes."""
    hf.erweitern()
    if fehlend := unbenannt(hf.fenster):
        raise Fehlschlag(f"controls without a name in the main window: {fehlend}")
    eingabe.klicke(hf.fenster.einziger("menu item", "weitere Produkte").mitte())
    hf.programm.warte_auf_fenster(PRODUKTFENSTER)
    produkte = hf.anwendung.fenster(PRODUKTFENSTER)
    if fehlend := unbenannt(produkte):
        raise Fehlschlag(f"controls without a name in the products window: {fehlend}")
    eingabe.taste(produkte.knopf("OK").mitte(), "Escape")
    warte_auf(lambda: hf.programm.sichtbare_fenster(PRODUKTFENSTER), [], "products window closed by Esc")


def vorlesen_ergebnisse(hf, _):
    """The day difference and the date offset's result are read out when
    they change."""
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.erweitern()
    with Mithoerer() as mithoerer:
        for tag, beschriftung in ((4, "Datum1:"), (10, "Datum2:")):
            eingabe.ziehe(hf.tageszelle(tag).mitte(), hf.tagesabstand.rechts_von(beschriftung, "text").mitte())
        mithoerer.warte_auf_namen(" 6", "the day difference")

        tage = hf.versatz.einziger("text", beschreibung="day count box")
        eingabe.klicke(tage.mitte())
        eingabe.tippe(tage.mitte(), "10")
        eingabe.klicke(hf.versatz.rechts_von("oder vor", "radio button").mitte())
        eingabe.klicke(hf.versatz.knopf("Zeigen").mitte())
        mithoerer.warte_auf_namen("30. April 2001", "the headline after the date offset")
        mithoerer.warte_auf(lambda art, _quelle, _an, text: art.startswith("object:text-changed:insert") and
                            text is not None and "-10" in text, "the day count written as \"-10\"")


def tasten_ohne_maus(hf, _):
    """Enter on the keypad copies, as does Enter with Ctrl; Esc closes the
    about window, and the main window lays out its month again."""
    hf.warte_auf_ueberschrift("31. Mai 2001")
    hf.erweitern()
    # In a text box, which leaves Enter to the window; a focused button
    # would take it itself.
    tag = hf.direkteingabe.von_links("text")[0]
    eingabe.klicke(tag.mitte())
    eingabe.taste(tag.mitte(), "KP_Enter")
    warte_auf_zwischenablage("31.05.2001")
    eingabe.klicke(hf.tageszelle(20).mitte())
    eingabe.taste(tag.mitte(), "ctrl+Return")
    warte_auf_zwischenablage("20.05.2001")

    info = info_oeffnen(hf)
    eingabe.taste(info.knopf("OK").mitte(), "Escape")
    warte_auf(lambda: hf.programm.sichtbare_fenster(INFOFENSTER), [], "about window closed by Esc")
    if not hf.programm.sichtbare_fenster(HAUPTFENSTER):
        raise Fehlschlag("main window gone after Esc in the about window")
    hf.warte_auf_ueberschrift("20. Mai 2001")
    warte_auf(lambda: ausgewaehlte_tage(hf), ["20"], "the highlighted day after the about window closed")


# name, today as "yyyy-mm-dd", scenario
SZENARIEN = (
    ("vorlesen_steuerelemente", "2001-05-31", vorlesen_steuerelemente),
    ("vorlesen_namen", "2001-05-31", vorlesen_namen),
    ("vorlesen_ergebnisse", "2001-05-31", vorlesen_ergebnisse),
    ("tasten_ohne_maus", "2001-05-31", tasten_ohne_maus),
)
