// What the page downloads and when: a small first download, each game's package after the first
// frame in the menu's order or at once when tapped, everything kept for an offline visit, and
// the bundled server's compression and cache headers.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import { centreOf, dump, freePort, openPage, root, servedPageInBrowser, startServer, waitForFrames, waitForPackages,
         waitForScene, watchErrors } from './harness.mjs';

const web = servedPageInBrowser();

function packageName(url) {
    return new URL(url).pathname.match(/\/packages\/([a-z]+)\./)?.[1];
}

test('only the code and the shell come before the first frame; the games follow in the menu order', async () => {
    const page = await openPage(web.browser, web.url, '?lang=en_US');
    await waitForPackages(page);
    // As the browser timed them: what was asked for before the first frame, and its bytes on the wire.
    const { fetched, first } = await page.evaluate(() => ({
        fetched: performance.getEntriesByType('resource').map(e => ({ url: e.name, start: e.startTime, bytes: e.transferSize })),
        first: tumbleroo.firstFrameMs,
    }));
    const early = fetched.filter(f => f.start < first);
    assert.deepEqual(early.map(f => packageName(f.url)).filter(Boolean), ['app']);
    const earlyBytes = early.reduce((sum, f) => sum + f.bytes, 0);
    console.log(`before the first frame: ${early.length} files, ${earlyBytes} bytes`);
    assert.ok(earlyBytes <= 3e6, `${earlyBytes} bytes before the first frame`);

    // Each game folder's package once, in the order of the menu's buttons.
    const later = [...new Set(fetched.filter(f => f.start >= first).map(f => packageName(f.url)).filter(n => n && n !== 'app'))];
    assert.deepEqual(later, ['alphabet', 'cards', 'coloring', 'goose', 'colors', 'space', 'drag', 'solar', 'piano', 'path']);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('a button tapped before its package is in spins until the activity opens', async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    // The jigsaw's package is slow to come.
    let release;
    const held = new Promise(r => (release = r));
    await context.route(/\/packages\/drag\./, async route => {
        await held;
        await route.continue();
    });
    const page = await openPage(web.browser, web.url, '?lang=en_US', { context });
    const button = await centreOf(page, await dump(page), 'Canvas/Games/Game8');
    await page.mouse.click(button.x, button.y);
    await page.waitForFunction(() => JSON.parse(tumbleroo.dump()).objects.some(o => o.path === 'Canvas/Games/Game8/Spinner' && o.active));
    // The menu stays alive meanwhile: it draws the turning spinner.
    const drawn = await page.evaluate(() => tumbleroo.framesDrawn);
    await page.waitForFunction(n => tumbleroo.framesDrawn > n + 5, drawn);
    assert.equal((await dump(page)).scene, 'MainMenu');
    release();
    await waitForScene(page, 'Game8_Puzzle');
    assert.ok((await dump(page)).objects.some(o => o.texture?.startsWith('Textures/Game8_puzzles/')), 'the jigsaw has its pictures');
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('after one visit with the network, a visit without it opens every activity', async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await openPage(web.browser, web.url, '?lang=en_US&mute=1', { context });
    await waitForPackages(page);
    // Every package is cached once it is in, as it came through the worker.
    const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        return { names, urls: (await (await caches.open(names[0])).keys()).map(r => new URL(r.url).pathname) };
    });
    assert.equal(cached.names.length, 1);
    const files = await page.evaluate(() => Object.keys(tumbleroo.packages).length);
    assert.equal(cached.urls.filter(u => u.startsWith('/packages/')).length, files);

    await context.setOffline(true);
    await page.reload();
    await waitForFrames(page);
    // The menu's activity buttons, as it shows them; each opens a scene of its own.
    const buttons = (await dump(page)).objects.map(o => o.path).filter(p => /^Canvas\/Games\/[^/]+$/.test(p));
    assert.equal(buttons.length, 15, buttons.join());
    const opened = new Set();
    for (const button of buttons) {
        // The 16th start asks for a rating.
        const menu = await dump(page);
        if (menu.objects.some(o => o.path === 'Canvas/RateDialog' && o.active)) {
            const no = await centreOf(page, menu, 'Canvas/RateDialog/Panel/No');
            await page.mouse.click(no.x, no.y);
            await page.waitForFunction(() => !JSON.parse(tumbleroo.dump()).objects.find(o => o.path === 'Canvas/RateDialog').active);
        }
        const at = await centreOf(page, menu, button);
        await page.mouse.click(at.x, at.y);
        await page.waitForFunction(() => JSON.parse(tumbleroo.dump()).scene !== 'MainMenu', null, { timeout: 10000 })
            .catch(() => assert.fail(`${button} opens nothing`));
        const scene = (await dump(page)).scene;
        opened.add(scene);
        await page.waitForFunction(() => JSON.parse(tumbleroo.dump()).objects.some(o => o.texture && !o.texture.startsWith('Textures/UI/')),
                                   null, { timeout: 5000 }).catch(() => assert.fail(`${scene} shows none of its own pictures`));
        // Each visit starts from the page itself, offline.
        await page.reload();
        await waitForFrames(page);
    }
    assert.equal(opened.size, buttons.length, [...opened].join());
    assert.deepEqual(page.errors.filter(e => !/ERR_INTERNET_DISCONNECTED/.test(e)), []);
    await context.close();
});

