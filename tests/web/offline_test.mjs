// The page without the network after one visit, its info page included, and a new build taking
// the place of the kept one: a copy of the built page is served, visited, the server switched
// off and the page reloaded in headless Chromium. The info picture, half of all the bytes, is
// fetched only when the info page opens.
//
//   node --test offline_test.mjs   with SITE (the built page) set
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, it} from 'node:test';
import {openPage, pageReady, useBrowser} from './browser.mjs';
import {serve} from './site_server.mjs';

// The copy is served by the test itself, to switch it off and on again.
const shared = useBrowser({site: ''});
let folder;
before(() => {
    folder = mkdtempSync(join(tmpdir(), 'gitter-offline-'));
    cpSync(process.env.SITE, folder, {recursive: true});
});
after(() => rmSync(folder, {recursive: true, force: true}));

// What the page shows once ready, or how it failed.
async function ready(page) {
    await pageReady(page, {orFailure: true});
    return page.evaluate(() => {
        const c = document.getElementById('PaintBox1');
        return {ready: document.body.dataset.ready === 'true', title: document.title,
                build: document.querySelector('meta[name="build"]')?.content ?? '',
                plot: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)};
    });
}

// Until the service worker of this build controls the page and keeps only this build.
async function keptBuild(page) {
    const version = readFileSync(join(folder, 'service_worker.js'), 'utf8').match(/^const version = "(\w+)";$/m)[1];
    await page.waitForFunction(async version => {
        const names = await caches.keys();
        return navigator.serviceWorker.controller && names.length === 1 && names[0].endsWith(' ' + version);
    }, {timeout: 30000}, version);
    return version;
}

// Opens the info page and waits for its picture; its width, 0 when it could not be shown.
async function infoPictureWidth(page) {
    await page.click('#Button4');
    await page.waitForFunction(() => document.getElementById('Image2').complete, {timeout: 30000});
    return page.evaluate(() => document.getElementById('Image2').naturalWidth);
}

it('works without the network after one visit, and a new build replaces the kept one', async () => {
    let server = await serve(folder);
    const page = await openPage(shared.browser, server.url);
    const online = await ready(page);
    const first = await keptBuild(page);
    // The German info picture: not fetched by the page before its info page opens, and kept by
    // the service worker in the background.
    await page.waitForFunction(async () => {
        const [name] = await caches.keys();
        return Boolean(await (await caches.open(name)).match('info.jpg'));
    }, {timeout: 30000});
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map(e => e.name)
        .filter(name => /\/info(_en)?\.jpg$/.test(name)));
    assert.deepEqual(fetched, [], 'no info picture fetched by the page before its info page opens');
    assert.equal(await infoPictureWidth(page), 839, 'the info page online');

    // The server switched off: the reload, and the address with a lesson's preset, still work.
    await server.stop();
    await page.reload();
    const offline = await ready(page);
    assert.equal(offline.ready, true, 'ready offline');
    assert.ok(offline.plot.every((v, i) => v === online.plot[i]), 'the start-up curve offline');
    assert.equal(await infoPictureWidth(page), 839, 'the info page offline');
    const preset = await openPage(shared.browser, server.url + '?lang=en&slits=5', {orFailure: true});
    const english = await ready(preset);
    assert.equal(english.ready, true, 'a preset offline');
    assert.notEqual(english.title, online.title, 'English offline');
    await preset.close();

    // A new build on the same address: shown on the next visit, and kept in place of the old.
    const index = join(folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', '<head>\n<meta name="build" content="2">'));
    const worker = join(folder, 'service_worker.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(/^const version = "(\w+)";$/m, 'const version = "$1b";'));
    server = await serve(folder, server.port);
    await page.reload();
    assert.equal((await ready(page)).build, '2', 'the new build online');
    assert.equal(await keptBuild(page), first + 'b');
    await server.stop();
    await page.reload();
    const newer = await ready(page);
    assert.equal(newer.ready, true, 'the new build ready offline');
    assert.equal(newer.build, '2', 'the new build offline');
    await page.close();
});
