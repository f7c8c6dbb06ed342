// @ts-check
// The page after one visit also without the network: its service worker (service_worker.js)
// keeps this build's files. Registered once the window works, so that storing them does not
// delay the first picture.

/**
 * Registers the service worker, and asks it to keep the info picture in the page's language,
 * which it fetches in the background rather than with the page's files.
 * @param {string} picture
 */
export function keepForOffline(picture) {
    // A page opened from a file has no service worker; nor has a browser without them.
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol))
        return;
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
    navigator.serviceWorker.ready.then(registration => registration.active?.postMessage({keep: picture}));
}
