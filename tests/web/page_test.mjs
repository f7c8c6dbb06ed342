// The page in headless Chromium, used with mouse and keyboard as a person would, compared
// with the desktop session: the plot picture and the strip pixel for pixel, the visibility of
// "Spektrum berechnen" and of the check box, the export on the clipboard, the info page, the
// keyboard, the address presets, English, and a page whose module is missing or damaged; the
// keyboard reading of the plot and the strip, the order marks in the saved picture, copying
// under a slow encoding and the link to a setting. With ENGINE=firefox the same scenes are shown
// in Debian's Firefox ESR, driven over WebDriver BiDi: a second engine must give the same
// pixels; the rest is checked in Chromium alone.
//
//   node --test page_test.mjs   with SITE (the built page), REFERENCES (scene_pictures' output),
//                               EXPORT (gitterbeugung --export of the start-up), MARKED
//                               (marked_exports' pictures), CSV (gitterbeugung --csv of the
//                               start-up and of mercury at N = 100) and optionally ENGINE (chromium, the
//                               default, or firefox) set
import assert from 'node:assert/strict';
import {readFileSync, readdirSync, mkdtempSync, cpSync, writeFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {describe, it} from 'node:test';
import {openPage, readClipboardText, useBrowser} from './browser.mjs';
import {peakColumn} from './plot_columns.mjs';
import {serve} from './site_server.mjs';

const site = process.env.SITE;
const references = process.env.REFERENCES;
const scenesFile = new URL('./scenes.txt', import.meta.url);

const scenes = readFileSync(scenesFile, 'utf8').split('\n')
    .filter(line => line.trim() && !line.startsWith('#'))
    .map(line => {
        const name = line.slice(0, line.indexOf(':')).trim();
        const steps = line.slice(line.indexOf(':') + 1).split(';').map(s => s.trim()).filter(Boolean);
        return {name, steps};
    });

const engine = process.env.ENGINE || 'chromium';
const chromiumOnly = engine !== 'chromium' && 'checked in Chromium';

const shared = useBrowser({site, engine});

// A tab in German (or the language given) at the address, ready.
async function open(query = '', base = shared.home.url, language = 'de-DE') {
    return openPage(shared.browser, base + query, {language});
}

// --- what a person does ---

async function box(page, selector) {
    const b = await (await page.$(selector)).boundingBox();
    assert.ok(b, `${selector} is on the page`);
    return b;
}

async function clickOn(page, selector, dx = 0.5) {
    const b = await box(page, selector);
    await page.mouse.click(b.x + b.width * dx, b.y + b.height / 2);
}

// A drag's moves are drawn in the next frame (drag_frames.js), and a driver may hand the page its
// input before the page has handled it (Firefox's does): what a person sees after moving the
// mouse is there once a frame has been painted after it.
function shownAfterFrame(page) {
    return page.evaluate(() => new Promise(done => requestAnimationFrame(() => setTimeout(done, 0))));
}

async function step(page, text) {
    const [verb, target, how] = text.split(' ');
    switch (verb) {
    case 'click': {
        const selector = target.startsWith('Radio') || target === 'CheckBox1' ? `#${target} input` : `#${target}`;
        await clickOn(page, selector);
        // A click that computes the white-light strip ends when the strip is shown.
        await page.waitForFunction(() => !document.body.dataset.computing);
        return;
    }
    case 'key':
        await page.focus(`#${target}`);
        await page.keyboard.press(how);
        return;
    case 'arrow':
        return clickOn(page, `#${target} .${how}`);
    case 'track': {
        // Into the track between the thumb and the end the step goes to.
        const track = await box(page, `#${target} .track`);
        const thumb = await box(page, `#${target} .thumb`);
        const x = how === 'more' ? (thumb.x + thumb.width + track.x + track.width) / 2 : (track.x + thumb.x) / 2;
        await page.mouse.click(x, track.y + track.height / 2);
        return;
    }
    case 'drag': {
        const thumb = await box(page, `#${target} .thumb`);
        const track = await box(page, `#${target} .track`);
        await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
        await page.mouse.down();
        const to = how === 'end' ? track.x + track.width + 40 : track.x - 40;
        for (let i = 1; i <= 5; ++i)
            await page.mouse.move(thumb.x + thumb.width / 2 + (to - thumb.x - thumb.width / 2) * i / 5,
                                  thumb.y + thumb.height / 2);
        return shownAfterFrame(page);
    }
    case 'release':
        await page.mouse.up();
        return shownAfterFrame(page);
    case 'read': {
        await page.focus(`#${target}`);
        const wide = how.startsWith('Shift+');
        if (wide)
            await page.keyboard.down('Shift');
        await page.keyboard.press(wide ? how.slice(6) : how);
        if (wide)
            await page.keyboard.up('Shift');
        return;
    }
    }
    throw new Error(`unknown step ${text}`);
}

// --- what the page shows ---

// The canvases' RGBA bytes come back as Base64 text: WebDriver BiDi hands an array over as one
// object per number, which takes minutes for a picture.
async function shown(page) {
    const seen = await page.evaluate(() => {
        const pixels = id => {
            const c = document.getElementById(id);
            const bytes = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let text = '';
            for (let i = 0; i < bytes.length; i += 0x8000)
                text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
            return btoa(text);
        };
        const visible = id => document.getElementById(id).checkVisibility();
        return {plot: pixels('PaintBox1'), strip: pixels('PaintBox2'),
                Button1: visible('Button1'), CheckBox1: visible('CheckBox1')};
    });
    return {...seen, plot: Buffer.from(seen.plot, 'base64'), strip: Buffer.from(seen.strip, 'base64')};
}

function reference(name) {
    const bytes = readFileSync(join(references, name + '.rgb'));
    const flags = JSON.parse(readFileSync(join(references, name + '.json'), 'utf8'));
    return {bytes, flags};
}

// Differing pixels of the plot and differing strip pixels against the desktop session. The
// strip area shows the colours of the columns 1…999 over the rows 1…85; around them, and while
// no pattern is shown, it is clear over its black panel.
function differences(page, native) {
    let plot = 0, strip = 0;
    for (let i = 0, j = 0; i < page.plot.length; i += 4, j += 3)
        if (page.plot[i] !== native[j] || page.plot[i + 1] !== native[j + 1] || page.plot[i + 2] !== native[j + 2])
            ++plot;
    const pattern = native[1000 * 400 * 3] === 1;
    const colours = 1000 * 400 * 3 + 1;
    for (let y = 0; y < 86; ++y)
        for (let x = 0; x < 1000; ++x) {
            const painted = pattern && x >= 1 && x <= 999 && y >= 1 && y <= 85;
            const at = colours + (x - 1) * 3;
            const expected = painted ? [native[at], native[at + 1], native[at + 2]] : [0, 0, 0];
            const i = (y * 1000 + x) * 4;
            if (page.strip[i] !== expected[0] || page.strip[i + 1] !== expected[1] || page.strip[i + 2] !== expected[2])
                ++strip;
        }
    return {plot, strip};
}

describe('the scenes equal the desktop session', () => {
    for (const scene of scenes) {
        it(scene.name, async () => {
            const presetStep = scene.steps.find(s => s.startsWith('preset '));
            const page = await open(presetStep ? '?' + presetStep.slice(7) : '');
            for (const s of scene.steps.filter(s => !s.startsWith('preset ')))
                await step(page, s);
            const seen = await shown(page);
            const native = reference(scene.name);
            const d = differences(seen, native.bytes);
            console.log(`# ${scene.name}: ${d.plot} plot pixels, ${d.strip} strip pixels differ`);
            assert.equal(seen.Button1, native.flags.Button1, 'Spektrum berechnen shown');
            assert.equal(seen.CheckBox1, native.flags.CheckBox1, 'Einzelspalt-Kurve shown');
            assert.deepEqual(d, {plot: 0, strip: 0});
            const reading = scene.steps.findLast(s => s.startsWith('read '));
            if (reading) {
                // The readouts and the spoken reading as the desktop's after the same keys.
                const area = reading.split(' ')[1];
                const {spoken} = native.flags;
                await page.waitForFunction(text => document.getElementById('spoken').textContent === text, {}, spoken);
                const seenReading = await page.evaluate(id => ({
                    Edit5: document.getElementById('Edit5').value, Edit6: document.getElementById('Edit6').value,
                    name: document.getElementById(id).getAttribute('aria-label')}), area);
                assert.deepEqual(seenReading, {Edit5: native.flags.Edit5, Edit6: native.flags.Edit6, name: spoken});
            }
            await page.close();
        });
    }
});

describe('the page', {skip: chromiumOnly}, () => {
    it('has the window title and places the controls as the window does', async () => {
        const page = await open();
        assert.equal(await page.title(), 'Beugung und Interferenz am Gitter');
        // Places in the window, measured from the form's top left corner (tests/ui checks the same
        // rectangles on the desktop).
        for (const [id, x, y, w, h] of [['PaintBox1', 8, 16, 1000, 400], ['PaintBox2', 8, 433, 1000, 86],
                                         ['ScrollBar1', 32, 568, 241, 12], ['Button3', 400, 676, 209, 25],
                                         ['RadioButton8', 888, 680, 73, 17]]) {
            const b = await box(page, `#${id}`);
            assert.deepEqual([b.x, b.y, b.width, b.height], [x, y, w, h], id);
        }
        await page.close();
    });

    it('lays out the scroll bars as the window and drags a thumb to the window\'s positions', async () => {
        // The window's bars, 241 × 12 px in its style: arrows 14 px, the track between them, a
        // 26 px thumb whose left edge travels 187 px (tests/ui asserts these rectangles and the
        // dragged positions on the window's own bars, for every position and pixel).
        const page = await open();
        const parts = await page.evaluate(() => {
            const bar = document.getElementById('ScrollBar4').getBoundingClientRect();
            return Object.fromEntries(['less', 'track', 'more', 'thumb'].map(part => {
                const r = document.querySelector(`#ScrollBar4 .${part}`).getBoundingClientRect();
                return [part, [r.left - bar.left, r.top - bar.top, r.width, r.height]];
            }));
        });
        assert.deepEqual(parts, {less: [0, 0, 14, 12], track: [14, 0, 213, 12], more: [227, 0, 14, 12],
                                 thumb: [16, 0, 26, 12]}, 'N = 2: the thumb 2 px into the track');
        // A press on the window's thumb pixels (x from the bar's left edge), a drag with the button
        // held, and the release: the readout the window shows after the same drag.
        const drags = [
            ['ScrollBar4', 'Edit4', 17, 120, '57', 'N = 2 taken 1 px into its thumb (16…41): 105 px into the track'],
            ['ScrollBar4', 'Edit4', 130, 30, '4', 'back from 57 (thumb 120…145): 6 px into the track'],
            ['ScrollBar4', 'Edit4', 45, 400, '100', 'from 4 (thumb 20…45) far beyond the bar\'s end'],
            ['ScrollBar1', 'Edit1', 100, 60, '2,76', 'g = 7,00 (thumb 79…104) taken at 21: 25 px, 266 steps'],
            ['ScrollBar3', 'Edit3', 168, 200, '693', 'λ = 633 (thumb 144…169) taken at its last pixel'],
        ];
        for (const [id, edit, press, to, expected, why] of drags) {
            const bar = await box(page, `#${id}`);
            const y = bar.y + 6;
            await page.mouse.move(bar.x + press, y);
            await page.mouse.down();
            for (let i = 1; i <= 4; ++i)
                await page.mouse.move(bar.x + press + Math.round((to - press) * i / 4), y);
            await page.mouse.up();
            assert.equal(await page.evaluate(e => document.getElementById(e).value, edit), expected, why);
        }
        await page.close();
    });

    it('reaches every control by keyboard in the window\'s tab order and scrolls with the keys', async () => {
        const page = await open();
        const visited = [];
        for (let i = 0; i < 16; ++i) {
            await page.keyboard.press('Tab');
            visited.push(await page.evaluate(() => document.activeElement.closest('[id]').id));
        }
        // Monochromatic light at start-up: "Spektrum berechnen" is hidden, the empty pointer readouts
        // are no stops, only the selected source takes Tab, and the plot and strip follow the sources.
        assert.deepEqual(visited, ['Ende', 'ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'Edit1', 'Edit2', 'Edit3',
                                   'Edit4', 'CheckBox1', 'RadioButton1', 'ScrollBar4', 'PaintBox1', 'PaintBox2',
                                   'Button3', 'Button4', 'Button2']);
        // Back to N and up to 100 slits, then g and b to their ends, all from the keyboard.
        for (let i = 0; i < 5; ++i)
            await page.keyboard.down('Shift'), await page.keyboard.press('Tab'), await page.keyboard.up('Shift');
        await page.keyboard.press('End');
        for (let i = 0; i < 9; ++i)
            await page.keyboard.down('Shift'), await page.keyboard.press('Tab'), await page.keyboard.up('Shift');
        await page.keyboard.press('End');
        await page.keyboard.press('Tab');
        await page.keyboard.press('End');
        assert.deepEqual(differences(await shown(page), reference('n100-g20-b20').bytes), {plot: 0, strip: 0});
        // The arrow keys move the selection within the sources, as on the desktop.
        await page.focus('#RadioButton1 input');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.evaluate(() => document.querySelector('#RadioButton2 input').checked), true);
        await page.close();
    });

    it('gives a bar the keyboard focus with a click on its thumb, arrow or track, as the window does', async () => {
        // Each bar from its minimum with the focus elsewhere, a click on the part (the arrow and the
        // track step the bar as well), then End and Left: the bar's maximum less one step, as
        // tests/ui/keyboard_test.cpp has it in the window.
        const page = await open();
        const seen = {}, expected = {};
        for (const bar of ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4'])
            for (const [part, click] of [['thumb', () => clickOn(page, `#${bar} .thumb`)],
                                         ['arrow', () => step(page, `arrow ${bar} more`)],
                                         ['track', () => step(page, `track ${bar} more`)]]) {
                await step(page, `key ${bar} Home`);
                await page.evaluate(() => document.activeElement.blur());
                await click();
                await page.keyboard.press('End');
                await page.keyboard.press('ArrowLeft');
                const [now, maximum] = await page.$eval(`#${bar}`, n => [n.getAttribute('aria-valuenow'),
                                                                         n.getAttribute('aria-valuemax')]);
                seen[`${bar} ${part}`] = Number(now);
                expected[`${bar} ${part}`] = Number(maximum) - 1;
            }
        assert.deepEqual(seen, expected);
        await page.close();
    });

    it('shows the info page and comes back with the full redraw', async () => {
        const page = await open();
        const before = await shown(page);
        await clickOn(page, '#Button4');
        assert.equal(await page.evaluate(() => document.getElementById('Panel6').checkVisibility()), true);
        await page.waitForFunction(() => document.getElementById('Image2').complete);
        assert.equal(await page.evaluate(() => document.getElementById('Image2').naturalWidth), 839);
        // Tab stays on the page: "Zurück" and the picture.
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Button5');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ScrollBox1');
        await clickOn(page, '#Button5');
        assert.equal(await page.evaluate(() => document.getElementById('Panel6').checkVisibility()), false);
        assert.deepEqual(differences(await shown(page), reference('startup').bytes), {plot: 0, strip: 0});
        assert.deepEqual((await shown(page)).plot, before.plot);
        await page.close();
    });

    it('names the controls and describes the results for screen readers', async () => {
        const page = await open();
        const labels = await page.evaluate(() => ({
            bar: document.getElementById('ScrollBar1').getAttribute('aria-label'),
            value: document.getElementById('ScrollBar1').getAttribute('aria-description'),
            plot: document.getElementById('Image1').getAttribute('aria-description')}));
        assert.match(labels.bar, /Gitterkonstante/);
        assert.equal(labels.value, '7,00 µm');
        assert.match(labels.plot, /λ = 633 nm, g = 7,00 µm, b = 1,0 µm, N = 2/);
        await page.close();
    });

    it('reads the pointer over the plot and the strip', async () => {
        const page = await open();
        const readouts = () => page.evaluate(() => [document.getElementById('Edit5').value,
                                                    document.getElementById('Edit6').value]);
        // Plot and strip share their columns: column x lies (x − 500) · 180° / (1351.35 · π) from
        // the centre, so 118 columns either side are 5.003°. Plot row 201 is 168/360 of I₀.
        const plot = await box(page, '#Image1');
        await page.mouse.move(plot.x + 500, plot.y + 201);
        assert.deepEqual(await readouts(), ['0,00', '0,467'], 'the centre column of the plot');
        await page.mouse.move(plot.x + 618, plot.y + 201);
        assert.deepEqual(await readouts(), ['5,00', '0,467'], '118 columns right of the centre');
        // Over the strip the angle alone is read.
        const strip = await box(page, '#PaintBox2');
        await page.mouse.move(strip.x + 382, strip.y + 40);
        assert.equal((await readouts())[0], '5,00', '118 columns left of the centre of the strip');
        await page.mouse.move(strip.x + 500, strip.y + 40);
        assert.equal((await readouts())[0], '0,00', 'the centre column of the strip');
        await page.close();
    });

    it('writes the readouts with the decimal separator of the browser\'s language', async () => {
        for (const [language, sep] of [['de-DE', ','], ['en-US', '.']]) {
            const page = await open('', shared.home.url, language);
            const plot = await box(page, '#Image1');
            // 118 columns right of the centre is 5.003°; row 201 is 168/360 of I₀ above the zero row.
            await page.mouse.move(plot.x + 618, plot.y + 201);
            const shown = await page.evaluate(() => Object.fromEntries(
                ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6'].map(id => [id, document.getElementById(id).value])
                    .concat([['Label9', document.getElementById('Label9').textContent],
                             ['Label10', document.getElementById('Label10').textContent]])));
            const n = text => text.replace(',', sep);
            assert.deepEqual(shown, {Edit1: n('7,00'), Edit2: n('1,0'), Edit3: '633', Edit4: '2', Edit5: n('5,00'),
                                     Edit6: n('0,467'), Label9: n('g = 7,0'), Label10: n('b = 1,0')}, language);
            await page.close();
        }
    });

    it('tells which preset value it could not use and starts with the rest', async () => {
        const page = await open('?slits=5.5&source=helium&grating-constant=12.5');
        const text = await page.evaluate(() => document.getElementById('notice').textContent);
        assert.match(text, /slits/);
        assert.doesNotMatch(text, /source|grating/);
        await page.close();
    });

    it('shows the English texts for lang=en', async () => {
        const ts = readFileSync(new URL('../../translations/gitterbeugung_en.ts', import.meta.url), 'utf8');
        const english = source => ts.match(new RegExp(`<source>${source}</source>\\s*<translation>([^<]*)<`))[1];
        const page = await open('?lang=en');
        const texts = await page.evaluate(() => ({
            title: document.title, info: document.getElementById('Button4').textContent,
            heading: document.getElementById('Label7').textContent,
            spectrum: document.getElementById('Button1').textContent}));
        assert.equal(texts.title, english('Beugung und Interferenz am Gitter'));
        assert.equal(texts.heading, english('Lichtquelle'));
        assert.equal(texts.spectrum, english('Spektrum berechnen'));
        await page.close();
    });

    it('puts the export picture on the clipboard as the desktop exports it', async () => {
        const context = shared.browser.defaultBrowserContext();
        await context.overridePermissions(new URL(shared.home.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const page = await open();
        await page.bringToFront();
        await clickOn(page, '#Button3');
        const result = await clipboardPng(page);
        assert.equal(result.failure, undefined, `nothing on the clipboard: ${result.failure} ${result.notice}`);
        // The controls over the plot and the strip are drawn by each toolkit in its own way:
        // their rectangles are left out, everything else must be equal.
        const compared = await comparedExports(page, result.png, pngUrl(process.env.EXPORT), await overlaidControls(page));
        console.log(`# export: ${compared.differing} pixels differ outside the overlaid controls`);
        assert.deepEqual(compared.size, compared.desktopSize);
        assert.equal(compared.differing, 0);
        await page.close();
    });
});

// --- the export pictures ---

// The PNG the page put on the clipboard, as a data URL, once it is there (the copy finishes
// after the click's handler); else why it is not.
function clipboardPng(page) {
    return page.evaluate(async () => {
        let copied = null, failure = '';
        for (let i = 0; i < 150 && !copied; ++i) {
            try {
                const items = await navigator.clipboard.read();
                if (items.length && items[0].types.includes('image/png'))
                    copied = await items[0].getType('image/png');
            } catch (error) {
                failure = error.message;
            }
            if (!copied)
                await new Promise(r => setTimeout(r, 100));
        }
        if (!copied)
            return {failure, notice: document.getElementById('notice').textContent};
        return {png: await new Promise(resolve => {
            const reader = new FileReader();
            reader.onload = () => resolve(reader.result);
            reader.readAsDataURL(copied);
        })};
    });
}

// The rectangles of the controls shown over the plot and the strip, in export pixels: each
// toolkit draws them its own way.
function overlaidControls(page) {
    return page.evaluate(() => {
        const over = [];
        for (const id of ['Panel4', 'Edit5', 'Edit6', 'Button1', 'ProgressBar1']) {
            const node = document.getElementById(id);
            if (!node.checkVisibility())
                continue;
            const onStrip = id === 'Button1' || id === 'ProgressBar1';
            const a = document.getElementById(onStrip ? 'PaintBox2' : 'PaintBox1').getBoundingClientRect();
            const r = node.getBoundingClientRect();
            over.push([r.left - a.left, r.top - a.top + (onStrip ? 420 : 0), r.width, r.height]);
        }
        return over;
    });
}

// The page's export (a PNG as data URL) against the desktop's: the size, the pixels that differ
// outside the rectangles left out, and per rectangle given loosely (the order marks' labels, whose
// text each engine renders its own way) the middle column of the ink of the given colour in both.
// Along the smooth lines given (each engine smooths their edges its own way) a pixel may differ by
// up to `tolerance` in each channel; `smoothLargest` is the largest difference found there.
function comparedExports(page, mineUrl, theirsUrl, skipped, loose = [], smooth = [], tolerance = 0) {
    return page.evaluate(async (mineUrl, theirsUrl, skipped, loose, smooth, tolerance) => {
        const decode = async url => {
            const bitmap = await createImageBitmap(await (await fetch(url)).blob());
            const c = new OffscreenCanvas(bitmap.width, bitmap.height);
            c.getContext('2d').drawImage(bitmap, 0, 0);
            return c.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height);
        };
        const mine = await decode(mineUrl), theirs = await decode(theirsUrl);
        const inside = ([ox, oy, w, h], x, y) => x >= ox && x < ox + w && y >= oy && y < oy + h;
        // The pixels a smooth line touches, and one more on either side.
        const along = new OffscreenCanvas(theirs.width, theirs.height).getContext('2d');
        along.lineCap = along.lineJoin = 'round';
        for (const {points, width, top} of smooth) {
            along.lineWidth = width + 2;
            along.beginPath();
            for (let i = 0; i < points.length; i += 2)
                along.lineTo(points[i], points[i + 1] + top);
            along.stroke();
        }
        const near = along.getImageData(0, 0, theirs.width, theirs.height).data;
        let differing = 0, smoothLargest = 0;
        const first = [];
        for (let y = 0; y < theirs.height; ++y)
            for (let x = 0; x < theirs.width; ++x) {
                if (skipped.some(r => inside(r, x, y)) || loose.some(l => inside(l.box, x, y)))
                    continue;
                const i = (y * theirs.width + x) * 4;
                const largest = Math.max(Math.abs(mine.data[i] - theirs.data[i]), Math.abs(mine.data[i + 1] - theirs.data[i + 1]),
                                         Math.abs(mine.data[i + 2] - theirs.data[i + 2]));
                if (near[i + 3])
                    smoothLargest = Math.max(smoothLargest, largest);
                if (largest > (near[i + 3] ? tolerance : 0)) {
                    ++differing;
                    if (first.length < 5)
                        first.push([x, y]);
                }
            }
        // Where a label lies under a control, only its part outside counts.
        const ink = (picture, {box: [ox, oy, w, h], colour}) => {
            let sum = 0, count = 0;
            for (let y = oy; y < oy + h; ++y)
                for (let x = ox; x < ox + w; ++x) {
                    if (skipped.some(r => inside(r, x, y)))
                        continue;
                    const i = (y * picture.width + x) * 4;
                    const distance = Math.abs(picture.data[i] - colour[0]) + Math.abs(picture.data[i + 1] - colour[1]) +
                                     Math.abs(picture.data[i + 2] - colour[2]);
                    if (distance < 160)
                        sum += x, ++count;
                }
            return count ? sum / count : null;
        };
        const labels = loose.map(l => [ink(mine, l), ink(theirs, l)]);
        return {size: [mine.width, mine.height], desktopSize: [theirs.width, theirs.height], differing, first, labels,
                smoothLargest};
    }, mineUrl, theirsUrl, skipped, loose, smooth, tolerance);
}

const pngUrl = path => 'data:image/png;base64,' + readFileSync(path).toString('base64');

// Downloads of the page go into a new folder; downloaded() waits for the next finished file.
async function downloadsOf(page) {
    const folder = mkdtempSync(join(tmpdir(), 'gitter-downloads-'));
    const cdp = await page.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
    return folder;
}
async function downloaded(folder) {
    for (let i = 0; i < 200; ++i) {
        const done = readdirSync(folder).filter(f => !f.endsWith('.crdownload'));
        if (done.length)
            return join(folder, done[0]);
        await new Promise(r => setTimeout(r, 50));
    }
    throw new Error('nothing was downloaded');
}

// Lets the test read the clipboard and nothing more: writing stays as the browser decides it for
// any page (overridePermissions would deny every permission it does not name).
// The setting lasts as long as the session that made it.
let permissions;
async function grantClipboardReading() {
    await shared.browser.defaultBrowserContext().clearPermissionOverrides();
    permissions ??= await shared.browser.target().createCDPSession();
    await permissions.send('Browser.setPermission', {permission: {name: 'clipboard-read'}, setting: 'granted',
                                                     origin: new URL(shared.home.url).origin});
}

// The order marks the page's session draws, from its drawing list: each a dashed line at its
// column and the label after it.
async function orderMarksOf(page) {
    const drawings = await drawingsOf(page);
    return drawings.flatMap((d, i) => d.kind === 'polyline' && d.style === 'dashed' ? [{
        column: d.points[0], colour: d.colour, label: drawings[i + 1].text, labelLeft: drawings[i + 1].x,
        labelTop: drawings[i + 1].y, labelWidth: drawings[i + 1].w, labelHeight: drawings[i + 1].h}] : []);
}

// The drawings over the plot and the strip, as the page reads them from its module.
function drawingsOf(page) {
    return page.evaluate(async () => (await import('./drawing_painter.js')).readDrawings());
}

// Opens the plot's context menu with the right button and chooses an entry by its text.
async function menuEntries(page) {
    const plot = await box(page, '#Image1');
    await page.mouse.click(plot.x + 300, plot.y + 200, {button: 'right'});
    await page.waitForSelector('.menu');
    return page.evaluate(() => [...document.querySelectorAll('.menu [role^=menuitem]')].map(
        item => ({text: item.firstChild.textContent, checked: item.getAttribute('aria-checked'),
                  disabled: item.getAttribute('aria-disabled') === 'true', focused: item === document.activeElement})));
}
async function choose(page, text) {
    const items = await page.$$('.menu [role^=menuitem]');
    for (const item of items)
        if (await item.evaluate((node, text) => node.firstChild.textContent === text, text))
            return item.click();
    throw new Error(`no menu entry ${text}`);
}

describe('what the page offers beyond the window\'s classic controls', {skip: chromiumOnly}, () => {
    it('reads the plot and the strip by keyboard with the desktop\'s focus frame and names', async () => {
        const page = await open();
        // Tab reaches the plot after the sources and the N bar, as in the window's tab order.
        for (let i = 0; i < 12; ++i)
            await page.keyboard.press('Tab');
        const focus = () => page.evaluate(() => ({
            id: document.activeElement.id,
            plotFrame: document.getElementById('Panel1').classList.contains('focus-frame'),
            stripFrame: document.getElementById('Panel2').classList.contains('focus-frame'),
            frame: getComputedStyle(document.getElementById('Panel1'), '::before').backgroundColor,
            plotName: document.getElementById('PaintBox1').getAttribute('aria-label'),
            stripName: document.getElementById('PaintBox2').getAttribute('aria-label')}));
        const named = await focus();
        assert.deepEqual([named.id, named.plotFrame, named.stripFrame, named.frame],
                         ['PaintBox1', true, false, 'rgb(48, 140, 198)']);
        // From the left end Page Down reaches the principal maxima up to the central one: I₀, the
        // full height, as on the desktop.
        await page.keyboard.press('Home');
        for (let i = 0; i < 20 && await page.$eval('#Edit5', e => e.value) !== '0,00'; ++i)
            await page.keyboard.press('PageDown');
        assert.deepEqual(await page.evaluate(() => [Edit5.value, Edit6.value]), ['0,00', '1,000']);
        await page.waitForFunction(() => document.getElementById('spoken').textContent ===
                                         '0,00 Grad, relative Intensität 1,000');
        // On the strip the colour in words; its name is its own again once the focus leaves.
        await page.keyboard.press('Tab');
        assert.equal((await focus()).stripName, 'Schirmbild', 'the name until a key reads');
        await page.keyboard.press('ArrowLeft');
        await page.keyboard.press('ArrowRight');
        assert.equal((await focus()).stripName, '0,00 Grad, rot');
        await page.waitForFunction(() => document.getElementById('spoken').textContent === '0,00 Grad, rot');
        await page.keyboard.press('Tab');
        const left = await focus();
        assert.deepEqual([left.stripName, left.plotName, left.plotFrame, left.stripFrame],
                         ['Schirmbild', named.plotName, false, false]);
        await page.close();
    });

    it('gives the bars their value with its unit for a screen reader', async () => {
        for (const [language, query, expected] of [
            ['de-DE', '', ['7,00 µm', '1,0 µm', '633 nm']],
            ['de-DE', '?grating-constant=12.5&wavelength=450', ['12,50 µm', '1,0 µm', '450 nm']],
            ['en-US', '', ['7.00 µm', '1.0 µm', '633 nm']]]) {
            const page = await open(query, shared.home.url, language);
            const texts = () => page.evaluate(() => ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4'].map(
                id => document.getElementById(id).getAttribute('aria-valuetext')));
            const seen = await texts();
            assert.deepEqual(seen.slice(0, 3), expected, `${language} ${query}`);
            assert.match(seen[3], /^2\b/, 'N: two slits');
            // A key on a bar changes the text with the value.
            await page.focus('#ScrollBar4');
            await page.keyboard.press('End');
            assert.match((await texts())[3], /^100\b/);
            await page.close();
        }
    });

    for (const [name, query, label] of [['startup', '', 'mono'], ['white', '?source=white', 'white'],
                                          ['helium-five', '?source=helium&slits=5', 'helium']]) {
        it(`saves the picture with the order marks of ${name} as the desktop exports it`, async () => {
            const page = await open(query);
            const plotBefore = (await shown(page)).plot;
            const folder = await downloadsOf(page);
            await page.keyboard.press('o');
            assert.equal(await page.$eval('#PlotDrawings', n => n.checkVisibility()), true);
            await page.keyboard.down('Control');
            await page.keyboard.press('s');
            await page.keyboard.up('Control');
            const file = await downloaded(folder);
            const setting = await page.evaluate(async () => (await import('./module.js')).textEvent('SettingQuery'));
            assert.equal(file.slice(folder.length + 1), `gitter_${setting.replaceAll('&', '_')}.png`);
            assert.match(setting, new RegExp(`source=${label}`));
            const marks = await orderMarksOf(page);
            assert.ok(marks.length >= 3, 'orders either side of the centre');
            const loose = marks.map(m => ({box: [m.labelLeft - 2, m.labelTop, m.labelWidth + 4, m.labelHeight],
                                           colour: m.colour}));
            const result = await comparedExports(page, pngUrl(file), pngUrl(join(process.env.MARKED, name + '.png')),
                                                 await overlaidControls(page), loose);
            console.log(`# marked export ${name}: ${result.differing} pixels differ outside the controls and labels`);
            assert.deepEqual(result.size, result.desktopSize);
            assert.equal(result.differing, 0, `first at ${JSON.stringify(result.first)}`);
            result.labels.forEach(([mine, theirs], i) => {
                assert.equal(mine === null, theirs === null, `label ${marks[i].label} inked in both or neither`);
                assert.ok(Math.abs(mine - theirs) <= 2, `label ${marks[i].label} centred alike: ${mine} ${theirs}`);
            });
            assert.ok(result.labels.filter(([mine]) => mine !== null).length >= 3, 'labels seen');
            // The marks never enter the plot picture, and the second O takes them away.
            assert.deepEqual((await shown(page)).plot, plotBefore);
            await page.keyboard.press('o');
            assert.equal(await page.$eval('#PlotDrawings', n => n.checkVisibility()), false);
            await page.close();
            rmSync(folder, {recursive: true});
        });
    }

    it('offers saving, the order marks, measuring, the unknown lamp and grating and the link in the plot\'s context menu, in the page\'s language', async () => {
        for (const [language, query, texts] of [
            ['de-DE', '', ['Bild speichern…', 'Ordnungen anzeigen', 'Messen', 'Unbekannte Lampe', 'Unbekanntes Gitter', 'Auflösen',
                           'Kurve festhalten', 'zweite Wellenlänge', 'Auflösungsvermögen', 'Beamerdarstellung',
                           'Kurve hören', 'Kurve abspielen', 'Lupe', 'Intensität ×2', 'Intensität ×5', 'Intensität ×10',
                           'Intensität ×100', 'Intensität logarithmisch', 'Daten speichern (CSV)', 'Link kopieren',
                           'QR-Code zeigen', 'Bild kopieren', 'Zeigerdiagramm', 'Zeigerdiagramm kopieren',
                           'Zeigerdiagramm speichern…', 'Schirm', 'Tastenkürzel']],
            ['en-US', '?lang=en', ['Save picture…', 'Show orders', 'Measure', 'Unknown lamp', 'Unknown grating', 'Reveal',
                                   'Hold curve', 'Second wavelength', 'Resolving power', 'Projector view', 'Hear the curve',
                                   'Play the curve', 'Magnifier', 'Intensity ×2', 'Intensity ×5', 'Intensity ×10',
                                   'Intensity ×100', 'Intensity logarithmic', 'Save data (CSV)', 'Copy link',
                                   'Show QR code', 'Copy picture', 'Phasor diagram', 'Copy phasor diagram',
                                   'Save phasor diagram…', 'Screen', 'Keyboard shortcuts']]]) {
            const page = await open(query, shared.home.url, language);
            const entries = await menuEntries(page);
            assert.deepEqual(entries.map(e => e.text), texts);
            // The switches, each off at the start.
            const switches = new Set([1, 2, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 20, 22, 25]);
            assert.deepEqual(entries.map(e => e.checked), texts.map((t, i) => switches.has(i) ? 'false' : null));
            assert.deepEqual(entries.map(e => e.disabled), texts.map((t, i) => i === 5 || i === 23 || i === 24),
                             'revealing is offered only while an answer is hidden, the phasor diagram\'s picture while it is open');
            assert.equal(entries[0].focused, true, 'the first entry takes the focus');
            await choose(page, texts[1]);
            assert.equal(await page.$('.menu'), null, 'a choice closes the menu');
            assert.equal(await page.$eval('#PlotDrawings', n => n.checkVisibility()), true);
            assert.equal((await menuEntries(page))[1].checked, 'true');
            // Escape closes it without a choice; the marks follow the setting while shown.
            await page.keyboard.press('Escape');
            assert.equal(await page.$('.menu'), null);
            const before = await orderMarksOf(page);
            await page.focus('#ScrollBar1');
            await page.keyboard.press('PageDown');
            const after = await orderMarksOf(page);
            assert.notDeepEqual(after.map(m => m.column), before.map(m => m.column));
            const drawn = await page.evaluate(column => {
                const c = document.getElementById('PlotDrawings');
                return Array.from(c.getContext('2d').getImageData(column, 0, 1, c.height).data).filter((v, i) => i % 4 === 3 && v).length;
            }, after.find(m => m.label === '1').column);
            assert.ok(drawn > 100, 'the first order\'s line is drawn where it now lies');
            await page.close();
        }
    });

    it('holds the curve with F while the bars move, and lets it go with the second F', async () => {
        const page = await open('', shared.home.url, 'de-DE');
        const plain = await page.$eval('#PaintBox1', c => c.toDataURL());
        assert.equal(await page.$eval('#PlotDrawings', n => n.hidden), true, 'hidden until asked for');
        await page.keyboard.press('f');
        await page.focus('#ScrollBar4');
        await page.keyboard.press('PageDown');
        // The reference is grey where the curve of two slits was; the plot picture has moved on.
        const grey = await page.$eval('#PlotDrawings', c => {
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let n = 0;
            for (let i = 0; i < d.length; i += 4)
                n += d[i + 3] > 0 && d[i] === d[i + 1] && d[i + 1] === d[i + 2] ? 1 : 0;
            return n;
        });
        assert.ok(grey > 1000, `${grey} grey pixels`);
        assert.notEqual(await page.$eval('#PaintBox1', c => c.toDataURL()), plain);
        await page.focus('#PaintBox1');
        await page.keyboard.press('f');
        assert.equal(await page.$eval('#PlotDrawings', n => n.hidden), true);
        await page.close();
    });

    // The native program writes the same settings' files under de_DE.UTF-8 (run.sh): the German
    // page writes the German file, byte for byte, with its byte order mark and CR LF.
    for (const [name, query] of [['startup', ''], ['mercury-100', '?source=mercury&slits=100']]) {
        it(`saves the curves of ${name} as CSV as the desktop writes them`, async () => {
            const page = await open(query, shared.home.url, 'de-DE');
            const folder = await downloadsOf(page);
            await menuEntries(page);
            await choose(page, 'Daten speichern (CSV)');
            const file = await downloaded(folder);
            assert.equal(file.slice(folder.length + 1), 'gitter.csv');
            const mine = readFileSync(file), theirs = readFileSync(join(process.env.CSV, name + '.csv'));
            assert.ok(theirs.length > 1000 * 10, 'the desktop wrote the curves');
            const lines = mine.toString('utf8').split('\r\n');
            const firstDifferent = lines.findIndex((l, i) => l !== theirs.toString('utf8').split('\r\n')[i]);
            assert.equal(firstDifferent, -1, `first differing line ${firstDifferent}: ${lines[firstDifferent]}`);
            assert.ok(mine.equals(theirs), 'the same bytes');
            await page.close();
            rmSync(folder, {recursive: true});
        });
    }

    it('says at the pointer whether the yellow mercury pair is resolved: at N = 100 in the 3rd order, not the 2nd', async () => {
        // The texts the comparing layer shows, as the pointer brings them: what was drawn on it
        // since it was last cleared (it is drawn again only when its drawings change).
        const page = await openPage(shared.browser, shared.home.url + '?source=mercury&slits=100', {
            beforeLoad: () => {
                const fill = CanvasRenderingContext2D.prototype.fillText;
                const clear = CanvasRenderingContext2D.prototype.clearRect;
                window.labTexts = [];
                CanvasRenderingContext2D.prototype.clearRect = function(...area) {
                    if (this.canvas.id === 'PlotDrawings')
                        window.labTexts = [];
                    return clear.apply(this, area);
                };
                CanvasRenderingContext2D.prototype.fillText = function(text, ...rest) {
                    if (this.canvas.id === 'PlotDrawings')
                        window.labTexts.push(text);
                    return fill.call(this, text, ...rest);
                };
            }});
        // Hg 576,96 and 579,07 nm at g = 7 µm: the pair's k-th maximum at their mean, on either side.
        const column = k => peakColumn(7, 578.015, k);
        const plot = await box(page, '#Image1');
        const textAt = async x => {
            await page.mouse.move(plot.x + x + 0.5, plot.y + 200);
            return page.evaluate(() => window.labTexts.at(-1) ?? '');
        };
        assert.equal(await textAt(column(2)), '', 'nothing before R');
        await page.keyboard.press('r');
        for (const side of [1, -1]) {
            const at = k => 500 + side * (column(k) - 500);
            const second = await textAt(at(2)), third = await textAt(at(3));
            assert.match(second, /^2\. Ordnung: R = k·N = 200\b/);
            assert.ok(second.endsWith(' nicht getrennt'), second);
            assert.match(third, /^3\. Ordnung: R = k·N = 300\b/);
            assert.ok(third.endsWith(' getrennt') && !third.includes('nicht'), third);
        }
        await page.keyboard.press('r');
        assert.equal(await textAt(column(3)), '', 'gone with the second R');
        await page.close();
    });

    it('shows the readouts larger and the strip\'s border wider in the projector\'s picture, and exactly as before without it', async () => {
        const page = await open('', shared.home.url, 'de-DE');
        await page.bringToFront();
        const form = await box(page, '#Form1'), plot = await box(page, '#Image1');
        // The window's picture with the pointer readouts of the same column, the pointer itself
        // beside the window.
        const screenOf = async p => {
            await p.mouse.move(plot.x + 300.5, plot.y + 200);
            await p.mouse.move(form.x + form.width + 2, form.y + 5);
            return p.screenshot({clip: form});
        };
        const screen = () => screenOf(page);
        // Where the texts are, with the pointer over the plot so that its readouts show.
        const looks = async () => (await page.mouse.move(plot.x + 300.5, plot.y + 200), page.evaluate(() => Object.fromEntries(
            ['Panel4', 'Label8', 'Label14', 'Edit1', 'Edit5', 'Edit6'].map(id => {
                const n = document.getElementById(id), r = n.getBoundingClientRect();
                return [id, {left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width,
                             font: parseFloat(getComputedStyle(n).fontSize)}];
            }))));
        const plain = await screen(), normal = await looks();
        assert.ok(normal.Edit5.width > 0 && normal.Edit6.width > 0, 'the pointer readouts are shown');
        await menuEntries(page);
        await choose(page, 'Beamerdarstellung');
        const projected = await screen(), large = await looks();
        // Every text 1,5 times as large, to the whole pixel.
        for (const id of ['Label8', 'Label14', 'Edit1', 'Edit5', 'Edit6'])
            assert.equal(large[id].font, Math.round(normal[id].font * 1.5), id);
        // The summary box grows about its top right corner and stays over the plot, the intensity
        // readout about its middle.
        assert.ok(Math.abs(large.Panel4.width / normal.Panel4.width - 1.5) < 0.02, 'the summary box');
        assert.equal(large.Panel4.right, normal.Panel4.right);
        assert.equal(large.Panel4.top, normal.Panel4.top);
        // The angle readout keeps its bottom and moves right, up to the plot's edge, clear of the
        // axis caption that ends 942 px into the plot.
        assert.equal(large.Edit5.bottom, normal.Edit5.bottom);
        assert.ok(large.Edit5.left >= plot.x + 943 && large.Edit5.right <= plot.x + plot.width,
                  `${large.Edit5.left} ${large.Edit5.right}`);
        assert.ok(Math.abs((large.Edit6.left + large.Edit6.right) - (normal.Edit6.left + normal.Edit6.right)) <= 1);
        assert.equal(large.Edit1.left, normal.Edit1.left);
        assert.ok(large.Label14.left - large.Panel4.left > normal.Label14.left - normal.Panel4.left, 'the µ moves with it');
        // The strip's black border is 4 px wide on screen: over the central maximum's bright
        // column the rows 1…3 turn black, the 5th row keeps its colour.
        const strip = await box(page, '#PaintBox2');
        const pixel = async (png, x, y) => page.evaluate(async (url, x, y) => {
            const image = new Image();
            image.src = url;
            await image.decode();
            const c = new OffscreenCanvas(image.width, image.height);
            const g = c.getContext('2d');
            g.drawImage(image, 0, 0);
            return [...g.getImageData(x, y, 1, 1).data.slice(0, 3)];
        }, 'data:image/png;base64,' + png.toString('base64'), x, y);
        const at = [strip.x - form.x + 500, strip.y - form.y];
        for (const row of [1, 2, 3]) {
            assert.notDeepEqual(await pixel(plain, at[0], at[1] + row), [0, 0, 0], `row ${row} coloured without it`);
            assert.deepEqual(await pixel(projected, at[0], at[1] + row), [0, 0, 0], `row ${row} black in it`);
        }
        assert.deepEqual(await pixel(projected, at[0], at[1] + 5), await pixel(plain, at[0], at[1] + 5));
        // The address's ?projector=1 gives the same picture.
        const addressed = await open('?projector=1', shared.home.url, 'de-DE');
        await addressed.bringToFront();
        assert.ok((await screenOf(addressed)).equals(projected), '?projector=1 as the menu');
        await addressed.close();
        // Off again: the same screen, and the pictures still those of the desktop.
        await page.bringToFront();
        await menuEntries(page);
        await choose(page, 'Beamerdarstellung');
        assert.deepEqual(await looks(), normal);
        assert.ok((await screen()).equals(plain), 'the screen as before');
        assert.deepEqual(differences(await shown(page), reference('startup').bytes), {plot: 0, strip: 0});
        await page.close();
    });

    it('keeps the wavelength readout under its cover in the projector\'s picture, as the window hides it', async () => {
        const page = await open('?projector=1&source=white');
        const covered = await page.evaluate(() => {
            const cover = document.getElementById('Panel5').getBoundingClientRect();
            return ['Label3', 'Label19', 'Label20', 'Shape1', 'ScrollBar3', 'Edit3'].filter(id => {
                const n = document.getElementById(id), r = n.getBoundingClientRect();
                return n.checkVisibility() && (r.right > cover.right || r.bottom > cover.bottom);
            });
        });
        assert.deepEqual(covered, [], 'nothing stands out of the cover');
        // Back to monochromatic light the grown readout shows the wavelength.
        await clickOn(page, '#RadioButton1 input');
        assert.equal(await page.$eval('#Edit3', n => n.checkVisibility() && n.value), '633');
        await page.close();
    });

    it('copies a link that opens the same setting', async () => {
        await grantClipboardReading();
        for (const [language, query, source, steps] of [
            // With the tools on as well: the order marks (O), λ₂ (W) and the projector's picture.
            ['de-DE', '', 'mono', [['#CheckBox1 input'], ['#ScrollBar3', 'ArrowLeft'], ['#ScrollBar4', 'PageDown'],
                                   ['#ScrollBar2', 'ArrowRight'], ['#ScrollBar2', 'o'], ['#ScrollBar2', 'w'],
                                   ['menu', 'Beamerdarstellung']]],
            ['en-US', '?lang=en', 'helium', [['#RadioButton4 input'], ['#ScrollBar4', 'End'], ['#ScrollBar1', 'PageUp']]]]) {
            const page = await open(query, shared.home.url, language);
            await page.bringToFront();
            for (const [target, key] of steps) {
                if (target === 'menu') {
                    await menuEntries(page);
                    await choose(page, key);
                } else if (key) {
                    await page.focus(target);
                    await page.keyboard.press(key);
                } else {
                    await clickOn(page, target);
                }
            }
            await menuEntries(page);
            await choose(page, language === 'de-DE' ? 'Link kopieren' : 'Copy link');
            const link = await readClipboardText(page);
            assert.ok(link.startsWith(shared.home.url + '?'), link);
            assert.match(link, new RegExp(`source=${source}`));
            assert.equal(link.includes('single-slit=1'), source === 'mono', link);
            assert.equal(link.endsWith('&lang=en'), language === 'en-US', link);
            for (const tool of ['orders=1', 'projector=1', 'wavelength2='])
                assert.equal(link.includes(tool), language === 'de-DE', link);
            const state = p => p.evaluate(async () => ({
                lab: (await import('./module.js')).snapshot().lab,
                bars: ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4'].map(
                    id => document.getElementById(id).getAttribute('aria-valuenow')),
                sources: [...document.querySelectorAll('input[name=source]')].map(input => input.checked),
                singleSlit: document.querySelector('#CheckBox1 input').checked,
                title: document.title}));
            const opened = await open(link.slice(shared.home.url.length), shared.home.url, 'de-DE');
            assert.deepEqual(await state(opened), await state(page));
            assert.deepEqual((await shown(opened)).plot, (await shown(page)).plot);
            assert.equal(await opened.$eval('#notice', n => n.hidden), true, 'every value of the link used');
            await opened.close();
            await page.close();
        }
        await shared.browser.defaultBrowserContext().clearPermissionOverrides();
    });

    it('copies with the click\'s activation however slow the encoding, by button and by Ctrl+C', async () => {
        // Only the reading side is granted, for the test to look: the page writes on its own.
        await grantClipboardReading();
        for (const how of ['button', 'Ctrl+C']) {
            const page = await openPage(shared.browser, shared.home.url, {
                beforeLoad: () => {
                    // An encoding that takes six seconds, as on a busy school machine: longer than the
                    // five seconds a user's activation lasts in Chromium, after which a write asks the
                    // user for the clipboard permission.
                    const encode = HTMLCanvasElement.prototype.toBlob;
                    HTMLCanvasElement.prototype.toBlob = function(...args) {
                        setTimeout(() => encode.apply(this, args), 6000);
                    };
                    // Whether the user's activation was there when the page wrote.
                    const write = Clipboard.prototype.write;
                    Clipboard.prototype.write = function(...args) {
                        window.activeAtWrite = navigator.userActivation.isActive;
                        return write.apply(this, args);
                    };
                }});
            await page.bringToFront();
            // No picture on the clipboard before: a text, written after a click on a caption.
            await clickOn(page, '#Label7');
            await page.evaluate(() => navigator.clipboard.writeText('vorher'));
            assert.equal(await page.evaluate(() => navigator.clipboard.readText()), 'vorher');
            if (how === 'button') {
                await clickOn(page, '#Button3');
            } else {
                await page.focus('#Button4');
                await page.keyboard.down('Control');
                await page.keyboard.press('c');
                await page.keyboard.up('Control');
            }
            const copied = (await clipboardPng(page)).png;
            const notice = await page.$eval('#notice', n => n.hidden ? '' : n.textContent);
            assert.equal(notice, '', `${how}: no refusal`);
            assert.equal(await page.evaluate(() => window.activeAtWrite), true, `${how}: written while activated`);
            assert.ok(copied, `${how}: a PNG on the clipboard`);
            const result = await comparedExports(page, copied, pngUrl(process.env.EXPORT), await overlaidControls(page));
            assert.deepEqual(result.size, result.desktopSize);
            assert.equal(result.differing, 0, how);
            await page.close();
        }
        await shared.browser.defaultBrowserContext().clearPermissionOverrides();
    });
});

