// The page on the screens of a school: laptops with their browser bars and tablets in both
// orientations, with touch as Chromium emulates it. Nothing may be cut off, the window stays at
// 1:1 where it fits, and a finger does what the mouse does at the same place in the window.
//
//   node --test screens_test.mjs   with SITE (the built page) set
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';
import {Desk, openPage, readClipboardText, useBrowser} from './browser.mjs';
import {peakColumn} from './plot_columns.mjs';

// The panels with the margin they keep at the top left repeated at the bottom right
// (session/window_layout.cpp): the part of the window that must be seen.
const Panels = {width: 1017, height: 719};
// Laptop viewports (1366 × 768 less its browser bars: 1100 × 700) and tablets.
const Screens = [
    {width: 1366, height: 768, hasTouch: true},
    {width: 1100, height: 700, hasTouch: true},
    {width: 1024, height: 768, hasTouch: true, isMobile: true, deviceScaleFactor: 2},
    {width: 768, height: 1024, hasTouch: true, isMobile: true, deviceScaleFactor: 2},
];
const name = s => `${s.width} × ${s.height}`;

const shared = useBrowser();
const open = viewport => openPage(shared.browser, shared.home.url, {viewport});

// The window's scale and a control's box in the window's own pixels.
async function inWindow(page, selector) {
    return page.evaluate(selector => {
        const form = document.getElementById('Form1');
        const scale = form.getBoundingClientRect().width / form.offsetWidth;
        const f = form.getBoundingClientRect(), r = document.querySelector(selector).getBoundingClientRect();
        return {scale, x: (r.left - f.left) / scale, y: (r.top - f.top) / scale,
                width: r.width / scale, height: r.height / scale};
    }, selector);
}

// A gesture at points of the window (its own pixels): down at the first, moved through the
// others, held a while and lifted, by the mouse or by a finger.
async function gesture(page, hand, points, hold = 0) {
    const {scale} = await inWindow(page, '#Form1');
    const [x, y] = points[0];
    const input = hand === 'finger' ? page.touchscreen : page.mouse;
    if (hand === 'finger')
        await input.touchStart(x * scale, y * scale);
    else
        await input.move(x * scale, y * scale), await input.down();
    for (const [x, y] of points.slice(1))
        await (hand === 'finger' ? input.touchMove(x * scale, y * scale) : input.move(x * scale, y * scale));
    await new Promise(r => setTimeout(r, hold));
    await (hand === 'finger' ? input.touchEnd() : input.up());
}

// Where a finger can touch: a touch screen reports whole CSS pixels, so the points of the
// window it reaches are those of whole screen pixels, scaled back.
async function reachable(page, points) {
    const {scale} = await inWindow(page, '#Form1');
    return points.map(p => p.map(v => Math.round(v * scale) / scale));
}

async function barPositions(page) {
    return page.evaluate(() => ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4'].map(
        id => Number(document.getElementById(id).getAttribute('aria-valuenow'))));
}

// What the page shows after a gesture: the bars, the pointer readouts and the plot picture.
async function outcome(page) {
    return page.evaluate(() => {
        const c = document.getElementById('PaintBox1');
        return {positions: ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4'].map(
                    id => Number(document.getElementById(id).getAttribute('aria-valuenow'))),
                readouts: ['Edit5', 'Edit6'].map(id => document.getElementById(id).value),
                plot: Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data)};
    });
}

// The same gesture by the mouse, at 1:1 on a desk computer's screen.
async function byMouse(points) {
    const page = await open(Desk);
    await gesture(page, 'mouse', points);
    const seen = await outcome(page);
    await page.close();
    return seen;
}

function assertSame(finger, mouse, what) {
    assert.deepEqual(finger.positions, mouse.positions, `${what}: the bars`);
    assert.deepEqual(finger.readouts, mouse.readouts, `${what}: the readouts`);
    assert.ok(finger.plot.every((v, i) => v === mouse.plot[i]), `${what}: the plot`);
}

