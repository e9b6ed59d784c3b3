#!/usr/bin/env bash
# Sets everything up, builds, and runs every test. Exits non-zero on any failure.
# --sanitize: the same tests in a second build (build-sanitize/) with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report stops the test that made it.
set -euo pipefail
. "$(dirname "$0")/common.sh"
"$ROOT/scripts/setup.sh"
if [ "${1:-}" = --sanitize ]; then
  shift
  BUILD_DIR="${TARVIK_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
  BUILD_TYPE=Debug configure -DTARVIK_SANITIZE=ON -DTARVIK_TOOLS=OFF
else
  configure
fi
cmake --build "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure "$@"