// A thumb taken with the mouse at its middle and moved by the given offsets from there, by
// pointer moves dispatched in one task, faster than any frame, or one a frame (slow); released in
// the same task when asked. Counts the plot's drawings within that task and up to the next frame.
async function dragThumb(page, bar, offsets, {slow = false, release = false} = {}) {
    const thumb = await box(page, `#${bar} .thumb`);
    const x = thumb.x + thumb.width / 2, y = thumb.y + thumb.height / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    return page.evaluate(async (bar, x, y, offsets, slow, release) => {
        const track = document.querySelector(`#${bar} .track`);
        const plot = document.getElementById('PaintBox1').getContext('2d');
        const put = plot.putImageData;
        let draws = 0;
        plot.putImageData = function (...args) {
            ++draws;
            return put.apply(this, args);
        };
        const frame = () => new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve, 0)));
        const pointer = (type, dx) => track.dispatchEvent(new PointerEvent(type, {
            clientX: x + dx, clientY: y, bubbles: true, pointerId: 1, pointerType: 'mouse'}));
        for (const dx of offsets) {
            pointer('pointermove', dx);
            if (slow)
                await frame();
        }
        if (release)
            pointer('pointerup', offsets.at(-1));
        const inTheTask = draws;
        await frame();
        await frame();
        plot.putImageData = put;
        return {inTheTask, draws};
    }, bar, x, y, offsets, slow, release);
}

