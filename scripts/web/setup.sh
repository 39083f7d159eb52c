#!/bin/sh
# Installs what the web build needs beside the desktop's (scripts/setup.sh): Debian's Emscripten,
# and a source entry for the same Debian archive, so that scripts/web/deps.sh can fetch the
# libraries' source packages with apt-get source, and Tcl, whose tclsh makes SQLite's single
# source file there; Python serves the page (scripts/web.sh serve).
set -eu
cd "$(dirname "$0")/../.."
scripts/setup.sh

as_root=""
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "web setup: run this as root or install sudo" >&2
        exit 1
    fi
    as_root="sudo"
fi

sources=/etc/apt/sources.list.d/tumbleroo-src.sources
updated=""
if [ ! -f "$sources" ]; then
    # The same archive and suites as the binary packages, taken from the system's own entry.
    entry=$(grep -h -A4 '^Types: deb$' /etc/apt/sources.list.d/debian.sources 2>/dev/null |
        grep -m1 '^URIs:' || echo "URIs: http://deb.debian.org/debian")
    printf 'Types: deb-src\n%s\nSuites: bookworm bookworm-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$entry" | $as_root tee "$sources" >/dev/null
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    updated=1
fi

missing=""
for p in emscripten dpkg-dev python3 tcl; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing="$missing $p"
done
if [ -n "$missing" ]; then
    [ -n "$updated" ] || $as_root env DEBIAN_FRONTEND=noninteractive apt-get update
    # shellcheck disable=SC2086
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi
