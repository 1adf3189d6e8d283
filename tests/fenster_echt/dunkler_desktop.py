"""A desktop with a dark colour scheme, as Qt 6.4 finds one on its own.

Qt's built-in theme for that desktop reads the scheme from kdeglobals in
XDG_CONFIG_HOME once both variables below are set; no platform theme plugin
is needed. A plain Qt program started so gets a window colour of 32,32,32
and light text."""

UMGEBUNG = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"}

# Every group and role that theme reads, each far from the program's own
# colours, so that any one leaking shows.
KDEGLOBALS = """\
[General]
ColorScheme=Nachtfuchs

[Colors:Window]
BackgroundNormal=32,32,32
ForegroundNormal=240,240,240

[Colors:View]
BackgroundNormal=16,16,16
BackgroundAlternate=24,24,40
ForegroundNormal=230,230,230
ForegroundLink=120,170,255
ForegroundVisited=200,120,255

[Colors:Button]
BackgroundNormal=48,48,48
ForegroundNormal=235,235,235

[Colors:Selection]
BackgroundNormal=200,90,20
ForegroundNormal=255,255,255

[Colors:Tooltip]
BackgroundNormal=20,20,60
ForegroundNormal=250,250,250
"""