// The teaching aids as marked_exports switches them on at the start-up setting (run.sh writes its
// picture and drawing list for each): the orders, measuring (the maxima of orders −1 and 1),
// the pinned curve, λ₂, the resolving power of λ and λ₂ at the first order (a single wavelength
// has none), each alone and all together,
// each without and with the projector's picture.
const labStates = ['o', 'm', 'f', 'w', 'wr', 'ofwmr'].flatMap(aids => [aids, aids + 'p']).concat(['p']);

// How far the two engines' smoothing of a line's edge may part, in each channel: up to 120 seen
// on the projector's 3 px curves; a wrong colour or width parts by more.
const SmoothTolerance = 128;

describe('the teaching aids drawn as the desktop draws them', {skip: chromiumOnly}, () => {
    // The first orders' columns at g = 7 µm, λ = 633 nm, where the desktop's clicks and pointer go.
    const column = k => Math.round(Math.asin(k * 633 / 7000) * 1351.35) + 500;
    for (const aids of labStates) {
        it(`draws "${aids}": the desktop's drawing list, and its saved picture outside the glyphs`, async () => {
            // The projector by the address: the menu would leave the pointer over the plot.
            const page = await open(aids.includes('p') ? '?projector=1' : '');
            const plot = await box(page, '#Image1');
            // In marked_exports' order: F, W, O, M with its clicks, R, the pointer.
            for (const aid of 'fwom') {
                if (!aids.includes(aid))
                    continue;
                await page.keyboard.press(aid);
                if (aid === 'm')
                    for (const k of [-1, 1])
                        await page.mouse.click(plot.x + column(k) + 0.5, plot.y + 200);
            }
            if (aids.includes('r'))
                await page.keyboard.press('r');
            if (aids.includes('r'))
                await page.mouse.move(plot.x + column(1) + 0.5, plot.y + 200);
            const drawings = await drawingsOf(page);
            const native = JSON.parse(readFileSync(join(process.env.MARKED, `lab-${aids}.json`), 'utf8'));
            assert.ok(native.length > 0, 'the desktop draws something');
            assert.deepEqual(drawings, native);

            const folder = await downloadsOf(page);
            await page.keyboard.down('Control');
            await page.keyboard.press('s');
            await page.keyboard.up('Control');
            const file = await downloaded(folder);
            // The glyphs are each engine's own: every text's box is left out, a boxed text's
            // with the width the page measured and 3 px more, for the other engine's measure.
            const glyphs = await page.evaluate(async () => {
                const {readDrawings, boxedWidth} = await import('./drawing_painter.js');
                const {layoutTable} = await import('./module.js');
                const {exportPlotTop, exportStripTop} = layoutTable();
                const g = document.createElement('canvas').getContext('2d');
                return readDrawings().filter(d => d.kind === 'text').map(d => {
                    const top = d.y + (d.area === 'plot' ? exportPlotTop : exportStripTop);
                    if (d.anchor === 'topCentre')
                        return [d.x - 2, top, d.w + 4, d.h];
                    const width = boxedWidth(g, d) + 3;
                    return [d.x - width, top, width, d.h];
                });
            });
            const top = await page.evaluate(async () => (await import('./module.js')).layoutTable().exportPlotTop);
            const smooth = drawings.filter(d => d.kind === 'polyline' && d.style === 'smooth')
                .map(d => ({points: d.points, width: d.width, top}));
            const result = await comparedExports(page, pngUrl(file), pngUrl(join(process.env.MARKED, `lab-${aids}.png`)),
                                                 [...await overlaidControls(page), ...glyphs], [], smooth, SmoothTolerance);
            console.log(`# teaching aids ${aids}: ${result.differing} pixels differ outside the controls and glyphs, ` +
                        `along smooth lines by up to ${result.smoothLargest}`);
            assert.deepEqual(result.size, result.desktopSize);
            assert.equal(result.differing, 0, `first at ${JSON.stringify(result.first)}`);
            await page.close();
            rmSync(folder, {recursive: true});
        });
    }
});