describe('the window on each screen', () => {
    for (const screen of Screens) {
        it(`${name(screen)}: fits at 1:1 or scaled down, nothing cut off`, async () => {
            const page = await open(screen);
            const seen = await page.evaluate(() => {
                const form = document.getElementById('Form1');
                const root = document.documentElement;
                const view = {width: root.clientWidth, height: root.clientHeight};
                const outside = [...document.querySelectorAll('#Form1 .control')]
                    .filter(n => n.checkVisibility())
                    .map(n => [n.id, n.getBoundingClientRect()])
                    .filter(([, r]) => r.left < 0 || r.top < 0 || r.right > view.width + 1e-3 ||
                                       r.bottom > view.height + 1e-3)
                    .map(([id]) => id);
                return {outside, transform: form.style.transform,
                        scale: form.getBoundingClientRect().width / form.offsetWidth};
            });
            assert.deepEqual(seen.outside, [], 'controls outside the viewport');
            const expected = Math.min(1, screen.width / Panels.width, screen.height / Panels.height);
            assert.ok(Math.abs(seen.scale - expected) < 1e-5, `scale ${seen.scale}, expected ${expected}`);
            // Where the window fits it is not transformed at all: not a pixel can blur.
            if (expected === 1)
                assert.equal(seen.transform, '');
            await page.close();
        });
    }

    // Both at a device pixel ratio of 1: at 2 Chromium's copied picture differs from that at 1
    // already at 1:1, though the boxes of the controls drawn into it are the same.
    it('copies the same picture scaled as at 1:1', async () => {
        const pictures = [];
        for (const screen of [Desk, Screens[1]]) {
            const page = await open(screen);
            // The picture handed to the clipboard, as a digest of its pixels.
            await page.evaluate(() => Object.defineProperty(navigator.clipboard, 'write', {value: async items => {
                const bitmap = await createImageBitmap(await items[0].getType('image/png'));
                const c = new OffscreenCanvas(bitmap.width, bitmap.height);
                c.getContext('2d').drawImage(bitmap, 0, 0);
                const pixels = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
                const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', pixels));
                window.copied = Array.from(digest, b => b.toString(16).padStart(2, '0')).join('');
            }}));
            const button = await inWindow(page, '#Button3');
            await gesture(page, screen.hasTouch ? 'finger' : 'mouse',
                          await reachable(page, [[button.x + button.width / 2, button.y + button.height / 2]]));
            await page.waitForFunction(() => window.copied, {timeout: 10000});
            pictures.push(await page.evaluate(() => window.copied));
            await page.close();
        }
        assert.equal(pictures[1], pictures[0]);
    });

    it('paints the same window with the touch areas as without them', async () => {
        const shots = [];
        for (const hasTouch of [false, true]) {
            const page = await open({width: 1366, height: 768, hasTouch});
            assert.equal(await page.evaluate(() => matchMedia('(any-pointer: coarse)').matches), hasTouch);
            shots.push(await page.screenshot({clip: {x: 0, y: 0, ...Panels}}));
            await page.close();
        }
        assert.ok(shots[0].equals(shots[1]));
    });
});

// Where the small controls answer a finger: points of the window beside a control (a point
// lies in the pixel right of and below it), by the control's box (x, y from its left or top
// edge, negative before it; right and bottom from its right or bottom edge), and what the
// browser finds there. The bars are 12 px high, their
// arrows 12 px wide; the choices 17 px high, 7 px apart; the thumb is as long as the window
// style's minimum, 26 px, and needs no wider area, only a higher one.
const TouchAreas = [
    ['#ScrollBar1 .track', {x: 60, y: -6}, '.track'],
    ['#ScrollBar1 .track', {x: 60, bottom: 5}, '.track'],
    ['#ScrollBar1 .thumb', {x: 2, y: -6}, '.thumb'],
    ['#ScrollBar1 .thumb', {right: -3, bottom: 5}, '.thumb'],
    ['#ScrollBar1 .less', {x: -12, y: -6}, '.less'],
    ['#ScrollBar1 .more', {right: 5, bottom: 5}, '.more'],
    ['#ScrollBar1 .more', {right: 6, y: 6}, '#Panel3'], // the edit beside it begins a pixel on
    ['#RadioButton5', {x: 20, y: -3}, '#RadioButton5'],
    ['#RadioButton5', {x: 20, bottom: 3}, '#RadioButton5'],
    ['#RadioButton3', {x: 20, y: -3}, '#RadioButton3'], // half way to the row above
    ['#CheckBox1', {x: 40, bottom: 3}, '#CheckBox1'],
];

describe('touch areas', () => {
    it('answer a finger around the small controls, where the mouse finds the panel', async () => {
        for (const hasTouch of [true, false]) {
            const page = await open({width: 1366, height: 768, hasTouch});
            const found = await page.evaluate(areas => areas.map(([selector, at, expected]) => {
                const r = document.querySelector(selector).getBoundingClientRect();
                const x = 'right' in at ? r.right + at.right : r.left + at.x;
                const y = 'bottom' in at ? r.bottom + at.bottom : r.top + at.y;
                return document.elementFromPoint(x, y).closest(expected) ? expected : 'elsewhere';
            }), TouchAreas);
            const expected = TouchAreas.map(([, , e]) => hasTouch || e === '#Panel3' ? e : 'elsewhere');
            assert.deepEqual(found, expected, hasTouch ? 'touch screen' : 'mouse only');
            await page.close();
        }
    });
});

