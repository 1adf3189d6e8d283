#!/usr/bin/env bash
# Checks the install of a built tree and the Debian packages built from a copy
# of the sources: the launcher and the AppStream data validate and point at
# installed files, the programs carry no RUNPATH and are hardened, the package
# build would run the tests that need no display, lintian finds nothing to say even when
# pedantic about the source and the binary package, and the package holds what
# `cmake --install` installs and depends on Qt.
# Usage: pruefen.sh SOURCE_DIR BUILD_DIR VERSION.
# Everything made here, temporaries too, stays in BUILD_DIR/paket/pruefung.
set -euo pipefail

launcher=zeitfuchs.desktop
metainfo=example.quellwerk.zeitfuchs.metainfo.xml

quelle="$(cd "${1:?Aufruf: pruefen.sh SOURCE_DIR BUILD_DIR VERSION}" && pwd)"
build="$(cd "${2:?Aufruf: pruefen.sh SOURCE_DIR BUILD_DIR VERSION}" && pwd)"
version="${3:?Aufruf: pruefen.sh SOURCE_DIR BUILD_DIR VERSION}"
arbeit="$build/paket/pruefung"
rm -rf "$arbeit"
mkdir -p "$arbeit/tmp"
export TMPDIR="$arbeit/tmp"

for werkzeug in desktop-file-validate appstreamcli dpkg-buildpackage dpkg-deb lintian hardening-check readelf; do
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

# An installed program finds Qt where the system keeps it.
ohne_runpath() {
    local pfade
    pfade="$(readelf -d "$1" | grep -E '\((RUNPATH|RPATH)\)' || true)"
    [[ -z "$pfade" ]] || melden "$1 trägt einen Suchpfad: $pfade"
}

# hardening-check fails on every feature it misses, with two exceptions that
# do not apply here. The linker marks a program for control-flow protection
# only when every object has the mark, and Debian 12's C start file has none.
# Fortification shows only in calls whose buffer size the compiler knows; the
# program's only candidates are the copies inside the string classes, so the
# flag is checked on the compile lines instead (fortifiziert).
gehaertet() {
    local argumente=(--nofortify)
    if ! readelf -n "$(c++ -print-file-name=Scrt1.o)" | grep -q 'x86 feature: IBT'; then
        argumente+=(--nocfprotection)
    fi
    # Branch protection is an arm64 feature; Debian 13's hardening-check asks
    # for it on every architecture.
    if [[ "$(dpkg --print-architecture)" != arm64 ]] && grep -q -- --nobranchprotection <(hardening-check --help 2>&1); then
        argumente+=(--nobranchprotection)
    fi
    hardening-check "${argumente[@]}" "$1" || melden "hardening-check vermisst an $1 eine Härtung"
}

# Every compile line of a build log (CMake's verbose "-o X.o -c Y") carries
# the fortify macro, and there are compile lines.
fortifiziert() {
    local zeilen ohne
    zeilen="$(grep -E ' -o \S+\.o -c ' "$1" || true)"
    ohne="$(grep -v -- '-D_FORTIFY_SOURCE=[23]' <<<"$zeilen" || true)"
    [[ -n "$zeilen" && -z "$ohne" ]] || melden "nicht jede Datei mit -D_FORTIFY_SOURCE übersetzt:"$'\n'"$ohne"
}

# --- Install by hand into a scratch root -----------------------------------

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

ohne_runpath "$wurzel/bin/zeitfuchs"
gehaertet "$wurzel/bin/zeitfuchs"

