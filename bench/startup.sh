#!/usr/bin/env bash
# Start-up time of the game in a window: from the process's start to its first frame on screen,
# as the game measures it itself (princess --measure-startup). Runs the release game RUNS times in
# a window on a virtual X display of its own (bench/with-xvfb.sh), each run on a fresh data folder
# (a first launch: the privacy panel), after one warm-up run that is not counted; prints each run,
# the median and the machine's load (the figure grows with it).
#
#   bench/startup.sh [RUNS] [PRINCESS]     (15 runs of build/release/princess by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs="${1:-15}"
game="${2:-$root/build/release/princess}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: RUNS must be a whole number above 0, got \"$runs\"" >&2; exit 2; }
[[ -x "$game" ]] || { echo "startup.sh: no game at $game (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }

if [[ -z "${QV_STARTUP_DISPLAY_READY:-}" ]]; then
  QV_STARTUP_DISPLAY_READY=1 exec "$root/bench/with-xvfb.sh" "$0" "$runs" "$game"
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# One run: the milliseconds the game printed.
measure() {
  local data="$scratch/data-$1" out
  out="$("$game" --measure-startup --data-dir "$data" 2>"$scratch/stderr")" || {
    echo "startup.sh: run $1 failed:" >&2; cat "$scratch/stderr" >&2; exit 1; }
  rm -rf "$data"
  sed -n 's/^startup: \([0-9.]*\) ms.*/\1/p' <<<"$out"
}

measure warm-up >/dev/null
figures=()
for i in $(seq "$runs"); do
  ms="$(measure "$i")"
  [[ -n "$ms" ]] || { echo "startup.sh: run $i printed no figure" >&2; exit 1; }
  figures+=("$ms")
  echo "run $i: $ms ms"
done
printf '%s\n' "${figures[@]}" | sort -g | awk -v load="$(cut -d' ' -f1-3 /proc/loadavg)" '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "median of %d runs: %.1f ms to the first frame on screen (min %.1f, max %.1f; load average %s)\n",
         NR, m, v[1], v[NR], load }'