test('a new version caches all of its files before it takes over, and the old cache goes whole', async () => {
    // A copy of the site, served on its own, whose worker then becomes another version's.
    const site = mkdtempSync(join(tmpdir(), 'tumbleroo-site-'));
    cpSync(join(root, 'build-web/site'), site, { recursive: true });
    const worker = join(site, 'sw.js');
    // The worker's own list of this version's files.
    const files = JSON.parse(readFileSync(worker, 'utf8').match(/const files = (\[.*\]);/)[1]).length;
    const port = await freePort();
    const serving = spawn('python3', [join(root, 'scripts/web/serve.py'), site, String(port), '127.0.0.1'], { stdio: 'ignore' });
    const url = `http://127.0.0.1:${port}/`;
    const cachesOf = page => page.evaluate(async () => Promise.all((await caches.keys()).map(async n =>
        [n, (await (await caches.open(n)).keys()).length])));
    const settle = async (page, done) => {
        for (let i = 0; i < 300; i++) {
            const now = await cachesOf(page);
            if (done(now)) return now;
            await page.waitForTimeout(100);
        }
        return cachesOf(page);
    };
    try {
        for (let i = 0; i < 50 && !(await fetch(url).then(r => r.ok, () => false)); i++) await new Promise(r => setTimeout(r, 100));
        const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
        const page = await openPage(web.browser, url, '?lang=en_US&mute=1', { context });
        await waitForPackages(page);
        const [[first, had]] = await settle(page, now => now.length === 1 && now[0][1] === files);
        assert.equal(had, files);

        writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const version = "([0-9a-f]+)"/, 'const version = "$1-next"'));
        rmSync(worker + '.gz', { force: true });
        await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
        // While the old version's page is open, the new one caches every file beside it.
        const both = await settle(page, now => now.length === 2 && now.every(([, n]) => n === files));
        assert.deepEqual(both.map(([n]) => n).sort(), [first, first + '-next']);
        assert.ok(both.every(([, n]) => n === files), 'every file of the new version, before it takes over');
        // Once no page of the old version is open, the new one takes over and the old cache goes.
        await page.close();
        const again = await openPage(web.browser, url, '?lang=en_US&mute=1', { context });
        assert.deepEqual(await settle(again, now => now.length === 1), [[first + '-next', files]]);
        await context.close();
    } finally {
        serving.kill();
        rmSync(site, { recursive: true, force: true });
    }
});

test('the server compresses, caches packages for good and revalidates the rest, on the address asked for', async () => {
    const other = await startServer('127.0.0.2');
    try {
        const page = await fetch(other.url, { headers: { 'Accept-Encoding': 'gzip' } });
        assert.equal(page.headers.get('content-encoding'), 'gzip');
        assert.equal(page.headers.get('cache-control'), 'no-cache');
        const html = await page.text();
        const file = html.match(/"file": "(packages\/app\.[0-9a-f]+\.data)"/)[1];
        const pkg = await fetch(other.url + file, { headers: { 'Accept-Encoding': 'gzip' } });
        assert.equal(pkg.headers.get('cache-control'), 'public, max-age=31536000, immutable');
        assert.equal(pkg.headers.get('content-encoding'), 'gzip');
        await pkg.arrayBuffer();
        for (const name of ['sw.js', 'tumbleroo.js', 'tumbleroo.wasm']) {
            const r = await fetch(other.url + name);
            assert.equal(r.headers.get('cache-control'), 'no-cache', name);
            const again = await fetch(other.url + name, { headers: { 'If-None-Match': r.headers.get('etag') } });
            assert.equal(again.status, 304, name);
            await r.arrayBuffer();
        }
        assert.equal((await fetch(other.url + 'missing.txt')).status, 404);
        assert.equal((await fetch(other.url + 'manifest.webmanifest')).headers.get('content-type'), 'application/manifest+json');
        const manifest = await (await fetch(other.url + 'manifest.webmanifest')).json();
        assert.equal(manifest.display, 'fullscreen');
        assert.equal(manifest.orientation, 'landscape');
        assert.deepEqual(manifest.icons.map(i => i.sizes), ['192x192', '512x512']);
        for (const icon of manifest.icons) assert.equal((await fetch(other.url + icon.src)).status, 200);
    } finally {
        other.stop();
    }
});