describe('a finger does what the mouse does', () => {
    // A thumb taken at its middle and dragged in five moves to a place on the track.
    const Drags = [['ScrollBar4', 0.37], ['ScrollBar1', 0.81]];
    for (const screen of Screens) {
        it(`${name(screen)}: a dragged thumb gives the picture the mouse gives`, async () => {
            for (const [bar, to] of Drags) {
                const page = await open(screen);
                const thumb = await inWindow(page, `#${bar} .thumb`);
                const track = await inWindow(page, `#${bar} .track`);
                const [from] = await reachable(page, [[thumb.x + thumb.width / 2, thumb.y + thumb.height / 2]]);
                const target = track.x + track.width * to;
                const path = await reachable(page, [0, 1, 2, 3, 4, 5].map(i => [from[0] + (target - from[0]) * i / 5,
                                                                               from[1]]));
                const start = await barPositions(page);
                await gesture(page, 'finger', path);
                const finger = await outcome(page);
                await page.close();
                assert.notDeepEqual(finger.positions, start, `${bar} moved`);
                assertSame(finger, await byMouse(path), `${name(screen)}, ${bar}`);
            }
        });
    }

    // A tap on the track, or beside the drawn bar in its touch area, pages as a click on the
    // track at the same place along it.
    for (const [where, fy] of [['on the track', 0.5], ['below the track', 1.4]]) {
        it(`a tap ${where} pages as a click on the track does`, async () => {
            const page = await open(Screens[3]);
            const bar = await inWindow(page, '#ScrollBar4');
            const [[x, y]] = await reachable(page, [[bar.x + bar.width * 0.9, bar.y + bar.height * fy]]);
            const start = await barPositions(page);
            await gesture(page, 'finger', [[x, y]]);
            const finger = await outcome(page);
            await page.close();
            assert.notDeepEqual(finger.positions, start, 'paged');
            assertSame(finger, await byMouse([[x, bar.y + bar.height / 2]]), where);
        });
    }

    it('repeats the step while a finger holds an arrow, and stops when it is lifted', async () => {
        const page = await open(Screens[1]);
        const arrow = await inWindow(page, '#ScrollBar4 .more');
        // Beside the arrow, in its touch area.
        await gesture(page, 'finger', [[arrow.x + arrow.width + 3, arrow.y + arrow.height / 2]], 1000);
        const held = (await barPositions(page))[3];
        await new Promise(r => setTimeout(r, 400));
        assert.ok(held > 4, `N after a held arrow: ${held}`);
        assert.equal((await barPositions(page))[3], held, 'no step after the finger is lifted');
        await page.close();
    });

    // A tablet with a keyboard: a finger on a bar's thumb, arrow or track hands the bar the keys,
    // as a click does (tests/web/page_test.mjs), and shows nothing for it: no focus outline, which
    // marks the keyboard's focus, no scrolling, no menu; a finger on the thumb leaves the screen
    // as it was.
    it('gives a bar the keys under a finger, and shows nothing more for it', async () => {
        const page = await open(Screens[3]);
        const seen = {}, expected = {};
        for (const part of ['thumb', 'more', 'track']) {
            await page.focus('#ScrollBar4');
            await page.keyboard.press('Home');
            await page.evaluate(() => document.activeElement.blur());
            const bar = await inWindow(page, '#ScrollBar4');
            const box = await inWindow(page, `#ScrollBar4 .${part}`);
            const thumb = await inWindow(page, '#ScrollBar4 .thumb');
            // The track between the thumb and its end.
            const x = part === 'track' ? (thumb.x + thumb.width + box.x + box.width) / 2 : box.x + box.width / 2;
            const before = await page.screenshot();
            await gesture(page, 'finger', await reachable(page, [[x, bar.y + bar.height / 2]]));
            const shown = await page.evaluate(() => ({
                focus: document.activeElement.id, outline: document.activeElement.matches(':focus-visible'),
                scrolled: [scrollX, scrollY, visualViewport.offsetLeft, visualViewport.offsetTop],
                menu: document.querySelector('.menu') !== null}));
            assert.deepEqual(shown, {focus: 'ScrollBar4', outline: false, scrolled: [0, 0, 0, 0], menu: false}, part);
            if (part === 'thumb')
                assert.ok((await page.screenshot()).equals(before), 'the screen as before the finger');
            await page.keyboard.press('End');
            await page.keyboard.press('ArrowLeft');
            seen[part] = (await barPositions(page))[3];
            expected[part] = 99;
        }
        assert.deepEqual(seen, expected, 'End and Left after the finger');
        await page.close();
    });

    it('reads the plot and the strip under the finger, at 1:1 and scaled', async () => {
        for (const screen of [Screens[0], Screens[1], Screens[3]]) {
            const page = await open(screen);
            const plot = await inWindow(page, '#Image1');
            const strip = await inWindow(page, '#PaintBox2');
            const readouts = () => page.evaluate(() => [document.getElementById('Edit5').value,
                                                        document.getElementById('Edit6').value]);
            // As tests/web/page_test.mjs reads them with the mouse: 118 columns right of the
            // centre is 5.00°, plot row 201 is 0.467 I₀. At 1:1 the finger reaches every pixel.
            const [onPlot, onStrip] = await reachable(page, [[plot.x + 618, plot.y + 201], [strip.x + 382, strip.y + 40]]);
            await page.touchscreen.touchStart(...onPlot.map(v => v * plot.scale));
            const fromPlot = await readouts();
            if (plot.scale === 1)
                assert.deepEqual(fromPlot, ['5,00', '0,467']);
            // Moved on from the plot onto the strip, the finger reads the strip.
            await page.touchscreen.touchMove(...onStrip.map(v => v * plot.scale));
            const fromStrip = await readouts();
            await page.touchscreen.touchEnd();
            await page.close();
            assert.deepEqual(fromPlot, (await byMouse([onPlot])).readouts, `${name(screen)}: the plot`);
            assert.deepEqual(fromStrip[0], (await byMouse([onStrip])).readouts[0], `${name(screen)}: the strip`);
        }
    });
});

