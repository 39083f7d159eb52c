// One round of the web build's figures in headless chromium (scripts/bench/web.sh runs the
// rounds): prints one JSON line.
//  - menuFirstFrameMs, puzzleFirstFrameMs: from navigation to the first drawn frame, each in a
//    fresh browser context (nothing cached);
//  - throttled: the menu's first drawn frame and the bytes fetched before it (on the wire, with
//    their headers) at 10 and 20 Mbit/s (and unthrottled), each in a fresh context;
//  - stillCpuPercent: the whole browser's CPU, in % of one core, over 10 s of the still menu;
//  - after 10 s on the menu: the JS heap used and the wasm memory, and the whole browser's RSS;
//  - while the jigsaw deals (its first 3 s) and while a piece is dragged round and round (5 s):
//    the times between the browser's frames (median, 99th percentile) and the frames the app drew
//    a second.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { launchBrowser } from './harness.mjs';

const url = process.argv[2];
const browser = await launchBrowser();

function quantile(values, q) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

// The processes under this one (the browser's): [pid, rss in KB] of each.
function browserProcesses() {
    const tree = execFileSync('ps', ['-e', '-o', 'pid=,ppid=,rss=']).toString().trim().split('\n')
        .map(l => l.trim().split(/\s+/).map(Number));
    const ours = new Set([process.pid]);
    for (let grew = true; grew;) {
        grew = false;
        for (const [pid, ppid] of tree)
            if (ours.has(ppid) && !ours.has(pid)) ours.add(pid), (grew = true);
    }
    ours.delete(process.pid);
    return tree.filter(([pid]) => ours.has(pid)).map(([pid, , rss]) => [pid, rss]);
}

// The resident memory of the browser's processes, in bytes.
function browserRss() {
    return browserProcesses().reduce((sum, [, rss]) => sum + rss * 1024, 0);
}

// The CPU seconds used so far by the browser's processes.
function browserCpuSeconds() {
    let ticks = 0;
    for (const [pid] of browserProcesses()) {
        try {
            const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
            ticks += Number(fields[11]) + Number(fields[12]);
        } catch {
            // gone meanwhile
        }
    }
    return ticks / 100;
}

// A fresh context on the page; record: every browser frame's time is kept (which itself keeps the
// browser drawing frames).
async function open(query, mbits, record = true) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    if (mbits) {
        const cdp = await context.newCDPSession(page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
            downloadThroughput: (mbits * 1e6) / 8, uploadThroughput: (mbits * 1e6) / 8 });
    }
    // Every browser frame's time, from the page's start.
    if (record) await page.addInitScript(() => {
        window.frameTimes = [];
        const tick = t => { frameTimes.push([t, window.tumbleroo ? tumbleroo.framesDrawn : 0]); requestAnimationFrame(tick); };
        requestAnimationFrame(tick);
    });
    await page.goto(url + query);
    await page.waitForFunction(() => window.tumbleroo && tumbleroo.framesDrawn > 0, null, { timeout: 60000 });
    return page;
}

// Frame figures of the browser frames between two page times.
async function frames(page, from, to) {
    const times = (await page.evaluate(() => frameTimes)).filter(([t]) => t >= from && t <= to);
    const gaps = times.slice(1).map(([t], i) => t - times[i][0]);
    const seconds = (times.at(-1)[0] - times[0][0]) / 1000;
    return { medianMs: quantile(gaps, 0.5), p99Ms: quantile(gaps, 0.99),
             appFps: (times.at(-1)[1] - times[0][1]) / seconds };
}

const result = { throttled: {} };

// Bytes on the wire before the first frame: the page and what it asked for before then.
async function bytesBeforeFirstFrame(page) {
    return page.evaluate(() => {
        const first = tumbleroo.firstFrameMs;
        const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
        return entries.filter(e => e.startTime < first).reduce((sum, e) => sum + e.transferSize, 0);
    });
}

for (const mbits of [0, 10, 20]) {
    const page = await open('?mute=1&lang=en_US', mbits, false);
    result.throttled[mbits || 'none'] = { firstFrameMs: await page.evaluate(() => tumbleroo.firstFrameMs),
                                          bytes: await bytesBeforeFirstFrame(page) };
    await page.context().close();
}

const menu = await open('?mute=1&lang=en_US', 0, false);
result.menuFirstFrameMs = await menu.evaluate(() => tumbleroo.firstFrameMs);
await menu.waitForTimeout(10000);
const cdp = await menu.context().newCDPSession(menu);
await cdp.send('Performance.enable');
const metrics = Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(m => [m.name, m.value]));
result.jsHeapUsedBytes = metrics.JSHeapUsedSize;
result.wasmMemoryBytes = await menu.evaluate(() => Module.HEAPU8.buffer.byteLength);
result.browserRssBytes = browserRss();
const cpuFrom = browserCpuSeconds();
await menu.waitForTimeout(10000);
result.stillCpuPercent = ((browserCpuSeconds() - cpuFrom) / 10) * 100;
await menu.context().close();

const puzzle = await open('?mute=1&lang=en_US&scene=Game8_Puzzle');
const first = await puzzle.evaluate(() => tumbleroo.firstFrameMs);
result.puzzleFirstFrameMs = first;
await puzzle.waitForTimeout(3200);
result.deal = await frames(puzzle, first, first + 3000);
// A piece dragged round and round, as the desktop's benchmark drags one: a real press, then a
// move at every browser frame from the page itself (a move from here takes a round trip).
await puzzle.mouse.move(936, 446);
await puzzle.mouse.down();
const [dragFrom, dragTo] = await puzzle.evaluate(() => new Promise(done => {
    const canvas = document.getElementById('canvas'), from = performance.now();
    const move = t => {
        const a = (2 * Math.PI * (t - from)) / 1000;
        canvas.dispatchEvent(new MouseEvent('mousemove', { bubbles: true, buttons: 1,
            clientX: 786 + 150 * Math.cos(a), clientY: 446 + 150 * Math.sin(a) }));
        if (t - from < 5000) requestAnimationFrame(move);
        else done([from, t]);
    };
    requestAnimationFrame(move);
}));
await puzzle.mouse.up();
result.drag = await frames(puzzle, dragFrom, dragTo);
await puzzle.context().close();

await browser.close();
console.log(JSON.stringify(result));
