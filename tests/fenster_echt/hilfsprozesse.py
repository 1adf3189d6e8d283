"""Starting and ending the test's helper processes so that none outlives it."""

import ctypes
import os
import signal
import subprocess

_PR_SET_PDEATHSIG = 1
_libc = ctypes.CDLL(None, use_errno=True)


def _beim_tod_des_tests_beenden():
    # Runs in the child before exec: a test killed with SIGKILL (ctest's
    # timeout) takes its helpers along. SIGTERM lets them tidy up their own
    # children, as the accessibility bus launcher does with its bus.
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


def starte(befehl, **optionen):
    """Starts `befehl` in a process group of its own, so that `beende` also
    reaches what it starts in turn."""
    return subprocess.Popen(befehl, start_new_session=True, preexec_fn=_beim_tod_des_tests_beenden, **optionen)


def beende(prozess, frist=5.0):
    """Ends the process and its group: politely first, then by force."""
    if prozess is None:
        return
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(prozess.pid, sig)
        except ProcessLookupError:
            pass
        try:
            prozess.wait(frist)
            break
        except subprocess.TimeoutExpired:
            continue
    # Children of the group may still be running after the leader has gone.
    try:
        os.killpg(prozess.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
