// @ts-check
// Showing what the session holds after an event: which controls are shown, their texts, the
// bars' positions, the selected source, and the plot and strip pictures.
import {showAccessibility} from './accessibility.js';
import {shownNow} from './drag_frames.js';
import {call, picture, sessionState} from './module.js';
import {showMeasurements} from './measuring.js';
import {drawLab} from './lab.js';
/** @import {Form} from './layout.js' */

/** Resolves once the page has painted what it shows now. */
export function nextFrame() {
    return new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

/**
 * A canvas's 2D context; a canvas refuses it only once another kind was asked for, which the
 * page never does.
 * @param {HTMLElement} canvas  a paint box's or the export's canvas
 */
export function painter(canvas) {
    return /** @type {CanvasRenderingContext2D} */ (/** @type {HTMLCanvasElement} */ (canvas).getContext('2d'));
}

/** @param {Form} form */
function drawPictures(form) {
    const plot = /** @type {HTMLCanvasElement} */ (form.el.PaintBox1);
    const strip = /** @type {HTMLCanvasElement} */ (form.el.PaintBox2);
    form.plotImage = picture(call('gb_picture'), plot.width, plot.height);
    painter(plot).putImageData(form.plotImage, 0, 0);
    const stripImage = picture(call('gb_strip'), strip.width, strip.height);
    painter(strip).clearRect(0, 0, strip.width, strip.height);
    painter(strip).putImageData(stripImage, 0, 0);
}

/**
 * @param {HTMLElement} node
 * @param {boolean} visible
 */
function setVisible(node, visible) {
    if (node.hidden === !visible)
        return;
    // A control that hides takes the focus with it, rather than handing it on.
    if (!visible && node.contains(document.activeElement))
        /** @type {HTMLElement} */ (document.activeElement).blur();
    node.hidden = !visible;
}

/**
 * The bar under the progress bar's frame that grows with the computation.
 * @param {Form} form
 */
export function progressDone(form) {
    return /** @type {HTMLElement} */ (form.el.ProgressBar1.firstElementChild);
}

/**
 * The controls of the wavelength cover's panel that lie wholly inside the cover.
 * @param {import('./module.js').Layout} layout
 * @returns {string[]}
 */
function coveredByPanel5(layout) {
    const cover = layout.controls.find(c => c.name === 'Panel5');
    if (!cover)
        return [];
    return layout.controls.filter(c => c !== cover && c.parent === cover.parent && c.x >= cover.x && c.y >= cover.y &&
                                       c.x + c.width <= cover.x + cover.width && c.y + c.height <= cover.y + cover.height)
        .map(c => c.name);
}

/** @param {Form} form */
export function refresh(form) {
    const state = sessionState();
    shownNow();
    const {el, layout} = form;
    for (const name of layout.changing)
        setVisible(el[name], state.visible[name]);
    // What lies under the wavelength cover is hidden with it, as in the window: the projector's
    // grown readout would otherwise stand out of it.
    for (const name of coveredByPanel5(layout))
        setVisible(el[name], !state.visible.Panel5);
    for (const [name, text] of Object.entries(state.texts)) {
        if (name in form.edits)
            form.edits[name].value = text;
        else
            el[name].textContent = text;
    }
    showAccessibility(form, state);
    form.bars.forEach((bar, i) => bar.show(state.positions[i]));
    layout.sources.forEach(({button}, i) => {
        form.choices[button].checked = state.source === i;
    });
    form.choices.CheckBox1.checked = state.singleSlit;
    el.Shape1.style.background = state.swatch;
    progressDone(form).style.width = (state.progress / 10) + '%';
    drawPictures(form);
    showMeasurements(form);
    drawLab(form);
}

/**
 * After a pointer move only the readouts change.
 * @param {Form} form
 */
export function showPointerReadouts(form) {
    const state = sessionState();
    for (const name of form.readouts)
        form.edits[name].value = state.texts[name];
    for (const name of form.readouts)
        setVisible(form.el[name], state.visible[name]);
}
