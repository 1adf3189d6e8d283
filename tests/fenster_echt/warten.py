"""Waiting for what a window shows, by polling with a deadline."""

import time


class Fehlschlag(Exception):
    """A scenario saw something other than it expected."""


def warte_auf(lesen, erwartet, was, frist=10.0):
    """Polls `lesen()` until it returns `erwartet`; on timeout the failure
    names `was` and the last value read, which is what a reader of the log
    needs to tell a slow window from a wrong one."""
    return warte_bis(lesen, lambda wert: wert == erwartet, f"{was}: expected {erwartet!r}", frist)


def warte_bis(lesen, passt, was, frist=10.0):
    """Polls `lesen()` until `passt(value)` holds and returns that value.
    Exceptions from `lesen` count as "not yet": a window that is still being
    built answers with errors for a moment."""
    ende = time.monotonic() + frist
    zuletzt = "nothing read"
    while True:
        try:
            wert = lesen()
            if passt(wert):
                return wert
            zuletzt = repr(wert)
        except Exception as fehler:  # noqa: BLE001 - any error means the state is not there yet
            zuletzt = f"{type(fehler).__name__}: {fehler}"
        if time.monotonic() >= ende:
            raise Fehlschlag(f"{was}; after {frist:g} s last seen {zuletzt}")
        time.sleep(0.05)
