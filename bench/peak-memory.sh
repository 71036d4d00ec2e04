#!/usr/bin/env bash
# Peak memory (the largest resident set, /usr/bin/time's "Maximum resident set size") of whole
# play-throughs of the release build:
#   window    the play-through in a window on a virtual X display of its own (bench/with-xvfb.sh),
#             by the X server's pointer: the privacy panel, the hub, a free round to its gift box,
#             then a versus round to its gift box (the window test PlayThroughWindow; its own
#             screenshots included);
#   headless  the autoplay demo (princess --demo): a bot plays, then dresses a princess.
#
#   bench/peak-memory.sh [BUILD]     (build/release by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
tests="$build/tests/qv_window_tests"
game="$build/princess"
for f in "$tests" "$game"; do
  [[ -x "$f" ]] || { echo "peak-memory.sh: no $f (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
done
[[ -x /usr/bin/time ]] || { echo "peak-memory.sh: /usr/bin/time is not installed (apt-get install time)" >&2; exit 2; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Runs the command under /usr/bin/time (after `wrapper`, which may be empty): its own peak, not
# the wrapper's nor the X server's. Prints it in MB, or fails with the command's output.
peak() {
  local name="$1" wrapper="$2"; shift 2
  if ! $wrapper /usr/bin/time -f "%M" -o "$scratch/$name.kb" "$@" >"$scratch/$name.log" 2>&1; then
    echo "peak-memory.sh: the $name play-through failed:" >&2
    tail -n 30 "$scratch/$name.log" >&2
    exit 1
  fi
  awk '{ printf "%.1f", $1 / 1024 }' "$scratch/$name.kb"
}

window="$(peak window "$root/bench/with-xvfb.sh" env QV_TEST_TMP="$scratch" "$tests" \
  --gtest_filter='PlayThroughWindow.PrivacyHubFreeRoundToTheGiftBoxThenAVersusRoundToItsResult')"
grep -q "\[  PASSED  \] 1 test" "$scratch/window.log" || {
  echo "peak-memory.sh: the window play-through did not run:" >&2; tail -n 30 "$scratch/window.log" >&2; exit 1; }
headless="$(peak headless "" "$game" --demo)"
echo "window play-through (privacy panel to the versus round's gift box): $window MB peak"
echo "headless autoplay demo: $headless MB peak"
