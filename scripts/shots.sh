#!/bin/sh
# Writes a screenshot of every scene on the six screen shapes, and of each with its dialogs open,
# in each language, into one folder (default build/shots/): the scenes and dialogs of the layout
# test, drawn as that test lays them out. Usage: scripts/shots.sh [BUILD_DIR] [FOLDER]
set -eu
cd "$(dirname "$0")/.."

build=${1:-build}
folder=${2:-$build/shots}
cmake --build "$build" -j 4 --target tumbleroo_tests
rm -rf "$folder"
mkdir -p "$folder"
TUMBLEROO_SHOTS=$(realpath "$folder") "$build/tests/tumbleroo_tests" \
    --gtest_filter="Scenes/EveryScreenShape.*" --gtest_brief=1 ||
    echo "shots: some layout checks failed (above); the pictures are written all the same"
echo "shots: $(find "$folder" -name '*.png' | wc -l) pictures in $folder"
