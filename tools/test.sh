#!/usr/bin/env bash
# Builds and runs the whole test suite: every test in one address+undefined sanitizer build (assertions
# on), which is also checked as an installed program and a Debian package (tools/check-install.sh),
# then the thread-safety tests under ThreadSanitizer. Prints each phase's time at the end.
# Usage: tools/test.sh [--quick]
#   --quick   the plain debug build instead (incremental per file, for the edit-test loop), its
#             tests and the install check
# The sanitizer presets compile each library and test program as one unity source: a helper in a
# source file's anonymous namespace must have a name of its own in its library, and a file must
# include what it uses; the debug build (one object per source) is the check of the latter.
set -euo pipefail
cd "$(dirname "$0")/.."

phases=()
phase_start=$SECONDS
# phase NAME: ends the running phase and records its time under NAME.
phase() {
  phases+=("$(printf '%-22s %4d s' "$1" $((SECONDS - phase_start)))")
  phase_start=$SECONDS
}
report() {
  local status=$?
  echo "== time per phase"
  printf '  %s\n' "${phases[@]}" "$(printf '%-22s %4d s' total "$SECONDS")"
  exit $status
}
trap report EXIT

tools/setup.sh
phase setup
jobs=$(nproc)
# The window tests need a display: without one, run the suite inside a virtual X server.
display_wrap=()
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display_wrap=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
# run_preset PRESET [BUILD ARGS...]: configures and builds PRESET, then runs its tests.
run_preset() {
  local preset=$1
  shift
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" "$@"
  phase "$preset build"
  "${display_wrap[@]}" ctest --preset "$preset" -j "$jobs"
  phase "$preset tests"
}
if [ "${1:-}" = "--quick" ]; then
  run_preset debug
  tools/check-install.sh build/debug
  phase "install check"
else
  run_preset asan
  # The same build once more as an installed program (no rebuild): a temporary prefix, another folder.
  tools/check-install.sh build/asan
  phase "install check"
  # ThreadSanitizer runs the thread-safety tests only, so it builds only their program.
  run_preset tsan --target qv_thread_tests
fi
echo "== all tests passed"