describe('a drag faster than the page draws', {skip: chromiumOnly}, () => {
    // Back and forth over the track, then beyond its end (or its start) as the scenes' drags go.
    const zigzag = beyond => [...Array.from({length: 40}, (_, i) => 3 * i), ...Array.from({length: 30}, (_, i) => 117 - 4 * i),
                              beyond];

    for (const [name, before, bar, end] of [['white-drag', ['click RadioButton2'], 'ScrollBar4', 'end'],
                                            ['lamp-drag', ['click CheckBox1', 'click RadioButton4'], 'ScrollBar1', 'start']])
        it(`draws once a frame and ends on the desktop's picture: ${name}`, async () => {
            const page = await open();
            for (const s of before)
                await step(page, s);
            const thumb = await box(page, `#${bar} .thumb`);
            const track = await box(page, `#${bar} .track`);
            const middle = thumb.x + thumb.width / 2;
            const beyond = (end === 'end' ? track.x + track.width + 40 : track.x - 40) - middle;
            const held = await dragThumb(page, bar, zigzag(beyond));
            assert.deepEqual(held, {inTheTask: 0, draws: 1}, 'the moves wait for the frame, which draws once');
            for (const [scene, seen] of [[`${name}-held`, await shown(page)],
                                         [`${name}-released`, (await page.mouse.up(), await shown(page))]]) {
                const native = reference(scene);
                assert.deepEqual(differences(seen, native.bytes), {plot: 0, strip: 0}, scene);
                assert.equal(seen.Button1, native.flags.Button1, `${scene}: Spektrum berechnen shown`);
            }
            // Released in the task of the moves: the scroll's end comes after the last position
            // and shows at once; the frame has nothing left to draw.
            const again = await open();
            for (const s of before)
                await step(again, s);
            const released = await dragThumb(again, bar, zigzag(beyond), {release: true});
            assert.deepEqual(released, {inTheTask: 1, draws: 1}, 'the release draws at once, and once');
            const native = reference(`${name}-released`);
            const seen = await shown(again);
            assert.deepEqual(differences(seen, native.bytes), {plot: 0, strip: 0});
            assert.equal(seen.Button1, native.flags.Button1);
            await again.mouse.up();
            await Promise.all([page.close(), again.close()]);
        });

    // A drag that comes back to where it started within one frame has still cleared the strip
    // and hidden "Spektrum berechnen", as the same drag one position a frame does.
    for (const [name, before, bar] of [['white light, N', ['click RadioButton2'], 'ScrollBar4'],
                                       ['monochromatic light, g', [], 'ScrollBar1'],
                                       ['helium, b', ['click RadioButton4'], 'ScrollBar2']])
        it(`leaves the state of the slow drag when it returns to its start: ${name}`, async () => {
            const there = [...Array.from({length: 20}, (_, i) => 4 * (i + 1)), ...Array.from({length: 20}, (_, i) => 76 - 4 * i)];
            const results = [];
            for (const slow of [false, true]) {
                const page = await open();
                for (const s of before)
                    await step(page, s);
                await dragThumb(page, bar, there, {slow});
                const held = await shown(page);
                await page.mouse.up();
                const released = await shown(page);
                const texts = await page.evaluate(() => ['Edit1', 'Edit2', 'Edit4'].map(id => document.getElementById(id).value));
                results.push({held, released, texts});
                await page.close();
            }
            const [fast, slow] = results;
            assert.deepEqual(fast.texts, slow.texts, 'the readouts');
            for (const moment of ['held', 'released']) {
                assert.equal(fast[moment].Button1, slow[moment].Button1, `${moment}: Spektrum berechnen shown`);
                assert.ok(fast[moment].plot.equals(slow[moment].plot), `${moment}: the plot`);
                assert.ok(fast[moment].strip.equals(slow[moment].strip), `${moment}: the strip`);
            }
        });
});

