// The page's computations measured in headless Chromium (build-web/site/bench.html, with the
// benchmark's own module in site/bench/: scripts/build-web.sh web_bench) beside the native
// benchmark of the same computations (core_bench, Google Benchmark): medians of both and their
// ratio. The white-light strip is taken apart: the session's route and the workers' strip
// function on one thread, the page's path through one and through two workers (posting and
// merging included), the computation inside the workers, the page's merging, a message's round
// trip, a worker's start, and the sines of the strip's sums. Native computes a strip on two
// threads; the column "native, 1 core" runs the same benchmark held to one core (taskset), as a
// worker computes its share on one.
//
//   node bench/web_bench.mjs <site-folder> <core_bench> [WhitePattern]
// With WhitePattern only the strip's rows are measured.
import {execFileSync} from 'node:child_process';
import {createRequire} from 'node:module';

import {serve} from '../tests/web/site_server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, coreBench, only] = process.argv.slice(2);

const served = await serve(site);
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});
const page = await browser.newPage();
await page.goto(`${served.url}bench.html?runs=21${only ? `&only=${only}` : ''}`);
await page.waitForFunction(() => window.benchResults, {timeout: 600000});
const web = await page.evaluate(() => window.benchResults);
await browser.close();
await served.stop();

const strip = 'WhitePattern/|WhiteStripShareOf/|StripSineCost/';
const filter = only ? strip : `${strip}|MonochromaticCurve/|WhiteCurvesWithSingleSlit/|HeliumCurves/`;
/** Medians by benchmark name, in ms; held to the given cores with taskset. */
function nativeMedians(cores) {
    const command = cores ? 'taskset' : coreBench;
    const args = [`--benchmark_filter=^(${filter})`, '--benchmark_repetitions=11',
                  '--benchmark_report_aggregates_only=true', '--benchmark_format=json'];
    const report = JSON.parse(execFileSync(command, cores ? ['-c', cores, coreBench, ...args] : args,
                                           {maxBuffer: 1 << 24}));
    const medians = {};
    for (const b of report.benchmarks)
        if (b.aggregate_name === 'median')
            medians[b.run_name] = b.real_time * {ms: 1, us: 1e-3, ns: 1e-6}[b.time_unit];
    return medians;
}
const native = nativeMedians('');
const oneCore = nativeMedians('0');
const figure = n => n?.toFixed(2) ?? '';
console.log('| computation | browser (ms) | native (ms) | ratio | native, 1 core (ms) | ratio to 1 core |');
console.log('|---|---:|---:|---:|---:|---:|');
for (const w of web) {
    const n = native[w.name], one = oneCore[w.name];
    const label = w.path ? `${w.name} (${w.path})` : w.name;
    console.log(`| ${label} | ${w.median.toFixed(2)} | ${figure(n)} | ${n ? (w.median / n).toFixed(2) : ''} ` +
                `| ${figure(one)} | ${one ? (w.median / one).toFixed(2) : ''} |`);
}
