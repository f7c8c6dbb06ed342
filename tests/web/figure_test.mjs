// The session's panels beside the window on the page, as a pupil at a tablet uses them: the
// phasor diagram opens from the menu by touch (and by its key), follows the finger on the plot,
// a tap on it draws the slits' arcs, Enter the chords again, and its close button closes it and
// switches the command off. A reader hears what it shows; the window's pixels stay as they were.
//
//   node --test figure_test.mjs   with SITE (the built page) set
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';
import {openPage, useBrowser} from './browser.mjs';

const shared = useBrowser();
const Tablet = {width: 1366, height: 768, hasTouch: true};

const canvasPixels = page => page.$eval('#PhasorFigure canvas', c => {
    const g = c.getContext('2d');
    return Array.from(g.getImageData(0, 0, c.width, c.height).data);
});
const plotPixels = page => page.$eval('#PaintBox1', c => Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data));

describe('the phasor diagram', () => {
    it('opens by touch, follows the finger, taps between arcs and chords, and closes', async () => {
        const page = await openPage(shared.browser, shared.home.url, {viewport: Tablet});
        const plot = await plotPixels(page);
        assert.equal(await page.$('#PhasorFigure'), null, 'not open before it is asked for');
        await page.tap('.menu-button');
        await page.waitForSelector('.menu');
        const entry = await page.$$eval('.menu [role^=menuitem]', items => items.findIndex(i => i.textContent.startsWith('Zeigerdiagramm')));
        assert.ok(entry >= 0, 'in the menu');
        await (await page.$$('.menu [role^=menuitem]'))[entry].tap();
        await page.waitForSelector('#PhasorFigure canvas');
        assert.equal(await page.$eval('#PhasorFigure h2', h => h.textContent), 'Zeigerdiagramm');
        const spoken = () => page.$eval('#PhasorFigure .spoken', p => p.textContent);
        assert.match(await spoken(), /2 Zeiger, Phasendifferenz \d+,\d Grad, Resultierende \d+,\d\d von 2/);
        assert.equal(await page.$eval('#PhasorFigure canvas', c => c.getAttribute('aria-describedby')),
                     'PhasorFigureSpoken');
        // The resultant in red among the white.
        const chords = await canvasPixels(page);
        let red = 0;
        for (let i = 0; i < chords.length; i += 4)
            red += chords[i] === 200 && chords[i + 1] === 0 && chords[i + 2] === 0;
        assert.ok(red > 20, `${red} red pixels`);
        assert.deepEqual(await plotPixels(page), plot, 'the plot is as without it');
        // Beside the window, not over it, where the viewport leaves room.
        const window = await (await page.$('#Panel1')).boundingBox();
        const panel = await (await page.$('#PhasorFigure')).boundingBox();
        assert.ok(panel.x >= window.x + window.width - 1, `panel at ${panel.x}, window ends at ${window.x + window.width}`);

        // A finger on the plot moves the angle the diagram shows.
        const before = await spoken();
        const image = await (await page.$('#Image1')).boundingBox();
        await page.touchscreen.tap(image.x + 650, image.y + 200);
        await page.waitForFunction(b => document.querySelector('#PhasorFigure .spoken').textContent !== b, {}, before);

        // A tap on the diagram draws the arcs, Enter the chords again.
        const canvas = await (await page.$('#PhasorFigure canvas')).boundingBox();
        const shown = await canvasPixels(page);
        await page.touchscreen.tap(canvas.x + 50, canvas.y + 50);
        assert.notDeepEqual(await canvasPixels(page), shown, 'arcs');
        await page.focus('#PhasorFigure canvas');
        await page.keyboard.press('Enter');
        assert.deepEqual(await canvasPixels(page), shown, 'chords again');

        await page.tap('#PhasorFigure .figure-close');
        assert.equal(await page.$('#PhasorFigure'), null, 'closed');
        await page.tap('.menu-button');
        await page.waitForSelector('.menu');
        assert.equal(await page.$$eval('.menu [role^=menuitem]', (items, i) => items[i].getAttribute('aria-checked'), entry),
                     'false', 'its switch off');
        await page.keyboard.press('Escape');
        // And by its key, as on the desktop.
        await page.keyboard.press('z');
        await page.waitForSelector('#PhasorFigure');
        await page.close();
    });
});
