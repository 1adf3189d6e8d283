#!/usr/bin/env bash
# Sets up and builds Zeitfuchs, then runs every test.
set -euo pipefail
wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$wurzel/skripte/einrichten.sh" tests
ctest --test-dir "${ZEITFUCHS_BUILD:-$wurzel/build}" --output-on-failure -j"$(nproc)"
