#!/usr/bin/env bash
# Installs what is missing on a Debian 12 or 13 machine, then configures and builds.
# Quick when nothing changed: packages already there are not fetched again,
# and the build only redoes what changed.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZEITFUCHS_BUILD:-$wurzel/build}"

pakete=(
    build-essential cmake g++ make pkg-config
    qt6-base-dev qt6-wayland libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core
    xvfb xauth xdotool xclip imagemagick xdg-utils openbox x11-utils
    dbus-x11 at-spi2-core python3-pyatspi faketime locales
    desktop-file-utils appstream librsvg2-bin
    dpkg-dev debhelper lintian file
)
# Of devscripts only hardening-check is used; what it recommends (keyrings,
# upload and mail tools) is not. Orca, the screen reader the real-window test
# listens to, needs its speech server and voice, not a desktop.
pakete_ohne_empfehlungen=(devscripts orca speech-dispatcher espeak-ng gir1.2-wnck-3.0)

fehlend() {
    local paket
    for paket in "$@"; do
        dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q "ok installed" || echo "$paket"
    done
}
mapfile -t fehlende < <(fehlend "${pakete[@]}")
mapfile -t fehlende_ohne_empfehlungen < <(fehlend "${pakete_ohne_empfehlungen[@]}")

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

optionen=(-DCMAKE_BUILD_TYPE=Release)
if [[ "${CI:-}" == "true" ]]; then
    optionen+=(-DZEITFUCHS_WARNUNGEN_ALS_FEHLER=ON)
fi
cmake -S "$wurzel" -B "$build" "${optionen[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
