// Where the page's benchmark spends its time: bench.html run in headless Chromium under the
// DevTools protocol's sampling profiler, printed as the functions with the most self time. The
// module must keep its function names (linked with --profiling-funcs), or the entries are
// wasm-function[n].
//
//   node bench/web_profile.mjs <site-folder> [computation] [entries]
//
// computation is one of bench.html's names (WhitePattern, MonochromaticCurve, ...); all by
// default. The profile covers the page's own thread, so the strip's workers are not run.
import {createRequire} from 'node:module';

import {serve} from '../tests/web/site_server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, only = '', entries = '25'] = process.argv.slice(2);

const served = await serve(site);
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});
const page = await browser.newPage();
const session = await page.createCDPSession();
await session.send('Profiler.enable');
await session.send('Profiler.setSamplingInterval', {interval: 100});
await session.send('Profiler.start');
await page.goto(`${served.url}bench.html?runs=40&workers=0&only=${only}`);
await page.waitForFunction(() => window.benchResults, {timeout: 600000});
const {profile} = await session.send('Profiler.stop');
await browser.close();
await served.stop();

// Self time per function from the samples' intervals.
const byId = new Map(profile.nodes.map(n => [n.id, n]));
const self = new Map();
let total = 0;
profile.samples.forEach((id, i) => {
    const dt = profile.timeDeltas[i] ?? 0;
    const name = byId.get(id).callFrame.functionName || '(anonymous)';
    self.set(name, (self.get(name) ?? 0) + dt);
    total += dt;
});
const top = [...self].sort((a, b) => b[1] - a[1]).slice(0, Number(entries));
for (const [name, t] of top)
    console.log(`${(100 * t / total).toFixed(1).padStart(5)} %  ${(t / 1000).toFixed(0).padStart(6)} ms  ${name}`);
