"""The calendar window under a window manager, openbox: its size is fixed,
so the manager allows no maximising, compact or expanded. (Openbox 3.6 still
draws its maximise button on every window, also on one whose size hints fix
its size; there that button does nothing.)"""

import contextlib
import subprocess

import hilfsprozesse
from warten import Fehlschlag, warte_bis

_MAXIMIEREN = ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT")


@contextlib.contextmanager
def openbox():
    prozess = hilfsprozesse.starte(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
    try:
        yield
    finally:
        hilfsprozesse.beende(prozess)


def erlaubte_aktionen(fenster_id):
    """What the manager lets the user do with the window, as it announces it
    on the window (_NET_WM_ALLOWED_ACTIONS); empty until it manages it."""
    antwort = subprocess.run(["xprop", "-id", str(fenster_id), "_NET_WM_ALLOWED_ACTIONS"],
                             capture_output=True, text=True, timeout=10, check=True)
    _, gleich, werte = antwort.stdout.partition("=")
    return {wert.strip() for wert in werte.split(",")} if gleich else set()


def pruefe_ohne_maximieren(fenster_id, was):
    aktionen = warte_bis(lambda: erlaubte_aktionen(fenster_id), lambda a: "_NET_WM_ACTION_CLOSE" in a,
                         f"openbox managing the {was}")
    if angeboten := [a for a in _MAXIMIEREN if a in aktionen]:
        raise Fehlschlag(f"the {was} of fixed size can be maximised: {angeboten}")


def ohne_maximieren(hf, laeufe):
    with openbox():
        pruefe_ohne_maximieren(hf.fenster_id, "compact main window")
        hf.foto(laeufe.datei("zeitfuchs_openbox.png"))
        hf.erweitern()
        pruefe_ohne_maximieren(hf.fenster_id, "expanded main window")


SZENARIEN = (("openbox_ohne_maximieren", "2001-05-31", ohne_maximieren),)
