#!/usr/bin/env bash
# Builds and runs the whole test suite: a debug build, then the address+undefined sanitizer build,
# then the thread-safety tests under ThreadSanitizer. Usage: tools/test.sh [--quick]
#   --quick   only the debug build (for the edit-test loop)
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
jobs=$(nproc)
run_preset() {
  local preset=$1
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
}
run_preset debug
if [ "${1:-}" != "--quick" ]; then
  run_preset asan
  run_preset tsan
fi
echo "== all tests passed"
