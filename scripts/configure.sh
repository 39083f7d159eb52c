#!/bin/sh
# Configures a build folder for Ninja: scripts/configure.sh DIR [CMAKE OPTION...]
# A folder that another generator configured is configured afresh (and built again in full).
set -eu
cd "$(dirname "$0")/.."
dir=$1
shift
if [ -f "$dir/CMakeCache.txt" ] && ! grep -qx 'CMAKE_GENERATOR:INTERNAL=Ninja' "$dir/CMakeCache.txt"; then
    echo "configure: $dir was configured for another generator; configuring it for Ninja"
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
fi
exec cmake -S . -B "$dir" -G Ninja "$@"
