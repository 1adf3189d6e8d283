#!/usr/bin/env bash
# Installs the packages of the lists named (skripte/pakete/NAME) that are
# missing: those marked "ohne-empfehlungen" without the packages they
# recommend. Packages already there are not fetched again.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

fehlende=()
fehlende_ohne_empfehlungen=()
for liste in "$@"; do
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
