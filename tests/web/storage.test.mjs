// The data folder in the browser: kept file by file, by one tab at a time, and a browser without
// IndexedDB still plays.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { centreOf, dump, object, openPage, servedPageInBrowser, waitForFrames } from './harness.mjs';

const web = servedPageInBrowser();

// What the browser keeps of the data folder, read in the page.
function keptFiles(page) {
    return page.evaluate(() => new Promise((done, fail) => {
        const open = indexedDB.open('tumbleroo', 1);
        open.onerror = () => fail(open.error);
        open.onsuccess = () => {
            const keys = open.result.transaction('files').objectStore('files').getAllKeys();
            keys.onsuccess = () => { done(keys.result.sort()); open.result.close(); };
        };
    }));
}

// A colouring page as the colouring book leaves one: written aside, then renamed into place.
async function colourPage(page, name) {
    const saved = await page.evaluate(() => tumbleroo.settingsSaved);
    await page.evaluate(n => {
        FS.mkdirTree('/data/coloring');
        FS.writeFile(`/data/coloring/${n}.paint.tmp`, new Uint8Array([1, 2, 3]));
        FS.rename(`/data/coloring/${n}.paint.tmp`, `/data/coloring/${n}.paint`);
        Module.tumblerooKeepData();
    }, name);
    await page.waitForFunction(n => tumbleroo.settingsSaved > n, saved);
}

test("a second tab keeps nothing and says so; the first tab's pages stay", async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const first = await openPage(web.browser, web.url, '?lang=en_US', { context });
    await first.waitForFunction(() => tumbleroo.settingsSaved > 0);
    await colourPage(first, 'Owl');

    const second = await openPage(web.browser, web.url, '?lang=en_US', { context });
    const state = await dump(second);
    assert.ok(state.log.some(l => l.level === 'warning' && /another tab of Tumbleroo keeps the data/.test(l.text)),
              'the second tab says it keeps nothing');
    // Its flag tap changes its own language only.
    const flag = await centreOf(second, state, 'Canvas/Flags/Spanish');
    await second.mouse.click(flag.x, flag.y);
    await second.waitForFunction(() => JSON.parse(tumbleroo.dump()).settings.LANGUAGE === '2');
    await second.waitForTimeout(500);
    assert.deepEqual(await keptFiles(first), ['/data/coloring/Owl.paint', '/data/settings.db']);

    // The first tab's next page is kept beside the first, and neither is lost to a reload.
    await colourPage(first, 'Cat');
    await first.reload();
    await waitForFrames(first);
    assert.deepEqual(await first.evaluate(() => FS.readdir('/data/coloring').sort()), ['.', '..', 'Cat.paint', 'Owl.paint']);
    assert.equal((await dump(first)).settings.LANGUAGE, '1', "the second tab's choice was not kept");
    await context.close();
});

test("a tab writes only what it changed and removes only what it wrote", async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await openPage(web.browser, web.url, '?lang=en_US', { context });
    await page.waitForFunction(() => tumbleroo.settingsSaved > 0);
    await colourPage(page, 'Owl');
    await page.close();

    // The next tab did not write Owl: its leaving the tab's folder does not remove it.
    const next = await openPage(web.browser, web.url, '?lang=en_US', { context });
    await colourPage(next, 'Cat');
    await next.evaluate(() => FS.unlink('/data/coloring/Owl.paint'));
    await colourPage(next, 'Dog');
    assert.deepEqual(await keptFiles(next), ['/data/coloring/Cat.paint', '/data/coloring/Dog.paint',
                                             '/data/coloring/Owl.paint', '/data/settings.db']);
    // What it wrote itself and then removed goes.
    await next.evaluate(() => FS.unlink('/data/coloring/Cat.paint'));
    await colourPage(next, 'Dog');
    assert.deepEqual(await keptFiles(next), ['/data/coloring/Dog.paint', '/data/coloring/Owl.paint', '/data/settings.db']);
    await context.close();
});

test("an older page's files, kept whole by Emscripten's file system, come over once", async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    // The older page's database, as it left it: a folder entry and a file entry.
    await page.goto(web.url + 'manifest.webmanifest');
    await page.evaluate(() => new Promise((done, fail) => {
        const open = indexedDB.open('/data', 21);
        open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
        open.onerror = () => fail(open.error);
        open.onsuccess = () => {
            const store = open.result.transaction('FILE_DATA', 'readwrite');
            store.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 16877 }, '/data/coloring');
            store.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33188, contents: new Uint8Array([7, 8, 9]) },
                                               '/data/coloring/Owl.paint');
            store.oncomplete = () => { open.result.close(); done(); };
        };
    }));
    await page.goto(web.url + '?lang=en_US');
    await waitForFrames(page);
    assert.deepEqual(await page.evaluate(() => Array.from(FS.readFile('/data/coloring/Owl.paint'))), [7, 8, 9]);
    await page.waitForFunction(() => tumbleroo.settingsSaved > 0);
    assert.deepEqual(await keptFiles(page), ['/data/coloring/Owl.paint', '/data/settings.db']);
    await context.close();
});

test('without IndexedDB the page plays, the log says why and the parents\' screen that nothing is kept', async () => {
    const context = await web.browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    const page = await openPage(web.browser, web.url, '?lang=en_US&scene=ParentalScreen', { context });
    const state = await dump(page);
    assert.equal(state.scene, 'ParentalScreen');
    assert.ok(state.log.some(l => /^settings: the browser keeps no storage here \(this browser has no IndexedDB\)/.test(l.text)),
              JSON.stringify(state.log));
    assert.equal(object(state, 'Canvas/NotKept').text, 'This browser keeps no colouring pages or settings.');
    assert.deepEqual(page.errors, []);
    await context.close();
});
