#!/bin/sh
# The web build: scripts/web.sh builds the page into build-web/site/ (set-up, the libraries from
# Debian's sources, the assets made on the host, then the app with Emscripten);
# scripts/web.sh serve [PORT] [--host ADDR] serves that folder on http://ADDR:PORT/ (default
# 127.0.0.1:8080; another address, such as this machine's on the local network, lets a tablet
# there open it), compressed and with cache headers (scripts/web/serve.py).
set -eu
cd "$(dirname "$0")/.."
build=build-web
jobs=${JOBS:-$(nproc)}

if [ "${1:-}" = serve ]; then
    shift
    port=8080 host=127.0.0.1
    while [ $# -gt 0 ]; do
        case $1 in
            --host) [ $# -ge 2 ] || { echo "web: --host needs an address" >&2; exit 2; }
                    host=$2; shift 2 ;;
            *) port=$1; shift ;;
        esac
    done
    if [ ! -f "$build/site/index.html" ]; then
        echo "web: no page in $build/site yet; run scripts/web.sh first" >&2
        exit 1
    fi
    exec python3 scripts/web/serve.py "$build/site" "$port" "$host"
fi

scripts/web/setup.sh
scripts/web/deps-cache.sh "$build"
# The asset generators run on this machine, so they are built for it: those of the desktop build
# in $TUMBLEROO_HOST_BUILD when it names one (scripts/web-test.sh names the one it tests
# beside), else of a build of only them in build-web/host/.
host=${TUMBLEROO_HOST_BUILD:-}
if [ -z "$host" ]; then
    host=$build/host
    scripts/configure.sh "$host" -DCMAKE_BUILD_TYPE=Release -DTUMBLEROO_TESTS=OFF >/dev/null
fi
cmake --build "$host" -j "$jobs" --target web_assets_copy
# -O2 rather than CMake's -O3 for release: a smaller download, as fast in play.
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2" \
    -DTUMBLEROO_WEB_ASSETS="$(realpath "$host")/tools/web/web-assets" >/dev/null
cmake --build "$build" -j "$jobs"
echo "web: the page is in $build/site; scripts/web.sh serve shows it on http://127.0.0.1:8080/"
