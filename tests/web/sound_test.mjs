// The curve as sound on the page: the page's AudioContext is replaced before its scripts run by
// one that keeps every buffer started, so the test hears what the page would play. "Kurve
// abspielen" (A) plays the session's sweep, loudest at the orders −3…3; "Kurve hören" (H) plays
// the tone under the pointer, high at a maximum, low in the dark; without Web Audio the reader is
// told that nothing sounds.
//
//   node --test sound_test.mjs   with SITE (the built page) set
import assert from 'node:assert/strict';
import {describe, it} from 'node:test';
import {openPage, useBrowser} from './browser.mjs';
import {peakColumn} from './plot_columns.mjs';

const shared = useBrowser();

// Before the page's scripts: an AudioContext that plays nothing and keeps what it was given.
function captureAudio() {
    /** @type {{rate: number, samples: number[]}[]} */
    const started = [];
    let stopped = 0;
    class Buffer {
        constructor(channels, length, rate) {
            Object.assign(this, {numberOfChannels: channels, length, sampleRate: rate});
            this.data = new Float32Array(length);
        }
        copyToChannel(source, channel) {
            if (channel === 0)
                this.data.set(source);
        }
        getChannelData() {
            return this.data;
        }
    }
    class Context {
        state = 'running';
        destination = {};
        resume() {
            return Promise.resolve();
        }
        createBuffer(channels, length, rate) {
            return new Buffer(channels, length, rate);
        }
        createBufferSource() {
            const node = {
                buffer: null,
                connect() {},
                start() {
                    started.push({rate: node.buffer.sampleRate, samples: Array.from(node.buffer.data)});
                },
                stop() {
                    ++stopped;
                },
            };
            return node;
        }
    }
    window.AudioContext = Context;
    Object.defineProperty(window, 'heard', {get: () => ({started, stopped})});
}

const open = () => openPage(shared.browser, shared.home.url, {beforeLoad: captureAudio});
const heard = page => page.evaluate(() => window.heard);
const spoken = page => page.$eval('#spoken', s => s.textContent);

// Root mean square of each column's share of the sweep (1000 equal shares).
function loudnessByColumn(samples) {
    const share = Math.floor(samples.length / 1000);
    return Array.from({length: 1000}, (_, c) => {
        let sum = 0;
        for (let i = c * share; i < (c + 1) * share; ++i)
            sum += samples[i] * samples[i];
        return Math.sqrt(sum / share);
    });
}

// The middle of the loudest columns of each stretch louder than 15 % of the way from the quietest
// to the loudest; a stretch reaching into the first or last five columns (the fades) is the curve
// rising towards an order at or beyond the edge, no peak inside.
function loudnessPeaks(loudness) {
    const low = Math.min(...loudness), high = Math.max(...loudness);
    const line = low + 0.15 * (high - low);
    const peaks = [];
    for (let c = 0; c < loudness.length;) {
        if (loudness[c] <= line) {
            ++c;
            continue;
        }
        const from = c;
        while (c < loudness.length && loudness[c] > line)
            ++c;
        if (from < 5 || c > loudness.length - 5)
            continue;
        const top = Math.max(...loudness.slice(from, c));
        const loud = [];
        for (let i = from; i < c; ++i)
            if (loudness[i] >= top * 0.995)
                loud.push(i);
        peaks.push(Math.floor((loud[0] + loud.at(-1)) / 2));
    }
    return peaks;
}

// Pitch from the upward zero crossings.
function pitchHz(samples, rate) {
    let crossings = 0;
    for (let i = 1; i < samples.length; ++i)
        crossings += samples[i - 1] <= 0 && samples[i] > 0 ? 1 : 0;
    return crossings * rate / samples.length;
}

async function movePointer(page, column) {
    const b = await (await page.$('#Image1')).boundingBox();
    await page.mouse.move(b.x + column + 0.5, b.y + 200);
}

describe('the curve as sound', () => {
    it('plays the curve with seven loudness peaks at the orders −3…3 after A', async () => {
        const page = await open();
        assert.equal((await heard(page)).started.length, 0, 'silent at the start');
        await page.keyboard.press('a');
        await page.waitForFunction(() => window.heard.started.length === 1);
        const [{rate, samples}] = (await heard(page)).started;
        assert.equal(rate, 22050);
        assert.ok(Math.abs(samples.length / rate - 4) < 0.05, `${samples.length / rate} s`);
        const peaks = loudnessPeaks(loudnessByColumn(samples));
        assert.equal(peaks.length, 7, `peaks at ${peaks}`);
        [-3, -2, -1, 0, 1, 2, 3].forEach((k, i) => {
            const column = k < 0 ? 1000 - peakColumn(7, 633, -k) : peakColumn(7, 633, k);
            assert.ok(Math.abs(peaks[i] - column) <= 5, `order ${k}: loudest at ${peaks[i]}, the maximum at ${column}`);
        });
        await page.waitForFunction(() => document.getElementById('spoken').textContent.includes('Hauptmaxima'));
        assert.match(await spoken(page), /^Kurve von links nach rechts, ein Klick bei jedem der 8 Hauptmaxima$/);
        await page.close();
    });

    it('sounds the column under the pointer while H is on', async () => {
        const page = await open();
        await movePointer(page, 300);
        assert.equal((await heard(page)).started.length, 0, 'the pointer is silent before H');
        await page.keyboard.press('h');
        await page.waitForFunction(() => window.heard.started.length === 1);
        await page.waitForFunction(() => document.getElementById('spoken').textContent === 'Kurve hören: ein');
        await movePointer(page, 500);
        await page.waitForFunction(() => window.heard.started.length === 2);
        // The first minimum beside the centre, sin θ = λ/(2g).
        await movePointer(page, 500 + Math.round(Math.asin(633 / 14000) * 1351.35));
        await page.waitForFunction(() => window.heard.started.length === 3);
        const {started} = await heard(page);
        const bright = pitchHz(started[1].samples, started[1].rate);
        const dark = pitchHz(started[2].samples, started[2].rate);
        assert.ok(bright > 3 * dark, `${bright} Hz at the maximum, ${dark} Hz in the dark`);
        const stoppedBefore = (await heard(page)).stopped;
        await page.keyboard.press('h');
        await page.waitForFunction(() => document.getElementById('spoken').textContent === 'Kurve hören: aus');
        assert.ok((await heard(page)).stopped > stoppedBefore, 'switched off, the tone stops');
        await movePointer(page, 200);
        assert.equal((await heard(page)).started.length, 3, 'and the pointer is silent again');
        await page.close();
    });

    it('tells the reader when the browser has no audio, and goes on', async () => {
        const page = await openPage(shared.browser, shared.home.url, {beforeLoad: () => {
            delete window.AudioContext;
        }});
        await page.keyboard.press('a');
        await page.waitForFunction(() => document.getElementById('spoken').textContent.includes('Tonausgabe'));
        assert.match(await spoken(page), /Hauptmaxima; Keine Tonausgabe verfügbar$/);
        await page.keyboard.press('o');
        assert.equal(await page.evaluate(() => document.getElementById('failure')), null);
        await page.close();
    });
});
