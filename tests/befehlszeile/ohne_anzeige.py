"""Starts the built program where there is no display to open: it must say so
in one line on stderr that names DISPLAY and WAYLAND_DISPLAY, or the platform
when Qt has none of that name, and end with exit status 1, with no abort, no
core file and no advice to reinstall.

    ohne_anzeige.py PROGRAM"""

import os
import resource
import socket
import subprocess
import sys
import tempfile


def antwortet(adresse):
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as verbindung:
        try:
            verbindung.connect(adresse)
        except OSError:
            return False
    return True


def freie_anzeige():
    """A display number that no X server answers, asked of the sockets
    themselves. An X client tries the abstract socket first, then the socket
    file; a server of another root of the same machine (a chroot or a
    container with a /tmp of its own) may hold the abstract one and leave no
    file or lock here."""
    for nummer in range(90, 1000):
        datei = f"/tmp/.X11-unix/X{nummer}"
        if not (os.path.exists(f"/tmp/.X{nummer}-lock") or antwortet("\0" + datei) or antwortet(datei)):
            return f":{nummer}"
    raise RuntimeError("every display from :90 to :999 is taken")


def kerndateien_erlauben():
    resource.setrlimit(resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))


def starte(programm, ordner, aenderungen):
    umgebung = {k: v for k, v in os.environ.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE")}
    umgebung["XDG_RUNTIME_DIR"] = ordner
    umgebung.update(aenderungen)
    return subprocess.run([programm], env=umgebung, cwd=ordner, capture_output=True, text=True, timeout=30,
                          preexec_fn=kerndateien_erlauben)


def pruefe(programm, fall, aenderungen, genannt):
    with tempfile.TemporaryDirectory(prefix="zeitfuchs-ohne-anzeige-") as ordner:
        os.chmod(ordner, 0o700)
        lauf = starte(programm, ordner, aenderungen)
        kerne = [d for d in os.listdir(ordner) if d.startswith("core")]
    zeilen = lauf.stderr.splitlines()
    fehler = []
    if lauf.returncode != 1:
        fehler.append(f"exit status {lauf.returncode}, expected 1")
    if len(zeilen) != 1 or any(w not in zeilen[0] for w in genannt):
        fehler.append(f"stderr {zeilen!r}, expected one line naming {' and '.join(genannt)}")
    if "einstall" in lauf.stderr:
        fehler.append("stderr advises reinstalling")
    if kerne:
        fehler.append(f"core files {kerne}")
    print(("FAIL " if fehler else "ok   ") + f"{fall}: {zeilen[0] if zeilen else '(no stderr)'}")
    for f in fehler:
        print("     " + f)
    return not fehler


def main(argumente):
    if len(argumente) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    programm = os.path.abspath(argumente[1])
    anzeigen = ("DISPLAY", "WAYLAND_DISPLAY")
    faelle = (
        ("DISPLAY and WAYLAND_DISPLAY unset", {}, anzeigen),
        ("DISPLAY naming no server", {"DISPLAY": freie_anzeige()}, anzeigen),
        ("Wayland asked for, with no compositor", {"QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": "wayland-fehlt"},
         anzeigen),
        ("a platform Qt does not know", {"QT_QPA_PLATFORM": "gibtsnicht", "DISPLAY": freie_anzeige()},
         ("gibtsnicht", "QT_QPA_PLATFORM")),
    )
    ergebnisse = [pruefe(programm, fall, aenderungen, genannt) for fall, aenderungen, genannt in faelle]
    return 0 if all(ergebnisse) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