// Every click that computes the white-light strip leaves it to the worker: the page paints on
// and the progress bar advances in the frames it paints, and the strip is the desktop's.
describe('the white-light strip', {skip: chromiumOnly}, () => {
    for (const [what, before, control, scene] of [
        ['Spektrum berechnen', ['click RadioButton2', 'key ScrollBar4 ArrowRight'], '#Button1', 'white-computed-again'],
        ['choosing white light', [], '#RadioButton2 input', 'white-strip'],
        ['Zurück from the info page', ['click RadioButton2', 'key ScrollBar4 ArrowRight', 'click Button4'], '#Button5',
         'white-back'],
    ])
        it(`is computed beside the page after ${what}: the progress bar advances and the strip is the desktop's`,
           async () => {
               const page = await open();
               for (const s of before)
                   await step(page, s);
               // A quick machine computes the strip within a frame or two. The worker's first three
               // messages therefore reach the page one painted frame apart, whatever the machine's
               // speed, and the rest as they come; a page that computes on its own thread paints no
               // frame until it is done, however its messages are paced.
               await page.evaluate(() => {
                   const handler = Object.getOwnPropertyDescriptor(Worker.prototype, 'onmessage');
                   let paced = 0;
                   let queue = Promise.resolve();
                   const painted = () => new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));
                   Object.defineProperty(Worker.prototype, 'onmessage', {
                       configurable: true,
                       get: handler.get,
                       set(receive) {
                           handler.set.call(this, receive && (event => {
                               queue = queue.then(async () => {
                                   if (paced++ < 3)
                                       await painted();
                                   receive.call(this, event);
                               });
                           }));
                       },
                   });
               });
               // The progress bar's width in every frame the page paints until the strip is done
               // (or, where the page never painted it, until the click has been handled).
               const watching = page.evaluate(() => new Promise(resolve => {
                   const widths = [];
                   const bar = document.querySelector('#ProgressBar1 > *');
                   window.stopWatching = () => resolve(widths);
                   const frame = () => {
                       if (document.getElementById('ProgressBar1').checkVisibility()) {
                           widths.push(bar.style.width);
                           requestAnimationFrame(frame);
                       } else if (widths.length)
                           resolve(widths);
                       else
                           requestAnimationFrame(frame);
                   };
                   requestAnimationFrame(frame);
               }));
               await clickOn(page, control);
               await page.waitForFunction(() => !document.body.dataset.computing);
               await page.evaluate(() => window.stopWatching());
               const widths = await watching;
               const percents = [...new Set(widths)].map(w => parseFloat(w));
               console.log(`# ${what}: ${widths.length} frames painted while the strip was computed, ` +
                           `${percents.length} widths`);
               // The bar must move on in painted frames while the strip is computed.
               assert.ok(percents.length >= 2 && percents.at(-1) > percents[0], `the bar advances: ${percents.join(' ')}`);
               assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'only forward');
               const native = reference(scene);
               const seen = await shown(page);
               assert.deepEqual(differences(seen, native.bytes), {plot: 0, strip: 0});
               assert.equal(seen.Button1, native.flags.Button1);
               if (control === '#RadioButton2 input')
                   assert.equal(await page.evaluate(() => document.activeElement?.closest('[id]')?.id), 'RadioButton2',
                                'the focus stays on the radio button');
               if (control === '#Button1') {
                   // As the window: the notice is spoken and the strip, which tells what it shows,
                   // takes the focus of the button that went.
                   await page.waitForFunction(() => document.getElementById('spoken').textContent === 'Spektrum berechnet');
                   assert.equal(await page.evaluate(() => document.activeElement?.id), 'PaintBox2');
               }
               await page.close();
           });

    // As many workers as the device reports cores, at most two: on a one-core device one worker
    // computes every sample of the strip.
    for (const cores of [null, 1])
        it(`has its workers started once the page is ready, before a strip is asked for, and uses them${
               cores ? ', on a device of one core' : ''}`, async () => {
            const page = await openPage(shared.browser, shared.home.url, {
                beforeLoad: cores => {
                    if (cores)
                        Object.defineProperty(navigator, 'hardwareConcurrency', {get: () => cores});
                    const Started = window.Worker;
                    window.workersStarted = 0;
                    window.Worker = class extends Started {
                        constructor(...args) {
                            super(...args);
                            ++window.workersStarted;
                        }
                    };
                }, argument: cores});
            const expected = await page.evaluate(() => Math.min(2, navigator.hardwareConcurrency || 1));
            if (cores)
                assert.equal(expected, 1);
            await page.waitForFunction(n => window.workersStarted === n, {timeout: 10000}, expected);
            await step(page, 'click RadioButton2');
            assert.equal(await page.evaluate(() => window.workersStarted), expected, 'no further worker for the strip');
            assert.deepEqual(differences(await shown(page), reference('white-strip').bytes), {plot: 0, strip: 0});
            await page.close();
        });

    it('is computed on the page\'s own thread where no worker can start, the same strip', async () => {
        const page = await pageWithoutWorker();
        await step(page, 'click RadioButton2');
        const native = reference('white-strip');
        assert.deepEqual(differences(await shown(page), native.bytes), {plot: 0, strip: 0});
        assert.equal(await page.evaluate(() => document.getElementById('ProgressBar1').checkVisibility()), false);
        await page.close();
    });
});

