// @ts-check
// The session's panels beside the window (session/figures.h): each open figure in a small panel
// with its title, a close button, a canvas painted by the drawing painter and its spoken text,
// and every pointer, touch and key on the canvas handed back to the session. The page knows
// nothing of what a panel shows; the snapshot lists the open ones, gb_overlay their drawings.
import {announce} from './accessibility.js';
import {paintDrawings, readDrawings} from './drawing_painter.js';
import {formScale, panelsExtent} from './fit.js';
import {pageText} from './language.js';
import {event, lastSnapshot} from './module.js';
import {refresh} from './view.js';
/** @import {Form} from './layout.js' */
/** @import {FigureShown} from './module.js' */

// The phases and keys of an input, numbered as session/figure.h numbers them.
const Phases = /** @type {const} */ ({down: 0, move: 1, up: 2, key: 3, close: 4});
/** @type {Record<string, number>} */
const Keys = {ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, Home: 4, End: 5, PageUp: 6, PageDown: 7,
              Enter: 8, ' ': 8};

/**
 * Input on a panel to the session, which then shows itself again and says what a reader hears.
 * @param {Form} form
 * @param {FigureShown} figure
 * @param {number} phase
 * @param {{x?: number, y?: number, key?: number, wide?: boolean}} detail
 */
function input(form, figure, phase, {x = 0, y = 0, key = 0, wide = false}) {
    event('FigureInput', figure.kind + 16 * phase + 256 * key + 4096 * (wide ? 1 : 0), Math.round(x), Math.round(y));
    refresh(form);
    const {spoken} = lastSnapshot().said;
    if (spoken)
        announce(spoken);
}

/**
 * A panel for a figure, its canvas taking pointer (mouse, pen, finger) and keys.
 * @param {Form} form
 * @param {FigureShown} figure
 */
function makePanel(form, figure) {
    const panel = document.createElement('section');
    panel.id = figure.name;
    panel.className = 'figure-panel';
    panel.setAttribute('role', 'region');
    const heading = panel.appendChild(document.createElement('h2'));
    heading.id = figure.name + 'Title';
    panel.setAttribute('aria-labelledby', heading.id);
    const close = panel.appendChild(document.createElement('button'));
    close.type = 'button';
    close.className = 'figure-close';
    close.textContent = '×';
    close.setAttribute('aria-label', pageText('close'));
    const canvas = panel.appendChild(document.createElement('canvas'));
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    const spoken = panel.appendChild(document.createElement('p'));
    spoken.className = 'spoken';
    spoken.id = figure.name + 'Spoken';
    canvas.setAttribute('aria-describedby', spoken.id);
    const current = () => /** @type {FigureShown} */ (panelFigures.get(panel.id));
    close.addEventListener('click', () => input(form, current(), Phases.close, {}));
    /** @param {PointerEvent} e */
    const at = e => {
        const box = canvas.getBoundingClientRect();
        return {x: (e.clientX - box.left) * canvas.width / box.width, y: (e.clientY - box.top) * canvas.height / box.height};
    };
    canvas.addEventListener('pointerdown', e => {
        canvas.setPointerCapture(e.pointerId);
        canvas.focus();
        input(form, current(), Phases.down, at(e));
        e.preventDefault();
    });
    canvas.addEventListener('pointermove', e => {
        if (canvas.hasPointerCapture(e.pointerId))
            input(form, current(), Phases.move, at(e));
    });
    canvas.addEventListener('pointerup', e => input(form, current(), Phases.up, at(e)));
    canvas.addEventListener('keydown', e => {
        if (e.key === 'Escape') {
            input(form, current(), Phases.close, {});
            e.preventDefault();
            return;
        }
        if (!(e.key in Keys) || e.ctrlKey || e.altKey || e.metaKey)
            return;
        input(form, current(), Phases.key, {key: Keys[e.key], wide: e.shiftKey});
        e.preventDefault();
        e.stopPropagation();
    });
    return panel;
}

/** @type {Map<string, FigureShown>} */
const panelFigures = new Map();

/**
 * The column of panels right of the window's panels where the viewport leaves room for the
 * widest at four fifths of its size or more; else over the window's right edge at full size (a
 * QR code must stay large enough to scan from the back of a classroom; a panel is asked for and
 * closed again by its button).
 * @param {Form} form
 * @param {FigureShown[]} figures
 */
function panelColumn(form, figures) {
    let column = document.getElementById('FigurePanels');
    if (!column) {
        column = document.body.appendChild(document.createElement('div'));
        column.id = 'FigurePanels';
    }
    const extent = panelsExtent(form.layout), scale = formScale();
    const room = document.documentElement.clientWidth - extent.width * scale;
    // The panel's frame and padding, and the column's, beside the canvas.
    const widest = Math.max(...figures.map(f => f.width)) + 18;
    const beside = room >= 0.8 * widest;
    column.style.left = beside ? extent.width * scale + 'px' : '';
    column.style.right = beside ? '' : '0';
    return column;
}

/**
 * Shows the open figures as the snapshot lists them, their drawings from the module.
 * @param {Form} form
 * @param {FigureShown[]} figures
 */
export function showFigures(form, figures) {
    for (const [name] of panelFigures)
        if (!figures.some(f => f.name === name)) {
            document.getElementById(name)?.remove();
            panelFigures.delete(name);
        }
    if (!figures.length) {
        document.getElementById('FigurePanels')?.remove();
        return;
    }
    const column = panelColumn(form, figures);
    const drawings = readDrawings().filter(d => d.area === 'figure');
    let from = 0;
    for (const figure of figures) {
        const panel = document.getElementById(figure.name) ?? column.appendChild(makePanel(form, figure));
        panelFigures.set(figure.name, figure);
        /** @type {HTMLElement} */ (panel.querySelector('h2')).textContent = figure.title;
        const canvas = /** @type {HTMLCanvasElement} */ (panel.querySelector('canvas'));
        canvas.setAttribute('aria-label', figure.title);
        /** @type {HTMLElement} */ (panel.querySelector('.spoken')).textContent = figure.spoken;
        if (canvas.width !== figure.width || canvas.height !== figure.height) {
            canvas.width = figure.width;
            canvas.height = figure.height;
        }
        const g = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
        g.fillStyle = '#fff';
        g.fillRect(0, 0, canvas.width, canvas.height);
        paintDrawings(g, drawings.slice(from, from + figure.drawings));
        from += figure.drawings;
    }
}