// The plot's menu without a keyboard or a right button: its button beside the panels and a
// long press on the plot, each by a finger alone; the switch chosen shows its mark.
describe('the plot\'s menu by touch', () => {
    // The menu's entries as the page shows them, with their state and mark.
    const entries = page => page.evaluate(() => [...document.querySelectorAll('.menu [role^=menuitem]')].map(item => ({
        text: item.firstChild.textContent, checked: item.getAttribute('aria-checked'),
        mark: getComputedStyle(item, '::before').content})));
    // The orders' entry by its text in the session's table, as the page got it.
    const ordersText = page => page.evaluate(async () =>
        (await import('./module.js')).layoutTable().commands.find(c => c.name === 'Orders').text);
    const tapOn = async (page, element) => {
        const r = await element.boundingBox();
        await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
    };
    const tapEntry = async (page, text) => {
        for (const item of await page.$$('.menu [role^=menuitem]'))
            if (await item.evaluate((n, text) => n.firstChild.textContent === text, text))
                return tapOn(page, item);
        throw new Error(`no menu entry ${text}`);
    };

    for (const screen of Screens)
        it(`opens by its button beside the window on ${name(screen)}, which changes none of its pixels`, async () => {
            const page = await open(screen);
            const {scale} = await inWindow(page, '#Form1');
            const button = await page.$eval('#MenuButton', b => {
                const r = b.getBoundingClientRect();
                return {left: r.left, top: r.top, right: r.right, bottom: r.bottom};
            });
            assert.ok(button.left >= Panels.width * scale - 0.5 || button.top >= Panels.height * scale - 0.5,
                      `beside or below the panels: ${JSON.stringify(button)}`);
            assert.ok(button.right <= screen.width && button.bottom <= screen.height, 'on the screen');
            await tapOn(page, await page.$('#MenuButton'));
            await page.waitForSelector('.menu');
            const orders = await ordersText(page);
            assert.equal((await entries(page)).find(e => e.text === orders).checked, 'false');
            await tapEntry(page, orders);
            assert.equal(await page.$('.menu'), null, 'a choice closes the menu');
            assert.equal(await page.$eval('#PlotDrawings', n => n.checkVisibility()), true);
            await tapOn(page, await page.$('#MenuButton'));
            await page.waitForSelector('.menu');
            const shownEntry = (await entries(page)).find(e => e.text === orders);
            assert.deepEqual([shownEntry.checked, shownEntry.mark], ['true', '"✓"']);
            // Its button closes it again. (Last: a picture of a page wider than a phone's screen
            // may leave Chromium's emulated screen zoomed, where a tap misses.)
            await tapOn(page, await page.$('#MenuButton'));
            assert.equal(await page.$('.menu'), null);
            const window = () => page.screenshot({clip: {x: 0, y: 0, width: Panels.width * scale,
                                                         height: Panels.height * scale}});
            const shown = await window();
            await page.$eval('#MenuButton', b => { b.style.visibility = 'hidden'; });
            assert.ok((await window()).equals(shown), 'the window\'s pixels without the button');
            await page.close();
        });

    it('opens by a finger held still on the plot, not by a tap or a finger that moves', async () => {
        const page = await open(Screens[0]);
        const plot = [[300, 200]];
        await gesture(page, 'finger', plot, 100);
        await gesture(page, 'finger', [[300, 200], [300, 230]], 700);
        await new Promise(r => setTimeout(r, 600));
        assert.equal(await page.$('.menu'), null, 'a tap and a moved finger read the curve');

        await gesture(page, 'finger', plot, 700);
        await page.waitForSelector('.menu');
        const orders = await ordersText(page);
        await tapEntry(page, orders);
        assert.equal(await page.$eval('#PlotDrawings', n => n.checkVisibility()), true);
        await gesture(page, 'finger', plot, 700);
        await page.waitForSelector('.menu');
        const held = (await entries(page)).find(e => e.text === orders);
        assert.deepEqual([held.checked, held.mark], ['true', '"✓"']);
        // Lifting the finger leaves the menu open, and a tap beside it closes it.
        await new Promise(r => setTimeout(r, 300));
        assert.notEqual(await page.$('.menu'), null);
        await page.touchscreen.tap(5, 700);
        assert.equal(await page.$('.menu'), null);
        await page.close();
    });
});

