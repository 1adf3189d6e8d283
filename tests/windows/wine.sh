#!/usr/bin/env bash
# Runs a Windows program under Wine in the prefix $1: wine.sh PREFIX PROGRAM
# [ARGUMENT ...]. The prefix is the build's own and is set up on first use:
# quiet, without .NET and the HTML engine (so Wine offers to fetch neither),
# and with the fonts the layouts name. Wine brings none of Microsoft's fonts;
# the prefix gets Debian's Liberation fonts under the names of the Windows
# fonts whose metrics they share, as Linux maps them (schriften.py).
set -euo pipefail

praefix="$1"
shift
hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export WINEPREFIX="$praefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# A prefix set up by another version of the set-up is set up anew.
stand="$(sha256sum "$hier/schriften.py" | cut -d' ' -f1)"
eingerichtet() { [[ "$(cat "$praefix/.eingerichtet" 2>/dev/null)" == "$stand" ]]; }
if ! eingerichtet; then
    mkdir -p "$(dirname "$praefix")"
    exec 9>"$praefix.sperre"
    flock 9
    if ! eingerichtet; then
        wineboot --init >/dev/null 2>&1
        /usr/bin/python3 "$hier/schriften.py" "$praefix/drive_c/windows/Fonts" >"$praefix/schriften.reg"
        wine regedit /S "$praefix/schriften.reg"
        wineserver --wait
        echo "$stand" >"$praefix/.eingerichtet"
    fi
    exec 9>&-
fi
exec wine "$@"
