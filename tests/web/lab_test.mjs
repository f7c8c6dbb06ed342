// The grating lab on the page, used with mouse and keyboard as a person would: measuring the
// ±1st to ±3rd orders at the defaults gives 633 nm within the angle grid's resolution; the
// unknown lamp of seed 7 is the lamp the published splitmix64 mix chooses, its name is in no
// text before "Auflösen", which announces it; the unknown grating hides its g and its bar until
// then, the table solving for g; neither unknown is told by the title, the page's storage, its
// address, the link it hands out or any accessible name.
//
//   node --test lab_test.mjs   with SITE (the built page) set
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';
import {openPage, useBrowser} from './browser.mjs';
import {halfColumnError, peakColumn} from './plot_columns.mjs';

const shared = useBrowser();
const open = (query = '') => openPage(shared.browser, shared.home.url + query);

// At the defaults, g = 7 µm and λ = 633 nm.
const orderColumn = k => peakColumn(7, 633, k);
const halfColumn = k => halfColumnError(7, 633, k);
const german = text => Number(text.replace(',', '.'));

async function clickPlot(page, column) {
    const b = await (await page.$('#Image1')).boundingBox();
    await page.mouse.click(b.x + column + 0.5, b.y + 200);
}

describe('measuring', () => {
    it('gives 633 nm from the orders one to three, by clicks', async () => {
        const page = await open();
        await clickPlot(page, orderColumn(1));
        assert.equal(await page.$eval('#Messprotokoll', p => p.hidden), true, 'nothing before M');
        await page.keyboard.press('m');
        await page.waitForFunction(() => !document.getElementById('Messprotokoll').hidden);
        for (let k = 1; k <= 3; ++k) {
            await clickPlot(page, 1000 - orderColumn(k) - 3);
            await clickPlot(page, orderColumn(k) + 2);
            if (k === 1) {
                assert.equal(await page.$eval('#FitPlot', c => c.hidden), true, 'one row makes no line');
                assert.equal(await page.$eval('#Messprotokoll .fit', p => p.hidden), true);
            }
        }
        const rows = await page.$$eval('#Messprotokoll tbody tr',
                                       trs => trs.map(tr => [...tr.cells].map(td => td.textContent)));
        assert.equal(rows.length, 3);
        let bound = 0;
        for (const [k, left, right, , , lambda] of rows) {
            assert.equal(left, right, `order ${k}: a symmetric pair`);
            assert.ok(Math.abs(german(lambda) - 633) <= halfColumn(Number(k)) + 0.05, `order ${k}: ${lambda} nm`);
            bound = Math.max(bound, halfColumn(Number(k)));
        }
        const summary = await page.$eval('#Messprotokoll .summary', p => p.textContent);
        const mean = german(summary.split('=')[1].split(' nm')[0].trim());
        assert.ok(Math.abs(mean - 633) <= bound + 0.05, summary);
        // The last measurement spoken, once the live region has taken it.
        await page.waitForFunction(() => document.getElementById('spoken').textContent.includes('Ordnung'));
        assert.match(await page.$eval('#spoken', s => s.textContent), /^3\. Ordnung rechts, \d+,\d\d Grad, λ = /);
        // The table is a table for a reader: its headings are column headers.
        assert.equal(await page.$$eval('#Messprotokoll thead th[scope=col]', ths => ths.length), 6);
        // The straight line sin θ against k: λ from its slope within the grid's resolution, its plot
        // painted from the session's drawings (white ground, the three points' squares, the red line)
        // and described to a reader with its numbers.
        const fit = await page.$eval('#Messprotokoll .fit', p => p.hidden ? '' : p.textContent);
        assert.match(fit, /^λ aus der Geraden = \d+,\d nm ± \d+,\d nm$/);
        assert.ok(Math.abs(german(fit.split('=')[1].split(' nm')[0].trim()) - 633) <= bound + 0.05, fit);
        const plot = await page.$eval('#FitPlot', c => {
            const g = c.getContext('2d');
            const pixels = g.getImageData(0, 0, c.width, c.height).data;
            let red = 0, points = 0;
            for (let i = 0; i < pixels.length; i += 4) {
                red += pixels[i] > 150 && pixels[i + 1] < 100 ? 1 : 0;
                points += pixels[i] === 0 && pixels[i + 1] === 0 && pixels[i + 2] === 170 ? 1 : 0;
            }
            return {hidden: c.hidden, width: c.width, height: c.height, red, points,
                    corner: [...g.getImageData(c.width - 2, 1, 1, 1).data]};
        });
        assert.deepEqual([plot.hidden, plot.width, plot.height], [false, 240, 160]);
        assert.ok(plot.red > 100, `the line: ${plot.red} pixels`);
        assert.ok(plot.points >= 3 * 20, `three points: ${plot.points} pixels`);
        assert.deepEqual(plot.corner, [255, 255, 255, 255]);
        const node = await page.accessibility.snapshot({root: await page.$('#FitPlot')});
        assert.equal(node.name, 'Gerade sin α gegen k');
        assert.match(node.description, /^Gerade sin α gegen k durch 3 Punkte: Steigung m = 0,090\d\d ± 0,\d+; /);
        assert.ok(node.description.endsWith(fit), node.description);
        await page.keyboard.press('m');
        assert.equal(await page.$eval('#PlotDrawings', c => c.hidden), true, 'the marks go with measuring');
        await page.close();
    });
});

