#!/usr/bin/env bash
# Makes Zeitfuchs for 64-bit Windows on a Debian 12 or 13 machine, from
# Debian's packages alone, and tests it under Wine:
#   1. installs what is missing (skripte/pakete/programm and .../windows);
#   2. fetches the source of Qt 6.8 (Debian 13's qt6-base) from the archive
#      the machine is configured with, with an apt set-up of its own that
#      leaves the machine's untouched;
#   3. builds Qt for Windows, and first Qt's host tools of the same version
#      where the machine's Qt is another (Debian 12), once per machine: they
#      stay in $ZEITFUCHS_QT_ABLAGE (/var/cache/zeitfuchs-windows as root,
#      else ~/.cache/zeitfuchs-windows);
#   4. builds Zeitfuchs and its tests for Windows, runs them under Wine and
#      writes the installer and the portable zip into $ZEITFUCHS_WINDOWS_BUILD
#      (build-windows/): Zeitfuchs-<version>-Setup.exe, Zeitfuchs-<version>.zip.
# A second run builds only what changed in the program.
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZEITFUCHS_WINDOWS_BUILD:-$wurzel/build-windows}"
if [[ $(id -u) -eq 0 ]]; then
    ablage="${ZEITFUCHS_QT_ABLAGE:-/var/cache/zeitfuchs-windows}"
else
    ablage="${ZEITFUCHS_QT_ABLAGE:-$HOME/.cache/zeitfuchs-windows}"
fi
qt_version=6.8.2
# Other helpers may share the machine: Qt's build runs at low priority.
jobs="${ZEITFUCHS_JOBS:-$(($(nproc) < 10 ? $(nproc) : 10))}"
qt_host="$ablage/qt-$qt_version-host"
qt_windows="$ablage/qt-$qt_version-windows"

schritt() { echo "== $*"; }
dauer() { echo "   ($1: $((SECONDS - $2)) s)"; }

schritt "Pakete"
"$wurzel/skripte/pakete_installieren.sh" programm windows
mkdir -p "$ablage"

# The URI and keyring of the machine's own entry for Debian's main suite, as
# "URI KEYRING" (the keyring may be missing): from a deb822 .sources file, or
# else from a one-line sources.list.
archiv_lesen() {
    local suite
    suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    local dateien=(/etc/apt/sources.list.d/*.sources)
    if [[ -e "${dateien[0]}" ]]; then
        awk -v suite="$suite" '
            function pruefen() {
                if (typen ~ /(^| )deb( |$)/ && (" " suiten " ") ~ (" " suite " ") && uri != "" && !gefunden) {
                    print uri, schluessel; gefunden = 1
                }
                typen = ""; suiten = ""; uri = ""; schluessel = ""
            }
            /^[ \t]*$/ { pruefen(); next }
            /^Types:/ { sub(/^Types:[ \t]*/, ""); typen = $0 }
            /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suiten = $0 }
            /^URIs:/ { uri = $2 }
            /^Signed-By:/ { schluessel = $2 }
            END { pruefen() }' "${dateien[@]}"
    fi
    if [[ -e /etc/apt/sources.list ]]; then
        awk -v suite="$suite" '
            $1 == "deb" {
                schluessel = ""; i = 2
                if ($2 ~ /^\[/) {
                    for (; i <= NF; i++) {
                        if ($i ~ /^\[?signed-by=/) { schluessel = $i; sub(/^\[?signed-by=/, "", schluessel); sub(/\]$/, "", schluessel) }
                        if ($i ~ /\]$/) { i++; break }
                    }
                }
                if ($(i + 1) == suite) print $i, schluessel
            }' /etc/apt/sources.list
    fi
}

