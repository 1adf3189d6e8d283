#!/usr/bin/env bash
# Installs what is missing on a Debian 12 or 13 machine for one purpose, then
# configures and builds for it:
#   einrichten.sh programm   the program alone (skripte/pakete/programm)
#   einrichten.sh tests      the program with its tests and benchmarks
#                            (skripte/pakete/programm and skripte/pakete/tests)
# Quick when nothing changed: packages already there are not fetched again,
# and the build only redoes what changed.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZEITFUCHS_BUILD:-$wurzel/build}"
zweck="${1:?Aufruf: einrichten.sh programm|tests}"

case "$zweck" in
    programm) listen=(programm) mit_tests=OFF ziel=(--target zeitfuchs) ;;
    tests) listen=(programm tests) mit_tests=ON ziel=() ;;
    *) echo "einrichten.sh: unbekannter Zweck „$zweck“ (programm oder tests)" >&2; exit 2 ;;
esac

"$wurzel/skripte/pakete_installieren.sh" "${listen[@]}"

optionen=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$mit_tests -DZEITFUCHS_BENCHMARKS=$mit_tests)
if [[ "${CI:-}" == "true" ]]; then
    optionen+=(-DZEITFUCHS_WARNUNGEN_ALS_FEHLER=ON)
fi
cmake -S "$wurzel" -B "$build" "${optionen[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" "${ziel[@]}"
