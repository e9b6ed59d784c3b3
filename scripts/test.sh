#!/usr/bin/env bash
# Sets everything up, builds, and runs every test. Exits non-zero on any failure.
# --sanitize: the same tests in a second build (build-sanitize/) with AddressSanitizer and
# UndefinedBehaviorSanitizer; the first report stops the test that made it.
# Without --sanitize and without ctest arguments, the Debian package is then made from the tested
# Release build, installed, used and removed (scripts/package_test.sh; skipped without root/sudo).
set -euo pipefail
. "$(dirname "$0")/common.sh"
"$ROOT/scripts/setup.sh"
package_test=true
if [ "${1:-}" = --sanitize ]; then
  shift
  package_test=false
  BUILD_DIR="${TARVIK_SANITIZE_BUILD_DIR:-$ROOT/build-sanitize}"
  # intercept_tls_get_addr=0: the leak check at exit otherwise crashes on the thread-local data of
  # a Qt plug-in unloaded before it (the file dialogs'), a sanitizer limitation rather than a leak.
  export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
  BUILD_TYPE=Debug configure -DTARVIK_SANITIZE=ON -DTARVIK_TOOLS=OFF
else
  configure
fi
cmake --build "$BUILD_DIR"
ctest --test-dir "$BUILD_DIR" --output-on-failure "$@"
if $package_test && [ $# -eq 0 ]; then
  TARVIK_PACKAGE_FROM="$BUILD_DIR" "$ROOT/scripts/package_test.sh"
fi
