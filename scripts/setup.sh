#!/usr/bin/env bash
# Installs the system packages, fetches the pinned scripture database and builds the data files.
# Idempotent: every step is skipped when its result is already there.
set -euo pipefail
. "$(dirname "$0")/common.sh"

PACKAGES=(build-essential cmake ninja-build pkg-config clang libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-base-private-dev qt6-declarative-dev qml6-module-qtquick qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-window
  qml6-module-qtqml-workerscript qml6-module-qtquick-dialogs qml6-module-qt-labs-folderlistmodel
  qml6-module-qttest qt6-httpserver-dev qt6-websockets-dev libqrencode-dev chromium
  fonts-noto-core libsimdjson-dev libsqlite3-dev sqlite3 xvfb xauth xdotool
  imagemagick x11-apps x11-utils x11-xserver-utils wmctrl openbox openssl at-spi2-core python3-pyatspi
  dpkg-dev file lintian appstream)

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ! command -v npm >/dev/null; then missing+=(nodejs npm); fi
  [ ${#missing[@]} -eq 0 ] && return
  echo "setup: installing ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

fetch_database() {
  [ -s "$DATABASE" ] && return
  local dir="$CACHE_DIR/$DATA_VERSION"
  mkdir -p "$dir"
  local tgz
  tgz="$dir/package.tgz"
  if [ ! -s "$tgz" ]; then
    echo "setup: fetching $DATA_PACKAGE@$DATA_VERSION"
    (cd "$dir" && npm pack --silent "$DATA_PACKAGE@$DATA_VERSION" >/dev/null)
    mv "$dir"/shabados-database-"$DATA_VERSION".tgz "$tgz"
  fi
  local actual
  actual="sha512-$(openssl dgst -sha512 -binary "$tgz" | base64 -w0)"
  if [ "$actual" != "$DATA_INTEGRITY" ]; then
    rm -f "$tgz"
    echo "setup: checksum mismatch for $DATA_PACKAGE@$DATA_VERSION (expected $DATA_INTEGRITY, got $actual); the download was removed" >&2
    exit 1
  fi
  tar -xzf "$tgz" -C "$dir" --strip-components=2 package/build/database.sqlite
  [ -s "$DATABASE" ] || { echo "setup: database.sqlite missing from the package" >&2; exit 1; }
}

build_data() {
  configure >/dev/null
  cmake --build "$BUILD_DIR" --target data
}

install_packages
fetch_database
build_data
