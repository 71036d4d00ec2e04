#!/usr/bin/env bash
# Builds the game and runs it: in a window where a display exists, otherwise the headless autoplay
# demo, which saves a screenshot. Extra arguments go to the game (see `princess --help`).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target princess
exe=build/release/princess
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$exe" "$@"
fi
echo "run: no display found; running the headless autoplay demo instead"
exec "$exe" --headless --demo --screenshot build/demo.png "$@"
