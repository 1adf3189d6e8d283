"""The program's windows as the accessibility tree shows them.

Qt 6.4 does not publish object names over AT-SPI, so controls are found the
way a user finds them: labels and buttons by their caption, everything else
by its place next to a caption. Import this module only once the session's
display and D-Bus are in the environment: the library connects on import."""

import pyatspi

from rechteck import Rechteck
from warten import Fehlschlag, warte_bis


# at-spi2-core 2.50 (Debian 13) calls a push button "button"; the tests go by
# the older name.
_ROLLENNAMEN = {"button": "push button", "paragraph": "label"}
# A group box: Qt 6.4 reports a QFrame as a frame, Qt 6.8 as a panel.
_RAHMENROLLEN = ("frame", "panel")


class Knoten:
    def __init__(self, acc):
        self._acc = acc

    @property
    def name(self):
        return self._acc.name

    @property
    def rolle(self):
        name = self._acc.getRoleName()
        return _ROLLENNAMEN.get(name, name)

    @property
    def sichtbar(self):
        return self._acc.getState().contains(pyatspi.STATE_SHOWING)

    def rechteck(self):
        e = self._acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return Rechteck(e.x, e.y, e.width, e.height)

    def mitte(self):
        return self.rechteck().mitte()

    def cache_leeren(self):
        self._acc.clearCache()

    def text(self):
        """What a text box holds; its accessible name is its caption, not its content."""
        return self._acc.queryText().getText(0, -1)

    def kinder(self, rolle=None, name=None):
        alle = (Knoten(self._acc.getChildAtIndex(i)) for i in range(self._acc.childCount))
        return [k for k in alle if (rolle is None or k.rolle == rolle) and (name is None or k.name == name)]

    def nachfahren(self, rolle=None, name=None):
        gefunden = []
        for kind in self.kinder():
            if (rolle is None or kind.rolle == rolle) and (name is None or kind.name == name):
                gefunden.append(kind)
            gefunden.extend(kind.nachfahren(rolle, name))
        return gefunden

    def einziger(self, rolle, name=None, beschreibung=None):
        treffer = self.nachfahren(rolle, name)
        if len(treffer) != 1:
            was = beschreibung or f"{rolle} {name!r}"
            raise Fehlschlag(f"expected one {was} in {self.rolle} {self.name!r}, found {len(treffer)}")
        return treffer[0]

    def knopf(self, beschriftung):
        return self.einziger("push button", beschriftung)

    def rahmen_mit(self, beschriftung):
        """The frame that holds the label `beschriftung` itself."""
        treffer = [r for r in self.nachfahren() if r.rolle in _RAHMENROLLEN and r.kinder("label", beschriftung)]
        if len(treffer) != 1:
            raise Fehlschlag(f"expected one frame with the label {beschriftung!r}, found {len(treffer)}")
        return treffer[0]

    def rechts_von(self, beschriftung, rolle):
        """In this frame, the nearest `rolle` control right of the label
        `beschriftung` on the same line: where a caption's field sits."""
        anker = self.kinder("label", beschriftung)
        if len(anker) != 1:
            raise Fehlschlag(f"expected one label {beschriftung!r} in the frame, found {len(anker)}")
        ort = anker[0].rechteck()
        # Measured from the caption's middle: a caption may reach a pixel or
        # two into its field.
        rechts = [(k.rechteck().x, k) for k in self.kinder(rolle)
                  if k.rechteck().selbe_zeile(ort) and k.rechteck().x > ort.mitte()[0]]
        if not rechts:
            raise Fehlschlag(f"no {rolle} right of the label {beschriftung!r}")
        return min(rechts, key=lambda paar: paar[0])[1]

    def von_links(self, rolle):
        """This frame's own `rolle` controls, left to right."""
        return sorted(self.kinder(rolle), key=lambda k: k.rechteck().x)


class Anwendung:
    """The accessible side of one program run, found by its process id."""

    def __init__(self, pid):
        # The first program of a session waits for the accessibility bus to
        # start, which takes long on a machine that builds the package beside.
        self._app = warte_bis(lambda: _anwendung_mit_pid(pid), lambda app: app is not None,
                              f"program {pid} on the accessibility bus", frist=60)

    def fenster(self, titel):
        return warte_bis(lambda: self._fenster_mit_titel(titel), lambda f: f is not None,
                         f"window {titel!r} in the accessibility tree")

    def _fenster_mit_titel(self, titel):
        # New windows, too, become known through signals; ask afresh.
        self._app.cache_leeren()
        treffer = [f for f in self._app.kinder() if f.name == titel]
        return treffer[0] if treffer else None


def _anwendung_mit_pid(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    # The library keeps the list of programs up to date from signals, and a
    # signal sent before the library listened is lost for good: ask afresh.
    desktop.clearCache()
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return Knoten(app)
    return None
