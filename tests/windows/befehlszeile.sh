#!/bin/sh
# befehlszeile.sh STATUS TEXT COMMAND [ARGUMENT ...]: passes when the command
# ends with STATUS and one line of what it writes (standard output and error)
# is TEXT.
status="$1"
text="$2"
shift 2
ausgabe="$("$@" 2>&1)"
wirklich=$?
printf '%s\n' "$ausgabe"
if [ "$wirklich" -ne "$status" ]; then
    echo "FEHLER: status $wirklich, expected $status"
    exit 1
fi
if ! printf '%s\n' "$ausgabe" | grep -q -x -F -- "$text"; then
    echo "FEHLER: no line \"$text\""
    exit 1
fi