// splitmix64 as its authors publish it, in BigInt: the page's lamp must not rest on its own arithmetic.
function splitmix64(seed) {
    const mask = (1n << 64n) - 1n;
    let x = (BigInt(seed) + 0x9E3779B97F4A7C15n) & mask;
    x = ((x ^ (x >> 30n)) * 0xBF58476D1CE4E5B9n) & mask;
    x = ((x ^ (x >> 27n)) * 0x94D049BB133111EBn) & mask;
    return x ^ (x >> 31n);
}
const Lamps = [['hydrogen', 'Wasserstoff'], ['helium', 'Helium'], ['mercury', 'Quecksilber'],
               ['cadmium', 'Cadmium'], ['lithium', 'Lithium'], ['sodium', 'Natrium']];

// Every text the page shows or gives a reader, apart from the source buttons (which name every
// lamp alike) and the info page (which lists them all).
async function texts(page) {
    return page.evaluate(() => {
        const all = [];
        for (const e of document.querySelectorAll('*')) {
            if (e.closest('[id^=RadioButton], #Panel6'))
                continue;
            for (const a of ['aria-label', 'aria-description', 'aria-valuetext', 'title'])
                if (e.getAttribute(a))
                    all.push(e.getAttribute(a));
            for (const n of e.childNodes)
                if (n.nodeType === Node.TEXT_NODE && n.textContent.trim())
                    all.push(n.textContent);
        }
        return all;
    });
}

describe('the second wavelength', () => {
    it('is typed into the Messprotokoll, follows the key W and is closed to white light', async () => {
        const page = await open();
        await page.keyboard.press('m');
        await page.waitForFunction(() => !document.getElementById('Messprotokoll').hidden);
        const field = '#SecondWavelength';
        assert.equal(await page.$eval(field, f => f.value), '');
        await page.click(field);
        await page.keyboard.type('579');
        await page.keyboard.press('Enter');
        const lab = () => page.evaluate(async () => (await import('./module.js')).snapshot().lab);
        assert.equal((await lab()).secondWavelength, 579);
        await page.click(field, {clickCount: 3});
        await page.keyboard.type('900');
        await page.keyboard.press('Enter');
        assert.equal((await lab()).secondWavelength, 579, 'a wavelength beyond the bar is refused');
        assert.equal(await page.$eval(field, f => f.value), '579');
        await page.click('#Image1');
        await page.keyboard.press('w');
        assert.equal((await lab()).secondWavelength, 0);
        assert.equal(await page.$eval(field, f => f.value), '', 'the field shows what the key did');
        await page.click('#RadioButton2 input');
        await page.waitForFunction(() => !document.body.dataset.computing);
        assert.equal(await page.$eval(field, f => f.disabled), true, 'white light has no second wavelength');
        await page.close();
    });
});

describe('the unknown lamp', () => {
    it('of seed 7 is the mixed lamp, nameless until revealed', async () => {
        const [option, name] = Lamps[Number(splitmix64(7) % 6n)];
        const hidden = await open('?source=unknown&seed=7');
        const known = await open(`?source=${option}`);
        const plot = page => page.$eval('#PaintBox1', c => c.toDataURL());
        assert.equal(await plot(hidden), await plot(known), 'the lamp of the seed');
        assert.ok((await texts(known)).some(t => t.includes(name)), 'a known lamp is named');
        assert.deepEqual((await texts(hidden)).filter(t => t.includes(name)), []);
        assert.equal(await hidden.$$eval('input[type=radio]:checked', r => r.length), 0, 'no source checked');
        assert.equal(await hidden.$eval('#Label11', l => l.textContent), ': ?');
        assert.ok(!(await hidden.evaluate(() => location.search + (document.title || ''))).includes(option));
        // A tab in the background gets no animation frames, on which the page waits.
        await known.close();
        await hidden.bringToFront();

        await hidden.keyboard.press('m');
        await hidden.waitForFunction(() => !document.getElementById('RevealButton').hidden);
        await clickPlot(hidden, 600);
        assert.deepEqual((await texts(hidden)).filter(t => t.includes(name)), [], 'nor after a measurement');
        await hidden.click('#RevealButton');
        await hidden.waitForFunction(n => document.getElementById('spoken').textContent.includes(n), {}, name);
        assert.equal(await hidden.$eval('#Label21', l => l.textContent), name);
        assert.ok(await hidden.$eval('#Messprotokoll .revelation', p => !p.hidden && p.textContent.includes('nm')));
        await hidden.close();
    });
});