// A lesson at a tablet with no keyboard: the pupil measures the orders ±1 to ±3 by tapping the
// plot, pins the curve and copies the link for the next group, every step by a finger; not one
// key event reaches the page.
describe('the practical by touch alone', () => {
    it('measures six orders, pins the curve and copies a link at 768 × 1024', async () => {
        const screen = Screens.find(s => s.width === 768);
        const page = await open(screen);
        await page.evaluate(() => {
            window.keysSeen = 0;
            for (const type of ['keydown', 'keyup', 'keypress'])
                window.addEventListener(type, () => ++window.keysSeen, true);
        });
        const permissions = await shared.browser.target().createCDPSession();
        await permissions.send('Browser.setPermission', {permission: {name: 'clipboard-read'}, setting: 'granted',
                                                         origin: new URL(shared.home.url).origin});
        const tapAt = async (x, y) => {
            const {scale} = await inWindow(page, '#Form1');
            const form = await (await page.$('#Form1')).boundingBox();
            await page.touchscreen.tap(form.x + x * scale, form.y + y * scale);
        };
        const command = async name => {
            const text = await page.evaluate(async name =>
                (await import('./module.js')).layoutTable().commands.find(c => c.name === name).text, name);
            const button = await (await page.$('#MenuButton')).boundingBox();
            await page.touchscreen.tap(button.x + button.width / 2, button.y + button.height / 2);
            await page.waitForSelector('.menu');
            for (const item of await page.$$('.menu [role^=menuitem]'))
                if (await item.evaluate((n, text) => n.firstChild.textContent === text, text)) {
                    const r = await item.boundingBox();
                    await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
                    return;
                }
            throw new Error(`no menu entry ${text}`);
        };
        const state = name => page.evaluate(async name => {
            const m = await import('./module.js');
            return m.snapshot().lab.commands[m.layoutTable().commands.findIndex(c => c.name === name)];
        }, name);

        await command('Measuring');
        assert.equal((await state('Measuring')).checked, true);
        // The plot's picture in the window's pixels: the maxima of 633 nm behind g = 7 µm on both sides.
        const plot = await inWindow(page, '#Image1');
        for (let k = 1; k <= 3; ++k)
            for (const column of [1000 - peakColumn(7, 633, k), peakColumn(7, 633, k)])
                await tapAt(plot.x + column, plot.y + 200);
        const table = await page.evaluate(async () => (await import('./module.js')).snapshot().measurements);
        assert.equal(table.cells.length, 3, 'one row per order, both sides in it');
        const mean = Number(table.summary.split('=')[1].split(' nm')[0].trim().replace(',', '.'));
        assert.ok(Math.abs(mean - 633) < 1, table.summary);

        await command('Pin');
        assert.equal((await state('Pin')).checked, true);
        await command('CopyLink');
        const link = await readClipboardText(page);
        assert.ok(link.startsWith(shared.home.url + '?'), link);
        assert.equal(await page.evaluate(() => window.keysSeen), 0, 'no key event');
        await permissions.detach();
        await page.close();
    });
});
