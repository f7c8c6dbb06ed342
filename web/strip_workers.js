// @ts-check
// The white-light strip split between workers, as the desktop splits it between its two cores
// (its own thread and a helper): each worker runs the strip's own module (strip_worker.js),
// without shared memory, and computes its share of the samples for the bar positions it is
// sent; the progress bar follows the samples of all shares together. Used by the page
// (handlers.js) and measured the same way by bench.html.

/** @type {Worker[]} */
let workers = [];

/**
 * How many workers share the strip: two where the machine has a second core, as the desktop
 * starts its helper only then, and never more than the module merges.
 * @param {number} most
 */
export function stripWorkerCount(most) {
    return Math.max(1, Math.min(most, 2, navigator.hardwareConcurrency || 1));
}

/** Starts workers until there are `count`. @param {number} count */
function addWorkers(count) {
    while (workers.length < count)
        workers.push(new Worker('strip_worker.js'));
}

/**
 * A worker's answer: its share's colours, and the milliseconds it computed them in.
 * @typedef {{colours: Uint8Array, took: number}} StripAnswer
 */

/**
 * The colours each share computed, by share, for the bar positions.
 * @param {number[]} positions  by parameter number
 * @param {number} shares
 * @param {(done: number) => void} advanced  the samples done in all shares together, up to 1000
 * @returns {Promise<StripAnswer[]>}
 */
export function stripSharesInWorkers(positions, shares, advanced) {
    addWorkers(shares);
    const done = new Array(shares).fill(0);
    return Promise.all(workers.slice(0, shares).map((worker, share) =>
        /** @type {Promise<StripAnswer>} */ (new Promise((resolve, reject) => {
            worker.onmessage = ({data}) => {
                if (data.colours)
                    resolve(data);
                else {
                    done[share] = data.progress;
                    advanced(done.reduce((sum, n) => sum + n, 0));
                }
            };
            worker.onerror = reject;
            worker.postMessage({positions, share, shares});
        }))));
}

/**
 * Resolves once each of the first `count` workers has answered an empty message: for the
 * benchmark, a message's way there and back.
 * @param {number} count
 */
export function pingStripWorkers(count) {
    addWorkers(count);
    return Promise.all(workers.slice(0, count).map(worker => new Promise((resolve, reject) => {
        worker.onmessage = resolve;
        worker.onerror = reject;
        worker.postMessage(null);
    })));
}

/**
 * Starts the workers before a strip is asked for, so that the first one does not wait for their
 * modules to load and start (some 100 ms, more on a slow machine) nor runs unoptimised
 * (strip_worker.js warms up): called once the page is ready and idle. Where no worker can start, the strip is computed on the page's thread.
 * @param {number} most
 */
export function startStripWorkers(most) {
    if (typeof Worker === 'undefined')
        return;
    try {
        addWorkers(stripWorkerCount(most));
        workers.forEach(worker => worker.postMessage({warm: true}));
    } catch {
        dropStripWorkers();
    }
}

/** Stops the workers, after one failed: the next strip starts new ones. */
export function dropStripWorkers() {
    workers.forEach(worker => worker.terminate());
    workers = [];
}
