#!/usr/bin/env bash
# Builds the Debian package from the optimised build (build/release) into
# build/package; with --check, as root, also installs it with apt-get, runs
# the installed program from PATH (--version, and --dump of a page it
# saves), removes it again and checks that every file it brought is gone.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPLOTWISE_BUILD_TESTS=OFF -DPLOTWISE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" --target plotwise plotwise_data
(cd "$build" && cpack -B "$PWD/../package" >/dev/null)
deb=$(ls -t build/package/plotwise_*.deb | head -n 1)
echo "built $deb"
dpkg-deb --info "$deb" | sed -n '/Depends/p'
if command -v lintian >/dev/null; then lintian --tag-display-limit 0 "$deb" || true; fi

[ "${1:-}" = --check ] || exit 0
[ "$(id -u)" -eq 0 ] || { echo "--check installs the package: run as root" >&2; exit 1; }
fail() { echo "FAIL: $*" >&2; exit 1; }
dpkg-query -W plotwise >/dev/null 2>&1 && fail "plotwise is already installed; remove it first"

export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$PWD/$deb" >/dev/null
dpkg -L plotwise | while read -r path; do [ -d "$path" ] || echo "$path"; done | sort >build/package/files.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(
  cd "$work"
  export HOME=$work QT_QPA_PLATFORM=offscreen
  command -v plotwise | grep -qx /usr/bin/plotwise || fail "plotwise is not on PATH"
  plotwise --version
  printf 'command 32775\ndrag 2000 2000 9000 6000\nsave page.qgd\n' >draw.txt
  plotwise --script draw.txt
  plotwise --dump page.qgd | head -c 200
  echo
)
apt-get remove -y -qq plotwise >/dev/null
dpkg-query -W -f='${Status}\n' plotwise 2>/dev/null | grep -q '^install ok' && fail "still installed"
left=$(while read -r path; do [ -e "$path" ] && echo "$path"; done <build/package/files.txt || true)
[ -z "$left" ] || fail "left behind after removal: $left"
echo "installed $(wc -l <build/package/files.txt) files, ran from PATH, removed every one"
