// The web build in a real browser: it loads, draws, takes taps, keeps its settings and plays a
// seeded session exactly as the desktop app does.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { centreOf, dump, object, openPage, root, runDesktop, servedPageInBrowser, waitForFrames,
         waitForPackages, waitForScene, watchErrors } from './harness.mjs';
import { decodePng } from './png.mjs';

const web = servedPageInBrowser();

// Mean colour of each 40 x 40 block of a picture, from every other pixel.
function blocks(png, size = 40) {
    const means = [];
    for (let by = 0; by + size <= png.height; by += size)
        for (let bx = 0; bx + size <= png.width; bx += size) {
            const sum = [0, 0, 0];
            for (let y = by; y < by + size; y += 2)
                for (let x = bx; x < bx + size; x += 2) {
                    const p = png.pixel(x, y);
                    for (let c = 0; c < 3; c++) sum[c] += p[c];
                }
            means.push(sum.map(v => v / (size * size / 4)));
        }
    return means;
}

test('the page loads with a progress bar and draws the menu as the desktop does', async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = watchErrors(await context.newPage());
    // What the loading screen did, watched from the page's first script on.
    await page.addInitScript(() => {
        window.loadingSeen = { shown: false, widest: 0, backwards: false };
        const watch = () => {
            const loading = document.getElementById('loading'), fill = document.getElementById('fill');
            if (loading && getComputedStyle(loading).display !== 'none') loadingSeen.shown = true;
            const width = fill ? parseFloat(fill.style.width) || 0 : 0;
            if (width < loadingSeen.widest) loadingSeen.backwards = true;
            loadingSeen.widest = Math.max(loadingSeen.widest, width);
            if (!(window.tumbleroo && tumbleroo.framesDrawn > 0)) requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
    });
    await page.goto(web.url + '?lang=en_US&seed=1');
    await waitForFrames(page);
    const seen = await page.evaluate(() => loadingSeen);
    assert.ok(seen.shown, 'the progress bar was shown');
    assert.equal(seen.widest, 100, 'the progress bar filled');
    assert.equal(seen.backwards, false, 'the progress bar never ran backwards');
    assert.equal(await page.locator('#loading').isVisible(), false, 'the progress bar went');
    assert.equal((await dump(page)).scene, 'MainMenu');

    // Pixels: the page's menu against the desktop's at the same size, block by block. A blank or
    // misplaced canvas, missing pictures or wrong colours fail; the renderers' small differences
    // in filtering, and the menu's own animation, do not.
    await page.waitForTimeout(1000);
    const shotPng = await page.locator('#canvas').screenshot();
    if (process.env.WEB_TEST_SHOTS) writeFileSync(join(process.env.WEB_TEST_SHOTS, 'menu.png'), shotPng);
    const shot = decodePng(shotPng);
    const desktop = decodePng((await runDesktop(['--seed', '1', '--device-lang', 'en_US', '--frames', '60'])).png);
    assert.deepEqual([shot.width, shot.height], [desktop.width, desktop.height]);
    const a = blocks(shot), b = blocks(desktop);
    const near = a.filter((m, i) => m.every((v, c) => Math.abs(v - b[i][c]) < 16)).length;
    console.log(`menu: ${near} of ${a.length} blocks as on the desktop`);
    assert.ok(near >= 0.9 * a.length, `only ${near} of ${a.length} blocks look like the desktop's menu`);
    const distinct = new Set(a.map(m => m.map(v => v >> 4).join())).size;
    assert.ok(distinct > 20, `the menu has only ${distinct} colours`);
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('a tap on the memory button opens the memory game, and Back comes home', async () => {
    const page = await openPage(web.browser, web.url, '?lang=en_US', { touch: true });
    const button = await centreOf(page, await dump(page), 'Canvas/Games/Game2');
    await page.touchscreen.tap(button.x, button.y);
    await waitForScene(page, 'Game2_Memory');
    // The browser's Back reaches the app as its Back key.
    await page.evaluate(() => history.back());
    await waitForScene(page, 'MainMenu');
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('two fingers play two piano keys at once', async () => {
    const page = await openPage(web.browser, web.url, '?lang=en_US&scene=Game14_Piano', { touch: true });
    const state = await dump(page);
    const keys = [await centreOf(page, state, 'Canvas/Piano/Keys/KeyC'), await centreOf(page, state, 'Canvas/Piano/Keys/KeyG')];
    const cdp = await page.context().newCDPSession(page);
    const heard = state.sounds.length;
    // The second finger comes down while the first is still on its key.
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...keys[0], id: 1 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...keys[0], id: 1 }, { ...keys[1], id: 2 }] });
    // Both keys sound while both fingers are down.
    await page.waitForFunction(n => JSON.parse(tumbleroo.dump()).sounds.length >= n + 2, heard);
    const played = (await dump(page)).sounds.slice(heard);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.deepEqual(played.map(s => s.clip).sort(), ['Sonidos/Game14_Piano/key0', 'Sonidos/Game14_Piano/key4']);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('a flag tap changes the language, and it is still chosen after a reload', async () => {
    const page = await openPage(web.browser, web.url, '?lang=en_US');
    // The first launch's own writes are flushed first, so the next flush is the flag's.
    await page.waitForFunction(() => tumbleroo.settingsSaved > 0);
    await page.waitForTimeout(500);
    const before = await dump(page);
    const english = before.settings.LANGUAGE;
    const flag = await centreOf(page, before, 'Canvas/Flags/Spanish');
    const saved = await page.evaluate(() => tumbleroo.settingsSaved);
    await page.mouse.click(flag.x, flag.y);
    await page.waitForFunction(([n, was]) => tumbleroo.settingsSaved > n && JSON.parse(tumbleroo.dump()).settings.LANGUAGE !== was,
                               [saved, english]);
    const chosen = (await dump(page)).settings.LANGUAGE;

    await page.reload();
    await waitForFrames(page);
    const after = await dump(page);
    assert.equal(after.settings.LANGUAGE, chosen);
    // The menu shows it: the chosen flag is the one drawn fully opaque.
    assert.equal(object(after, 'Canvas/Flags/Spanish').color[3], 1);
    assert.ok(object(after, 'Canvas/Flags/English').color[3] < 1);
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test('a seeded session gives the same dump in the page as on the desktop', async () => {
    const scriptFile = join(root, 'tests/web/memory_win.txt');
    const script = readFileSync(scriptFile, 'utf8');
    const seed = 7;
    const page = await openPage(web.browser, web.url, '?mute=1');
    // The session's scenes need their pictures.
    await waitForPackages(page);
    const inPage = await page.evaluate(([text, s]) => tumbleroo.runScript(text, s), [script, seed]);
    const desktop = await runDesktop(['--seed', String(seed), '--script', scriptFile]);

    // The session ends on the win screen.
    const state = JSON.parse(inPage);
    assert.equal(state.scene, 'Game2_Memory');
    assert.equal(object(state, 'WinCanvas/WinLayer').active, true);
    assert.equal(state.sounds.at(-1).clip, 'Sonidos/win');

    // Only the data folder, made afresh by each, may differ; it shows in the log.
    const pageDir = state.log.map(l => l.text.match(/^settings: using (.*)\/settings\.db$/)).find(m => m)?.[1];
    assert.ok(pageDir, 'the page names its data folder');
    const normal = (text, dir) => text.split(dir).join('DATA');
    const a = normal(inPage, pageDir).split('\n'), b = normal(desktop.text, desktop.dataDir).split('\n');
    const first = a.findIndex((line, i) => line !== b[i]);
    assert.ok(first < 0 && a.length === b.length,
              `the dumps differ from line ${first + 1}:\n  page:    ${a[first]}\n  desktop: ${b[first]}`);
    await page.context().close();
});
