"""The windows under a window manager: openbox, which decorates a window by
what the program says of it. A window of fixed size offers no maximising,
neither in its title bar nor in the actions the manager allows."""

import contextlib
import subprocess

import eingabe
import hilfsprozesse
from warten import Fehlschlag, warte_auf, warte_bis

INFOFENSTER = "Info zum Programm"
PRODUKTFENSTER = "Weitere Quellwerk Produkte"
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


def dialog_pruefen(hf, menueeintrag, titel):
    eingabe.klicke(hf.fenster.einziger("menu item", menueeintrag).mitte())
    pruefe_ohne_maximieren(hf.programm.warte_auf_fenster(titel), f"window {titel!r}")
    eingabe.klicke(hf.anwendung.fenster(titel).knopf("OK").mitte())
    warte_auf(lambda: hf.programm.sichtbare_fenster(titel), [], f"window {titel!r} closed by OK")


def ohne_maximieren(hf, laeufe):
    with openbox():
        pruefe_ohne_maximieren(hf.fenster_id, "compact main window")
        hf.foto(laeufe.datei("zeitfuchs_openbox.png"))
        hf.erweitern()
        pruefe_ohne_maximieren(hf.fenster_id, "expanded main window")
        dialog_pruefen(hf, "Info und Kontakt", INFOFENSTER)
        dialog_pruefen(hf, "weitere Produkte", PRODUKTFENSTER)


SZENARIEN = (("openbox_ohne_maximieren", "2001-05-31", ohne_maximieren),)
