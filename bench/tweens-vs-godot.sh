#!/usr/bin/env bash
# Tweens against Godot 3: the engine's BM_FrameRunningTweens (N running out-back move tweens,
# ping-pong, one 60 fps world tick per iteration) and the Godot peer running the same workload
# headless, back to back, each pinned to one core. Prints both per-frame times and their ratio:
#
#   godot3 10.10 ms/frame, engine 0.055 ms/frame, ratio 184x
#
# Usage: bench/tweens-vs-godot.sh [--no-build]
#   CORE=13       the core both runs are pinned to (taskset -c)
#   BUILD_CORES=0-11  the cores the release build may use (6 jobs)
#   REPS=5        benchmark repetitions (the median is taken)
#   PEER=dir      the Godot peer (default: ../shared/peers/godot3-tweens beside the checkout); its
#                 `run N` prints Godot's microseconds for 600 frames of N tweens.
# N is 10000, the benchmark's own count. Needs python3 (to read the benchmark's JSON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
CORE=${CORE:-13}
BUILD_CORES=${BUILD_CORES:-0-11}
REPS=${REPS:-5}
PEER=${PEER:-$root/../shared/peers/godot3-tweens}
N=10000
bench=$root/build/release/bench/bench_FrameBench

if [[ ${1:-} != --no-build ]]; then
  (cd "$root" && taskset -c "$BUILD_CORES" cmake --preset release >/dev/null &&
     taskset -c "$BUILD_CORES" cmake --build --preset release -j6 --target bench_FrameBench >/dev/null)
fi
[[ -x $bench ]] || { echo "no release benchmark at $bench (run without --no-build)" >&2; exit 1; }
[[ -x $PEER/run ]] || { echo "no Godot peer at $PEER" >&2; exit 1; }

json=$(mktemp)
trap 'rm -f "$json"' EXIT
taskset -c "$CORE" "$bench" --benchmark_filter='^BM_FrameRunningTweens$' --benchmark_repetitions="$REPS" \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$json"
engine_ns=$(python3 -c '
import json, sys
runs = json.load(open(sys.argv[1]))["benchmarks"]
med = [r for r in runs if r.get("aggregate_name") == "median"]
if not med or med[0].get("time_unit", "ns") != "ns":
    sys.exit("unexpected benchmark output")
print(med[0]["real_time"])' "$json")

godot_line=$(taskset -c "$CORE" "$PEER/run" "$N" || true)
godot_us=$(sed -n 's/^600 frames us: *\([0-9][0-9]*\).*/\1/p' <<<"$godot_line")
[[ -n $godot_us ]] || { echo "the Godot peer printed no frame time: '$godot_line'" >&2; exit 1; }

python3 -c '
import sys
engine_ms = float(sys.argv[1]) / 1e6
godot_ms = float(sys.argv[2]) / 600 / 1e3
n = int(sys.argv[3])
print(f"godot3 {godot_ms:.2f} ms/frame, engine {engine_ms:.3f} ms/frame "
      f"({engine_ms * 1e6 / n:.1f} ns per tween-frame), ratio {godot_ms / engine_ms:.0f}x")' \
  "$engine_ns" "$godot_us" "$N"
