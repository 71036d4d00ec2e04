#!/usr/bin/env bash
# Builds and runs the whole test suite: a debug build, then the address+undefined sanitizer build,
# then the thread-safety tests under ThreadSanitizer; the debug build is also checked as an
# installed program and a Debian package (tools/check-install.sh). Usage: tools/test.sh [--quick]
#   --quick   only the debug build (for the edit-test loop)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
# The window tests need a display: without one, run the suite inside a virtual X server.
display_wrap=()
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  display_wrap=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
run_preset() {
  local preset=$1
  shift
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" "$@"
  "${display_wrap[@]}" ctest --preset "$preset" -j "$jobs"
}
run_preset debug
# The debug build once more as an installed program (no rebuild): a temporary prefix, another folder.
tools/check-install.sh build/debug
if [ "${1:-}" != "--quick" ]; then
  run_preset asan
  # ThreadSanitizer runs the thread-safety tests only, so it builds only their program.
  run_preset tsan --target qv_thread_tests
fi
echo "== all tests passed"
