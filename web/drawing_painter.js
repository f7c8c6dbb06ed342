// @ts-check
// What the session draws over the plot and the strip (order marks, measured maxima, curves, the
// resolving power, the projector's axis numbers and strip border), painted as the window's
// PaintDrawings paints it: one loop over the session's list, on one layer over each area that
// never enters the area's picture. The page decides nothing of it; the list says where and how.
import {addLayer} from './layout.js';
import {loaded} from './module.js';
/** @import {Form} from './layout.js' */

/**
 * One drawing of the session's list (session/drawing.h), in its area's pixels.
 * @typedef {object} Drawing
 * @property {'polyline' | 'rectangle' | 'text' | 'triangle'} kind
 * @property {'plot' | 'strip' | 'figure'} area
 * @property {[number, number, number]} colour
 * @property {number[]} points  x0, y0, x1, y1, …
 * @property {number} width
 * @property {'smooth' | 'crisp' | 'dashed'} style
 * @property {number} x
 * @property {number} y
 * @property {number} w
 * @property {number} h
 * @property {string} text
 * @property {number} fontPixels
 * @property {'topCentre' | 'boxed' | 'topLeft'} anchor
 * @property {number} padding
 */

const Kinds = /** @type {const} */ (['polyline', 'rectangle', 'text', 'triangle']);
const Areas = /** @type {const} */ (['plot', 'strip', 'figure']);
const Styles = /** @type {const} */ (['smooth', 'crisp', 'dashed']);
const Anchors = /** @type {const} */ (['topCentre', 'boxed', 'topLeft']);
// The fixed fields of a drawing in gb_overlay's numbers (web/packed_drawings.h).
const FixedFields = 17;

/**
 * The session's drawings, plot's and strip's, read from the module's memory: a run of doubles
 * and a block of UTF-8 texts, as gb_overlay packs them.
 * @returns {Drawing[]}
 */
export function readDrawings() {
    const m = loaded();
    const at = m.ccall('gb_overlay', 'number', [], []);
    const [numbersAt, count, textsAt, textBytes] = new Uint32Array(m.HEAPU8.buffer, at, 4);
    const n = new Float64Array(m.HEAPU8.buffer, numbersAt, count);
    const texts = new Uint8Array(m.HEAPU8.buffer, textsAt, textBytes);
    const decoder = new TextDecoder();
    /** @type {Drawing[]} */
    const drawings = [];
    for (let i = 0; i < n.length;) {
        const points = n[i + 16];
        drawings.push({
            kind: Kinds[n[i]], area: Areas[n[i + 1]], colour: [n[i + 2], n[i + 3], n[i + 4]], width: n[i + 5],
            style: Styles[n[i + 6]], x: n[i + 7], y: n[i + 8], w: n[i + 9], h: n[i + 10], fontPixels: n[i + 11],
            anchor: Anchors[n[i + 12]], padding: n[i + 13],
            text: decoder.decode(texts.subarray(n[i + 14], n[i + 14] + n[i + 15])),
            points: Array.from(n.subarray(i + FixedFields, i + FixedFields + 2 * points)),
        });
        i += FixedFields + 2 * points;
    }
    return drawings;
}

/** @param {[number, number, number]} c */
const css = c => `rgb(${c[0]},${c[1]},${c[2]})`;

/**
 * The views' sans face at a size, as the window's SansFont.
 * @param {number} pixels
 */
export const sansFont = pixels => `${pixels}px "Liberation Sans", Arial, sans-serif`;

/**
 * A boxed text's box width: its text measured in the face, the padding either side, to the whole
 * pixel as the window's font metrics give it.
 * @param {CanvasRenderingContext2D} g
 * @param {Drawing} d
 */
export function boxedWidth(g, d) {
    g.font = sansFont(d.fontPixels);
    return Math.round(g.measureText(d.text).width) + 2 * d.padding;
}

/**
 * A line on whole pixels, without smoothing, from its top pixel to its bottom pixel: solid, or
 * dashed four pixels on and two off from the top.
 * @param {CanvasRenderingContext2D} g
 * @param {Drawing} d
 */
function paintSharpLine(g, d) {
    const x = Math.trunc(d.points[0]), top = Math.trunc(d.points[1]), bottom = Math.trunc(d.points.at(-1) ?? top);
    g.fillStyle = css(d.colour);
    if (d.style === 'crisp') {
        g.fillRect(x, top, 1, bottom - top + 1);
        return;
    }
    for (let y = top; y <= bottom; y += 6)
        g.fillRect(x, y, 1, Math.min(4, bottom - y + 1));
}

/**
 * @param {CanvasRenderingContext2D} g
 * @param {Drawing} d
 */
