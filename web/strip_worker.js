// @ts-check
// The white-light strip on a thread of its own, so that the page keeps painting its progress bar
// and answering while the 351 000 intensities are summed: another instance of the session in
// this worker, without shared memory, takes the bar positions, computes its share of the
// strip's samples (strip_workers.js) and hands the colours back, reporting each of its sample
// angles on the way.

/**
 * The worker's global scope as this script uses it (the page's type check knows the window's).
 * @typedef {object} WorkerScope
 * @property {(url: string) => void} importScripts
 * @property {(message: unknown, transfer?: Transferable[]) => void} postMessage
 * @property {((e: MessageEvent<StripRequest>) => void) | null} onmessage
 */
const scope = /** @type {WorkerScope} */ (/** @type {unknown} */ (self));
scope.importScripts('gitterbeugung.js');

// The progress goes to the page at most this often (ms), a few times per frame it paints: a
// message per sample angle would cost the worker more than many of the samples themselves.
const ProgressInterval = 4;
let lastReported = -Infinity;

/** @param {number} position  the samples of this worker's share done */
function reportProgress(position) {
    const now = performance.now();
    if (now - lastReported < ProgressInterval)
        return;
    lastReported = now;
    scope.postMessage({progress: position});
}

const loading = GitterModule({onStripProgress: reportProgress, printErr: () => {}})
    .then(m => {
        m.ccall('gb_start', 'number', ['number'], [0]);
        return m;
    });

/**
 * The message: the bar positions by parameter number, and which share of how many to compute.
 * The answer: the colours, R, G, B as 32-bit integers per column, the share's columns filled.
 * @typedef {{positions: number[], share: number, shares: number}} StripRequest
 */
/** @param {MessageEvent<StripRequest>} e */
scope.onmessage = async e => {
    const m = await loading;
    const {positions, share, shares} = e.data;
    lastReported = -Infinity;
    positions.forEach((position, parameter) =>
        m.ccall('gb_set_position', 'number', ['number', 'number'], [parameter, position]));
    const at = m.ccall('gb_compute_white_colours', 'number', ['number', 'number'], [share, shares]);
    const colours = m.HEAPU8.slice(at, at + m.ccall('gb_white_colours_bytes', 'number', [], []));
    scope.postMessage({colours}, [colours.buffer]);
};
