// The link's QR code on the page, as a teacher at a tablet shows it: "QR-Code zeigen" from the
// menu by touch (or the key Q) opens the panel "QR-Code", whose canvas, as the screen shows it,
// decodes with an independent decoder (Debian's zbarimg) to exactly the link "Link kopieren"
// copies: the page's own address with the setting, in the page's language. An unknown lamp goes
// in by its seed alone.
//
//   node --test qr_code_test.mjs   with SITE (the built page) set; needs zbarimg (zbar-tools)
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, it} from 'node:test';
import {openPage, readClipboardText, useBrowser} from './browser.mjs';

const shared = useBrowser();
const Tablet = {width: 1366, height: 768, hasTouch: true};

// The panel's canvas as the screen shows it, read by zbarimg; '' where it finds no code.
async function decodedCanvas(page) {
    const folder = mkdtempSync(join(tmpdir(), 'qr-'));
    try {
        const file = join(folder, 'canvas.png');
        writeFileSync(file, await (await page.$('#QrCodeFigure canvas')).screenshot({type: 'png'}));
        return execFileSync('zbarimg', ['--quiet', '--raw', '-Sdisable', '-Sqrcode.enable', file],
                            {encoding: 'utf8'}).replace(/\n$/, '');
    } catch (e) {
        if (e.status === 4) // zbarimg: no code found
            return '';
        throw e;
    } finally {
        rmSync(folder, {recursive: true});
    }
}

// Lets the test read the clipboard and nothing more (as the page test does).
let permissions;
async function grantClipboardReading() {
    permissions ??= await shared.browser.target().createCDPSession();
    await permissions.send('Browser.setPermission', {permission: {name: 'clipboard-read'}, setting: 'granted',
                                                     origin: new URL(shared.home.url).origin});
}

async function choose(page, text) {
    await page.tap('.menu-button');
    await page.waitForSelector('.menu');
    const entry = await page.$$eval('.menu [role^=menuitem]', (items, t) => items.findIndex(i => i.textContent.startsWith(t)), text);
    assert.ok(entry >= 0, `${text} in the menu`);
    await (await page.$$('.menu [role^=menuitem]'))[entry].tap();
}

describe('the QR code', () => {
    for (const [query, language, entries, check] of [
        ['?slits=7', 'de-DE', ['QR-Code zeigen', 'Link kopieren', 'QR-Code'],
         link => assert.match(link, /slits=7/)],
        ['?lang=en&source=white', 'de-DE', ['Show QR code', 'Copy link', 'QR code'],
         link => assert.ok(link.endsWith('&lang=en') && link.includes('source=white'), link)],
        ['?source=unknown&seed=7', 'de-DE', ['QR-Code zeigen', 'Link kopieren', 'QR-Code'], link => {
            assert.match(link, /source=unknown&seed=7/);
            for (const lamp of ['hydrogen', 'helium', 'mercury', 'cadmium', 'lithium', 'sodium'])
                assert.ok(!link.includes(lamp), link);
        }]]) {
        it(`shows the copied link as a code that scans (${query})`, async () => {
            const [show, copy, title] = entries;
            await grantClipboardReading();
            const page = await openPage(shared.browser, shared.home.url + query, {viewport: Tablet, language});
            // The link first: the open panel lies over the menu's button on a tablet.
            await choose(page, copy);
            const link = await readClipboardText(page);
            assert.ok(link.startsWith(shared.home.url + '?'), link);
            check(link);
            assert.equal(await page.$('#QrCodeFigure'), null, 'not open before it is asked for');
            await choose(page, show);
            await page.waitForSelector('#QrCodeFigure canvas');
            assert.equal(await page.$eval('#QrCodeFigure h2', h => h.textContent), title);
            assert.equal(await decodedCanvas(page), link);
            assert.ok((await page.$eval('#QrCodeFigure .spoken', p => p.textContent)).includes(link));
            // Its close button closes it; the key opens it again.
            await page.tap('#QrCodeFigure .figure-close');
            assert.equal(await page.$('#QrCodeFigure'), null, 'closed');
            await page.keyboard.press('q');
            await page.waitForSelector('#QrCodeFigure canvas');
            await page.close();
        });
    }
});
