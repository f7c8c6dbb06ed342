// @ts-check
// The bridge to the session compiled to WebAssembly (gitterbeugung.js and .wasm beside the
// page): loading it, handing it the page's events, and reading the snapshot of what it shows
// (one JSON text) and its pictures and drawings from its memory.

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
 * @property {Record<EventName, number>} events  the numbers of the page's events
 * @property {ProjectedControl[]} projector  the controls the projector grows
 * @property {number} maxStripWorkers  the most workers the white-light strip is split between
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
 * @property {string} figure  the panel whose picture a figure task hands over (its element id)
 */

/**
 * @typedef {'' | 'save-picture' | 'save-data' | 'copy-picture' | 'copy-link' | 'show-keys' | 'show-measurements' |
 *     'copy-figure' | 'save-figure' | 'play-sound'} CommandTask
 */

/**
 * The page's events, by the names gb_layout().events numbers (web/page_events.h).
 * @typedef {'Activate' | 'PositionChanged' | 'ScrollEnded' | 'SourceSelected' | 'SingleSlit' | 'Button' |
 *     'PlotMove' | 'StripMove' | 'FormMove' | 'ReadingKey' | 'Command' | 'MeasureAt' | 'MeasurementDeleted' |
 *     'MeasurementsCleared' | 'SecondWavelength' | 'ComputeWhiteElsewhere' | 'WhiteComputed' |
 *     'ComputeWhiteHere' | 'FigureInput' | 'SoundSamples' | 'ApplyPreset' | 'SettingQuery' | 'DataCsv' | 'Translate' |
 *     'PageAddress' | 'SettingLink'} EventName
 */

/**
 * Which teaching aids are on, and each command's state by row.
 * @typedef {object} LabState
 * @property {boolean} orders  the order marks
 * @property {boolean} pinned
 * @property {number} secondWavelength  nm, 0 for none
 * @property {boolean} resolving
 * @property {boolean} projector
 * @property {{offered: boolean, checked: boolean}[]} commands
 */

/**
 * What gb_snapshot hands out after an event, keyed by control name where it is per control;
 * each part's generation moves on when the part changed, and the pictures' and drawings' tell
 * when to read them from the module's memory.
 * @typedef {object} Snapshot
 * @property {Record<Part, number>} generations
 * @property {boolean} whitePending  a handler waits for the white-light strip
 * @property {{task: CommandTask, spoken: string}} said  by the last event that spoke
 * @property {Record<string, boolean>} visible
 * @property {Record<string, string>} texts
 * @property {Record<string, string>} pointer  the pointer readouts
 * @property {Record<string, string>} names
 * @property {Record<string, string>} descriptions
 * @property {{positions: number[], source: number, singleSlit: boolean, swatch: string}} controls
 *     the bar positions by parameter number; the selected source's number, -1 while the unknown
 *     lamp hides it; the light's colour, CSS
 * @property {number} progress  the strip's computation, 0…1000
 * @property {LabState} lab
 * @property {Measurements} measurements
 * @property {FigureShown[]} figures  the panels open beside the window
 * @property {SoundState} sound
 */

/**
 * A panel of the session's (session/figures.h): its kind's number, element id, title, canvas
 * size, what a reader hears, and how many of gb_overlay's figure drawings are its.
 * @typedef {object} FigureShown
 * @property {number} kind
 * @property {string} name
 * @property {string} title
 * @property {number} width
 * @property {number} height
 * @property {string} spoken
 * @property {number} drawings
 */

/**
 * The sound to play, mono: a new one whenever its generation moves on; no samples to stop.
 * @typedef {object} SoundState
 * @property {number} generation
 * @property {number} count  its samples, read by soundSamples()
 * @property {number} rate  samples a second
 * @property {string} noSound  what a reader is told where the page cannot play it
 */

/**
 * @typedef {'said' | 'visible' | 'texts' | 'pointer' | 'names' | 'descriptions' | 'controls' | 'progress' |
 *     'lab' | 'measurements' | 'sound' | 'picture' | 'strip' | 'overlay' | 'figures'} Part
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
 * Calls a gb_* function that takes and gives numbers: the addresses of the pictures, the
 * drawings and the workers' buffers.
 * @param {'gb_picture' | 'gb_strip' | 'gb_white_colours_buffer' | 'gb_start'} name
 * @param {...number} args
 */
