#!/usr/bin/env bash
# Checks what `cmake --install` and `cpack -G DEB` make of a built tree: the
# launcher and the AppStream data validate and point at files that are
# installed, and the package carries them and depends on Qt.
# Usage: pruefen.sh BUILD_DIR. Everything made here stays in BUILD_DIR/paket/pruefung.
set -euo pipefail

launcher=zeitfuchs.desktop
metainfo=example.quellwerk.zeitfuchs.metainfo.xml

build="$(cd "${1:?Aufruf: pruefen.sh BUILD_DIR}" && pwd)"
arbeit="$build/paket/pruefung"
rm -rf "$arbeit"
mkdir -p "$arbeit"

for werkzeug in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$werkzeug" >/dev/null; then
        echo "$werkzeug fehlt; skripte/einrichten.sh installiert es." >&2
        exit 1
    fi
done

fehler=0
melden() {
    echo "FEHLER: $*" >&2
    fehler=1
}

wurzel="$arbeit/wurzel"
cmake --install "$build" --prefix "$wurzel" >/dev/null
installiert_launcher="$wurzel/share/applications/$launcher"
installiert_metainfo="$wurzel/share/metainfo/$metainfo"

# Hints count too: the file is ours and can be kept free of them.
befund="$(desktop-file-validate "$installiert_launcher" 2>&1)" || true
if [[ -n "$befund" ]]; then
    melden "desktop-file-validate: $befund"
fi
# The tree check validates the metainfo and also finds its launcher.
if ! appstreamcli validate-tree --no-net "$wurzel"; then
    melden "appstreamcli validate-tree lehnt $metainfo ab"
fi

eintrag() {
    sed -n "s/^$1=//p" "$installiert_launcher"
}
programm="$(eintrag Exec | cut -d" " -f1)"
symbol="$(eintrag Icon)"
[[ -x "$wurzel/bin/$programm" ]] || melden "Exec=$programm ist nicht als ausführbare bin/$programm installiert"
[[ -f "$wurzel/share/icons/hicolor/scalable/apps/$symbol.svg" ]] || melden "Icon=$symbol hat kein SVG im hicolor-Thema"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$arbeit/deb" >/dev/null
pakete=("$arbeit"/deb/*.deb)
if [[ ${#pakete[@]} -ne 1 || ! -f "${pakete[0]}" ]]; then
    echo "FEHLER: cpack hat nicht genau ein .deb gebaut: ${pakete[*]}" >&2
    exit 1
fi
deb="${pakete[0]}"
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

inhalt="$(dpkg-deb -c "$deb" | awk '{ print $1, $6 }')"
for datei in bin/zeitfuchs "share/applications/$launcher" \
    share/icons/hicolor/scalable/apps/zeitfuchs.svg "share/metainfo/$metainfo"; do
    grep -q " \./usr/$datei\$" <<<"$inhalt" || melden "$datei fehlt im Paket"
done
grep -q '^-rwx.* \./usr/bin/zeitfuchs$' <<<"$inhalt" || melden "usr/bin/zeitfuchs ist im Paket nicht ausführbar"

abhaengig="$(dpkg-deb -f "$deb" Depends)"
for paket in libqt6widgets6 fonts-liberation; do
    grep -Eq "(^|, )$paket( |,|\$)" <<<"$abhaengig" || melden "Depends nennt $paket nicht: $abhaengig"
done

# Software centres show the newest release from the metainfo; it has to be
# the version being packaged.
paketversion="$(dpkg-deb -f "$deb" Version)"
neueste="$(grep -o -m1 '<release version="[^"]*"' "$installiert_metainfo" | cut -d'"' -f2)"
[[ "$neueste" == "$paketversion" ]] ||
    melden "neueste Ausgabe im Metainfo ist $neueste, das Paket hat Version $paketversion"

exit "$fehler"
