#!/usr/bin/env bash
# Writes a screenshot of every scene of the build into one folder, for a person to look at every
# screen at once: NN-<scene>.png (the frame one second after the scene loads) with NN-<scene>.json
# beside it (what is on screen, as the scenario step dump-screen writes it).
#
#   tools/gallery.sh [FOLDER] [SECONDS]      # default: build/gallery, 1 s after each load
set -euo pipefail
cd "$(dirname "$0")/.."
folder=$(realpath -m "${1:-build/gallery}")
seconds=${2:-1}
tools/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug -j 4 --target princess
rm -rf "$folder"
mkdir -p "$folder"
scenario=$(mktemp --suffix=.scn)
trap 'rm -f "$scenario"' EXIT
printf 'gallery "%s" %s\n' "$folder" "$seconds" >"$scenario"
build/debug/princess --headless --scenario "$scenario"
echo "gallery: $(ls "$folder"/*.png | wc -l) screens in $folder"
