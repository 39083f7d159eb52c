#!/bin/bash
# Benchmark under Xvfb 1280x720. Each table runs its programs in turn, once a round, for RUNS
# rounds (default 5), so that the machine's drift falls on all of them alike. Figures are
# medians over the rounds; a "x floor" figure is the median of each round's ratio to the floor
# runs beside it (the mean of the one just before and the one just after it).
#  - start: tumbleroo's main menu beside a bare SDL2 window that only clears (the floor): time
#    from exec to the first painted frame, peak RSS after 5 s, and on the still
#    first screen (seconds 5 to 10) CPU, wake-ups (all threads, main thread) and frames painted a
#    second;
#  - scenes: the first painted frame of each scene the build registers, started straight into
#    it, in wall time and in the CPU time of all its threads, the builds' runs of a scene side by
#    side and the floor run again after every few; then the same on two cores (taskset);
#  - switches: from the menu, each activity's button tapped: the time from the tap to the first
#    frame of the activity, and to its first complete frame (as it looks 2 s later);
#  - still with sound on (SDL's dummy sound device): each scene, untouched, from its fourth
#    second on: wake-ups (all threads, main thread), frames painted and CPU a second;
#  - animating, for 5 s: a jigsaw piece dragged round and round, two memory cards that do not
#    match tapped in turn (so that cards keep turning), the scenes that animate untouched, the
#    goose board's die tapped whenever it can be thrown, a piano song started (its hints glow),
#    beside the floor clearing its whole window 60 times a second: CPU, busy time a frame, frames
#    painted a second and the time between them (median and 99th percentile).
# Given several build folders (before and after a change), the builds take their turns in the same
# rounds, each named by its folder. The floor runs in the same renderer mode as tumbleroo picks
# (SDL's software renderer without a GPU, else OpenGL); both are also measured at start in the
# other mode. The measuring tools' packages are installed here for the measurement only: nothing
# else depends on them.
#
# TABLES lists the tables to run (start scenes scenes2 switches sound animating; default all).
#
# Usage: [RUNS=N] [TABLES="T..."] scripts/bench/run.sh [BUILD_DIR...]   (default build/, built if missing)
set -euo pipefail
cd "$(dirname "$0")/../.."
builds=()
for dir in "${@:-build}"; do builds+=("$(realpath -m "$dir")"); done
runs=${RUNS:-5}
tables=" ${TABLES:-start scenes scenes2 switches sound animating} "
wanted() { [[ "$tables" == *" $1 "* ]]; }

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }
packages=(xvfb libx11-dev libxdamage-dev libxtst-dev libsdl2-dev)
need=()
for pkg in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    as_root apt-get update -q
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q "${need[@]}"
fi

for build in "${builds[@]}"; do
    if [ ! -x "$build/tumbleroo" ]; then
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release
        cmake --build "$build" -j 4 --target tumbleroo
    fi
