#!/usr/bin/env bash
# Builds the Debian package build-package/tarvik_<version>_amd64.deb: a Release build of the app,
# tarvik-query and the data in build-package/, packed by CPack.
# TARVIK_PACKAGE_FROM=<build folder>: packs that build instead when it is a Release build (the CI
# test reuses the build it has just tested rather than building the same sources again).
set -euo pipefail
. "$(dirname "$0")/common.sh"
"$ROOT/scripts/setup.sh"
PACKAGE_DIR="$ROOT/build-package"
BUILD_DIR="$PACKAGE_DIR"
if [ -n "${TARVIK_PACKAGE_FROM:-}" ] &&
  grep -qx "CMAKE_BUILD_TYPE:STRING=Release" "$TARVIK_PACKAGE_FROM/CMakeCache.txt" 2>/dev/null; then
  BUILD_DIR="$TARVIK_PACKAGE_FROM"
else
  configure >/dev/null
fi
cmake --build "$BUILD_DIR" --target tarvik tarvik-query
rm -f "$PACKAGE_DIR"/tarvik_*.deb
cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$PACKAGE_DIR"
rm -rf "$PACKAGE_DIR/_CPack_Packages"
ls "$PACKAGE_DIR"/tarvik_*.deb
