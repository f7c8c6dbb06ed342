// @ts-check
// The bridge to the session compiled to WebAssembly (gitterbeugung.js and .wasm beside the
// page): loading it, calling its gb_* functions, and the JSON and pictures they hand back.

/**
 * One control of the window's layout table.
 * @typedef {object} ControlLayout
 * @property {string} name
 * @property {string} kind  form, panel, paintbox, pointer, label, edit, button, scrollbar,
 *     progress, checkbox, radio, groupbox, shape, scrollbox or picture
 * @property {string} parent  the control it lies on; empty for the form
 * @property {number} x
 * @property {number} y
 * @property {number} width  0: as wide as its text
 * @property {number} height  0: as high as its text
 * @property {string} text  the caption, translated
 * @property {string} font  "sans 11px", "serif bold 16px"…; empty: the parent's
 * @property {string} [background]  a CSS colour, where the control has one of its own
 * @property {string} [color]
 * @property {string} border  raised, single or none
 * @property {boolean} visible  at start-up
 * @property {string} accessibleName
 */

/**
 * A parameter bar's geometry as the window's style lays it out, in pixels from the bar's left
 * edge; each part is as high as the bar, a span is [left, width].
 * @typedef {object} BarGeometry
 * @property {[number, number]} lessArrow
 * @property {[number, number]} groove  the track between the arrows
 * @property {[number, number]} moreArrow
 * @property {number} thumbLength
 * @property {number[]} thumbLefts  the thumb's left edge for each position, the minimum's first
 * @property {number[]} draggedPositions  the position a dragged thumb takes for each pixel its
 *     left edge stands into the track, from 0 to the thumb's travel
 */

/**
 * A parameter of the session, in the order of the numbers the gb_* calls take (g, b, λ, N):
 * its controls, option name and unit, and its bar's scale in steps of the readout's last digit.
 * @typedef {object} ParameterRow
 * @property {string} bar
 * @property {string} edit
 * @property {string} label
 * @property {string} option  the address's and command line's name for it
 * @property {string} unit
 * @property {number} decimals
 * @property {number} minimum
 * @property {number} maximum
 * @property {number} largeChange
 * @property {BarGeometry} geometry  its bar's
 */

/**
 * A light source, in the order of the source numbers: its radio button and option name.
 * @typedef {object} SourceRow
 * @property {string} button
 * @property {string} option
 */

/**
 * What gb_layout hands out: the controls, the tab order, the role tables and the export
 * picture's size and the tops of the plot and the strip in it.
 * @typedef {object} Layout
 * @property {ControlLayout[]} controls
 * @property {string[]} tabOrder
 * @property {ParameterRow[]} parameters
 * @property {SourceRow[]} sources
 * @property {string[]} changing  the controls that come and go with the session's state
 * @property {CommandRow[]} commands  the plot's menu and the keys, in the session's order
 * @property {number} exportWidth
 * @property {number} exportHeight
 * @property {number} exportPlotTop
 * @property {number} exportStripTop
 */

/**
 * A command of the plot's menu or a key, as the session's table holds it.
 * @typedef {object} CommandRow
 * @property {string} name  the session's name of the command ("Reveal")
 * @property {string} text  in the page's language
 * @property {string} key  the key's name ("O", "+", "F1"), empty for none
 * @property {boolean} ctrl  with Ctrl
 * @property {string} keyText  the key as the list of keys writes it ("Strg+S")
 * @property {boolean} menu  in the menu; otherwise reached by its key alone
 * @property {boolean} checkable  a switch
 * @property {CommandTask} task  what the page carries out after it
 */

/**
 * @typedef {'' | 'save-picture' | 'save-data' | 'copy-picture' | 'copy-link' | 'show-keys' | 'show-measurements'} CommandTask
 */

/**
 * What gb_state hands out after an event, keyed by control name where it is per control.
 * @typedef {object} State
 * @property {Record<string, boolean>} visible
 * @property {Record<string, string>} texts
 * @property {Record<string, string>} names
 * @property {Record<string, string>} descriptions
 * @property {number[]} positions  the bar positions, by parameter number
 * @property {number} source  the selected source's number; -1 while the unknown lamp hides it
 * @property {boolean} singleSlit
 * @property {string} swatch  the light's colour, CSS
 * @property {number} progress  the strip's computation, 0…1000
 */

/**
 * Which teaching aids are on.
 * @typedef {object} LabState
 * @property {boolean} orders  the order marks
 * @property {boolean} pinned
 * @property {number} secondWavelength  nm, 0 for none
 * @property {boolean} resolving
 * @property {boolean} projector
 */

/** @type {GitterModule | null} */
let M = null;
/** @type {() => void} */
let settle = () => {};

/**
 * Sets what must reach the session before anything else is asked of it: a dragged thumb's
 * position waiting for the next frame (drag_frames.js).
 * @param {() => void} hook
 */
export function settleFirst(hook) {
    settle = hook;
}