# Software centres show the newest release from the metainfo; it has to be
# the version being built.
neueste="$(grep -o -m1 '<release version="[^"]*"' "$installiert_metainfo" | cut -d'"' -f2)"
[[ "$neueste" == "$version" ]] || melden "neueste Ausgabe im Metainfo ist $neueste, gebaut wird $version"

# --- The package, built as Debian builds it --------------------------------

# dpkg-buildpackage works inside the source tree and writes beside it, so it
# gets a copy: the files git knows or would take, or the whole tree, in both
# cases without this build directory.
kopie="$arbeit/quelle/zeitfuchs"
mkdir -p "$kopie"
innen=""
if [[ "$build" == "$quelle"/* ]]; then
    innen="${build#"$quelle"/}"
fi
if [[ "$(git -C "$quelle" rev-parse --show-toplevel 2>/dev/null)" == "$quelle" ]]; then
    git -C "$quelle" ls-files -z --cached --others --exclude-standard |
        (cd "$quelle" && while IFS= read -r -d '' datei; do
            if [[ -e "$datei" && (-z "$innen" || "$datei" != "$innen"/*) ]]; then
                printf '%s\0' "$datei"
            fi
        done) |
        tar -C "$quelle" --null -T - -cf - | tar -C "$kopie" -xf -
else
    tar -C "$quelle" --exclude=./.git ${innen:+--exclude="./$innen"} -cf - . | tar -C "$kopie" -xf -
fi

protokoll="$arbeit/dpkg-buildpackage.log"
# Quiet or unoptimised builds would hide the flags that are checked below.
# The tests that the package build runs have run in this build already, on
# the same sources; the package is built without them (nocheck), and the
# choice of tests it would run is checked below instead.
if ! (cd "$kopie" && env -u DH_QUIET DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage -us -uc -j"$(nproc)") \
    >"$protokoll" 2>&1; then
    tail -n 60 "$protokoll" >&2
    echo "FEHLER: dpkg-buildpackage ist gescheitert, siehe $protokoll" >&2
    exit 1
fi

architektur="$(dpkg --print-architecture)"
deb="$arbeit/quelle/zeitfuchs_${version}_${architektur}.deb"
changes="$arbeit/quelle/zeitfuchs_${version}_${architektur}.changes"
if [[ ! -f "$deb" ]]; then
    echo "FEHLER: dpkg-buildpackage hat kein $(basename "$deb") gebaut" >&2
    ls "$arbeit/quelle" >&2
    exit 1
fi
dpkg-deb -I "$deb"
dpkg-deb -c "$deb"

# dh_auto_test runs what needs no display, on every architecture: the date
# core, the windows on Qt's offscreen platform, the command line and a start
# without a display. Its choice is read from debian/rules and asked of ctest.
auswahl="$(sed -n "s/.*--label-exclude '\([^']*\)'.*/\1/p" "$quelle/debian/rules")"
pakettests="$(ctest --test-dir "$build" -N --label-exclude "$auswahl" | sed -n 's/^ *Test *#[0-9]*: //p')"
for test in 'befehlszeile$' 'ohne_anzeige$' 'AlleTage\.' 'HauptFormTest\.' 'InfoFenster/'; do
    grep -Eq "^$test" <<<"$pakettests" || melden "der Paketbau ließe $test aus (--label-exclude '$auswahl')"
done

# The changes name the source package (.dsc) and the binary one. Overridden
# tags are documented in debian/zeitfuchs.lintian-overrides; everything else
# fails, down to pedantic hints.
echo "lintian:"
bash "$quelle/paket/lintian_pruefen.sh" "$changes" || melden "lintian hat etwas zu sagen"

inhalt="$arbeit/inhalt"
dpkg-deb -x "$deb" "$inhalt"
ohne_runpath "$inhalt/usr/bin/zeitfuchs"
gehaertet "$inhalt/usr/bin/zeitfuchs"
fortifiziert "$protokoll"

# The package holds what `cmake --install` installs, with compressed manual
# pages, and the Debian documentation and lintian overrides besides.
hand="$(cd "$wurzel" && find . -type f | sed 's/\(share\/man\/.*\.1\)$/\1.gz/' | sort)"
paket="$(cd "$inhalt/usr" && find . -type f ! -path './share/doc/*' ! -path './share/lintian/*' | sort)"
unterschied="$(diff <(echo "$hand") <(echo "$paket") || true)"
[[ -z "$unterschied" ]] || melden "Paket und cmake --install liefern verschiedene Dateien (< von Hand, > im Paket):"$'\n'"$unterschied"
for datei in bin/zeitfuchs "share/applications/$launcher" "share/metainfo/$metainfo" \
    share/icons/hicolor/scalable/apps/zeitfuchs.svg share/icons/hicolor/16x16/apps/zeitfuchs.png \
    share/icons/hicolor/256x256/apps/zeitfuchs.png share/man/man1/zeitfuchs.1.gz \
    share/man/de/man1/zeitfuchs.1.gz share/doc/zeitfuchs/copyright share/doc/zeitfuchs/changelog.gz; do
    [[ -f "$inhalt/usr/$datei" ]] || melden "$datei fehlt im Paket"
done
[[ -x "$inhalt/usr/bin/zeitfuchs" ]] || melden "usr/bin/zeitfuchs ist im Paket nicht ausführbar"
# The program tells the version the package is built as: the project's.
gesagt="$("$inhalt/usr/bin/zeitfuchs" --version)" || true
[[ "$gesagt" == "zeitfuchs $version" ]] || melden "usr/bin/zeitfuchs --version sagt \"$gesagt\", gebaut wird $version"

abhaengig="$(dpkg-deb -f "$deb" Depends)"
for paket in libqt6widgets6 fonts-liberation; do
    grep -Eq "(^|, )$paket( |,|\$)" <<<"$abhaengig" || melden "Depends nennt $paket nicht: $abhaengig"
done
# A Wayland-only desktop needs Qt's Wayland plugin.
empfohlen="$(dpkg-deb -f "$deb" Recommends)"
grep -Eq "(^|, )qt6-wayland( |,|\$)" <<<"$empfohlen" || melden "Recommends nennt qt6-wayland nicht: $empfohlen"

exit "$fehler"
