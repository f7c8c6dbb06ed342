// @ts-check
// The page's service worker: it keeps the files of one build, all together, so that the page
// works without the network after one visit. Online every file still comes from the server, so
// a new build shows on the next visit; offline the kept build answers, never a mix of two.
//
// The build writes the stamp and the list in (make_service_worker.py): a new build has another
// stamp, so the browser sees a changed worker, installs it with the new files and drops the old.

// Filled in by the build: the stamp, the files kept at install, and those kept in the
// background once a page asks for them (the info pictures, one per language, each as large as
// the rest together).
const version = '';
/** @type {string[]} */
const files = [];
/** @type {string[]} */
const later = [];

const worker = /** @type {ServiceWorkerScope} */ (/** @type {unknown} */ (self));
// Two copies of the page under one address each keep their own files.
const prefix = `gitterbeugung ${worker.registration.scope} `;
const cacheName = prefix + version;

worker.addEventListener('install', event => {
    // Fetched past the browser's HTTP cache, which may still hold an older build's file.
    event.waitUntil(caches.open(cacheName)
        .then(cache => cache.addAll(files.map(file => new Request(file, {cache: 'reload'}))))
        .then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name.startsWith(prefix) && name !== cacheName)
                                        .map(name => caches.delete(name))))
        .then(() => worker.clients.claim()));
});

// A page asks for its info picture once it shows its first picture. The browser's HTTP cache
// usually has it by then.
worker.addEventListener('message', event => {
    const asked = event.data?.keep;
    if (!later.includes(asked))
        return;
    event.waitUntil(caches.open(cacheName).then(async cache => {
        if (!await cache.match(asked))
            await cache.add(asked);
    }).catch(() => {}));
});

/** @param {Request} request */
async function kept(request) {
    const cache = await caches.open(cacheName);
    // The address's query (a lesson's preset, the language) is read by the page, not served.
    const response = await cache.match(request, {ignoreSearch: true}) ??
                     (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return response ?? Response.error();
}

worker.addEventListener('fetch', event => {
    const {request} = event;
    if (request.method !== 'GET' || new URL(request.url).origin !== location.origin)
        return;
    event.respondWith(fetch(request).catch(() => kept(request)));
});
