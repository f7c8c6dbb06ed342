// @ts-check
// The order marks: where the grating equation puts each order of the light's wavelengths. The
// session draws them with the rest of its drawings (drawing_painter.js), over the plot and never
// into its picture, so the export takes them exactly while they are shown.
import {showDrawings} from './drawing_painter.js';
import {call, labState} from './module.js';
/** @import {Form} from './layout.js' */

/**
 * Shows or hides the marks ("Ordnungen anzeigen", key O).
 * @param {Form} form
 */
export function toggleOrders(form) {
    call('gb_orders_toggled');
    showDrawings(form);
}

/**
 * @param {Form} form
 */
export function ordersShown(form) {
    return labState().orders;
}