done
tools=${builds[0]}/bench
mkdir -p "$tools"
cc -O2 -Wall -Wextra scripts/bench/first_paint.c -o "$tools/first_paint" -lX11 -lXdamage -lXtst -lm
# shellcheck disable=SC2046 # a list of flags
cc -O2 -Wall -Wextra scripts/bench/bare_window.c -o "$tools/bare_window" $(pkg-config --cflags --libs sdl2)

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X${display#:}" ] && break
    sleep 0.1
done

software="SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0"
opengl="SDL_RENDER_DRIVER=opengl"
if ls /dev/dri/renderD* >/dev/null 2>&1; then
    ours_mode=opengl ours_env=$opengl other_mode=software other_env=$software
else
    ours_mode=software ours_env=$software other_mode=opengl other_env=$opengl
fi

# A build's name in the tables: nothing for a single build, else its folder's.
# A build's name: its folder's, or with its parent's where two folders share a name.
name() {
    local base same=0 build
    base=$(basename "$1")
    for build in "${builds[@]}"; do [ "$(basename "$build")" = "$base" ] && same=$((same + 1)); done
    if [ "$same" -gt 1 ]; then echo "$(basename "$(dirname "$1")")-$base"; else echo "$base"; fi
}
label() { if [ ${#builds[@]} -gt 1 ]; then echo "$(name "$1"):"; fi; }

# tumbleroo of a build, with settings of its own kept from run to run.
ours() { echo "$1/tumbleroo" --data-dir "$work/data-$(name "$1")"; }

# The scenes that any build registers (an older build may not say), then those a build knows.
all_scenes=$(for build in "${builds[@]}"; do
    "$build/tumbleroo" --list-scenes --data-dir "$work/probe" 2>/dev/null || true
done | sort -u)
# Builds older than the list: the names their sources spell out.
if [ -z "$all_scenes" ]; then
    all_scenes=$(grep -rhoE --include='*.cpp' '^const (app::)?SceneSetup kScene\("[^"]+"' app games |
        sed 's/.*("//; s/"$//' | sort -u)
fi
scenes() {
    for scene in $all_scenes; do
        if "$1/tumbleroo" --headless --mute --frames 1 --scene "$scene" --data-dir "$work/probe" \
            >/dev/null 2>&1; then
            echo "$scene"
        fi
    done
}

# The menu's activity buttons, "GameN X,Y" with X,Y the button's middle on the 1280x720 screen.
menu_buttons() {
    "$1/tumbleroo" --headless --mute --frames 2 --data-dir "$work/probe" --dump "$work/menu.json" \
        >/dev/null 2>&1 || return 0
    sed -nE 's/.*"path":"Canvas\/Games\/(Game[0-9]+)".*"position":\[([^,]+),([^]]+)\],"size":\[([^,]+),([^]]+)\].*/\1 \2 \3 \4 \5/p' \
        "$work/menu.json" | awk '{ printf "%s %d,%d\n", $1, $2 + $4 / 2, 720 - ($3 + $5 / 2) }'
}

# One launch of each first, so that every measured run finds its settings and caches as a
# returning user does.
for build in "${builds[@]}"; do
    # shellcheck disable=SC2046 # the command's words
    "$tools/first_paint" 2 0 $(ours "$build") >/dev/null 2>&1 || true
done

# program NAME FLOOR ENV DRIVE COMMAND: the next program of the table being set up. FLOOR names
# the program of the table its ratios are taken to; ENV is a list of VAR=value words, DRIVE
# first_paint's words for what the pointer does and COMMAND the command's words (no spaces in
# any word).
names=() floors=() envs=() drives=() commands=()
program() {
    names+=("$1")
    floors+=("$2")
    envs+=("$3")
    drives+=("$4")
    commands+=("$5")
}

# rounds TABLE SETTLE MEASURE: measures the table's programs, round by round, each line
# "TABLE ROUND NAME FLOOR key=value..." in results.txt; then empties the table. Every other round
# takes them in the reverse order, so that none always follows the same one.
rounds() {
    local table=$1 settle=$2 measure=$3 line order
    wanted "$table" || runs_of_table=0
    for round in $(seq "${runs_of_table:-$runs}"); do
        order=("${!names[@]}")
        [ $((round % 2)) = 1 ] || mapfile -t order < <(printf '%s\n' "${order[@]}" | tac)
        for i in "${order[@]}"; do
            # shellcheck disable=SC2086 # lists of words
            line=$(env ${envs[$i]} "$tools/first_paint" ${drives[$i]} "$settle" "$measure" ${commands[$i]} 2>/dev/null | tail -1) || true
            echo "$table $round ${names[$i]} ${floors[$i]} $line" >> "$work/results.txt"
            sleep 0.3  # the last window gone before the next starts
        done
    done
    names=() floors=() envs=() drives=() commands=()
    runs_of_table=
}

for build in "${builds[@]}"; do
    program "$(label "$build")tumbleroo/$ours_mode" "floor/$ours_mode" "" "" "$(ours "$build")"
done
program "floor/$ours_mode" "floor/$ours_mode" "$ours_env" "" "$tools/bare_window"
for build in "${builds[@]}"; do
    program "$(label "$build")tumbleroo/$other_mode" "floor/$other_mode" "$other_env" "" "$(ours "$build")"
done
program "floor/$other_mode" "floor/$other_mode" "$other_env" "" "$tools/bare_window"
rounds start 5 5

# Each scene of every build in turn, and the floor again after every few: a scene's ratio is taken
# to the floor runs just before and after it, so that drift over the round does not land on it.
# PREFIX runs before each command (a taskset).
declare -A known
for build in "${builds[@]}"; do
    for scene in $(scenes "$build"); do known[$build:$scene]=1; done
done
every_scene() {
    local prefix=$1 since_floor=0
    program floor floor "$ours_env" "" "$prefix $tools/bare_window"
    for scene in $(printf '%s\n' "${!known[@]}" | sed 's/.*://' | sort -u); do
        for build in "${builds[@]}"; do
            [ -n "${known[$build:$scene]:-}" ] || continue
            program "$(label "$build")$scene" floor "" "" "$prefix $(ours "$build") --scene $scene"
            since_floor=$((since_floor + 1))
        done
        if [ "$since_floor" -ge 4 ]; then
            program floor floor "$ours_env" "" "$prefix $tools/bare_window"
            since_floor=0
        fi
    done
    [ "$since_floor" = 0 ] || program floor floor "$ours_env" "" "$prefix $tools/bare_window"
}
every_scene ""
rounds scenes 0 0
every_scene "taskset -c 0,1"
rounds scenes2 0 0

# The menu, then a tap on each activity's button.
while read -r button at; do
    for build in "${builds[@]}"; do
        program "$(label "$build")menu>$button" none "" "--switch $at" "$(ours "$build")"
    done
done < <(menu_buttons "${builds[0]}")
rounds switches 2 2

# Every scene left alone, with a sound device that takes what the mixer plays and plays nothing.
for scene in $(printf '%s\n' "${!known[@]}" | sed 's/.*://' | sort -u); do
    for build in "${builds[@]}"; do
        [ -n "${known[$build:$scene]:-}" ] || continue
        program "$(label "$build")$scene" none "SDL_AUDIODRIVER=dummy" "" \
            "$(ours "$build") --scene $scene"
    done
done
rounds sound 4 2

# On the 1280x720 screen: the loose piece in the second column, third row of the jigsaw, taken
# round a circle beside the board; the first two memory cards, a butterfly and a sun with seed 1;
# the goose board's die; the piano's first song.
# Each: name|what the pointer does|the arguments.
animations=(
    "Game8_Puzzle/drag|--drag 936,446,150|--scene Game8_Puzzle"
    "Game2_Memory/turning|--tap 360,130,545,130|--seed 1 --scene Game2_Memory"
    "Game13_Solar_System/orbits||--scene Game13_Solar_System"
    "Game6_Colors/chameleon||--scene Game6_Colors"
    "Game4_Oca/die_spinning||--seed 1 --scene Game4_Oca"
    "Game4_Oca/die_thrown|--tap 1072,89|--seed 1 --scene Game4_Oca"
    "Game7_Space/flying||--scene Game7_Space"
    "Game14_Piano/hint_glowing|--switch 196,76|--scene Game14_Piano"
    "Game15_Path/hint_looping||--scene Game15_Path"
    "Game1_Alphabet/hint_hand||--scene Game1_Alphabet"
)
for build in "${builds[@]}"; do
    for animation in "${animations[@]}"; do
        IFS='|' read -r name drive args <<< "$animation"
        program "$(label "$build")$name" floor "" "$drive" "$(ours "$build") $args"
    done
done
program floor floor "$ours_env" "" "$tools/bare_window --animate"
rounds animating 3 5

labels=$(for build in "${builds[@]}"; do label "$build"; done | tr "\n" " ")
awk -v mode="$ours_mode" -v runs="$runs" -v labels="${labels:-}" '
    function median(list,    v, n, i, j, t) {
        n = split(list, v, " ")
        for (i = 2; i <= n; ++i)
            for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        if (n == 0) return -1
        return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
    }
    {
        table = $1; round = $2; name = $3; floor = $4
        if (!((table, name) in seen)) { seen[table, name] = 1; order[table] = order[table] " " name }
        floorOf[table, name] = floor
        at = ++runsIn[table, round]
        nameAt[table, round, at] = name; atOf[table, round, name] = at
        for (i = 5; i <= NF; ++i) {
            split($i, kv, "=")
            valueAt[table, round, at, kv[1]] = kv[2] + 0
        }
        cpu = valueAt[table, round, at, "cpu_pct"]; fps = valueAt[table, round, at, "fps"]
        valueAt[table, round, at, "busy_ms"] = cpu >= 0 && fps > 0 ? 10 * cpu / fps : -1
        # How long a switch showed something other than the complete activity; an activity that
        # still changes in its last half second (one that animates) has no complete frame.
        if ((table, round, at, "complete_ms") in valueAt) {
            first = valueAt[table, round, at, "switch_ms"]; complete = valueAt[table, round, at, "complete_ms"]
            valueAt[table, round, at, "late_ms"] = first >= 0 && complete >= 0 && complete < 1500 ? complete - first : -1
        }
    }
    # The mean of a figure of the floor runs just before and just after a program in its round.
    function nearFloor(table, r, name, key,    fl, at, i, sum, k) {
        fl = floorOf[table, name]; at = atOf[table, r, name]; sum = 0; k = 0
        for (i = at - 1; i >= 1; --i) if (nameAt[table, r, i] == fl) { sum += valueAt[table, r, i, key]; ++k; break }
        for (i = at + 1; i <= runsIn[table, r]; ++i) if (nameAt[table, r, i] == fl) { sum += valueAt[table, r, i, key]; ++k; break }
        return k ? sum / k : -1
    }
    # The median over the rounds of a figure (of a program run more than once a round, its last
    # run), and with ratio set of its ratio to the floor.
    function figure(table, name, key, ratio,    r, at, v, f, list) {
        list = ""
        for (r = 1; r <= runs; ++r) {
            at = atOf[table, r, name]
            if (!((table, r, at, key) in valueAt)) continue
            v = valueAt[table, r, at, key]
            f = name == floorOf[table, name] ? v : nearFloor(table, r, name, key)
            if (v >= 0 && (!ratio || f > 0))
                list = list " " (ratio ? v / f : v)
        }
        return median(list)
    }
    # The worst (largest) of a figure over the programs of a build in a table (with still set, of
    # those that painted nothing in the measured seconds); worstName is that program, unlabelled.
    function worst(table, build, key, ratio, still,    n, list, i, p, v, w) {
        n = split(order[table], list, " ")
        w = -1; worstName = "-"
        for (i = 1; i <= n; ++i) {
            p = list[i]
            if (p == floorOf[table, p] || substr(p, 1, length(build)) != build) continue
            if (still && figure(table, p, "fps") != 0) continue
            v = figure(table, p, key, ratio)
            if (v > w) { w = v; worstName = substr(p, length(build) + 1) }
        }
        return w
    }
    function targets(build,    r, ours, floor, ratio, rss, floorRss, cpu, wakeups, loopWakeups, drag, late) {
        ours = build "tumbleroo/" mode; floor = "floor/" mode
        ratio = figure("start", ours, "first_paint_ms", 1)
        rss = figure("start", ours, "peak_rss_kb") / 1024; floorRss = figure("start", floor, "peak_rss_kb") / 1024
        cpu = figure("start", ours, "cpu_pct"); wakeups = figure("start", ours, "wakeups")
        loopWakeups = figure("start", ours, "main_wakeups")
        drag = figure("animating", build "Game8_Puzzle/drag", "cpu_pct", 1)
        printf "\ntargets %s(%s):\n", build, mode
        if (has("start")) {
            printf "  first frame %.2f x floor <= 1.25: %s\n", ratio, ratio <= 1.25 ? "yes" : "NO"
        }
        if (has("scenes")) {
            r = worst("scenes", build, "first_paint_ms", 1)
            printf "  every scene first frame <= 1.25 x floor (worst %s, %.2f): %s\n", worstName, r, r <= 1.25 ? "yes" : "NO"
        }
        if (has("scenes2")) {
            r = worst("scenes2", build, "first_paint_ms", 1)
            printf "  on 2 cores, every scene first frame <= 1.25 x floor (worst %s, %.2f): %s\n", worstName, r, r <= 1.25 ? "yes" : "NO"
        }
        if (has("scenes")) {
            r = worst("scenes", build, "first_cpu_ms", 1)
            printf "  every scene CPU to its first frame <= 2 x floor (worst %s, %.2f): %s\n", worstName, r, r <= 2 ? "yes" : "NO"
        }
        if (has("start")) {
            printf "  peak RSS %.1f MB <= floor + 30 = %.1f MB: %s\n", rss, floorRss + 30, rss <= floorRss + 30 ? "yes" : "NO"
            printf "  still menu CPU %.2f %% < 3 %%: %s, <= 0.3 %%: %s\n", cpu, cpu < 3 ? "yes" : "NO", cpu <= 0.3 ? "yes" : "NO"
            printf "  still menu wake-ups %.1f/s (main thread %.1f/s) <= 5: %s\n", wakeups, loopWakeups, wakeups <= 5 ? "yes" : "NO"
        }
        if (has("sound")) {
            r = worst("sound", build, "wakeups", 0, 1)
            printf "  every still scene with sound on <= 5 wake-ups/s (worst %s, %.1f): %s\n", worstName, r, r <= 5 ? "yes" : "NO"
        }
        if (has("switches")) {
            late = worst("switches", build, "late_ms")
            printf "  after a tap on the menu, the first frame is complete, in activities that settle (worst %s, %.0f ms between): %s\n", worstName, late, late <= 0 ? "yes" : "NO"
        }
        if (has("animating")) {
            printf "  CPU while a piece is dragged %.2f x the floor animating <= 4: %s\n", drag, drag <= 4 ? "yes" : "NO"
            r = worst("animating", build, "cpu_pct", 1)
            printf "  every animation <= 4 x the floor animating (worst %s, %.2f): %s\n", worstName, r, r <= 4 ? "yes" : "NO"
        }
    }
    function has(table) { return order[table] != "" }
    function firstFrames(table, title,    n, list, i, p) {
        if (!has(table)) return
        printf "\n%s (%s)\n", title, mode
        printf "%-32s %9s %8s %9s %8s\n", "scene", "first ms", "x floor", "CPU ms", "x floor"
        n = split(order[table], list, " ")
        for (i = 1; i <= n; ++i) {
            p = list[i]
            printf "%-32s %9.0f %8.2f %9.0f %8.2f\n", p, figure(table, p, "first_paint_ms"), figure(table, p, "first_paint_ms", 1),
                figure(table, p, "first_cpu_ms"), figure(table, p, "first_cpu_ms", 1)
        }
    }
    END {
        if (has("start")) printf "start (median of %d rounds)\n", runs
        if (has("start")) printf "%-32s %9s %8s %8s %8s %10s %10s %12s %9s\n", "program", "first ms", "x floor", "RSS MB", "x floor", "still CPU%", "wake-ups/s", "main thread", "frames/s"
        n = split(order["start"], list, " ")
        for (i = 1; i <= n; ++i) {
            p = list[i]
            printf "%-32s %9.0f %8.2f %8.1f %8.2f %10.2f %10.1f %12.1f %9.1f\n", p, figure("start", p, "first_paint_ms"),
                figure("start", p, "first_paint_ms", 1), figure("start", p, "peak_rss_kb") / 1024,
                figure("start", p, "peak_rss_kb", 1), figure("start", p, "cpu_pct"),
                figure("start", p, "wakeups"), figure("start", p, "main_wakeups"), figure("start", p, "fps")
        }
        firstFrames("scenes", "scenes, first frame")
        firstFrames("scenes2", "scenes, first frame on 2 cores")
        if (has("switches")) printf "\nswitches: a tap on a button of the menu to the first frame of its activity, and to its first complete frame (%s)\n", mode
        if (has("switches")) printf "%-32s %9s %12s\n", "button", "first ms", "complete ms"
        n = split(order["switches"], list, " ")
        for (i = 1; i <= n; ++i) {
            p = list[i]
            printf "%-32s %9.0f %12.0f\n", p, figure("switches", p, "switch_ms"), figure("switches", p, "complete_ms")
        }
        if (has("sound")) printf "\nstill, sound on (%s)\n", mode
        if (has("sound")) printf "%-32s %10s %12s %9s %8s\n", "scene", "wake-ups/s", "main thread", "frames/s", "CPU %"
        n = split(order["sound"], list, " ")
        for (i = 1; i <= n; ++i) {
            p = list[i]
            printf "%-32s %10.1f %12.1f %9.1f %8.2f\n", p, figure("sound", p, "wakeups"), figure("sound", p, "main_wakeups"),
                figure("sound", p, "fps"), figure("sound", p, "cpu_pct")
        }
        if (has("animating")) printf "\nanimating (%s)\n", mode
        if (has("animating")) printf "%-32s %8s %8s %13s %9s %9s %9s\n", "program", "CPU %", "x floor", "busy ms/frame", "frames/s", "p50 ms", "p99 ms"
        n = split(order["animating"], list, " ")
        for (i = 1; i <= n; ++i) {
            p = list[i]
            printf "%-32s %8.2f %8.2f %13.2f %9.1f %9.2f %9.2f\n", p, figure("animating", p, "cpu_pct"),
                figure("animating", p, "cpu_pct", 1), figure("animating", p, "busy_ms"),
                figure("animating", p, "fps"), figure("animating", p, "frame_p50_ms"),
                figure("animating", p, "frame_p99_ms")
        }
        n = split(labels, list, " ")
        if (n == 0) targets("")
        for (i = 1; i <= n; ++i) targets(list[i])
    }' "$work/results.txt" | tee "$tools/table.txt"
cp "$work/results.txt" "$tools/results.txt"
echo "the tables: $tools/table.txt; each run's figures: $tools/results.txt"
