"""Real mouse and keyboard input, the clipboard and screenshots, through the X
tools. There is no window manager: keys go to the window under the pointer,
so every key press first moves the pointer to where it belongs."""

import subprocess

from warten import warte_auf


def _xdotool(*argumente):
    return subprocess.run(["xdotool", *map(str, argumente)], check=True, timeout=20, capture_output=True,
                          text=True).stdout


def _xdotool_werte(befehl, *argumente):
    """What an xdotool command reports with --shell, as names and numbers."""
    zeilen = _xdotool(befehl, "--shell", *argumente).split()
    return {name: int(wert) for name, wert in (zeile.split("=", 1) for zeile in zeilen)}


def _zeiger():
    werte = _xdotool_werte("getmouselocation")
    return werte["X"], werte["Y"]


def zeige_auf(punkt):
    # Not "mousemove --sync": that waits for a motion event, and there is
    # none when the pointer already rests on the spot.
    _xdotool("mousemove", *punkt)
    warte_auf(_zeiger, tuple(punkt), "mouse pointer position")


def klicke(punkt):
    zeige_auf(punkt)
    _xdotool("click", "1")


def doppelklicke(punkt):
    zeige_auf(punkt)
    # Well inside Qt's double-click interval of 400 ms.
    _xdotool("click", "--repeat", "2", "--delay", "80", "1")


def drehe_rad(punkt, richtung):
    """One notch of the wheel over `punkt`: X's button 4 turns it away from
    the user (richtung "weg"), button 5 towards ("her")."""
    zeige_auf(punkt)
    _xdotool("click", {"weg": "4", "her": "5"}[richtung])


def tippe(punkt, text):
    zeige_auf(punkt)
    _xdotool("type", "--delay", "30", text)


def taste(punkt, name):
    zeige_auf(punkt)
    _xdotool("key", name)


def ziehe(von, nach, schritte=8):
    """Presses at `von`, moves to `nach` in steps and releases there. The
    pauses give the program time to turn the first moves into a drag before
    the next ones arrive, as a hand would."""
    zeige_auf(von)
    befehl = ["mousedown", "1", "sleep", "0.1"]
    for i in range(1, schritte + 1):
        x = von[0] + (nach[0] - von[0]) * i // schritte
        y = von[1] + (nach[1] - von[1]) * i // schritte
        befehl += ["mousemove", x, y, "sleep", "0.05"]
    befehl += ["mouseup", "1"]
    _xdotool(*befehl)


def fenstergroesse(fenster_id):
    werte = _xdotool_werte("getwindowgeometry", fenster_id)
    return werte["WIDTH"], werte["HEIGHT"]


def zwischenablage():
    """The clipboard's text; it lives in the program that set it, so read it
    while that program runs."""
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True, check=True,
                          timeout=5).stdout


def fensterbild(fenster_id):
    """The window's pixels, for telling whether painting has settled."""
    return subprocess.run(["import", "-silent", "-window", fenster_id, "ppm:-"], capture_output=True, check=True,
                          timeout=20).stdout


def bildschirmfoto(fenster_id, datei):
    subprocess.run(["import", "-silent", "-window", fenster_id, datei], check=True, timeout=20)
