// @ts-check
// Showing what the session holds after an event: which controls are shown, their texts, the
// bars' positions, the selected source, and the plot and strip pictures.
import {showAccessibility} from './accessibility.js';
import {shownNow} from './drag_frames.js';
import {call, picture, snapshot} from './module.js';
import {showMeasurements} from './measuring.js';
import {showLab} from './lab.js';
import {showDrawings} from './drawing_painter.js';
import {showFigures} from './figure_panel.js';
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
function drawPlot(form) {
    const plot = /** @type {HTMLCanvasElement} */ (form.el.PaintBox1);
    form.plotImage = picture(call('gb_picture'), plot.width, plot.height);
    painter(plot).putImageData(form.plotImage, 0, 0);
}

/** @param {Form} form */
function drawStrip(form) {
    const strip = /** @type {HTMLCanvasElement} */ (form.el.PaintBox2);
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

/**
 * The generation of each part of the snapshot the page shows, as it drew it last.
 * @type {Partial<Record<import('./module.js').Part, number>>}
 */
const drawn = {};

/**
 * Shows what the session holds after an event: of the snapshot's parts only those whose
 * generation moved on since the page drew them.
 * @param {Form} form
 */
export function refresh(form) {
    const state = snapshot();
    shownNow();
    /** @type {(part: import('./module.js').Part) => boolean} */
    const changed = part => {
        if (drawn[part] === state.generations[part])
            return false;
        drawn[part] = state.generations[part];
        return true;
    };
    const {el, layout} = form;
    if (changed('visible')) {
        for (const name of layout.changing)
            setVisible(el[name], state.visible[name]);
        // What lies under the wavelength cover is hidden with it, as in the window: the
        // projector's grown readout would otherwise stand out of it.
        for (const name of coveredByPanel5(layout))
            setVisible(el[name], !state.visible.Panel5);
    }
    const texts = changed('texts');
    const pointer = changed('pointer');
    for (const [name, text] of Object.entries({...(texts ? state.texts : {}), ...(pointer ? state.pointer : {})})) {
        if (name in form.edits)
            form.edits[name].value = text;
        else
            el[name].textContent = text;
    }
    const names = changed('names');
    const descriptions = changed('descriptions');
    const controls = changed('controls');
    if (names || descriptions || pointer || controls)
        showAccessibility(form, state);
    if (controls) {
        const {positions, source, singleSlit, swatch} = state.controls;
        form.bars.forEach((bar, i) => bar.show(positions[i]));
        layout.sources.forEach(({button}, i) => {
            form.choices[button].checked = source === i;
        });
        form.choices.CheckBox1.checked = singleSlit;
        el.Shape1.style.background = swatch;
    }
    if (changed('progress'))
        progressDone(form).style.width = (state.progress / 10) + '%';
    if (changed('picture'))
        drawPlot(form);
    if (changed('strip'))
        drawStrip(form);
    const lab = changed('lab');
    if (changed('measurements') || lab)
        showMeasurements(form, state);
    if (lab)
        showLab(form, state.lab);
    const overlay = changed('overlay');
    if (overlay)
        showDrawings(form);
    if (changed('figures') || overlay)
        showFigures(form, state.figures);
}

/**
 * Draws everything again at the next refresh, as after the page's own controls moved.
 * @param {Form} form
 */
export function redrawAll(form) {
    for (const part of Object.keys(drawn))
        delete drawn[/** @type {import('./module.js').Part} */ (part)];
    refresh(form);
}

/**
 * After a pointer move: the readouts, and the resolving power that follows the pointer.
 * @param {Form} form
 */
export function showPointerReadouts(form) {
    refresh(form);
}