describe('the zoom', () => {
    it('stretches the intensity by the key I and magnifies by V, the readouts giving the true values', async () => {
        const page = await open('?slits=5');
        // The pixels of the layer over the plot in column x between two rows: how many are dark,
        // and how many cover what lies beneath.
        const column = (x, top, bottom) => page.$eval('#PlotDrawings', (c, x, top, bottom) => {
            const pixels = c.hidden ? [] : c.getContext('2d').getImageData(x, top, 1, bottom - top + 1).data;
            let dark = 0, opaque = 0;
            for (let i = 0; i < pixels.length; i += 4) {
                dark += pixels[i + 3] > 128 && pixels[i] + pixels[i + 1] + pixels[i + 2] < 384 ? 1 : 0;
                opaque += pixels[i + 3] === 255 ? 1 : 0;
            }
            return {dark, opaque};
        }, x, top, bottom);
        const plot = await (await page.$('#Image1')).boundingBox();
        await page.mouse.move(plot.x + 300, plot.y + 200);
        for (let i = 0; i < 3; ++i)
            await page.keyboard.press('i');
        await page.waitForFunction(() => document.getElementById('spoken').textContent.includes('×10'));
        // N = 5: the middle secondary maximum between the orders 0 and 1, 4 % of I₀, stands
        // about 140 rows above the axis at ×10 (14 on the plot itself, whose curve is covered).
        assert.ok((await column(561, 150, 300)).dark > 0, 'the secondary maximum at ×10');
        assert.deepEqual(await column(561, 340, 368), {dark: 0, opaque: 29}, 'the plot\'s own curve covered');
        await page.mouse.move(plot.x + 622.5, plot.y + 300); // the 1st order
        await page.keyboard.press('v');
        await page.mouse.move(plot.x + 800.5, plot.y + 9.5);
        const readouts = () => page.evaluate(() => [document.getElementById('Edit5').value,
                                                    document.getElementById('Edit6').value]);
        await page.waitForFunction(() => document.getElementById('Edit5').value === '5,81', {timeout: 2000})
            .catch(() => {});
        assert.deepEqual(await readouts(), ['5,81', '0,100'], '12,72 and 1,000 on the plot itself');
        await page.keyboard.press('v');
        await page.keyboard.press('i');
        await page.keyboard.press('i');
        await page.waitForFunction(() => document.getElementById('PlotDrawings').hidden, {timeout: 2000});
        await page.close();
    });
});

// The gratings of the collection, as session/unknown_grating.cpp lists them: g in µm, lines per mm.
const Gratings = [[1.6, 625], [10, 100], [5, 200], [3.33, 300], [1.67, 600]];

