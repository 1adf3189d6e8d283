"""Orca as /usr/bin/orca starts it, but silent: its speech server is a sink,
and every utterance goes to the log named by ORCA_LOG."""

import os
import runpy
import sys
import types


# Orca 43 (Debian 12) calls these in camel case, Orca 48 (Debian 13) some of
# them in snake case; both are answered.
class _Stumm:
    def __getattr__(self, name):
        return lambda *a, **k: None

    def getInfo(self):
        return ["stumm", "stumm"]

    get_info = getInfo


class SpeechServer:
    einer = _Stumm()
    getFactoryName = get_factory_name = staticmethod(lambda: "stumm")
    getSpeechServers = get_speech_servers = staticmethod(lambda: [SpeechServer.einer])
    getSpeechServer = get_speech_server = staticmethod(lambda info=None: SpeechServer.einer)
    shutdownActiveServers = shutdown_active_servers = staticmethod(lambda: None)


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
