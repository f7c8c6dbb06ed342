// @ts-check
// Comparing and taking the data away, as in the window: the pinned reference, the second
// wavelength, the resolving power at the pointer, the projector's thick curves (?projector=1)
// and the curves as CSV. The session holds, switches (its commands) and computes all of it; the page draws it on a layer over the plot, under the
// pointer's, never into the plot picture. With none of it on, the layer stays hidden.
import {addLayer, placeAt} from './layout.js';
import {callBytes, callText, labState, overlayCurves, projectorLayout} from './module.js';
/** @import {Form} from './layout.js' */

// The resolving power's text: the window's 10 pt sans, 1,5 times as large in the projector's picture.
const Pt10 = 13;
const ProjectorScale = 1.5;

/** @type {number | null} the plot column under the pointer */
let pointer = null;
/** whether the readouts and the summary box are shown at the projector's size */
let projectorLook = false;

/** @param {Form} form */
export function buildLabOverlay(form) {
    const plot = /** @type {HTMLCanvasElement} */ (form.el.PaintBox1);
    addLayer(form, 'LabOverlay', plot, form.el.OrderOverlay ?? plot);
    // The projector's wider black border around the strip, over its colours.
    addLayer(form, 'StripFrame', /** @type {HTMLCanvasElement} */ (form.el.PaintBox2));
}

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
    const frame = /** @type {HTMLCanvasElement} */ (form.el.StripFrame);
    frame.hidden = !on;
    const g = /** @type {CanvasRenderingContext2D} */ (frame.getContext('2d'));
    const border = labState().stripBorder;
    g.clearRect(0, 0, frame.width, frame.height);
    g.fillStyle = '#000';
    g.fillRect(0, 0, frame.width, border);
    g.fillRect(0, frame.height - border, frame.width, border);
    g.fillRect(0, 0, border, frame.height);
    g.fillRect(frame.width - border, 0, border, frame.height);
}

/**
 * Draws what is on after every change; hides the layer when nothing is.
 * @param {Form} form
 */
export function drawLab(form) {
    const overlay = /** @type {HTMLCanvasElement | undefined} */ (form.el.LabOverlay);
    if (!overlay)
        return;
    const projector = labState().projector;
    if (projector !== projectorLook) {
        projectorLook = projector;
        showProjector(form, projector);
    }
    const curves = overlayCurves();
    const text = pointer === null ? '' : callText('gb_resolving_text', pointer);
    overlay.hidden = curves.length === 0 && text === '';
    if (overlay.hidden)
        return;
    const g = /** @type {CanvasRenderingContext2D} */ (overlay.getContext('2d'));
    g.clearRect(0, 0, overlay.width, overlay.height);
    g.lineCap = 'round';
    g.lineJoin = 'round';
    for (const c of curves) {
        g.strokeStyle = c.colour;
        g.lineWidth = c.width;
        g.beginPath();
        for (let i = 0; i < c.points.length; i += 2)
            (i === 0 ? g.moveTo : g.lineTo).call(g, c.points[i], c.points[i + 1]);
        g.stroke();
    }
    if (text === '')
        return;
    g.font = `${Math.round(Pt10 * (projector ? ProjectorScale : 1))}px "Liberation Sans", Arial, sans-serif`;
    g.textBaseline = 'middle';
    const margin = 4, width = g.measureText(text).width, height = Math.round(Pt10 * 1.2) + margin;
    const left = overlay.width - width - 2 * margin - 7, top = 122 - margin / 2;
    g.fillStyle = '#fff';
    g.fillRect(left, top, width + 2 * margin, height);
    g.strokeStyle = '#000';
    g.lineWidth = 1;
    g.strokeRect(left + 0.5, top + 0.5, width + 2 * margin - 1, height - 1);
    g.fillStyle = '#000';
    g.fillText(text, left + margin, top + height / 2);
}

/**
 * The pointer over the plot (its column) or gone from it (null).
 * @param {Form} form
 * @param {number | null} column
 */
export function labPointer(form, column) {
    pointer = column;
    if (labState().resolving)
        drawLab(form);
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
