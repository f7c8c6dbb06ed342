// The page in headless Chromium, used with mouse and keyboard as a person would, compared
// with the desktop session: the plot picture and the strip pixel for pixel, the visibility of
// "Spektrum berechnen" and of the check box, the export on the clipboard, the info page, the
// keyboard, the address presets, English, and a page whose module is missing or damaged.
//
//   node --test page_test.mjs   with SITE (the built page), REFERENCES (scene_pictures' output),
//                               EXPORT (gitterbeugung --export of the start-up) set
import assert from 'node:assert/strict';
import {readFileSync, mkdtempSync, cpSync, writeFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import puppeteer from 'puppeteer-core';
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

let browser, home;
before(async () => {
    home = await serve(site);
    browser = await puppeteer.launch({
        executablePath: '/usr/bin/chromium', headless: true,
        args: ['--no-sandbox', '--lang=de-DE', '--font-render-hinting=none']});
});
after(async () => {
    await browser?.close();
    home?.server.close();
});

async function open(query = '', base = home.url, language = 'de-DE') {
    const page = await browser.newPage();
    // A browser set to German (or the language given), whatever the machine's language.
    await page.evaluateOnNewDocument(l => Object.defineProperty(navigator, 'language', {get: () => l}), language);
    await page.setViewport({width: 1200, height: 1020});
    await page.goto(base + query);
    await page.waitForFunction(() => document.body.dataset.ready === 'true' || document.getElementById('failure'),
                               {timeout: 30000});
    return page;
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

async function step(page, text) {
    const [verb, target, how] = text.split(' ');
    switch (verb) {
    case 'click': {
        const selector = target.startsWith('Radio') || target === 'CheckBox1' ? `#${target} input` : `#${target}`;
        await clickOn(page, selector);
        if (target === 'Button1')
            await page.waitForFunction(() => !document.getElementById('ProgressBar1').checkVisibility());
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
        return;
    }
    case 'release':
        return page.mouse.up();
    }
    throw new Error(`unknown step ${text}`);
}

// --- what the page shows ---

async function shown(page) {
    return page.evaluate(() => {
        const pixels = id => {
            const c = document.getElementById(id);
            return Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data);
        };
        const visible = id => document.getElementById(id).checkVisibility();
        return {plot: pixels('PaintBox1'), strip: pixels('PaintBox2'),
                Button1: visible('Button1'), CheckBox1: visible('CheckBox1')};
    });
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
            await page.close();
        });
    }
});

describe('the page', () => {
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
            const page = await open('', home.url, language);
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
        const context = browser.defaultBrowserContext();
        await context.overridePermissions(new URL(home.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
        const page = await open();
        await page.bringToFront();
        await clickOn(page, '#Button3');
        const desktop = 'data:image/png;base64,' + readFileSync(process.env.EXPORT).toString('base64');
        const result = await page.evaluate(async desktopUrl => {
            const decode = async blob => {
                const bitmap = await createImageBitmap(blob);
                const c = new OffscreenCanvas(bitmap.width, bitmap.height);
                c.getContext('2d').drawImage(bitmap, 0, 0);
                return c.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height);
            };
            // The copy finishes after the click's handler: wait until the clipboard holds it.
            let copied = null, failure = '';
            for (let i = 0; i < 100 && !copied; ++i) {
                try {
                    const items = await navigator.clipboard.read();
                    if (items.length)
                        copied = await items[0].getType('image/png');
                } catch (error) {
                    failure = error.message;
                }
                if (!copied)
                    await new Promise(r => setTimeout(r, 100));
            }
            if (!copied)
                return {failure, notice: document.getElementById('notice').textContent};
            const mine = await decode(copied);
            const theirs = await decode(await (await fetch(desktopUrl)).blob());
            // The controls over the plot and the strip are drawn by each toolkit in its own way:
            // their rectangles are left out, everything else must be equal.
            const over = [];
            for (const id of ['Panel4', 'Edit5', 'Edit6', 'Button1', 'ProgressBar1']) {
                const node = document.getElementById(id);
                if (!node.checkVisibility())
                    continue;
                const area = document.getElementById(id === 'Button1' || id === 'ProgressBar1' ? 'PaintBox2'
                                                                                              : 'PaintBox1');
                const a = area.getBoundingClientRect(), r = node.getBoundingClientRect();
                const top = id === 'Button1' || id === 'ProgressBar1' ? 420 : 0;
                over.push([r.left - a.left, r.top - a.top + top, r.width, r.height]);
            }
            let differing = 0;
            for (let y = 0; y < theirs.height; ++y)
                for (let x = 0; x < theirs.width; ++x) {
                    if (over.some(([ox, oy, w, h]) => x >= ox && x < ox + w && y >= oy && y < oy + h))
                        continue;
                    const i = (y * theirs.width + x) * 4;
                    if (mine.data[i] !== theirs.data[i] || mine.data[i + 1] !== theirs.data[i + 1] ||
                        mine.data[i + 2] !== theirs.data[i + 2])
                        ++differing;
                }
            return {size: [mine.width, mine.height], desktopSize: [theirs.width, theirs.height], differing};
        }, desktop);
        assert.equal(result.failure, undefined, `nothing on the clipboard: ${result.failure} ${result.notice}`);
        console.log(`# export: ${result.differing} pixels differ outside the overlaid controls`);
        assert.deepEqual(result.size, result.desktopSize);
        assert.equal(result.differing, 0);
        await page.close();
    });
});

describe('a page without its module', () => {
    for (const [name, damage] of [['missing', folder => rmSync(join(folder, 'gitterbeugung.wasm'))],
                                  ['damaged', folder => writeFileSync(join(folder, 'gitterbeugung.wasm'),
                                                                      'kein WebAssembly')]]) {
        it(`says so in German when the wasm file is ${name}`, async () => {
            const folder = mkdtempSync(join(tmpdir(), 'gitter-site-'));
            cpSync(site, folder, {recursive: true});
            damage(folder);
            const broken = await serve(folder);
            const page = await open('', broken.url);
            const text = await page.evaluate(() => document.getElementById('failure')?.textContent ?? '');
            assert.match(text, /konnte nicht geladen werden.*gitterbeugung\.wasm/);
            await page.close();
            broken.server.close();
            rmSync(folder, {recursive: true});
        });
    }
});
