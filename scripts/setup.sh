#!/bin/sh
# Installs the Debian packages the build, the tests and the asset generators need,
# only those that are missing. Safe to run again.
# Usage: scripts/setup.sh [PACKAGE...]   (further packages that a caller needs too)
set -eu

PACKAGES="build-essential cmake ninja-build pkg-config
libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
libsqlite3-dev libcairo2-dev libfontconfig-dev libdeflate-dev fonts-quicksand espeak-ng
libgtest-dev libgmock-dev googletest libbenchmark-dev libbullet-dev
clang-format xvfb
$*"

missing=""
for package in $PACKAGES; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing="$missing $package"
done

if [ -z "$missing" ]; then
    echo "setup: every package is installed"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
elif command -v sudo >/dev/null 2>&1; then
    as_root="sudo"
else
    echo "setup: missing packages:$missing; run this as root or install sudo" >&2
    exit 1
fi

echo "setup: installing$missing"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update
# shellcheck disable=SC2086 # one word per package
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
