#!/usr/bin/env bash
# Makes the NSIS installer of the folder $1 (what `cmake --install` put there)
# for version $2 as the file $3, with the icon $4. The lists of what it installs and what its
# uninstaller removes are written from the folder, so they name the same files.
set -euo pipefail

stufe="$(cd "$1" && pwd)"
version="$2"
setup="$(realpath -m "$3")"
symbol="$(realpath "$4")"
hier="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
listen="$(mktemp -d)"
trap 'rm -rf "$listen"' EXIT

(cd "$stufe" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) >"$listen/dateien"
# Windows' separators; the uninstaller file is written by the installer itself.
while read -r datei; do
    ordner="$(dirname "$datei")"
    ziel='$INSTDIR'
    [[ "$ordner" != . ]] && ziel+="\\${ordner//\//\\}"
    echo "SetOutPath \"$ziel\""
    echo "File \"$stufe/$datei\""
done <"$listen/dateien" >"$listen/installieren.nsh"
{
    while read -r datei; do
        echo "Delete \"\$INSTDIR\\${datei//\//\\}\""
    done <"$listen/dateien"
    (cd "$stufe" && find . -mindepth 1 -type d | sed 's|^\./||' | LC_ALL=C sort -r) | while read -r ordner; do
        echo "RMDir \"\$INSTDIR\\${ordner//\//\\}\""
    done
} >"$listen/entfernen.nsh"

cp "$symbol" "$listen/zeitfuchs.ico"
cp "$stufe/LICENSE.txt" "$listen/LICENSE.txt"
groesse_kb=$(du -sk "$stufe" | cut -f1)
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DGROESSE_KB="$groesse_kb" -DLISTEN="$listen" \
    -DAUSGABE="$setup" "$hier/zeitfuchs.nsi"