// The window computes its strip with the input given meanwhile waiting in its event queue, and
// handles that input, in order, once the strip is shown. The worker is held at its start until
// the input has been given, whatever the machine's speed; without a worker the page's frames are
// held instead, before which the page computes nothing. The end must be the desktop session's
// after the same steps one after the other: picture, strip, readouts.
async function holdComputation(page, worker) {
    await page.evaluate(worker => {
        window.keysSeen = [];
        document.getElementById('Form1').addEventListener('keydown', e => window.keysSeen.push(e.key));
        if (worker) {
            // The workers may have been started by an earlier step: their messages wait, whichever.
            // A computation posts to each of its workers at once, share 0 first; one release sends
            // all that wait.
            const post = Worker.prototype.postMessage;
            const waiting = [];
            window.computationsHeld = 0;
            Worker.prototype.postMessage = function (message) {
                if (message.share === 0)
                    ++window.computationsHeld;
                waiting.push(() => post.call(this, message));
                window.releaseComputation = () => waiting.splice(0).forEach(send => send());
            };
            return;
        }
        const frame = window.requestAnimationFrame.bind(window);
        const waiting = [];
        let held = true;
        window.requestAnimationFrame = callback => {
            if (!held)
                return frame(callback);
            if (!window.releaseComputation)
                window.releaseComputation = () => {
                    held = false;
                    waiting.forEach(frame);
                };
            waiting.push(callback);
            return 0;
        };
    }, worker);
}

