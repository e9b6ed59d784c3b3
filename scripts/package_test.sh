#!/usr/bin/env bash
# Checks the Debian package with lintian, installs it as a user would, uses it and removes it:
# the installed tarvik-query finds the known first hit in the installed data, both programs give
# the package's version, the installed tarvik opens its window under Xvfb with the scripture
# searchable, and once the package is purged none of its files is left.
# Needs root or password-less sudo (skipped otherwise). Reuses $TARVIK_PACKAGE_FROM's Release build
# when given (see package.sh).
set -euo pipefail
. "$(dirname "$0")/common.sh"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! sudo -n true 2>/dev/null; then
    echo "package test: skipped (needs root or password-less sudo to install the package)"
    exit 0
  fi
  SUDO="sudo"
fi

fail() {
  echo "package test: FAILED: $*" >&2
  exit 1
}

"$ROOT/scripts/package.sh"
deb="$(ls "$ROOT"/build-package/tarvik_*.deb)"
artifacts="$ROOT/build-package/test-artifacts"
lintian --fail-on error "$deb" || fail "lintian finds errors in the package"
mkdir -p "$artifacts"
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --reinstall "$deb"
trap 'DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y tarvik >/dev/null 2>&1 || true' EXIT

# What the package put on the machine: its files and links, and its own folders.
dpkg -L tarvik | while read -r path; do
  if [ ! -d "$path" ] || [ -L "$path" ] || [[ "$path" == *tarvik* ]]; then echo "$path"; fi
done >"$artifacts/installed-files.txt"

hits="$(/usr/bin/tarvik-query search --lang gurmukhi --mode 1 --keys sk)"
first="${hits%%$'\n'*}"
[[ "$first" == '{"id":"418",'* ]] || fail "the first hit of ਸਕ is not line 418: $first"
version="$(dpkg-query -W -f='${Version}' tarvik)"
[ "$(/usr/bin/tarvik-query --version)" = "tarvik-query $version" ] ||
  fail "tarvik-query --version does not give the package's version $version"
[ "$(QT_QPA_PLATFORM=offscreen /usr/bin/tarvik --version)" = "Tarvik $version" ] ||
  fail "tarvik --version does not give the package's version $version"

PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$ROOT/tests/e2e/installed_start.py" /usr/bin/tarvik \
  "$artifacts" /usr/share/tarvik/jsons || fail "the installed tarvik did not start"

DEBIAN_FRONTEND=noninteractive $SUDO apt-get purge -y tarvik
trap - EXIT
left=0
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    echo "left after removal: $path" >&2
    left=1
  fi
done <"$artifacts/installed-files.txt"
[ "$left" -eq 0 ] || fail "files of the package are left after its removal"
echo "package test: passed ($(basename "$deb"))"
