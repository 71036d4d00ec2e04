#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb, 1280 x 1024 at 24 bits), then stops the
# display; exits with the command's code.
#
#   bench/with-xvfb.sh COMMAND [ARGS...]
set -uo pipefail
(($# > 0)) || { echo "with-xvfb.sh: no command given" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "with-xvfb.sh: Xvfb is not installed (tools/setup.sh)" >&2; exit 2; }
scratch="$(mktemp -d)"
xvfb=""
cleanup() {
  if [[ -n "$xvfb" ]]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
# Xvfb writes the number of the display it found free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.05; done
if [[ ! -s "$scratch/display" ]]; then
  echo "with-xvfb.sh: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$(head -n1 "$scratch/display")" "$@"
