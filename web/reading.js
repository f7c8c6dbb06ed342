// @ts-check
// The plot and the strip read by keyboard, as in the window: on the focused area Left and Right
// move the reading position a column (with Shift ten), Home and End go to the ends, Page Up and
// Page Down to the neighbouring principal maximum. The readouts show what the pointer would show
// there, the area's name becomes the reading and the live region speaks it.
import {announce} from './accessibility.js';
import {event, lastSnapshot} from './module.js';
import {showPointerReadouts} from './view.js';
/** @import {Form} from './layout.js' */

// The keys in the order of the session's reading keys.
const ReadingKeys = ['ArrowLeft', 'ArrowRight', 'Home', 'End', 'PageUp', 'PageDown'];

/**
 * @param {Form} form
 * @param {string} name  the area's canvas
 * @param {number} area  the session's reading area: 0 the plot, 1 the strip
 */
function connectArea(form, name, area) {
    const node = form.el[name];
    const panel = /** @type {HTMLElement} */ (node.parentElement);
    node.classList.add('reading');
    // The area takes the focus under its own name; a reading replaces it only while the keys
    // move the reading position.
    const ownName = node.getAttribute('aria-label') || '';
    node.addEventListener('focus', () => panel.classList.add('focus-frame'));
    node.addEventListener('blur', () => {
        panel.classList.remove('focus-frame');
        node.setAttribute('aria-label', ownName);
    });
    node.addEventListener('keydown', e => {
        const key = ReadingKeys.indexOf(e.key);
        if (key < 0 || e.ctrlKey || e.altKey || e.metaKey)
            return;
        e.preventDefault();
        event('ReadingKey', area, key, e.shiftKey ? 1 : 0);
        showPointerReadouts(form);
        const {spoken} = lastSnapshot().said;
        node.setAttribute('aria-label', spoken);
        announce(spoken);
    });
}

/** @param {Form} form */
export function connectReading(form) {
    connectArea(form, 'PaintBox1', 0);
    connectArea(form, 'PaintBox2', 1);
}
