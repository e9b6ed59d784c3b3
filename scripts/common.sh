# Shared settings of the project scripts (sourced, not run).
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${TARVIK_BUILD_DIR:-$ROOT/build}"
CACHE_DIR="${XDG_CACHE_HOME:-$HOME/.cache}/tarvik-data"
# shellcheck source=../data/source.env
. "$ROOT/data/source.env"
DATABASE="$CACHE_DIR/$DATA_VERSION/database.sqlite"

configure() {
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-Release}" \
    -DTARVIK_DATABASE="$DATABASE" "$@"
}
