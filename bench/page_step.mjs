// One step of a bar on the page, input to painted frame, in headless Debian Chromium, beside the
// window's (window_latency): an arrow key on the grating constant's bar under the start-up
// laser, the curve recomputed and painted. A bar's step waits for the next frame of the screen,
// which costs nothing but the wait; the step's time is the page's work: the key's handler, the
// frame's callbacks from the frame's start, and the paint after them. Also counted: the calls
// into the module per step, and those of them that hand out a text (JSON).
//
//   node bench/page_step.mjs <site-folder> [steps]
import {createRequire} from 'node:module';

import {serve} from '../tests/web/site_server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, stepsArgument] = process.argv.slice(2);
const steps = Number(stepsArgument ?? 41);

const served = await serve(site);
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});
const page = await browser.newPage();
// Every call into the module counted by name, once it has loaded.
await page.evaluateOnNewDocument(() => {
    window.moduleCalls = {};
    let factory;
    Object.defineProperty(window, 'GitterModule', {
        configurable: true,
        get: () => factory && (async settings => {
            const m = await factory(settings);
            const ccall = m.ccall.bind(m);
            m.ccall = (name, ...rest) => {
                window.moduleCalls[name] = (window.moduleCalls[name] ?? 0) + 1;
                return ccall(name, ...rest);
            };
            return m;
        }),
        set: f => { factory = f; },
    });
});
await page.goto(`${served.url}index.html`);
await page.waitForFunction(() => document.body.dataset.ready && !document.body.dataset.computing, {timeout: 60000});
const result = await page.evaluate(async steps => {
    const bar = document.getElementById('ScrollBar1');
    bar.focus();
    const painted = () => new Promise(resolve => setTimeout(resolve, 0));
    const step = async i => {
        const start = performance.now();
        bar.dispatchEvent(new KeyboardEvent('keydown', {key: i % 2 ? 'ArrowLeft' : 'ArrowRight', bubbles: true}));
        const handled = performance.now() - start;
        // Asked for after the bar's own frame callback, so it runs after it in the same frame.
        const frameStart = await new Promise(resolve => requestAnimationFrame(resolve));
        await painted();
        return {handled, frame: performance.now() - frameStart};
    };
    for (let i = 0; i < 5; ++i)
        await step(i);
    window.moduleCalls = {};
    const times = [];
    for (let i = 0; i < steps; ++i)
        times.push(await step(i));
    const median = list => list.sort((a, b) => a - b)[list.length >> 1];
    return {median: median(times.map(t => t.handled + t.frame)), handled: median(times.map(t => t.handled)),
            frame: median(times.map(t => t.frame)), calls: window.moduleCalls};
}, steps);
await browser.close();
await served.stop();

const perStep = Object.entries(result.calls).map(([name, n]) => `${name} ${(n / steps).toFixed(1)}`).join(', ');
console.log(`bar step, key to painted frame: median ${result.median.toFixed(2)} ms over ${steps} ` +
            `(the key's handler ${result.handled.toFixed(2)} ms, the frame and its paint ${result.frame.toFixed(2)} ms)`);
console.log(`calls into the module per step: ${perStep}`);
