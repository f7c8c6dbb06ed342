// @ts-check
// The white-light strip on a thread of its own, so that the page keeps painting its progress bar
// and answering while the 351 000 intensities are summed: a second instance of the session in
// this worker, without shared memory, takes the bar positions, computes the strip's colours
// and hands them back, reporting each sample angle on the way.

/**
 * The worker's global scope as this script uses it (the page's type check knows the window's).
 * @typedef {object} WorkerScope
 * @property {(url: string) => void} importScripts
 * @property {(message: unknown, transfer?: Transferable[]) => void} postMessage
 * @property {((e: MessageEvent<number[]>) => void) | null} onmessage
 */
const scope = /** @type {WorkerScope} */ (/** @type {unknown} */ (self));
scope.importScripts('gitterbeugung.js');
const loading = GitterModule({onStripProgress: position => scope.postMessage({progress: position}), printErr: () => {}})
    .then(m => {
        m.ccall('gb_start', 'number', ['number'], [0]);
        return m;
    });

// The message is the bar positions by parameter number; the answer the colours, R, G, B as
// 32-bit integers per column.
/** @param {MessageEvent<number[]>} e */
scope.onmessage = async e => {
    const m = await loading;
    e.data.forEach((position, parameter) =>
        m.ccall('gb_position_changed', 'number', ['number', 'number'], [parameter, position]));
    const at = m.ccall('gb_compute_white_colours', 'number', [], []);
    const colours = m.HEAPU8.slice(at, at + m.ccall('gb_white_colours_bytes', 'number', [], []));
    scope.postMessage({colours}, [colours.buffer]);
};
