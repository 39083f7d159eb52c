// What the desktop app does, the page does: store links, a crash that shows, a still screen that
// sleeps, the screen kept on in an activity, its own texts in the browser's language, the log's
// levels, a new pixel ratio drawn sharp.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { centreOf, dump, openPage, root, servedPageInBrowser, waitForFrames, waitForScene,
         watchErrors } from './harness.mjs';

const web = servedPageInBrowser();

test("the parents' store buttons open the store's web page in a new tab", async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    // The store is answered here: nothing leaves the machine.
    await context.route(/^https:\/\/store\.vornix\.example\//, route => route.fulfill({ body: 'store' }));
    const page = await openPage(web.browser, web.url, '?lang=en_US&scene=ParentalScreen', { context });
    // The first visit asks about adverts first.
    const accept = await centreOf(page, await dump(page), 'Canvas/GDPRLayer/Panel/Accept');
    await page.mouse.click(accept.x, accept.y);
    const cases = [['Rate', /\/store\/apps\/details\?id=/], ['MoreGames', /\/store\/search\?q=pub/],
                   ['Share', /\/store\/apps\/details\?id=/]];
    for (const [button, address] of cases) {
        const at = await centreOf(page, await dump(page), `Canvas/Buttons/${button}`);
        const opened = context.waitForEvent('page');
        await page.mouse.click(at.x, at.y);
        const tab = await opened;
        await tab.waitForLoadState();
        assert.match(tab.url(), address, button);
        assert.ok(tab.url().startsWith('https://store.vornix.example/'), tab.url());
        await tab.close();
    }
    const log = (await dump(page)).log;
    assert.equal(log.filter(l => /^opened link: https:\/\/store\.vornix\.example\//.test(l.text)).length, 3, JSON.stringify(log));
    assert.deepEqual(page.errors, []);
    await context.close();
});

test('a crash after the start shows a message with a button that starts again', async () => {
    const page = await openPage(web.browser, web.url, '?lang=es_ES');
    assert.equal(await page.locator('#crash').isVisible(), false);
    // As a fault in the app's code arrives: an error thrown out of a frame.
    await page.evaluate(() => setTimeout(() => { throw new WebAssembly.RuntimeError('memory access out of bounds'); }));
    await page.locator('#crash').waitFor({ state: 'visible' });
    assert.equal(await page.locator('#crashText').textContent(), 'Algo salió mal.');
    await page.locator('#reload').click();
    await waitForFrames(page);
    assert.equal(await page.locator('#crash').isVisible(), false);
    await page.context().close();
});

test('a still screen sleeps until a tap, and the screen is kept on only while an activity runs', async () => {
    const page = await openPage(web.browser, web.url, '?lang=en_US&mute=1');
    await page.waitForFunction(() => tumbleroo.sleeping);
    // What the menu's start asked for has been done.
    await page.waitForTimeout(2000);
    // Asleep, the app runs no frames (Emscripten's loop counts those it runs).
    const before = await page.evaluate(() => Browser.mainLoop.currentFrameNumber);
    await page.waitForTimeout(1000);
    assert.equal(await page.evaluate(() => Browser.mainLoop.currentFrameNumber), before);
    // A tap wakes it; it sleeps again once still.
    await page.mouse.click(640, 700);
    await page.waitForFunction(n => Browser.mainLoop.currentFrameNumber > n, before);
    await page.waitForFunction(() => tumbleroo.sleeping);
    assert.equal(await page.evaluate(() => tumbleroo.screenKeptOn), false, 'not on the still menu');

    const state = await dump(page);
    const solar = await centreOf(page, state, 'Canvas/Games/Game13');
    await page.mouse.click(solar.x, solar.y);
    await waitForScene(page, 'Game13_Solar_System');
    await page.waitForFunction(() => tumbleroo.screenKeptOn);
    // The planets move: the page does not sleep there.
    const drawn = await page.evaluate(() => tumbleroo.framesDrawn);
    await page.waitForTimeout(1000);
    assert.ok(await page.evaluate(n => tumbleroo.framesDrawn > n + 3 && !tumbleroo.sleeping, drawn));
    await page.evaluate(() => history.back());
    await waitForScene(page, 'MainMenu');
    await page.waitForFunction(() => !tumbleroo.screenKeptOn && tumbleroo.sleeping);
    await page.context().close();
});

// Until the page sleeps and has run no frame for 300 ms (Emscripten's loop counts those it runs);
// what the menu's start asked for may wake it a few times first.
async function waitUntilAsleep(page) {
    for (let tries = 0; tries < 20; tries++) {
        await page.waitForFunction(() => tumbleroo.sleeping);
        const before = await page.evaluate(() => Browser.mainLoop.currentFrameNumber);
        await page.waitForTimeout(300);
        if (await page.evaluate(n => tumbleroo.sleeping && Browser.mainLoop.currentFrameNumber === n, before)) return;
    }
    assert.fail('the page does not stay asleep');
}

test('a quick click on a sleeping page acts where it lands', async () => {
    const page = await openPage(web.browser, web.url, '?lang=en_US&mute=1');
    const menu = await dump(page);
    // Down and up in one go, so in one frame, with no move before them.
    await waitUntilAsleep(page);
    const spanish = await centreOf(page, menu, 'Canvas/Flags/Spanish');
    await page.evaluate(({ x, y }) => {
        const at = { clientX: x, clientY: y, bubbles: true };
        Module.canvas.dispatchEvent(new MouseEvent('mousedown', { ...at, buttons: 1 }));
        Module.canvas.dispatchEvent(new MouseEvent('mouseup', at));
    }, spanish);
    await page.waitForFunction(() => JSON.parse(tumbleroo.dump()).settings.LANGUAGE === '2', null, { timeout: 5000 });
    // A plain click; then the same click on the page opened again under the pointer, which has
    // not moved since.
    const solar = await centreOf(page, menu, 'Canvas/Games/Game13');
    for (const visit of ['first', 'reloaded']) {
        await waitUntilAsleep(page);
        await page.mouse.click(solar.x, solar.y);
        await waitForScene(page, 'Game13_Solar_System').catch(e => assert.fail(`${visit}: ${e.message}`));
        await page.reload();
        await waitForFrames(page);
    }
    assert.deepEqual(page.errors, []);
    await page.context().close();
});

test("the loading texts follow the browser's language, and a file:// page says it must be served", async () => {
    for (const [locale, text] of [['es-ES', 'Cargando…'], ['pt-BR', 'Carregando…'], ['de-DE', 'Loading…']]) {
        const context = await web.browser.newContext({ locale });
        const page = await context.newPage();
        // The app is held back, so the loading screen stays.
        await page.route(/tumbleroo\.js$/, route => route.abort());
        await page.goto(web.url);
        assert.equal(await page.locator('#status').textContent(), text, locale);
        await context.close();
    }
    const page = await web.browser.newPage();
    await page.goto(pathToFileURL(join(root, 'build-web/site/index.html')).href);
    assert.match(await page.locator('#status').textContent(), /must be opened from a web server/);
    await page.close();
});

test('the log is information in the console, not warnings', async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    const seen = [];
    page.on('console', m => seen.push([m.type(), m.text()]));
    await page.goto(web.url + '?lang=en_US&mute=1');
    await waitForFrames(page);
    assert.ok(seen.some(([type, text]) => type === 'info' && /settings: using/.test(text)));
    assert.deepEqual(seen.filter(([type]) => type === 'warning' || type === 'error'), []);
    await context.close();
});

test('a new pixel ratio without a new size redraws at the new pixels', async () => {
    const context = await web.browser.newContext({ viewport: { width: 800, height: 450 }, deviceScaleFactor: 1 });
    const page = watchErrors(await context.newPage());
    // The browser tells of a new ratio through a media query's change; its emulation here does
    // not, so the test tells the page's listener itself.
    await page.addInitScript(() => {
        const own = window.matchMedia.bind(window);
        window.ratioListeners = [];
        window.matchMedia = query => {
            const list = own(query);
            const add = list.addEventListener.bind(list);
            list.addEventListener = (type, listener, options) => {
                if (/resolution/.test(query)) ratioListeners.push(listener);
                add(type, listener, options);
            };
            return list;
        };
    });
    await page.goto(web.url + '?lang=en_US&mute=1');
    await waitForFrames(page);
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 800, height: 450, deviceScaleFactor: 2, mobile: false });
    await page.evaluate(() => ratioListeners.splice(0).forEach(l => l(new Event('change'))));
    await page.waitForFunction(() => JSON.parse(tumbleroo.dump()).objects.find(o => o.path === 'Canvas').size[0] === 1600);
    const canvas = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
    assert.deepEqual(canvas, [1600, 900]);
    assert.deepEqual(page.errors, []);
    await context.close();
});
