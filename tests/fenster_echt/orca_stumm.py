"""Orca as /usr/bin/orca starts it, but silent: its speech server is a sink,
and every utterance goes to the log named by ORCA_LOG."""

import os
import runpy
import sys
import types


class _Stumm:
    def __getattr__(self, name):
        return lambda *a, **k: None

    def getInfo(self):
        return ["stumm", "stumm"]


class SpeechServer:
    einer = _Stumm()
    getFactoryName = staticmethod(lambda: "stumm")
    getSpeechServers = staticmethod(lambda: [SpeechServer.einer])
    getSpeechServer = staticmethod(lambda info=None: SpeechServer.einer)
    shutdownActiveServers = staticmethod(lambda: None)


modul = types.ModuleType("orca.speechdispatcherfactory")
modul.SpeechServer = SpeechServer
sys.modules["orca.speechdispatcherfactory"] = modul
sys.argv[0] = "/usr/bin/orca"
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
# Only this test's session counts: no Orca of the machine is asked to leave.
orca["main"].__globals__["otherOrcas"] = lambda: []
from orca import debug  # noqa: E402 - the module exists only once Orca has been loaded

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(os.environ["ORCA_LOG"], "w", buffering=1)
sys.exit(orca["main"]())