/** The module, once loaded, with whatever must reach it first. */
export function loaded() {
    if (!M)
        throw new Error('gitterbeugung.js is not loaded');
    settle();
    return M;
}

/**
 * Loads the module; false when its script or its WebAssembly is missing or damaged.
 * @param {() => void} aborted  told when the module gives up
 */
export async function loadModule(aborted) {
    const script = document.createElement('script');
    script.src = 'gitterbeugung.js';
    const loading = new Promise((resolve, reject) => {
        script.onload = resolve;
        script.onerror = reject;
    });
    document.head.appendChild(script);
    try {
        await loading;
        M = await GitterModule({onAbort: aborted, printErr: () => {}});
    } catch {
        return false;
    }
    return true;
}

/**
 * Calls a gb_* function that takes and gives numbers.
 * @param {string} name
 * @param {...number} args
 */
export function call(name, ...args) {
    return loaded().ccall(name, 'number', args.map(() => 'number'), args);
}

/**
 * Calls a gb_* function that takes numbers and hands out a text.
 * @param {string} name
 * @param {...number} args
 */
export function callText(name, ...args) {
    const m = loaded();
    return m.UTF8ToString(m.ccall(name, 'number', args.map(() => 'number'), args));
}

/**
 * The bytes of the text a gb_* function hands out, as they are: decoding to a string would drop a
 * leading byte order mark, which a file needs.
 * @param {string} name
 */
export function callBytes(name) {
    const m = loaded();
    const at = m.ccall(name, 'number', [], []);
    const end = m.HEAPU8.indexOf(0, at);
    return m.HEAPU8.slice(at, end);
}

/** @param {string} name  a gb_* function that hands out JSON */
function json(name) {
    const m = loaded();
    return JSON.parse(m.UTF8ToString(m.ccall(name, 'number', [], [])));
}

/** @returns {Layout} */
export function layoutTable() {
    return json('gb_layout');
}

/** @returns {State} */
export function sessionState() {
    return json('gb_state');
}

/** @returns {LabState} */
export function labState() {
    return json('gb_lab_state');
}

/**
 * A control the projector grows, at its place and font while it is on.
 * @typedef {object} ProjectedControl
 * @property {string} name
 * @property {number} x
 * @property {number} y
 * @property {number} width  0: sized to its text
 * @property {number} height
 * @property {string} font  "sans 20px"…, empty for the parent's
 */

/** @returns {ProjectedControl[]} */
export function projectorLayout() {
    return json('gb_projector_layout');
}

/**
 * What the revelation told: the lamp, its lines, each measured λ beside its line.
 * @typedef {object} Revelation
 * @property {string} announcement
 * @property {string[]} lines
 * @property {string[]} measured
 */

/**
 * The measurement table as the session words it, and the unknown lamp's state.
 * @typedef {object} Measurements
 * @property {boolean} measuring
 * @property {string[]} headings
 * @property {string[][]} cells
 * @property {string} summary  the mean λ with its spread, empty without rows
 * @property {boolean} lampHidden
 * @property {Revelation | null} revelation
 */

/** @returns {Measurements} */
export function measurements() {
    return json('gb_measurements');
}

/**
 * A command chosen by its row's number: the session's part done.
 * @param {number} row
 * @returns {{task: CommandTask, spoken: string}}
 */
export function chooseCommand(row) {
    const m = loaded();
    return JSON.parse(m.UTF8ToString(m.ccall('gb_command', 'number', ['number'], [row])));
}

/**
 * Each command's state, by row: offered now, and a switch's state.
 * @returns {{offered: boolean, checked: boolean}[]}
 */
export function commandStates() {
    return json('gb_commands');
}

/**
 * A text of the window in the page's language, through the module's translation table.
 * @param {string} context  the translation context the window's code gives it, e.g. TForm1
 * @param {string} german
 */
export function windowText(context, german) {
    const m = loaded();
    return m.UTF8ToString(m.ccall('gb_translated', 'number', ['string', 'string'], [context, german]));
}

/**
 * Applies a lesson's preset from the address ("source=white&slits=5") as a user would.
 * @param {string} query
 * @returns {string} the notice of what it could not use, empty when it used everything
 */
export function applyPreset(query) {
    const m = loaded();
    return m.UTF8ToString(m.ccall('gb_apply_preset', 'number', ['string'], [query]));
}

/**
 * A picture from the module's memory (R, G, B, 255 a pixel), copied out, since the memory
 * moves when it grows.
 * @param {number} at
 * @param {number} width
 * @param {number} height
 */
export function picture(at, width, height) {
    return new ImageData(new Uint8ClampedArray(loaded().HEAPU8.buffer, at, width * height * 4).slice(), width);
}

/**
 * Copies bytes into the module's memory.
 * @param {number} at
 * @param {Uint8Array} bytes
 */
export function writeBytes(at, bytes) {
    loaded().HEAPU8.set(bytes, at);
}