# apt with lists, cache and sources of its own: one deb-src entry for Debian
# 13 (trixie), whose qt6-base is Qt 6.8, on the machine's own archive.
apt_eigen() {
    local apt_ordner="$ablage/apt"
    mkdir -p "$apt_ordner/teile" "$apt_ordner/listen/partial" "$apt_ordner/zwischen/archives/partial"
    if [[ ! -s "$apt_ordner/teile/quellen.sources" ]]; then
        local uri schluessel
        read -r uri schluessel < <(archiv_lesen | head -1) || true
        if [[ -z "${uri:-}" ]]; then
            echo "windows.sh: kein Debian-Archiv in /etc/apt/sources.list(.d) gefunden" >&2
            exit 1
        fi
        {
            echo "Types: deb-src"
            echo "URIs: $uri"
            echo "Suites: trixie"
            echo "Components: main"
            if [[ -n "${schluessel:-}" ]]; then
                echo "Signed-By: $schluessel"
            fi
        } >"$apt_ordner/teile/quellen.sources"
    fi
    apt-get -q -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$apt_ordner/teile" \
        -o Dir::State::Lists="$apt_ordner/listen" -o Dir::Cache="$apt_ordner/zwischen" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}

# Unpacks Debian 13's source package $1 into $ablage/quelle once; prints the folder.
quelle_holen() {
    local paket="$1" ordner="$ablage/quelle"
    mkdir -p "$ordner"
    if ! compgen -G "$ordner/$paket-*/debian/changelog" >/dev/null; then
        apt_eigen update >/dev/null
        (cd "$ordner" && apt_eigen source "$paket" >"$ordner/$paket.log" 2>&1) || { tail -20 "$ordner/$paket.log"; exit 1; }
    fi
    compgen -G "$ordner/$paket-*/debian/changelog" | head -1 | xargs dirname | xargs dirname
}

# Builds and installs Qt from $1 into $2 with the options after, unless the
# same build is there already.
qt_bauen() {
    local quelle="$1" ziel="$2"
    shift 2
    local merkmal="$quelle $*"
    if [[ -f "$ziel/.gebaut" && "$(cat "$ziel/.gebaut")" == "$merkmal" ]]; then
        echo "   $ziel ist schon gebaut"
        return
    fi
    local bau="$ablage/bau/$(basename "$ziel")"
    rm -rf "$bau" "$ziel"
    mkdir -p "$ablage/bau"
    cmake -G Ninja -S "$quelle" -B "$bau" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$ziel" \
        -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_vulkan=OFF "$@" >"$bau.log" 2>&1 || { tail -40 "$bau.log"; exit 1; }
    nice -n 10 cmake --build "$bau" -j"$jobs" >>"$bau.log" 2>&1 || { grep -A20 FAILED "$bau.log" | head -60; exit 1; }
    cmake --install "$bau" >>"$bau.log" 2>&1 || { tail -40 "$bau.log"; exit 1; }
    echo "$merkmal" >"$ziel/.gebaut"
    rm -rf "$bau"
}

schritt "Qt $qt_version: Quelle"
beginn=$SECONDS
qt_quelle="$(quelle_holen qt6-base)"
if [[ "$(basename "$qt_quelle")" != "qt6-base-$qt_version+dfsg" ]]; then
    echo "windows.sh: Debian 13 hat $(basename "$qt_quelle"), erwartet war Qt $qt_version" >&2
    exit 1
fi
dauer Quelle $beginn

# A cross build of Qt runs Qt's tools (moc, rcc, uic) of the same version on
# the build machine: Debian 13's own, or built here from the same source.
schritt "Qt $qt_version: Werkzeuge für diese Maschine"
beginn=$SECONDS
eigenes_qt="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"
if [[ "$eigenes_qt" == "$qt_version"+* ]]; then
    host_optionen=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/"$(dpkg-architecture -qDEB_HOST_MULTIARCH)"/cmake)
    echo "   Qt $qt_version der Maschine"
else
    qt_bauen "$qt_quelle" "$qt_host" -DFEATURE_opengl=OFF -DFEATURE_xcb=OFF -DFEATURE_glib=OFF -DFEATURE_icu=OFF \
        -DFEATURE_testlib=OFF -DFEATURE_fontconfig=OFF -DFEATURE_libinput=OFF -DFEATURE_evdev=OFF \
        -DFEATURE_linuxfb=OFF
    host_optionen=(-DQT_HOST_PATH="$qt_host")
fi
dauer Werkzeuge $beginn