function paintSmoothLine(g, d) {
    g.strokeStyle = css(d.colour);
    g.lineWidth = d.width;
    g.lineCap = 'round';
    g.lineJoin = 'round';
    g.beginPath();
    for (let i = 0; i < d.points.length; i += 2)
        (i === 0 ? g.moveTo : g.lineTo).call(g, d.points[i], d.points[i + 1]);
    g.stroke();
}

/**
 * A text centred in its box from the box's top, or in a white box with a 1 px black frame
 * whose right edge is at x.
 * @param {CanvasRenderingContext2D} g
 * @param {Drawing} d
 */
function paintText(g, d) {
    g.font = sansFont(d.fontPixels);
    if (d.anchor === 'topLeft') {
        g.textAlign = 'left';
        g.textBaseline = 'top';
        g.fillStyle = css(d.colour);
        g.fillText(d.text, d.x, d.y);
        return;
    }
    g.textAlign = 'center';
    if (d.anchor === 'topCentre') {
        g.textBaseline = 'top';
        g.fillStyle = css(d.colour);
        g.fillText(d.text, d.x + d.w / 2, d.y);
        return;
    }
    const width = boxedWidth(g, d), left = d.x - width;
    g.fillStyle = '#fff';
    g.fillRect(left, d.y, width, d.h);
    g.fillStyle = '#000';
    g.fillRect(left, d.y, width, 1);
    g.fillRect(left, d.y + d.h - 1, width, 1);
    g.fillRect(left, d.y, 1, d.h);
    g.fillRect(d.x - 1, d.y, 1, d.h);
    g.textBaseline = 'middle';
    g.fillStyle = css(d.colour);
    g.fillText(d.text, left + width / 2, d.y + d.h / 2);
}

/**
 * A triangle of whole pixels, its 1 px outline and inside filled, as the window's unsmoothed pen
 * and brush fill it: row by row, from the pixel of its leftmost edge to that of its rightmost.
 * @param {CanvasRenderingContext2D} g
 * @param {Drawing} d
 */
function paintTriangle(g, d) {
    const p = d.points.map(Math.trunc);
    const corners = [[p[0], p[1]], [p[2], p[3]], [p[4], p[5]]];
    const top = Math.min(p[1], p[3], p[5]), bottom = Math.max(p[1], p[3], p[5]);
    g.fillStyle = css(d.colour);
    for (let y = top; y <= bottom; ++y) {
        let left = Infinity, right = -Infinity;
        for (let e = 0; e < 3; ++e) {
            const [ax, ay] = corners[e], [bx, by] = corners[(e + 1) % 3];
            if (y < Math.min(ay, by) || y > Math.max(ay, by))
                continue;
            if (ay === by) {
                left = Math.min(left, ax, bx);
                right = Math.max(right, ax, bx);
                continue;
            }
            // An edge's pixel in a row it crosses between two columns is the left one's.
            const x = Math.ceil(ax + (bx - ax) * (y - ay) / (by - ay) - 0.5);
            left = Math.min(left, x);
            right = Math.max(right, x);
        }
        if (left <= right)
            g.fillRect(left, y, right - left + 1, 1);
    }
}

/**
 * Paints drawings in the order given, in the canvas's pixels, which are the area's.
 * @param {CanvasRenderingContext2D} g
 * @param {Drawing[]} drawings
 */
export function paintDrawings(g, drawings) {
    for (const d of drawings) {
        switch (d.kind) {
        case 'polyline':
            if (d.points.length)
                (d.style === 'smooth' ? paintSmoothLine : paintSharpLine)(g, d);
            break;
        case 'rectangle':
            g.fillStyle = css(d.colour);
            g.fillRect(d.x, d.y, d.w, d.h);
            break;
        case 'text':
            paintText(g, d);
            break;
        case 'triangle':
            paintTriangle(g, d);
            break;
        }
    }
}

/**
 * The layers over the plot and the strip, under the pointer's, hidden while they have nothing.
 * @param {Form} form
 */
export function buildDrawingLayers(form) {
    addLayer(form, 'PlotDrawings', /** @type {HTMLCanvasElement} */ (form.el.PaintBox1));
    addLayer(form, 'StripDrawings', /** @type {HTMLCanvasElement} */ (form.el.PaintBox2));
}

/**
 * Paints what the session draws now over each area.
 * @param {Form} form
 */
export function showDrawings(form) {
    const drawings = readDrawings();
    for (const [area, id] of /** @type {const} */ ([['plot', 'PlotDrawings'], ['strip', 'StripDrawings']])) {
        const layer = /** @type {HTMLCanvasElement | undefined} */ (form.el[id]);
        if (!layer)
            continue;
        const mine = drawings.filter(d => d.area === area);
        const g = /** @type {CanvasRenderingContext2D} */ (layer.getContext('2d'));
        g.clearRect(0, 0, layer.width, layer.height);
        layer.hidden = mine.length === 0;
        paintDrawings(g, mine);
    }
}
