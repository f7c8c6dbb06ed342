// @ts-check
// The page after one visit also without the network: its service worker (service_worker.js)
// keeps this build's files. Registered once the window works, so that storing them does not
// delay the first picture.

export function keepForOffline() {
    // A page opened from a file has no service worker; nor has a browser without them.
    if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol))
        return;
    navigator.serviceWorker.register('service_worker.js').catch(() => {});
}
