#!/usr/bin/env bash
# Measures art baking: every sprite once, a layer, a background, disk-cache hits, and the sounds.
# Builds the release benchmark in build/release (or $1) and runs it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_bake_art -j4 >/dev/null
"$build/bench/bench_bake_art"
