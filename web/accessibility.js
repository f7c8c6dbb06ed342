// @ts-check
// What a screen reader and the keyboard get: the names and descriptions the session words, the
// Tab stops that follow what is shown, and the notices the page speaks up with.
import {pageText} from './language.js';
import {tabStop} from './layout.js';
/** @import {Form} from './layout.js' */
/** @import {Snapshot} from './module.js' */

/**
 * Says in the notice line what the page could not do, with a link where there is one.
 * @param {string} text
 * @param {HTMLElement} [link]
 */
export function notice(text, link) {
    const box = /** @type {HTMLElement} */ (document.getElementById('notice'));
    box.replaceChildren(document.createTextNode(text));
    if (link)
        box.appendChild(link);
    box.hidden = false;
}

/**
 * Speaks a text politely through the page's live region, as the window announces a reading:
 * the region is emptied first, so that the same text twice is spoken twice.
 * @param {string} text
 */
export function announce(text) {
    const region = /** @type {HTMLElement} */ (document.getElementById('spoken'));
    region.textContent = '';
    clearTimeout(announcing);
    announcing = setTimeout(() => {
        region.textContent = text;
    }, 50);
}
/** @type {ReturnType<typeof setTimeout> | undefined} */
let announcing;

// The page without its module: the window goes, an alert says why.
export function fail() {
    const form = /** @type {HTMLElement} */ (document.getElementById('Form1'));
    form.replaceChildren();
    const box = document.createElement('div');
    box.id = 'failure';
    box.setAttribute('role', 'alert');
    box.textContent = pageText('module-failed');
    document.body.appendChild(box);
}

/**
 * @param {Form} form
 * @param {Snapshot} state
 */
export function showAccessibility(form, state) {
    const {el, layout} = form;
    // The pointer readouts are Tab stops only while they show a reading, as in the window.
    for (const name of form.readouts)
        form.edits[name].tabIndex = form.edits[name].value ? tabStop(layout, name) : -1;
    for (const [name, text] of Object.entries(state.names))
        el[name].setAttribute('aria-label', text);
    for (const [name, text] of Object.entries(state.descriptions))
        el[name].setAttribute('aria-description', text);
    // A bar's value as the session words it, with its unit ("7,00 µm"), rather than its position.
    for (const {bar} of layout.parameters)
        el[bar].setAttribute('aria-valuetext', state.descriptions[bar]);
    el.PaintBox1.setAttribute('aria-description', state.descriptions.Image1);
    // Tab enters the sources at the selected one, from where the arrow keys move the selection;
    // the unknown lamp selects none (source -1), and Tab enters at the first.
    layout.sources.forEach(({button}, i) => {
        const entered = state.controls.source === i || (state.controls.source < 0 && i === 0);
        form.choices[button].tabIndex = entered ? tabStop(layout, button) : -1;
    });
}

/**
 * On the info page Tab alternates between "Zurück" and the page: the covered controls cannot
 * be reached.
 * @param {Form} form
 */
export function keepTabOnInfoPage(form) {
    const {el} = form;
    document.addEventListener('keydown', e => {
        if (e.key !== 'Tab' || el.Panel6.hidden)
            return;
        e.preventDefault();
        (document.activeElement === el.Button5 ? el.ScrollBox1 : el.Button5).focus();
    });
}
