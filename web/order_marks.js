// @ts-check
// The order marks: a layer over the plot, under the pointer's, that shows where the grating
// equation puts each order of the light's wavelengths. It never enters the plot picture; the
// export takes it exactly while it is shown, as the window's export does.
import {addLayer} from './layout.js';
import {orderMarks} from './module.js';
/** @import {Form} from './layout.js' */

// The labels' face: the window's 8 pt sans.
const LabelFont = '11px "Liberation Sans", Arial, sans-serif';

/**
 * The layer, as large as the plot and at its place, hidden until the marks are asked for.
 * @param {Form} form
 */
export function buildOrderOverlay(form) {
    addLayer(form, 'OrderOverlay', /** @type {HTMLCanvasElement} */ (form.el.PaintBox1));
}

/** @param {Form} form */
export function ordersShown(form) {
    return !form.el.OrderOverlay.hidden;
}

/**
 * Draws the marks of the setting shown, after every change; the layer is shown while the
 * session has marks to draw.
 * @param {Form} form
 */
export function drawOrderMarks(form) {
    const overlay = /** @type {HTMLCanvasElement | undefined} */ (form.el.OrderOverlay);
    if (!overlay)
        return;
    const marks = orderMarks();
    overlay.hidden = marks.length === 0;
    if (overlay.hidden)
        return;
    const g = /** @type {CanvasRenderingContext2D} */ (overlay.getContext('2d'));
    g.clearRect(0, 0, overlay.width, overlay.height);
    g.font = LabelFont;
    g.textAlign = 'center';
    g.textBaseline = 'top';
    for (const m of marks) {
        g.fillStyle = m.colour;
        // The dash pattern pixel by pixel, without smoothing: four on, two off, from the top.
        for (let y = m.lineTop; y <= m.lineBottom; ++y)
            if ((y - m.lineTop) % 6 < 4)
                g.fillRect(m.column, y, 1, 1);
        g.fillText(m.label, m.labelLeft + m.labelWidth / 2, m.labelTop);
    }
}