async function pageWithoutWorker() {
    const page = await openPage(shared.browser, shared.home.url, {
        beforeLoad: () => {
            delete window.Worker;
        }});
    assert.equal(await page.evaluate(() => typeof window.Worker), 'undefined');
    return page;
}

const readoutIds = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Label8', 'Label9', 'Label10', 'Label11', 'Label21'];
function readoutsOf(page) {
    return page.evaluate(ids => Object.fromEntries(ids.map(id => {
        const node = document.getElementById(id);
        return [id, node instanceof HTMLInputElement ? node.value : node.textContent];
    })), readoutIds);
}

describe('input given while the strip is computed', {skip: chromiumOnly}, () => {
    const focusedId = page => page.evaluate(() => document.activeElement?.closest('[id]')?.id);
    const tab = async (page, shift = false) => {
        if (shift)
            await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        if (shift)
            await page.keyboard.up('Shift');
    };
    // start: what starts the computation; held: what is given while it runs; focus: where the
    // focus ends.
    const cases = [
        // The arrow's press takes the focus to the bar, as a click on the window's bar does.
        {name: 'white light, then N\'s arrow', scene: 'white-then-arrow', focus: 'ScrollBar4',
         start: page => clickOn(page, '#RadioButton2 input'),
         held: page => clickOn(page, '#ScrollBar4 .more')},
        // The press takes the focus to the radio button it lands on, as a live one does.
        {name: 'white light, then helium clicked', scene: 'white-then-helium', focus: 'RadioButton4',
         start: page => clickOn(page, '#RadioButton2 input'),
         held: page => clickOn(page, '#RadioButton4 input')},
        {name: 'white light, a key on the sources, Tab, a key and an arrow on N', scene: 'white-then-keys',
         focus: 'ScrollBar4',
         start: page => clickOn(page, '#RadioButton2 input'),
         held: async page => {
             await page.keyboard.press('ArrowDown');
             await tab(page);
             // Tab moves the focus at once, so that a screen reader's user may move on.
             assert.equal(await focusedId(page), 'ScrollBar4', 'Tab moves the focus at once');
             await page.keyboard.press('ArrowRight');
             await clickOn(page, '#ScrollBar4 .more');
         }},
        {name: 'white light, then N\'s key held down with two repeats', scene: 'white-then-n-held', focus: 'ScrollBar4',
         start: page => clickOn(page, '#RadioButton2 input'),
         held: async page => {
             await tab(page);
             for (let i = 0; i < 3; ++i)
                 await page.keyboard.down('ArrowRight');
             await page.keyboard.up('ArrowRight');
         }},
        {name: 'a thumb dragged from before the computation to the end', scene: 'white-drag-released',
         focus: 'RadioButton2',
         start: async page => {
             const thumb = await box(page, '#ScrollBar4 .thumb');
             await page.mouse.move(thumb.x + thumb.width / 2, thumb.y + thumb.height / 2);
             await page.mouse.down();
             // The focus on the sources, white light chosen with the key while the thumb is held.
             await page.focus('#RadioButton1 input');
             await page.keyboard.press('ArrowDown');
         },
         held: async page => {
             const thumb = await box(page, '#ScrollBar4 .thumb');
             const track = await box(page, '#ScrollBar4 .track');
             const from = thumb.x + thumb.width / 2, to = track.x + track.width + 40;
             for (let i = 1; i <= 5; ++i)
                 await page.mouse.move(from + (to - from) * i / 5, thumb.y + thumb.height / 2);
             await page.mouse.up();
         }},
        {name: '"Spektrum berechnen", then a key read on the strip it focuses', scene: 'white-computed-read',
         focus: 'PaintBox2',
         before: ['click RadioButton2', 'key ScrollBar4 ArrowRight'],
         start: page => clickOn(page, '#Button1'),
         held: page => page.keyboard.press('End')},
        // The click lands where "Spektrum berechnen" shows once the arrow has been handled,
        // hidden while it is given, and computes again; the last arrow waits for that strip and
        // takes the focus from the strip to the bar.
        {name: 'N\'s arrow, "Spektrum berechnen" where it comes back, and the arrow again', scene: 'white-twice-queued',
         focus: 'ScrollBar4', computations: 2,
         before: ['click RadioButton2', 'key ScrollBar4 ArrowRight'],
         start: async page => {
             page.button1 = await box(page, '#Button1');
             await clickOn(page, '#Button1');
         },
         held: async page => {
             assert.equal(await page.evaluate(() => document.getElementById('Button1').checkVisibility()), false);
             await clickOn(page, '#ScrollBar4 .more');
             await page.mouse.click(page.button1.x + page.button1.width / 2, page.button1.y + page.button1.height / 2);
             await clickOn(page, '#ScrollBar4 .more');
         }},
        // The arrow held from before the computation: its repeat falling due meanwhile (when the
        // test says, in place of its first 300 ms) steps after the input held before it, here
        // none, and the release after that; N = 3 + 2, as three keys give it.
        {name: 'N\'s arrow held from before the computation, its repeat falling due meanwhile', scene: 'white-then-n-held',
         focus: 'RadioButton2',
         before: ['key ScrollBar4 ArrowRight'],
         start: async page => {
             await page.evaluate(() => {
                 const wait = window.setTimeout;
                 window.setTimeout = (callback, delay, ...rest) => {
                     if (delay !== 300)
                         return wait(callback, delay, ...rest);
                     window.repeatDue = callback;
                     return wait(() => {}, 1e9);
                 };
             });
             const arrow = await box(page, '#ScrollBar4 .more');
             await page.mouse.move(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
             await page.mouse.down();
             await page.focus('#RadioButton1 input');
             await page.keyboard.press('ArrowDown');
         },
         held: async page => {
             await page.evaluate(() => window.repeatDue());
             await page.mouse.up();
         }},
        // Enter on a button, replayed as the window's button takes it: a press where "Spektrum
        // berechnen" shows once the arrow has been handled, slid off it before the release, gives
        // the button the focus and no click; Enter clicks it and computes again.
        {name: 'N\'s arrow, a press slid off "Spektrum berechnen" where it comes back, and Enter on it',
         scene: 'white-computed-again', focus: 'PaintBox2', computations: 2,
         start: page => clickOn(page, '#RadioButton2 input'),
         held: async page => {
             const button = await page.$eval('#Button1', node => {
                 node.hidden = false;
                 const {x, y, width, height} = node.getBoundingClientRect();
                 node.hidden = true;
                 return {x: x + width / 2, y: y + height / 2, below: y + height + 30};
             });
             await clickOn(page, '#ScrollBar4 .more');
             await page.mouse.move(button.x, button.y);
             await page.mouse.down();
             await page.mouse.move(button.x, button.below);
             await page.mouse.up();
             await page.keyboard.press('Enter');
         }},
    ];
    it('moves the focus at once on Tab, and only once', async () => {
        const page = await open();
        await holdComputation(page, true);
        await clickOn(page, '#RadioButton2 input');
        await page.waitForFunction(() => window.releaseComputation && document.body.dataset.computing);
        await tab(page);
        assert.equal(await focusedId(page), 'ScrollBar4');
        await tab(page, true);
        assert.equal(await focusedId(page), 'RadioButton2');
        await page.evaluate(() => {
            window.focusMoves = 0;
            window.addEventListener('focusin', () => ++window.focusMoves, true);
            window.releaseComputation();
        });
        await page.waitForFunction(() => !document.body.dataset.computing);
        // Nothing held before the Tabs: the focus stays, and a screen reader is not sent round.
        assert.equal(await page.evaluate(() => window.focusMoves), 0, 'no focus moves after the strip');
        assert.equal(await page.evaluate(() => document.querySelector('#RadioButton2 input').checked), true);
        // Afterwards a key selects the next source below, the hydrogen lamp, as on the desktop.
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() => !document.body.dataset.computing);
        assert.equal(await page.evaluate(() => document.querySelector('#RadioButton5 input').checked), true);
        await page.close();
    });

    for (const worker of [true, false])
        for (const c of cases)
            it(`lands after the strip, as on the desktop: ${c.name}${worker ? '' : ', without a worker'}`, async () => {
                const page = worker ? await open() : await pageWithoutWorker();
                for (const s of c.before ?? [])
                    await step(page, s);
                await holdComputation(page, worker);
                await c.start(page);
                await page.waitForFunction(() => window.releaseComputation && document.body.dataset.computing);
                await page.evaluate(() => { window.keysSeen = []; });
                const readoutsBefore = await readoutsOf(page);
                const stripBefore = (await shown(page)).strip;
                await c.held(page);
                // Nothing of it reached the window while the strip is computed, but Tab.
                assert.deepEqual(await page.evaluate(() => window.keysSeen.filter(k => k !== 'Tab')), [],
                                 'no key reached the window');
                assert.deepEqual(await readoutsOf(page), readoutsBefore, 'the readouts stay while computing');
                assert.ok((await shown(page)).strip.equals(stripBefore), 'the strip stays while computing');
                await page.evaluate(() => window.releaseComputation());
                for (let i = 1; i < (c.computations ?? 1); ++i) {
                    // The replay started another computation and holds what follows it again
                    // (or, where it did not, ends, and the pictures tell).
                    if (worker)
                        await page.waitForFunction(n => window.computationsHeld === n || !document.body.dataset.computing,
                                                   {}, i + 1);
                    await page.evaluate(() => window.releaseComputation());
                }
                await page.waitForFunction(() => !document.body.dataset.computing);
                const native = reference(c.scene);
                const seen = await shown(page);
                assert.deepEqual(differences(seen, native.bytes), {plot: 0, strip: 0});
                assert.equal(seen.Button1, native.flags.Button1, 'Spektrum berechnen shown');
                assert.deepEqual(await readoutsOf(page), native.flags.readouts, 'the readouts');
                assert.equal(await focusedId(page), c.focus, 'the focus');
                if (c.scene === 'white-computed-read') {
                    await page.waitForFunction(text => document.getElementById('spoken').textContent === text, {},
                                               native.flags.spoken);
                    assert.deepEqual(await page.evaluate(() => ['Edit5', 'Edit6'].map(id => document.getElementById(id).value)),
                                     [native.flags.Edit5, native.flags.Edit6], 'the reading');
                }
                // Handed on once: more frames change nothing.
                await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
                assert.deepEqual(differences(await shown(page), native.bytes), {plot: 0, strip: 0}, 'still');
                assert.deepEqual(await readoutsOf(page), native.flags.readouts, 'the readouts still');
                await page.close();
            });
});

