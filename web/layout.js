// @ts-check
// The window built from the layout table the module hands out: every control at its place with
// its caption, font, colours and accessible name, in the window's tab order.
import {buildScrollBar} from './scroll_bar.js';
/** @import {ControlLayout, Layout} from './module.js' */
/** @import {ScrollBar} from './scroll_bar.js' */

/**
 * The built window.
 * @typedef {object} Form
 * @property {Layout} layout
 * @property {Record<string, HTMLElement>} el  every control by name
 * @property {Record<string, HTMLInputElement>} edits  the edits by name
 * @property {Record<string, HTMLInputElement>} choices  the inputs of the check box and the
 *     radio buttons, by the name of their control
 * @property {ScrollBar[]} bars  by parameter number
 * @property {string[]} readouts  the edits that come and go: the pointer readouts
 * @property {ImageData | null} plotImage  the plot picture last shown
 */

/** @param {string} font  "sans 11px", "serif bold 16px"…, empty for the parent's */
function cssFont(font) {
    if (!font)
        return '';
    const [face, ...rest] = font.split(' ');
    const size = rest.pop();
    const family = face === 'sans' ? '"Liberation Sans", Arial, sans-serif'
                                   : '"Liberation Serif", "Times New Roman", serif';
    return `${rest.includes('bold') ? 'bold ' : ''}${size} ${family}`;
}

/**
 * Puts a control at its rectangle with its font; sized to its text where width and height are
 * 0, the parent's font where none is given.
 * @param {HTMLElement} node
 * @param {{x: number, y: number, width: number, height: number, font: string}} c
 */
export function placeAt(node, c) {
    node.style.left = c.x + 'px';
    node.style.top = c.y + 'px';
    node.style.width = c.width ? c.width + 'px' : '';
    node.style.height = c.height ? c.height + 'px' : '';
    node.style.font = c.font ? cssFont(c.font) : '';
}

/**
 * @param {HTMLElement} node
 * @param {ControlLayout} c
 */
function place(node, c) {
    node.classList.add('control');
    node.id = c.name;
    placeAt(node, c);
    if (c.background)
        node.style.background = c.background;
    if (c.color)
        node.style.color = c.color;
    if (!c.visible)
        node.hidden = true;
    if (c.accessibleName)
        node.setAttribute('aria-label', c.accessibleName);
    return node;
}

/**
 * @param {ControlLayout} c
 * @param {Form} form  takes the edits, choices and scroll bars it builds
 */
function build(c, form) {
    /** @type {HTMLElement} */
    let node;
    switch (c.kind) {
    case 'panel':
    case 'shape':
        node = document.createElement('div');
        if (c.kind === 'panel')
            node.classList.add('panel-' + c.border);
        break;
    case 'paintbox': {
        const canvas = document.createElement('canvas');
        canvas.width = c.width;
        canvas.height = c.height;
        canvas.setAttribute('role', 'img');
        node = canvas;
        break;
    }
    case 'pointer':
        node = document.createElement('div');
        node.classList.add('pointer');
        node.setAttribute('role', 'img');
        break;
    case 'label':
        node = document.createElement('span');
        node.classList.add('label');
        node.textContent = c.text;
        if (c.name === 'Label7')
            node.classList.add('heading');
        break;
    case 'edit': {
        const edit = document.createElement('input');
        edit.classList.add('edit');
        edit.readOnly = true;
        edit.value = c.text;
        form.edits[c.name] = edit;
        node = edit;
        break;
    }
    case 'button': {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = c.text;
        node = button;
        break;
    }
    case 'scrollbar': {
        const index = form.layout.parameters.findIndex(p => p.bar === c.name);
        const bar = buildScrollBar(form.layout.parameters[index]);
        form.bars[index] = bar;
        node = bar.node;
        break;
    }
    case 'progress':
        node = document.createElement('div');
        node.classList.add('progress');
        node.setAttribute('role', 'progressbar');
        node.setAttribute('aria-valuemin', '0');
        node.setAttribute('aria-valuemax', '1000');
        node.appendChild(document.createElement('div')).className = 'done';
        break;
    case 'checkbox':
    case 'radio': {
        node = document.createElement('label');
        node.classList.add('choice');
        const input = document.createElement('input');
        input.type = c.kind;
        if (c.kind === 'radio')
            input.name = 'source';
        input.setAttribute('aria-label', c.accessibleName);
        node.append(input, document.createTextNode(c.text));
        form.choices[c.name] = input;
        break;
    }
    case 'groupbox': {
        node = document.createElement('fieldset');
        node.classList.add('groupbox');
        node.appendChild(document.createElement('legend')).textContent = c.text;
        break;
    }
    case 'scrollbox':
        node = document.createElement('div');
        node.classList.add('scrollbox');
        node.tabIndex = 0;
        break;
    case 'picture': {
        const image = document.createElement('img');
        image.alt = c.accessibleName;
        node = image;
        break;
    }
    default:
        node = document.createElement('div');
    }
    return place(node, c);
}

