#!/usr/bin/env bash
# lintian as the package checks run it: every tag down to pedantic fails, but
# for what an older lintian cannot know. The package declares the policy of
# Debian 13; Debian 12's lintian does not know that version and warns of it.
# Usage: lintian_pruefen.sh FILE... (.changes, .deb or .dsc)
set -euo pipefail

erklaert="$(sed -n 's/^Standards-Version: *//p' "$(dirname "${BASH_SOURCE[0]}")/../debian/control")"
unbekannt=()
if ! grep -q "\"$erklaert\(\.0\)\?\"" /usr/share/lintian/data/debian-policy/releases.json; then
    unbekannt=(--suppress-tags newer-standards-version)
fi
exec lintian --pedantic --display-info --fail-on error,warning,info,pedantic "${unbekannt[@]}" "$@"