describe('a page without its module', {skip: chromiumOnly}, () => {
    for (const [name, damage] of [['missing', folder => rmSync(join(folder, 'gitterbeugung.wasm'))],
                                  ['damaged', folder => writeFileSync(join(folder, 'gitterbeugung.wasm'),
                                                                      'kein WebAssembly')]]) {
        it(`says so in German when the wasm file is ${name}`, async () => {
            const folder = mkdtempSync(join(tmpdir(), 'gitter-site-'));
            cpSync(site, folder, {recursive: true});
            damage(folder);
            const broken = await serve(folder);
            const page = await openPage(shared.browser, broken.url, {orFailure: true});
            const text = await page.evaluate(() => document.getElementById('failure')?.textContent ?? '');
            assert.match(text, /konnte nicht geladen werden.*gitterbeugung\.wasm/);
            await page.close();
            broken.server.close();
            rmSync(folder, {recursive: true});
        });
    }
});

// The page draws after each event only the parts of the snapshot whose generation moved on:
// the pointer's readouts while it moves over the plot, the pictures only after a bar's step.
describe('a step redraws what changed', {skip: chromiumOnly}, () => {
    it('leaves the plot and the strip as they are while the pointer moves, and paints them after a step', async () => {
        const page = await openPage(shared.browser, shared.home.url, {beforeLoad: () => {
            const seen = {PaintBox1: 0, PaintBox2: 0};
            Object.defineProperty(window, 'painted', {value: seen});
            const put = CanvasRenderingContext2D.prototype.putImageData;
            CanvasRenderingContext2D.prototype.putImageData = function(...args) {
                if (this.canvas.id in seen)
                    ++seen[this.canvas.id];
                return put.apply(this, args);
            };
        }});
        const now = () => page.evaluate(async () => {
            await new Promise(r => requestAnimationFrame(() => setTimeout(r, 0)));
            return {generations: (await import('./module.js')).lastSnapshot().generations,
                    painted: {...window.painted}, angle: document.getElementById('Edit5').value};
        });
        const plot = await (await page.$('#Image1')).boundingBox();
        const start = await now();
        await page.mouse.move(plot.x + 300, plot.y + 200);
        await page.mouse.move(plot.x + 420, plot.y + 150);
        const moved = await now();
        assert.notEqual(moved.angle, start.angle, 'the pointer is read');
        assert.notEqual(moved.generations.pointer, start.generations.pointer);
        for (const part of ['picture', 'strip'])
            assert.equal(moved.generations[part], start.generations[part], `${part}: unchanged`);
        assert.deepEqual(moved.painted, start.painted, 'neither picture painted again');

        await page.focus('#ScrollBar4');
        await page.keyboard.press('ArrowRight');
        const stepped = await now();
        assert.notEqual(stepped.generations.picture, moved.generations.picture);
        assert.ok(stepped.painted.PaintBox1 > moved.painted.PaintBox1, 'the new curve painted');
        await page.close();
    });
});
