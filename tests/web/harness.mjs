// What the browser tests share: the page served by scripts/web.sh on a free port, Debian's
// chromium driven headless, the app's dump, taps in the app's own screen coordinates, and the
// desktop app for comparison.
import { execFile, execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { promisify } from 'node:util';
import { chromium } from 'playwright-core';

export const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const chromiumPath = process.env.CHROMIUM || '/usr/bin/chromium';
// The desktop app to compare with: CI passes its sanitized build; without one, build/tumbleroo
// is built here when missing.
export const desktopApp = resolve(root, process.env.TUMBLEROO_DESKTOP || 'build/tumbleroo');
function buildDesktop() {
    if (existsSync(desktopApp) || process.env.TUMBLEROO_DESKTOP) return;
    const jobs = process.env.JOBS || '4';
    execFileSync('cmake', ['-S', root, '-B', join(root, 'build'), '-DCMAKE_BUILD_TYPE=Release'], { stdio: 'inherit' });
    execFileSync('cmake', ['--build', join(root, 'build'), '-j', jobs, '--target', 'tumbleroo'], { stdio: 'inherit' });
}

export function freePort() {
    return new Promise((done, fail) => {
        const probe = createServer();
        probe.once('error', fail);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => done(port));
        });
    });
}

// Serves build-web/site/ (on another loopback address when given) and answers once the page's
// files are there.
export async function startServer(host) {
    const port = await freePort();
    const child = spawn(join(root, 'scripts/web.sh'), ['serve', String(port), ...(host ? ['--host', host] : [])], {
        stdio: ['ignore', 'ignore', 'inherit'],
        detached: true,
    });
    const url = `http://${host || '127.0.0.1'}:${port}/`;
    for (let i = 0; i < 100; i++) {
        if (child.exitCode !== null) throw new Error(`scripts/web.sh serve exited with ${child.exitCode}`);
        try {
            if ((await fetch(url)).ok) break;
        } catch {
            // not listening yet
        }
        await new Promise(r => setTimeout(r, 100));
    }
    return { url, stop: () => process.kill(-child.pid) };
}

// The page served and a browser, started before a file's tests and stopped after them: the
// answer's url and browser are there once the tests run.
export function servedPageInBrowser() {
    const web = {};
    before(async () => {
        web.server = await startServer();
        web.url = web.server.url;
        web.browser = await launchBrowser();
    });
    after(async () => {
        await web.browser?.close();
        web.server?.stop();
    });
    return web;
}

export function launchBrowser() {
    return chromium.launch({
        executablePath: chromiumPath,
        headless: true,
        // Headless machines have no GPU: WebGL runs in software.
        args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
    });
}

// A new tab (its own storage unless a context is given) on the page with `query`, once the
// first frame is drawn. The console's errors are kept in page.errors.
export async function openPage(browser, url, query = '', { context, viewport, touch } = {}) {
    const ctx = context || (await browser.newContext({ viewport: viewport || { width: 1280, height: 720 }, hasTouch: !!touch }));
    const page = watchErrors(await ctx.newPage());
    await page.goto(url + query);
    await waitForFrames(page);
    return page;
}

// Keeps the page's uncaught errors and console errors in page.errors.
export function watchErrors(page) {
    page.errors = [];
    page.on('pageerror', e => page.errors.push(String(e)));
    page.on('console', m => m.type() === 'error' && page.errors.push(m.text()));
    return page;
}

export async function waitForFrames(page, timeout = 30000) {
    await page.waitForFunction(() => window.tumbleroo && tumbleroo.framesDrawn > 0 && tumbleroo.dump, null, { timeout });
}

export async function dump(page) {
    return JSON.parse(await page.evaluate(() => tumbleroo.dump()));
}

export function object(state, path) {
    const found = state.objects.find(o => o.path === path);
    if (!found) throw new Error(`no object ${path} in scene ${state.scene}`);
    return found;
}

// The centre of a UI object, in the page's CSS pixels (the dump's are the app's screen pixels,
// y up from the bottom).
export async function centreOf(page, state, path) {
    const o = object(state, path);
    const screen = object(state, 'Canvas').size;
    const ratio = await page.evaluate(() => devicePixelRatio);
    return { x: (o.position[0] + o.size[0] / 2) / ratio, y: (screen[1] - o.position[1] - o.size[1] / 2) / ratio };
}

// Once every package of assets is in.
export async function waitForPackages(page, timeout = 60000) {
    await page.waitForFunction(() => Object.values(tumbleroo.packages).every(s => s === 'in'), null, { timeout });
}

export async function waitForScene(page, scene, timeout = 10000) {
    try {
        await page.waitForFunction(s => JSON.parse(tumbleroo.dump()).scene === s, scene, { timeout });
    } catch (e) {
        throw new Error(`no scene ${scene}, still ${(await dump(page)).scene}: ${e.message}`);
    }
}

// Runs the desktop app headless with a fresh data folder; resolves with the dump's text, the data
// folder's name (which the dump's log names) and the last frame as PNG.
export async function runDesktop(args) {
    buildDesktop();
    const dataDir = mkdtempSync(join(tmpdir(), 'tumbleroo-web-test-'));
    const dumpFile = join(dataDir, 'dump.json'), pngFile = join(dataDir, 'last.png');
    try {
        await promisify(execFile)(desktopApp,
                                  ['--headless', ...args, '--dump', dumpFile, '--screenshot', pngFile, '--data-dir', dataDir],
                                  { maxBuffer: 64 << 20 });
        return { text: readFileSync(dumpFile, 'utf8'), dataDir, png: readFileSync(pngFile) };
    } finally {
        rmSync(dataDir, { recursive: true, force: true });
    }
}
