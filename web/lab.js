// @ts-check
// Comparing and taking the data away, as in the window: the pinned reference, the second
// wavelength, the resolving power at the pointer, the projector's picture (?projector=1) and the
// curves as CSV. The session holds, switches (its commands) and computes all of it and says what
// to draw (drawing_painter.js); here the projector grows the controls over the plot and the strip.
import {showDrawings} from './drawing_painter.js';
import {placeAt} from './layout.js';
import {callBytes, labState, projectorLayout} from './module.js';
/** @import {Form} from './layout.js' */

/** whether the readouts and the summary box are shown at the projector's size */
let projectorLook = false;

/**
 * The readouts and the summary box at the projector's places and fonts, or back at the window's.
 * @param {Form} form
 * @param {boolean} on
 */
function showProjector(form, on) {
    for (const grown of projectorLayout()) {
        const normal = form.layout.controls.find(c => c.name === grown.name);
        const node = form.el[grown.name];
        if (node && normal)
            placeAt(node, on ? grown : normal);
    }
}

/**
 * Shows what is on after every change: the controls at the projector's size while it is on, and
 * the session's drawings.
 * @param {Form} form
 */
export function drawLab(form) {
    const projector = labState().projector;
    if (projector !== projectorLook) {
        projectorLook = projector;
        showProjector(form, projector);
    }
    showDrawings(form);
}

/**
 * The pointer moved over the plot or left it: the resolving power follows it.
 * @param {Form} form
 */
export function labPointer(form) {
    if (labState().resolving)
        showDrawings(form);
}

/**
 * The curves as CSV: the file the window writes, byte for byte (with its byte order mark),
 * handed to the browser's download.
 */
export function saveData() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([callBytes('gb_data_csv')], {type: 'text/csv;charset=utf-8'}));
    link.download = 'gitter.csv';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
