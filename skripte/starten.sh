#!/usr/bin/env bash
# Sets up and builds Zeitfuchs, then starts it with the arguments given.
set -euo pipefail
wurzel="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$wurzel/skripte/einrichten.sh" programm
exec "${ZEITFUCHS_BUILD:-$wurzel/build}/zeitfuchs" "$@"