schritt "Qt $qt_version für Windows"
beginn=$SECONDS
# Qt's install keeps the path of the toolchain file; a copy of its own stays
# valid when the working tree moves.
mkdir -p "$ablage/werkzeugkette"
cp "$wurzel/windows/mingw-w64.cmake" "$ablage/werkzeugkette/mingw-w64.cmake"
# Debian 12's MinGW-w64 10 lacks the UI Automation interfaces that Qt 6.8's
# accessibility on Windows implements; those headers come from Debian 13's
# MinGW-w64 source, in a folder searched first.
kopf_optionen=()
if ! grep -q ISelectionProvider /usr/share/mingw-w64/include/uiautomationcore.h; then
    mingw_quelle="$ablage/quelle/mingw-w64"
    kopf="$ablage/uiautomation"
    if [[ ! -f "$kopf/uiautomationcore.h" ]]; then
        mkdir -p "$mingw_quelle" "$kopf"
        apt_eigen update >/dev/null
        (cd "$mingw_quelle" && apt_eigen source --download-only mingw-w64 >/dev/null)
        tar -xjf "$mingw_quelle"/mingw-w64_*.orig.tar.bz2 -C "$kopf" --wildcards --strip-components=3 \
            '*/mingw-w64-headers/include/uiautomation*.h'
    fi
    kopf_optionen=(-DCMAKE_CXX_FLAGS="-I$kopf")
fi
# Only what the program and its tests need: Core, Gui, Widgets and Test;
# the Windows and offscreen platforms. Debian's source leaves out wintab.h,
# which tablets need; GCC's CET and stack clash code breaks MinGW's unwind
# tables; Direct2D 1.1 would only add a platform the program does not use.
qt_bauen "$qt_quelle" "$qt_windows" -DCMAKE_TOOLCHAIN_FILE="$ablage/werkzeugkette/mingw-w64.cmake" \
    "${host_optionen[@]}" "${kopf_optionen[@]}" -DFEATURE_tabletevent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_intelcet=OFF -DFEATURE_stack_clash_protection=OFF -DFEATURE_stack_protector=OFF
dauer "Qt für Windows" $beginn

schritt "Zeitfuchs für Windows"
beginn=$SECONDS
optionen=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON -DZEITFUCHS_BENCHMARKS=OFF)
if [[ "${CI:-}" == "true" ]]; then
    optionen+=(-DZEITFUCHS_WARNUNGEN_ALS_FEHLER=ON)
fi
"$qt_windows/bin/qt-cmake" -S "$wurzel" -B "$build" "${optionen[@]}" >/dev/null
cmake --build "$build" -j"$jobs"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
dauer Programm $beginn

schritt "Installer und Zip"
beginn=$SECONDS
# What both carry: the stripped program, the DLLs it loads, its licence and
# Qt's, from the same source it was built from.
stufe="$build/Zeitfuchs"
rm -rf "$stufe"
cmake --install "$build" --prefix "$stufe" --strip >/dev/null
find "$stufe" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
cp "$qt_quelle/LICENSES/LGPL-3.0-only.txt" "$stufe/Qt-LGPL-3.0.txt"
cp "$qt_quelle/LICENSES/GPL-3.0-only.txt" "$stufe/Qt-GPL-3.0.txt"
setup="$build/Zeitfuchs-$version-Setup.exe"
zip="$build/Zeitfuchs-$version.zip"
bash "$wurzel/windows/installer.sh" "$stufe" "$version" "$setup" "$build/windows/zeitfuchs.ico"
rm -f "$zip"
(cd "$build" && zip -q -r -9 "$zip" Zeitfuchs)
du -b "$setup" "$zip" | awk '{ printf "   %s: %.1f MB\n", $2, $1 / 1e6 }'
echo "   ausgepackt: $(du -sb "$stufe" | awk '{ printf "%.1f MB", $1 / 1e6 }')"
dauer "Installer und Zip" $beginn

schritt "Tests unter Wine"
beginn=$SECONDS
# The build's Wine prefix is set up once before ctest asks the test programs
# for their tests, which it allows a few seconds.
"$wurzel/tests/windows/wine.sh" "$build/wine" cmd /c exit
ctest --test-dir "$build" --output-on-failure -j"$jobs"
dauer Tests $beginn
schritt "FERTIG: $setup, $zip"
