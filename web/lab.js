// @ts-check
// Comparing and taking the data away, as in the window: the pinned reference, the second
// wavelength, the resolving power at the pointer, the projector's picture (?projector=1) and the
// curves as CSV. The session holds, switches (its commands) and computes all of it and says what
// to draw (drawing_painter.js); here the projector grows the controls over the plot and the strip.
import {placeAt} from './layout.js';
import {textEventBytes} from './module.js';
/** @import {Form} from './layout.js' */

/** whether the readouts and the summary box are shown at the projector's size */
let projectorLook = false;

/**
 * The readouts and the summary box at the projector's places and fonts, or back at the window's.
 * @param {Form} form
 * @param {boolean} on
 */
function showProjector(form, on) {
    for (const grown of form.layout.projector) {
        const normal = form.layout.controls.find(c => c.name === grown.name);
        const node = form.el[grown.name];
        if (node && normal)
            placeAt(node, on ? grown : normal);
    }
}

/**
 * Shows what is on after it changed: the controls at the projector's size while it is on (the
 * session's drawings follow their own part of the snapshot).
 * @param {Form} form
 * @param {import('./module.js').LabState} lab
 */
export function showLab(form, lab) {
    if (lab.projector !== projectorLook) {
        projectorLook = lab.projector;
        showProjector(form, lab.projector);
    }
}

/**
 * The curves as CSV: the file the window writes, byte for byte (with its byte order mark),
 * handed to the browser's download.
 */
export function saveData() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([textEventBytes('DataCsv')], {type: 'text/csv;charset=utf-8'}));
    link.download = 'gitter.csv';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
