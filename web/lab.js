// @ts-check
// Comparing and taking the data away, as in the window: the pinned reference (F, "Kurve
// festhalten"), the second wavelength (W, + and −), the resolving power at the pointer (R),
// the projector's picture ("Beamerdarstellung", ?projector=1) and the curves as CSV. The
// session holds and computes all of it and says what to draw (drawing_painter.js); here the
// projector grows the controls over the plot and the strip.
import {showDrawings} from './drawing_painter.js';
import {placeAt} from './layout.js';
import {call, callBytes, labState, projectorLayout, sessionState} from './module.js';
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

/** @param {Form} form */
export function togglePin(form) {
    call('gb_pin_toggled');
    drawLab(form);
}

/** @param {Form} form */
export function toggleResolving(form) {
    call('gb_resolving_toggled');
    drawLab(form);
}

/** @param {Form} form */
export function toggleProjector(form) {
    call('gb_projector_toggled');
    drawLab(form);
}

/**
 * W switches λ₂ = λ + 2 nm on (λ − 2 nm at the bar's end) or off; + and − move it by 1 nm.
 * @param {number} step  0 to switch, ±1 to move
 */
export function changeSecondWavelength(step) {
    const second = labState().secondWavelength;
    if (step !== 0) {
        if (second !== 0)
            call('gb_second_wavelength', second + step);
    } else if (second !== 0) {
        call('gb_second_wavelength', 0);
    } else {
        const lambda = sessionState().positions[2];
        if (!call('gb_second_wavelength', lambda + 2))
            call('gb_second_wavelength', lambda - 2);
    }
}

/**
 * "Daten speichern (CSV)": the file the window writes, byte for byte (with its byte order mark),
 * handed to the browser's download.
 */
export function saveData() {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([callBytes('gb_data_csv')], {type: 'text/csv;charset=utf-8'}));
    link.download = 'gitter.csv';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}
