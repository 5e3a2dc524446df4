#!/usr/bin/env bash
# Builds and starts the game: a window where there is a display, else a headless run.
# Extra arguments go to the game (see `build/default/app/parkour --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/parkour "$@"
