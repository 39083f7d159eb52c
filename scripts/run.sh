#!/bin/sh
# Sets up what is missing, builds into build/ and starts the games.
# Extra arguments go to tumbleroo (see the README for its flags).
set -eu
cd "$(dirname "$0")/.."

scripts/setup.sh
scripts/configure.sh build
cmake --build build -j "$(nproc)"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/tumbleroo "$@"
fi
echo "run: no display found; starting tumbleroo --headless"
exec build/tumbleroo --headless "$@"
