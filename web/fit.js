// @ts-check
// The window on any screen: where the browser's viewport is smaller than the window's panels,
// the whole form is scaled down, its aspect kept, until they fit; where they fit it stays at
// 1:1 with no transform at all, so that not a pixel differs from the window. The canvases keep
// their backing size (the pictures stay exact, only their display shrinks), and every pointer
// position is read through the scale (localPoint), so that a finger or a mouse at a place on the
// screen reads the column the window would.
/** @import {Layout} from './module.js' */

let scale = 1;

/**
 * The part of the form that has to be seen: its panels, with the margin they keep on the left
 * and at the top repeated on the right and at the bottom. The form itself is larger (the
 * window's design size); what lies beyond the panels is empty.
 * @param {Layout} layout
 */
export function panelsExtent(layout) {
    const panels = layout.controls.filter(c => c.parent === 'Form1');
    const left = Math.min(...panels.map(c => c.x));
    const top = Math.min(...panels.map(c => c.y));
    return {width: Math.max(...panels.map(c => c.x + c.width)) + left,
            height: Math.max(...panels.map(c => c.y + c.height)) + top};
}

/**
 * The viewport's size in CSS pixels: the layout viewport, which a phone's zoom does not change,
 * measured without the scroll bars that the unscaled form (larger than its panels) may bring.
 */
function viewport() {
    const root = document.documentElement;
    const overflow = root.style.overflow;
    root.style.overflow = 'hidden';
    const size = {width: root.clientWidth, height: root.clientHeight};
    root.style.overflow = overflow;
    return size;
}

/**
 * Fits the form into the viewport now and after every change of the viewport's size or
 * orientation.
 * @param {HTMLElement} form  #Form1
 * @param {Layout} layout
 */
export function fitToViewport(form, layout) {
    const extent = panelsExtent(layout);
    const {width, height} = form.style;
    const fit = () => {
        const view = viewport();
        scale = Math.min(1, view.width / extent.width, view.height / extent.height);
        const scaled = scale < 1;
        form.classList.toggle('scaled', scaled);
        form.style.transform = scaled ? `scale(${scale})` : '';
        // Scaled, the empty rest of the form would only make the page scroll.
        form.style.width = scaled ? extent.width + 'px' : width;
        form.style.height = scaled ? extent.height + 'px' : height;
        // Shown on fewer device pixels than it has, a picture is averaged rather than sampled:
        // sampling would drop whole rows and columns of the one-pixel curves.
        form.classList.toggle('smooth', scale * window.devicePixelRatio < 1);
    };
    fit();
    window.addEventListener('resize', fit);
    screen.orientation?.addEventListener('change', fit);
}

/** The form's scale on the screen (1 where the panels fit). */
export function formScale() {
    return scale;
}

/**
 * Where a pointer event lies on a control, in the control's own (unscaled) pixels.
 * @param {{clientX: number, clientY: number}} e
 * @param {Element} node
 */
export function localPoint(e, node) {
    const r = node.getBoundingClientRect();
    // Rounded to 1/1024 px: the division leaves a point on a pixel's edge a hair short of it
    // (200.99998), which would read the pixel before.
    const unscaled = (/** @type {number} */ v) => Math.round(v / scale * 1024) / 1024;
    return {x: unscaled(e.clientX - r.left), y: unscaled(e.clientY - r.top)};
}

/**
 * A control's box from another's top left corner, in the window's own pixels.
 * @param {Element} node
 * @param {Element} origin
 */
export function boxWithin(node, origin) {
    const r = node.getBoundingClientRect();
    const {x, y} = localPoint({clientX: r.left, clientY: r.top}, origin);
    return {x, y, width: r.width / scale, height: r.height / scale};
}
