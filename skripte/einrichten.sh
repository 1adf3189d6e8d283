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

# The missing packages of the lists, in two groups: with and without the
# packages they recommend.
fehlende=()
fehlende_ohne_empfehlungen=()
for liste in "${listen[@]}"; do
    while read -r paket art; do
        [[ -z "$paket" || "$paket" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "ok installed" && continue
        if [[ "$art" == ohne-empfehlungen ]]; then
            fehlende_ohne_empfehlungen+=("$paket")
        else
            fehlende+=("$paket")
        fi
    done <"$wurzel/skripte/pakete/$liste"
done

if ((${#fehlende[@]} + ${#fehlende_ohne_empfehlungen[@]})); then
    als_root=()
    if [[ $(id -u) -ne 0 ]]; then
        als_root=(sudo)
    fi
    installieren=("${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y)
    echo "Installiere: ${fehlende[*]} ${fehlende_ohne_empfehlungen[*]}"
    "${als_root[@]}" apt-get update
    if ((${#fehlende[@]})); then
        "${installieren[@]}" "${fehlende[@]}"
    fi
    if ((${#fehlende_ohne_empfehlungen[@]})); then
        "${installieren[@]}" --no-install-recommends "${fehlende_ohne_empfehlungen[@]}"
    fi
fi

optionen=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$mit_tests -DZEITFUCHS_BENCHMARKS=$mit_tests)
if [[ "${CI:-}" == "true" ]]; then
    optionen+=(-DZEITFUCHS_WARNUNGEN_ALS_FEHLER=ON)
fi
cmake -S "$wurzel" -B "$build" "${optionen[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" "${ziel[@]}"