describe('the unknown grating', () => {
    it('of seed 3 hides its g and its bar until revealed, the table solving for g', async () => {
        const [g, lines] = Gratings[Number(splitmix64(3) % 5n)];
        const page = await open('?grating=unknown&seed=3');
        const hidden = name => page.$eval(`#${name}`, e => e.closest('[hidden]') !== null);
        assert.equal(await hidden('ScrollBar1'), true, 'the thumb would tell g');
        assert.equal(await hidden('Edit1'), true);
        assert.equal(await page.$eval('#Label9', l => l.textContent), 'g = ?');
        await page.keyboard.press('m');
        await page.waitForFunction(() => !document.getElementById('RevealButton').hidden);
        await clickPlot(page, peakColumn(g, 633, 1));
        const headings = await page.$$eval('#Messprotokoll thead th', ths => ths.map(th => th.textContent));
        assert.deepEqual(headings.slice(5, 7), ['g = k · λ / sin θ (µm)', 'Linien pro mm']);
        const measured = await page.$eval('#Messprotokoll tbody tr', tr => tr.cells[5].textContent);
        assert.ok(Math.abs(german(measured) - g) <= g * 0.01, measured);
        await page.click('#RevealButton');
        await page.waitForFunction(() => document.getElementById('spoken').textContent.startsWith('Das Gitter war'));
        assert.equal(await hidden('ScrollBar1'), false);
        assert.equal(await page.$eval('#Edit1', e => e.value), g.toFixed(2).replace('.', ','));
        assert.ok(await page.$eval('#Messprotokoll .revelation', (p, l) => p.textContent.includes(`${l} Linien pro mm`),
                                   lines));
        await page.close();
    });

    it('is chosen from the menu by its entry', async () => {
        const page = await open();
        const plot = await (await page.$('#Image1')).boundingBox();
        await page.mouse.click(plot.x + 300, plot.y + 200, {button: 'right'});
        await page.waitForSelector('.menu');
        const items = await page.$$('.menu [role^=menuitem]');
        const names = await Promise.all(items.map(i => i.evaluate(e => e.textContent)));
        await items[names.findIndex(n => n.includes('Unbekanntes Gitter'))].click();
        await page.waitForFunction(() => document.getElementById('Label9').textContent === 'g = ?');
        assert.equal(await page.$eval('#ScrollBar1', e => e.closest('[hidden]') !== null), true);
        await page.close();
    });
});

describe('never giving the answer away', () => {
    it('neither unknown is told by title, storage, address, link or accessible names before Auflösen', async () => {
        const [option, name] = Lamps[Number(splitmix64(7) % 6n)];
        const [g] = Gratings[Number(splitmix64(3) % 5n)];
        const cases = [['?source=unknown&seed=7', [name, option]],
                       ['?grating=unknown&seed=3', [`${g.toFixed(2).replace('.', ',')} µm`, 'grating-constant',
                                                    g.toFixed(2)]]];
        for (const [query, answer] of cases) {
            const page = await open(query);
            await page.keyboard.press('m');
            await page.waitForFunction(() => !document.getElementById('RevealButton').hidden);
            await clickPlot(page, 700);
            const told = await page.evaluate(async () => {
                const storage = s => [...Array(s.length).keys()].map(i => s.key(i) + '=' + s.getItem(s.key(i)));
                return {title: document.title, address: location.href,
                        storage: [...storage(localStorage), ...storage(sessionStorage)].join('\n'),
                        link: (await import('./module.js')).textEvent('SettingQuery')};
            });
            assert.equal(told.address, shared.home.url + query, 'the address stays as it was given');
            const all = [...Object.values(told), ...await texts(page)];
            for (const word of answer)
                assert.deepEqual(all.filter(t => t.includes(word)), [], `${query}: ${word}`);
            await page.close();
        }
    });
});

describe('the list of keys', () => {
    it('lists every command that has a key, by F1 and by the menu\'s last entry, for a screen reader', async () => {
        const page = await open();
        const commands = await page.evaluate(async () => (await import('./module.js')).layoutTable().commands);
        const keyed = commands.filter(c => c.key).map(c => [c.keyText, c.text]);
        assert.ok(keyed.length >= 8);
        const listed = () => page.evaluate(() => {
            const d = document.querySelector('dialog#KeyList');
            return d && {open: d.open, modal: d.matches(':modal'),
                         name: document.getElementById(d.getAttribute('aria-labelledby'))?.textContent,
                         rows: [...d.querySelectorAll('tr')].map(tr => [tr.cells[0].textContent, tr.cells[1].textContent]),
                         focus: d.contains(document.activeElement)};
        });
        await page.keyboard.press('F1');
        const byKey = await listed();
        assert.deepEqual(byKey, {open: true, modal: true, name: commands.at(-1).text, rows: keyed, focus: true});
        assert.ok(keyed.some(([key]) => key === 'Strg+S'), 'Ctrl written as on a German keyboard');
        // While it is open the keys are the dialog's: O switches nothing; Escape closes it.
        await page.keyboard.press('o');
        assert.equal(await page.$eval('#PlotDrawings', n => n.hidden), true);
        await page.keyboard.press('Escape');
        // The dialog's close event comes as a task of its own after the key.
        await page.waitForFunction(() => !document.querySelector('dialog#KeyList'), {timeout: 2000});
        const plot = await (await page.$('#Image1')).boundingBox();
        await page.mouse.click(plot.x + 300, plot.y + 200, {button: 'right'});
        await page.waitForSelector('.menu');
        const items = await page.$$('.menu [role^=menuitem]');
        await items.at(-1).click();
        assert.deepEqual((await listed()).rows, keyed);
        await page.close();
    });
});
