#!/bin/sh
# The web build's figures in headless chromium beside the desktop app's for the same scenes.
# Sizes of the site (each file and all, plain and gzip -9); then RUNS rounds (default 3), each one
# round of tests/web/bench.mjs (first drawn frame of the menu and of the jigsaw, the menu's first
# frame and the bytes before it at 10 and 20 Mbit/s, memory after 10 s, the still menu's CPU, frame
# times while the jigsaw deals and while a piece is dragged) followed by one round of
# scripts/bench/run.sh on the desktop build. Figures are medians over the rounds. The site is
# served as scripts/web.sh serve does (compressed where it has FILE.gz).
# Usage: [RUNS=N] [SITE=DIR] scripts/bench/web.sh [DESKTOP_BUILD_DIR]   (default build/ and
# build-web/site; another SITE, say an older build's, is measured the same way)
# Needs what scripts/web-test.sh sets up (the page built, chromium, npm ci in tests/web).
set -eu
cd "$(dirname "$0")/../.."
desktop=$(realpath -m "${1:-build}")
runs=${RUNS:-3}
site=${SITE:-build-web/site}
[ -f "$site/index.html" ] || scripts/web.sh
[ -d tests/web/node_modules ] || (cd tests/web && npm ci --no-audit --no-fund)
out=build-web/bench
rm -rf "$out" && mkdir -p "$out"

echo "sizes of $site (bytes)"
total=0 gzipped=0
for f in $(cd "$site" && find . -type f ! -name '*.gz' | sort); do
    plain=$(wc -c <"$site/$f") packed=$(gzip -9 -c "$site/$f" | wc -c)
    printf '  %-36s %10d  gzip %10d\n' "${f#./}" "$plain" "$packed"
    total=$((total + plain)) gzipped=$((gzipped + packed))
done
printf '  %-36s %10d  gzip %10d\n' all "$total" "$gzipped"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 scripts/web/serve.py "$site" "$port" 127.0.0.1 >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1

for round in $(seq "$runs"); do
    echo "round $round of $runs: web"
    node tests/web/bench.mjs "http://127.0.0.1:$port/" >>"$out/web.jsonl"
    echo "round $round of $runs: desktop"
    RUNS=1 scripts/bench/run.sh "$desktop" >"$out/desktop-$round.log" 2>&1
    cp "$desktop/bench/table.txt" "$out/desktop-$round.txt"
done

python3 - "$out" <<'PY'
import glob, json, statistics, sys
out = sys.argv[1]
web = [json.loads(line) for line in open(f"{out}/web.jsonl")]
def med(f): return statistics.median(f(r) for r in web)
def row(table, name, column):
    for line in open(table):
        parts = line.split()
        if parts and parts[0] == name: return float(parts[column])
def dmed(name, column):
    return statistics.median(row(t, name, column) for t in sorted(glob.glob(f"{out}/desktop-*.txt")))
mb = 1 << 20
print(f"\nmedians of {len(web)} rounds             web (chromium)   desktop (Xvfb, software)")
print(f"menu first drawn frame, ms         {med(lambda r: r['menuFirstFrameMs']):10.0f}   {dmed('tumbleroo/software', 1):10.0f}")
for net, name in (('none', 'unthrottled'), ('20', '20 Mbit/s'), ('10', '10 Mbit/s')):
    print(f"  {name:12} first frame, ms    {med(lambda r: r['throttled'][net]['firstFrameMs']):10.0f}"
          f"   bytes before it {med(lambda r: r['throttled'][net]['bytes']):10.0f}")
print(f"still menu, browser CPU %          {med(lambda r: r['stillCpuPercent']):10.2f}")
print(f"jigsaw first drawn frame, ms       {med(lambda r: r['puzzleFirstFrameMs']):10.0f}   {dmed('Game8_Puzzle', 1):10.0f}")
print(f"memory after 10 s, MB: JS heap     {med(lambda r: r['jsHeapUsedBytes']) / mb:10.1f}")
print(f"                       wasm memory {med(lambda r: r['wasmMemoryBytes']) / mb:10.1f}   peak RSS after 5 s {dmed('tumbleroo/software', 3):.1f}")
print(f"                       browser RSS {med(lambda r: r['browserRssBytes']) / mb:10.1f}")
print(f"jigsaw dealing: frame gap p50/p99  {med(lambda r: r['deal']['medianMs']):5.1f}/{med(lambda r: r['deal']['p99Ms']):4.1f} ms, app draws {med(lambda r: r['deal']['appFps']):.1f}/s")
print(f"piece dragged: frame gap p50/p99   {med(lambda r: r['drag']['medianMs']):5.1f}/{med(lambda r: r['drag']['p99Ms']):4.1f} ms   "
      f"{dmed('Game8_Puzzle/drag', 5):5.1f}/{dmed('Game8_Puzzle/drag', 6):4.1f} ms")
print(f"piece dragged: frames drawn a s    {med(lambda r: r['drag']['appFps']):10.1f}   {dmed('Game8_Puzzle/drag', 4):10.1f}")
PY
echo "each round's figures: $out/"