/**
 * Builds the window into the page's Form1.
 * @param {Layout} layout
 * @param {boolean} english  shows the English info page
 * @returns {Form}
 */
export function buildWindow(layout, english) {
    /** @type {Form} */
    const form = {layout, el: {}, edits: {}, choices: {}, bars: [], readouts: [], plotImage: null};
    const {el} = form;
    for (const c of layout.controls) {
        if (c.kind === 'form') {
            const node = place(/** @type {HTMLElement} */ (document.getElementById('Form1')), c);
            node.classList.remove('control');
            node.removeAttribute('aria-label');
            document.title = c.text;
            el.Form1 = node;
            continue;
        }
        el[c.name] = build(c, form);
        el[c.parent].appendChild(el[c.name]);
    }
    // The info picture is half of what a first visit would fetch: it is fetched only when the
    // info page opens (showInfoPicture); the service worker keeps it for use offline.
    el.Image2.dataset.picture = infoPicture(english);
    form.readouts = layout.changing.filter(name => name in form.edits);
    // The window's tab order.
    layout.tabOrder.forEach((name, i) => {
        if (!el[name])
            return;
        const target = form.choices[name] || el[name];
        target.tabIndex = i + 1;
    });
    return form;
}

/**
 * A transparent layer as large as a canvas of the window and at its place, hidden and unheard,
 * put into the document after `below` (the canvas itself or a layer already over it), so that the
 * layers stack in the order they are built.
 * @param {Form} form
 * @param {string} id  its name in `form.el`
 * @param {HTMLCanvasElement} canvas
 * @param {Element} [below]
 */
export function addLayer(form, id, canvas, below = canvas) {
    const layer = document.createElement('canvas');
    layer.id = id;
    layer.className = 'overlay';
    layer.width = canvas.width;
    layer.height = canvas.height;
    layer.style.left = canvas.style.left;
    layer.style.top = canvas.style.top;
    layer.setAttribute('aria-hidden', 'true');
    layer.hidden = true;
    below.after(layer);
    form.el[id] = layer;
    return layer;
}

/**
 * The info page's picture in the page's language.
 * @param {boolean} english
 */
export function infoPicture(english) {
    return english ? 'info_en.jpg' : 'info.jpg';
}

/**
 * Lets the info picture be fetched, once.
 * @param {Form} form
 */
export function showInfoPicture(form) {
    const info = /** @type {HTMLImageElement} */ (form.el.Image2);
    if (!info.getAttribute('src'))
        info.src = info.dataset.picture ?? '';
}

/**
 * The place of a control in the window's tab order, as a tabIndex.
 * @param {Layout} layout
 * @param {string} name
 */
export function tabStop(layout, name) {
    return layout.tabOrder.indexOf(name) + 1;
}
