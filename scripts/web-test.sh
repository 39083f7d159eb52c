#!/bin/sh
# The web build's tests in a real browser: builds the page (scripts/web.sh), installs Debian's
# chromium and the tests' npm packages (tests/web/package-lock.json), then runs tests/web/
# against the page served on a free port and against the desktop app.
# The desktop app compared with is $TUMBLEROO_DESKTOP, else build-asan/tumbleroo when
# scripts/test.sh has built it (as in CI), else build/tumbleroo, built here when missing; the
# generators of that build make the page's assets too.
set -eu
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

scripts/setup.sh chromium
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    scripts/setup.sh nodejs npm
fi
if [ "$(node -p 'process.versions.node.split(".")[0]')" -lt 20 ]; then
    echo "web test: the tests' playwright-core needs Node.js 20 or newer, not $(node --version)" >&2
    exit 1
fi

if [ -z "${TUMBLEROO_DESKTOP:-}" ]; then
    desktop_build=build-asan
    if [ ! -x build-asan/tumbleroo ]; then
        desktop_build=build
        cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
        cmake --build build -j "$jobs" --target tumbleroo
    fi
    TUMBLEROO_DESKTOP=$desktop_build/tumbleroo
    # Its asset generators make the page's too, rather than a build of their own.
    export TUMBLEROO_HOST_BUILD="${TUMBLEROO_HOST_BUILD:-$desktop_build}"
fi
export TUMBLEROO_DESKTOP

scripts/web.sh
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"

echo "web test: tests/web/ in headless chromium, beside $TUMBLEROO_DESKTOP"
cd tests/web
npm ci --no-audit --no-fund
npm test
echo "web test: all passed"
