#!/usr/bin/env bash
# Builds the Debian package as a build server does, from a copy of the sources
# and nothing but the build dependencies: first with the build profile nocheck
# (without the test packages), then with the tests that the package build runs.
# Then lintian judges both packages, down to pedantic, and autopkgtest runs the
# package's own tests against the installed package. For a new machine:
#     ../shared/frische-maschine.sh bash skripte/paket_bauen.sh
# The packages and logs stay in $ZEITFUCHS_PAKETE (default /tmp/zeitfuchs-pakete).
set -euo pipefail

wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ablage="${ZEITFUCHS_PAKETE:-/tmp/zeitfuchs-pakete}"
als_root=()
if [[ $(id -u) -ne 0 ]]; then
    als_root=(sudo)
fi
installieren=("${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends)

"${als_root[@]}" apt-get update
"${installieren[@]}" build-essential dpkg-dev

# A copy without build folders: dpkg-buildpackage writes beside the sources.
rm -rf "$ablage"
mkdir -p "$ablage/ohne-tests" "$ablage/mit-tests"
kopieren() {
    mkdir -p "$1"
    tar -C "$wurzel" --exclude=./.git --exclude='./build*' -cf - . | tar -C "$1" -xf -
}

schritt() { echo "== $*"; }

schritt "nocheck: only the build dependencies without <!nocheck>"
kopieren "$ablage/ohne-tests/zeitfuchs"
(cd "$ablage/ohne-tests/zeitfuchs" && "${als_root[@]}" apt-get build-dep -y -Pnocheck . &&
    dpkg-buildpackage -b -us -uc -Pnocheck) >"$ablage/ohne-tests.log" 2>&1 ||
    { tail -40 "$ablage/ohne-tests.log"; exit 1; }
if grep -q 'tests passed' "$ablage/ohne-tests.log"; then
    echo "the nocheck build ran tests"; exit 1
fi
ls "$ablage"/ohne-tests/*.deb

schritt "with the tests"
kopieren "$ablage/mit-tests/zeitfuchs"
(cd "$ablage/mit-tests/zeitfuchs" && "${als_root[@]}" apt-get build-dep -y . && dpkg-buildpackage -us -uc) \
    >"$ablage/mit-tests.log" 2>&1 || { tail -60 "$ablage/mit-tests.log"; exit 1; }
grep -E '^[0-9]+% tests passed' "$ablage/mit-tests.log"
grep -E 'Test +#[0-9]+: ohne_anzeige .*Passed' "$ablage/mit-tests.log"

schritt "lintian"
"${installieren[@]}" lintian
bash "$wurzel/paket/lintian_pruefen.sh" "$ablage"/mit-tests/*.changes "$ablage"/ohne-tests/*.deb

schritt "autopkgtest"
"${installieren[@]}" autopkgtest
autopkgtest "$ablage/mit-tests/zeitfuchs" "$ablage"/mit-tests/zeitfuchs_*.deb -- null
schritt "PAKET GEBAUT UND GEPRÜFT"
