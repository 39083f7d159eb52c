#!/bin/bash
# Start-up benchmark under Xvfb: tumbleroo's main menu beside two peer apps and a bare SDL2
# window that only clears (the floor), five runs each, medians of
#   - time from exec to the first painted frame,
#   - peak RSS after 5 s on the first screen,
#   - CPU while idle on the first screen (seconds 5 to 10).
# The floor runs in the same renderer mode as tumbleroo (SDL's software renderer without a GPU,
# else OpenGL); both are also measured in the other mode. The peers and the measuring tools'
# packages are installed here for the measurement only: nothing else depends on them.
#
# Usage: scripts/bench/run.sh [BUILD_DIR]   (default build/; built first when missing)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
build=$(realpath -m "${1:-build}")
runs=${RUNS:-5}

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
need=()
for pkg in xvfb libx11-dev libxdamage-dev libsdl2-dev gcompris-qt tuxpaint; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q "${need[@]}"
fi

if [ ! -x "$build/tumbleroo" ]; then
    cmake -S . -B "$build"
    cmake --build "$build" -j "$(nproc)" --target tumbleroo
fi
tools=$build/bench
mkdir -p "$tools"
cc -O2 -Wall -Wextra scripts/bench/first_paint.c -o "$tools/first_paint" -lX11 -lXdamage
cc -O2 -Wall -Wextra scripts/bench/bare_window.c -o "$tools/bare_window" $(pkg-config --cflags --libs sdl2)

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
export PATH=$PATH:/usr/games  # where gcompris-qt lives
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# measure NAME ENV... -- COMMAND...: prints "NAME first_ms rss_mb cpu_pct" (medians).
measure() {
    local name=$1 envs=()
    shift
    while [ "$1" != "--" ]; do envs+=("$1"); shift; done
    shift
    local out=$work/$name.txt
    : > "$out"
    for _ in $(seq "$runs"); do
        env "${envs[@]}" "$tools/first_paint" 5 5 "$@" 2>/dev/null | tail -1 >> "$out" || true
    done
    local first rss cpu
    first=$(sed -n 's/.*first_paint_ms=\([-0-9.]*\).*/\1/p' "$out" | median)
    rss=$(sed -n 's/.*peak_rss_kb=\([-0-9]*\).*/\1/p' "$out" | median)
    cpu=$(sed -n 's/.*idle_cpu_pct=\([-0-9.]*\).*/\1/p' "$out" | median)
    printf '%-28s %10.0f %10.1f %10.2f\n' "$name" "$first" "$(awk -v kb="$rss" 'BEGIN {print kb / 1024}')" "$cpu"
}

software=(SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0)
opengl=(SDL_RENDER_DRIVER=opengl)
if ls /dev/dri/renderD* >/dev/null 2>&1; then ours_mode=opengl; else ours_mode=software; fi

# One launch of each first, so that every measured run finds its settings and caches as a
# returning user does.
data=$work/data
mkdir -p "$work/home-gcompris" "$work/home-tuxpaint"
"$tools/first_paint" 2 0 "$build/tumbleroo" --data-dir "$data" >/dev/null 2>&1 || true
HOME=$work/home-gcompris "$tools/first_paint" 8 0 gcompris-qt >/dev/null 2>&1 || true
HOME=$work/home-tuxpaint "$tools/first_paint" 4 0 tuxpaint --windowed --nolockfile >/dev/null 2>&1 || true

{
    printf '%-28s %10s %10s %10s\n' "run (median of $runs)" "first ms" "RSS MB" "idle CPU %"
    measure "tumbleroo ($ours_mode)" -- "$build/tumbleroo" --data-dir "$data"
    if [ $ours_mode = software ]; then
        measure "bare SDL2 (software)" "${software[@]}" -- "$tools/bare_window"
        measure "tumbleroo (opengl)" "${opengl[@]}" -- "$build/tumbleroo" --data-dir "$data"
        measure "bare SDL2 (opengl)" "${opengl[@]}" -- "$tools/bare_window"
    else
        measure "bare SDL2 (opengl)" "${opengl[@]}" -- "$tools/bare_window"
        measure "tumbleroo (software)" "${software[@]}" -- "$build/tumbleroo" --data-dir "$data"
        measure "bare SDL2 (software)" "${software[@]}" -- "$tools/bare_window"
    fi
    measure "gcompris-qt" "HOME=$work/home-gcompris" -- gcompris-qt
    measure "tuxpaint" "HOME=$work/home-tuxpaint" -- tuxpaint --windowed --nolockfile
} | tee "$work/table.txt"

awk -v mode="$ours_mode" '
    $1 == "tumbleroo" && index($0, "(" mode ")") { ours = $(NF - 2); rss = $(NF - 1); cpu = $NF }
    $1 == "bare" && index($0, "(" mode ")") { floor = $(NF - 2); floorRss = $(NF - 1) }
    $1 == "gcompris-qt" { gc = $(NF - 2) }
    $1 == "tuxpaint" { tp = $(NF - 2) }
    END {
        printf "\ntargets (%s):\n", mode
        printf "  first frame %.0f ms <= 1.25 x floor %.0f ms: %s\n", ours, 1.25 * floor, ours <= 1.25 * floor ? "yes" : "NO"
        printf "  faster than gcompris-qt (%.0f ms) and tuxpaint (%.0f ms): %s\n", gc, tp, ours < gc && ours < tp ? "yes" : "NO"
        printf "  peak RSS %.1f MB <= floor + 30 = %.1f MB: %s\n", rss, floorRss + 30, rss <= floorRss + 30 ? "yes" : "NO"
        printf "  idle CPU %.2f %% < 3 %%: %s\n", cpu, cpu < 3 ? "yes" : "NO"
    }' "$work/table.txt"