export function call(name, ...args) {
    return loaded().ccall(name, 'number', args.map(() => 'number'), args);
}

/** @type {Layout | null} */
let layout = null;

/** @returns {Layout} */
export function layoutTable() {
    const m = loaded();
    layout = /** @type {Layout} */ (JSON.parse(m.UTF8ToString(m.ccall('gb_layout', 'number', [], []))));
    return layout;
}

/**
 * An event of the page, by its name in the layout's table; what the session then shows is in the
 * next snapshot.
 * @param {EventName} name
 * @param {number} [a]
 * @param {number} [b]
 * @param {number} [c]
 * @returns {number} 1, or what the kind returns
 */
export function event(name, a = 0, b = 0, c = 0) {
    const m = loaded();
    return m.ccall('gb_event', 'number', ['number', 'number', 'number', 'number'],
                   [/** @type {Layout} */ (layout).events[name], a, b, c]);
}

/**
 * The address of the text an event that carries one hands back.
 * @param {EventName} name
 * @param {string} text
 */
function textEventAt(name, text) {
    return loaded().ccall('gb_text_event', 'number', ['number', 'string'], [/** @type {Layout} */ (layout).events[name], text]);
}

/**
 * An event that carries a text, or a question answered by one.
 * @param {'ApplyPreset' | 'SettingQuery' | 'DataCsv' | 'Translate' | 'PageAddress' | 'SettingLink'} name
 * @param {string} [text]
 */
export function textEvent(name, text = '') {
    return loaded().UTF8ToString(textEventAt(name, text));
}

/**
 * The bytes of the text an event hands back, as they are: decoding to a string would drop a
 * leading byte order mark, which a file needs.
 * @param {'DataCsv'} name
 */
export function textEventBytes(name) {
    const at = textEventAt(name, '');
    const m = loaded();
    return m.HEAPU8.slice(at, m.HEAPU8.indexOf(0, at));
}

/** @type {Snapshot | null} */
let last = null;

/**
 * What the session shows now: the one text a step of the page reads.
 * @returns {Snapshot}
 */
export function snapshot() {
    const m = loaded();
    last = JSON.parse(m.UTF8ToString(m.ccall('gb_snapshot', 'number', [], [])));
    return /** @type {Snapshot} */ (last);
}

/** The snapshot read last, for what has not changed since. */
export function lastSnapshot() {
    return last ?? snapshot();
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

/**
 * A figure of the session's shown inside a panel: its title (the accessible name), size, the
 * drawings in its own pixels and what a screen reader hears of it.
 * @typedef {object} FigureContent
 * @property {string} title
 * @property {number} width
 * @property {number} height
 * @property {string} spoken
 * @property {import('./drawing_painter.js').Drawing[]} drawings
 */

/**
 * The measurement table as the session words it, and the unknown lamp's or grating's state.
 * @typedef {object} Measurements
 * @property {boolean} measuring
 * @property {string[]} headings
 * @property {string[][]} cells
 * @property {string} summary  the mean λ or g with its spread, empty without rows; a line per lamp line
 * @property {boolean} lampHidden  the unknown lamp's name or the unknown grating's g hidden
 * @property {string[] | null} revelation  what "Auflösen" told, line by line
 * @property {string} fitText  λ from the straight line sin θ against k, empty below two rows
 * @property {FigureContent} fit  the line's small plot, without drawings below two rows
 */

/**
 * A text of the window in the page's language, through the module's translation table.
 * @param {string} context  the translation context the window's code gives it, e.g. TForm1
 * @param {string} german
 */
export function windowText(context, german) {
    return textEvent('Translate', context + '\n' + german);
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
 * The session's sound (count floats, as the snapshot's sound part says), copied out of the
 * module's memory.
 * @param {number} count
 */
export function soundSamples(count) {
    const at = event('SoundSamples');
    return new Float32Array(loaded().HEAPU8.buffer, at, count).slice();
}

/**
 * Copies bytes into the module's memory.
 * @param {number} at
 * @param {Uint8Array} bytes
 */
export function writeBytes(at, bytes) {
    loaded().HEAPU8.set(bytes, at);
}
