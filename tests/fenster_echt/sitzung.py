"""A private desktop for the test: an X display, a D-Bus session and the
accessibility bus on it. Nothing of the machine's own session is used, so the
test runs alike on a developer's desktop and on a headless CI machine.

While the session is open, this process's environment points at it, so every
tool the test calls, and the accessibility library, reach the private desktop."""

import os
import subprocess
import tempfile

import hilfsprozesse
from warten import warte_auf

_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Sitzung:
    def __init__(self):
        self._prozesse = []
        self._ordner = tempfile.TemporaryDirectory(prefix="zeitfuchs-fenster-")
        self.ordner = self._ordner.name
        self._vorher = dict(os.environ)

    def __enter__(self):
        try:
            # Qt warns without a runtime directory of mode 0700.
            laufzeit = os.path.join(self.ordner, "laufzeit")
            os.mkdir(laufzeit, 0o700)
            os.environ["XDG_RUNTIME_DIR"] = laufzeit
            self._x_starten()
            self._dbus_starten()
            self._barrierefreiheit_starten()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *_):
        for prozess in reversed(self._prozesse):
            hilfsprozesse.beende(prozess)
        self._prozesse.clear()
        self._ordner.cleanup()
        os.environ.clear()
        os.environ.update(self._vorher)

    def _starte(self, befehl, **optionen):
        prozess = hilfsprozesse.starte(befehl, **optionen)
        self._prozesse.append(prozess)
        return prozess

    def _x_starten(self):
        # Xvfb picks a free display number itself and reports it on the pipe,
        # which avoids racing other tests for a fixed number.
        lesen, schreiben = os.pipe()
        self._starte(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                     pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as rohr:
            nummer = rohr.readline().strip()
        if not nummer:
            raise RuntimeError("Xvfb did not report a display number")
        os.environ["DISPLAY"] = ":" + nummer
        # Only this display and bus: no desktop of the developer leaks in.
        for name in ("WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS"):
            os.environ.pop(name, None)

    def _dbus_starten(self):
        dbus = self._starte(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        adresse = dbus.stdout.readline().strip()
        if not adresse:
            raise RuntimeError("dbus-daemon did not report its address")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = adresse

    def _barrierefreiheit_starten(self):
        self._starte([_BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Until the launcher owns its name, a program would have D-Bus start a
        # second launcher for it.
        warte_auf(self._bus_hat_besitzer, True, "accessibility bus launcher registered on the session bus")
        # A program that starts before the accessibility bus and its registry
        # answer may never join; on a busy machine that takes a while.
        warte_auf(self._registry_antwortet, True, "accessibility registry answering", frist=60.0)

    def _registry_antwortet(self):
        adresse = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], capture_output=True, text=True, timeout=10).stdout.strip()
        if not adresse:
            return False
        ping = subprocess.run(
            ["dbus-send", f"--bus={adresse}", "--print-reply", "--dest=org.a11y.atspi.Registry",
             "/org/a11y/atspi/accessible/root", "org.freedesktop.DBus.Peer.Ping"],
            capture_output=True, text=True, timeout=10)
        return ping.returncode == 0

    def _bus_hat_besitzer(self):
        antwort = subprocess.run(
            ["dbus-send", "--session", "--print-reply=literal", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            capture_output=True, text=True, timeout=5, check=True)
        return antwort.stdout.split() == ["boolean", "true"]
