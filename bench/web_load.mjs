// What a first visit of the page costs: the bytes it transfers (gzip, as a web server sends
// them) file by file, and the time from the start of the navigation to the first picture (the
// start-up curve and strip shown, the page ready), in headless Chromium with an empty cache,
// on this machine's loopback and on a school's line (16 Mbit/s down, 40 ms round trip).
//
//   node bench/web_load.mjs <site-folder> [runs]
import {readFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {createRequire} from 'node:module';
import {extname, join} from 'node:path';
import {gzipSync} from 'node:zlib';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');
const [site, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument ?? 7);

const Types = {'.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
               '.jpg': 'image/jpeg', '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
// Pictures are compressed already; a server gzips the rest.
const compressed = new Set(['.jpg', '.png']);

// Compressed once, as a server's precompressed files: compressing the wasm takes longer than
// sending it.
const gzipped = new Map();
const server = createServer((request, response) => {
    const asked = new URL(request.url, 'http://x').pathname;
    const path = asked === '/' ? '/index.html' : decodeURIComponent(asked);
    let body;
    try {
        body = readFileSync(join(site, path));
    } catch {
        response.writeHead(404);
        response.end();
        return;
    }
    const headers = {'Content-Type': Types[extname(path)] || 'application/octet-stream'};
    if (!compressed.has(extname(path)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        if (!gzipped.has(path))
            gzipped.set(path, gzipSync(body, {level: 9}));
        body = gzipped.get(path);
        headers['Content-Encoding'] = 'gzip';
    }
    response.writeHead(200, headers);
    response.end(body);
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await puppeteer.launch({executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox']});

// One first visit in a fresh profile: the bytes of every response and the time to the picture.
async function visit(line) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
    await page.emulateNetworkConditions(line);
    const names = new Map(), bytes = new Map();
    cdp.on('Network.responseReceived', e => names.set(e.requestId, new URL(e.response.url).pathname.slice(1) || 'index.html'));
    cdp.on('Network.loadingFinished', e => bytes.set(e.requestId, e.encodedDataLength));
    // The moment the page marks itself ready, and the frame after, when it has been painted.
    await page.evaluateOnNewDocument(() => {
        // A browser set to German, as the page is first made for.
        Object.defineProperty(navigator, 'language', {get: () => 'de-DE'});
        new MutationObserver((_, observer) => {
            if (document.body?.dataset.ready !== 'true')
                return;
            observer.disconnect();
            requestAnimationFrame(() => setTimeout(() => { window.firstPicture = performance.now(); }, 0));
        }).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
    });
    await page.goto(url);
    await page.waitForFunction(() => window.firstPicture, {timeout: 120000});
    const time = await page.evaluate(() => window.firstPicture);
    // When the module's WebAssembly had arrived: the rest is compiling, starting and computing.
    const loaded = await page.evaluate(() => performance.getEntriesByType('resource')
        .find(e => e.name.endsWith('/gitterbeugung.wasm')).responseEnd);
    const files = new Map();
    for (const [id, name] of names)
        files.set(name, bytes.get(id) ?? 0);
    await context.close();
    return {time, loaded, files};
}

const median = values => values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)];
const School = {latency: 40, download: 16e6 / 8, upload: 4e6 / 8};
const results = {};
for (const [name, line] of [['loopback', null], ['16 Mbit/s, 40 ms', School]]) {
    const times = [], loads = [];
    let files;
    for (let i = 0; i < runs; ++i) {
        const v = await visit(line);
        times.push(v.time);
        loads.push(v.loaded);
        files = v.files;
    }
    results[name] = {time: median(times), loaded: median(loads), files};
}
await browser.close();
server.close();

const files = results.loopback.files;
console.log('| file | size (bytes) | transferred (bytes) |');
console.log('|---|---:|---:|');
let size = 0, transferred = 0;
for (const [name, sent] of [...files].sort((a, b) => b[1] - a[1])) {
    const raw = readFileSync(join(site, name === '' ? 'index.html' : name)).length;
    size += raw;
    transferred += sent;
    console.log(`| ${name} | ${raw} | ${sent} |`);
}
console.log(`| all ${files.size} files | ${size} | ${transferred} |`);
console.log('');
console.log(`| line | WebAssembly arrived (ms) | first picture shown (ms) |`);
console.log('|---|---:|---:|');
for (const [name, r] of Object.entries(results))
    console.log(`| ${name} | ${r.loaded.toFixed(0)} | ${r.time.toFixed(0)} |`);
console.log(`(medians of ${runs} first visits, from the start of the navigation)`);
