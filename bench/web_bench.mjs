// The page's module measured in headless Chromium (build-web/site/bench.html) beside the
// native benchmark of the same computations (core_bench, Google Benchmark): medians of both
// and their ratio. The white-light strip has two browser rows: the module on one thread, and the
// page's own path, its workers sharing the samples with the posting included; native computes it
// on two threads.
//
//   node bench/web_bench.mjs <site-folder> <core_bench>
import {execFileSync} from 'node:child_process';
import {createRequire} from 'node:module';

import {serve} from '../tests/web/site_server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, coreBench] = process.argv.slice(2);

const served = await serve(site);
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});
const page = await browser.newPage();
await page.goto(`${served.url}bench.html?runs=21`);
await page.waitForFunction(() => window.benchResults, {timeout: 600000});
const web = await page.evaluate(() => window.benchResults);
await browser.close();
await served.stop();

const filter = 'WhitePattern/|MonochromaticCurve/|WhiteCurvesWithSingleSlit/|HeliumCurves/';
const report = JSON.parse(execFileSync(coreBench, [`--benchmark_filter=^(${filter})`, '--benchmark_repetitions=11',
                                                   '--benchmark_report_aggregates_only=true',
                                                   '--benchmark_format=json'], {maxBuffer: 1 << 24}));
const native = {};
for (const b of report.benchmarks)
    if (b.aggregate_name === 'median')
        native[b.run_name] = b.real_time * {ms: 1, us: 1e-3, ns: 1e-6}[b.time_unit];
console.log('| computation | browser (ms) | native (ms) | ratio |');
console.log('|---|---:|---:|---:|');
for (const w of web) {
    const n = native[w.name];
    const label = w.path ? `${w.name} (${w.path})` : w.name;
    console.log(`| ${label} | ${w.median.toFixed(2)} | ${n?.toFixed(2) ?? '?'} | ${n ? (w.median / n).toFixed(1) : '?'} |`);
}
