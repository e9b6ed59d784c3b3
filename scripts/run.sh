#!/usr/bin/env bash
# Sets everything up, builds and starts the application.
set -euo pipefail
. "$(dirname "$0")/common.sh"
"$ROOT/scripts/setup.sh"
configure
cmake --build "$BUILD_DIR"
exec "$BUILD_DIR/bin/tarvik" "$@"
