#!/bin/sh
# Sets up what is missing, builds the app and every test with AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan/), runs the tests there and lets
# the monkey loose on the app; then the web build's tests in a browser (scripts/web-test.sh).
set -eu
cd "$(dirname "$0")/.."

MONKEY_EVENTS=20000
MONKEY_SEEDS="1 2"
MONKEY_TIMEOUT=20m
# Then the monkey kept in each scene in turn, one scene a core.
STAY_EVENTS=2000
jobs=$(nproc)

scripts/setup.sh

echo "test: build-asan/ (address and undefined-behaviour sanitizers)"
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
scripts/configure.sh build-asan -DTUMBLEROO_SANITIZE=ON
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

data_dir=$(mktemp -d)
trap 'rm -rf "$data_dir"' EXIT
# The seeds run side by side, each from a fresh data folder (a first launch), each into its own
# log, shown when its run fails.
echo "test: monkey runs of $MONKEY_EVENTS events with seeds $MONKEY_SEEDS in build-asan/"
for seed in $MONKEY_SEEDS; do
    mkdir "$data_dir/$seed"
    # A run that hangs is stopped with SIGABRT, so the monkey names the event it hung in.
    timeout --signal=ABRT "$MONKEY_TIMEOUT" \
        build-asan/tumbleroo --headless --seed "$seed" --monkey "$MONKEY_EVENTS" \
        --data-dir "$data_dir/$seed" >"$data_dir/$seed.log" 2>&1 &
    echo $! >"$data_dir/$seed.pid"
done
failed=""
for seed in $MONKEY_SEEDS; do
    if ! wait "$(cat "$data_dir/$seed.pid")"; then
        echo "test: the monkey run with seed $seed failed; the end of its log:" >&2
        tail -n 60 "$data_dir/$seed.log" >&2
        failed=1
    fi
    # What the run covered.
    grep "^monkey: scenes entered:" "$data_dir/$seed.log" || true
done
[ -z "$failed" ] || exit 1

echo "test: the monkey kept in each scene for $STAY_EVENTS events in build-asan/"
scenes=$(build-asan/tumbleroo --list-scenes --data-dir "$data_dir/list" 2>/dev/null)
[ -n "$scenes" ] || { echo "test: build-asan/tumbleroo --list-scenes names no scene" >&2; exit 1; }
export STAY_EVENTS MONKEY_TIMEOUT data_dir
# shellcheck disable=SC2016 # expanded by the shell xargs starts
echo "$scenes" |
    xargs -P "$jobs" -n 1 sh -c '
        mkdir "$data_dir/in-$1"
        if ! timeout --signal=ABRT "$MONKEY_TIMEOUT" build-asan/tumbleroo --headless --seed 1 \
            --scene "$1" --stay --monkey "$STAY_EVENTS" --data-dir "$data_dir/in-$1" \
            >"$data_dir/in-$1.log" 2>&1; then
            echo "test: the monkey kept in $1 failed; the end of its log:" >&2
            tail -n 60 "$data_dir/in-$1.log" >&2
            exit 1
        fi' sh
echo "test: the desktop's tests passed"

# Then the web build, in a real browser.
exec scripts/web-test.sh
