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

// The screen and its ruler as a pupil uses them at a tablet: "Schirm" from the menu by touch,
// the ruler laid by finger from the centre to the 3rd maximum and by mouse across the 2nd
// maxima, each reading a row of the Messprotokoll; an arrow key moves an end by 1 mm, spoken.
describe('the screen', () => {
    // The maxima at e = 1 m with the start's g = 7 µm and λ = 633 nm: s_k = e · tan(asin(k λ / g)).
    const sCm = k => 100 * Math.tan(Math.asin(k * 633e-9 / 7e-6));
    // The panel's screen: 800 pixels for ±40 cm from x = 20, its light between y = 40 and 120.
    const onCanvas = (box, cm) => ({x: box.x + (420 + cm * 10) * box.width / 840, y: box.y + 80 * box.width / 840});
    const rows = page => page.$$eval('#Messprotokoll tbody tr', trs => trs.map(tr => Array.from(tr.cells, c => c.textContent)));

    it('lays the ruler by touch and by mouse into the protocol, and steps by keys', async () => {
        const page = await openPage(shared.browser, shared.home.url, {viewport: Tablet});
        const plot = await plotPixels(page);
        await page.keyboard.press('m');
        await page.waitForSelector('#Messprotokoll:not([hidden])');
        await page.tap('.menu-button');
        await page.waitForSelector('.menu');
        const entry = await page.$$eval('.menu [role^=menuitem]', items => items.findIndex(i => i.textContent.startsWith('Schirm')));
        assert.ok(entry >= 0, 'in the menu');
        await (await page.$$('.menu [role^=menuitem]'))[entry].tap();
        await page.waitForSelector('#ScreenFigure canvas');
        assert.equal(await page.$eval('#ScreenFigure h2', h => h.textContent), 'Schirm');
        const spoken = () => page.$eval('#ScreenFigure .spoken', p => p.textContent);
        assert.match(await spoken(), /Schirm im Abstand e = 100 cm, Skala von −40 cm bis 40 cm\. Lineal nicht angelegt/);
        assert.deepEqual(await plotPixels(page), plot, 'the plot is as without it');

        // By finger from the centre to the 3rd maximum.
        const box = await (await page.$('#ScreenFigure canvas')).boundingBox();
        const centre = onCanvas(box, 0), third = onCanvas(box, sCm(3));
        await page.touchscreen.touchStart(centre.x, centre.y);
        await page.touchscreen.touchMove((centre.x + third.x) / 2, centre.y);
        await page.touchscreen.touchMove(third.x, third.y);
        await page.touchscreen.touchEnd();
        await page.waitForFunction(() => document.querySelectorAll('#Messprotokoll tbody tr').length === 1);
        const [first] = await rows(page);
        assert.deepEqual(first.slice(0, 3), ['3', '100', 's₃']);
        // The panel is scaled to fit the tablet: a finger's pixel spans `perPixel` cm of the screen,
        // and each end lies within it; the ruler reads that to the nearest mm.
        const perPixel = 84 / box.width, tolerance = 2 * perPixel + 0.05;
        const number = text => Number(text.replace(',', '.'));
        assert.ok(Math.abs(number(first[3]) - sCm(3)) <= tolerance, `s₃ = ${first[3]} cm, ${sCm(3)} ± ${tolerance}`);
        const lambda = s => 7000 * Math.sin(Math.atan(s / 100)) / 3;
        assert.ok(Math.abs(number(first[8]) - 633) <= lambda(sCm(3) + tolerance) - 633, `λ = ${first[8]} nm`);
        assert.equal(await page.$eval('#Messprotokoll th:nth-child(3)', th => th.textContent), 'gemessen');

        // By mouse across the 2nd maxima left and right: 2 s₂.
        const left = onCanvas(box, -sCm(2)), right = onCanvas(box, sCm(2));
        await page.mouse.move(left.x, left.y);
        await page.mouse.down();
        await page.mouse.move(right.x, right.y, {steps: 4});
        await page.mouse.up();
        await page.waitForFunction(() => document.querySelectorAll('#Messprotokoll tbody tr').length === 2);
        const second = (await rows(page))[1];
        assert.deepEqual(second.slice(0, 3), ['2', '100', '2 s₂']);
        assert.ok(Math.abs(number(second[3]) - 2 * sCm(2)) <= tolerance, `2 s₂ = ${second[3]} cm`);

        // A key moves the ruler's end by 1 mm and says the reading.
        const reading = Number(second[3].replace(',', '.'));
        await page.focus('#ScreenFigure canvas');
        await page.keyboard.press('ArrowRight');
        assert.match(await spoken(), new RegExp(`Ablesung ${(reading + 0.1).toFixed(1).replace('.', ',')} cm`));
        await page.keyboard.press('ArrowUp');
        assert.match(await spoken(), /e = 101 cm/);

        await page.tap('#ScreenFigure .figure-close');
        assert.equal(await page.$('#ScreenFigure'), null, 'closed');
        assert.notEqual(await page.$eval('#Messprotokoll th:nth-child(3)', th => th.textContent), 'gemessen',
                        'the angles\' table again');
        // And by its key.
        await page.keyboard.press('e');
        await page.waitForSelector('#ScreenFigure');
        await page.close();
    });

    it('opens at the distance its address gives', async () => {
        const page = await openPage(shared.browser, shared.home.url + '?screen=250', {viewport: Tablet});
        await page.waitForSelector('#ScreenFigure canvas');
        assert.match(await page.$eval('#ScreenFigure .spoken', p => p.textContent), /e = 250 cm/);
        await page.close();
    });
});
