// @ts-check
// The white-light strip on a thread of its own, so that the page keeps painting its progress bar
// and answering while the 351 000 intensities are summed: the strip's own small module
// (white_strip.js, the core without a session, no shared memory) takes the bar positions,
// computes this worker's share of the strip's samples (strip_workers.js) and hands the colours
// back, reporting its sample angles on the way.

/**
 * The worker's global scope as this script uses it (the page's type check knows the window's).
 * @typedef {object} WorkerScope
 * @property {(url: string) => void} importScripts
 * @property {(message: unknown, transfer?: Transferable[]) => void} postMessage
 * @property {((e: MessageEvent<StripRequest | {warm: true} | null>) => void) | null} onmessage
 */
const scope = /** @type {WorkerScope} */ (/** @type {unknown} */ (self));
scope.importScripts('white_strip.js');

// The progress goes to the page at most this often (ms), a few times per frame it paints: a
// message per sample angle would cost the worker more than many of the samples themselves.
const ProgressInterval = 4;
let lastReported = -Infinity;
// While warming up nothing goes to the page, which may already wait for a strip's answer.
let warming = false;

/** @param {number} position  the samples of this worker's share done */
function reportProgress(position) {
    const now = performance.now();
    if (warming || now - lastReported < ProgressInterval)
        return;
    lastReported = now;
    scope.postMessage({progress: position});
}

const loading = WhiteStripModule({onStripProgress: reportProgress, printErr: () => {}});

// Strips computed for nothing when the worker is started: the engine runs a module's functions
// first in a quick translation and compiles those that turn out hot optimised, for their later
// calls, so that the user's first strip would otherwise take several times as long as the next.
const WarmUpStrips = 3;

/**
 * The message: the bar positions by parameter number, and which share of how many to compute;
 * null asks only for an answer once the module has started ({ready: true}); {warm: true} warms
 * the strip's functions up and answers nothing.
 * The answer: the colours, R, G, B as 32-bit integers per column, the share's columns filled,
 * and the milliseconds the computation took in here (`took`, for the benchmark's breakdown).
 * @typedef {{positions: number[], share: number, shares: number}} StripRequest
 */
/** @param {MessageEvent<StripRequest | {warm: true} | null>} e */
scope.onmessage = async e => {
    const m = await loading;
    if (!e.data) {
        scope.postMessage({ready: true});
        return;
    }
    if ('warm' in e.data) {
        warming = true;
        for (let k = 0; k < WarmUpStrips; ++k)
            m._gb_white_strip_share(700, 10, 633, 2, 0, 1); // the start-up positions
        warming = false;
        return;
    }
    const {positions, share, shares} = e.data;
    lastReported = -Infinity;
    const start = performance.now();
    const [g, b, wavelength, slits] = positions;
    const at = m._gb_white_strip_share(g, b, wavelength, slits, share, shares);
    const colours = m.HEAPU8.slice(at, at + m._gb_white_colours_bytes());
    scope.postMessage({colours, took: performance.now() - start}, [colours.buffer]);
};
