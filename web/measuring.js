// @ts-check
// The grating lab on the page, from the session's own rules: "Messen" (key M, the plot's menu),
// where a click, tap or Enter on the plot records the nearest principal maximum; the table
// "Messprotokoll" as a panel beside the form; the marks among the session's drawings over the
// plot (drawing_painter.js); the unknown lamp and "Auflösen". None of it changes the page until it is asked for.
import {announce} from './accessibility.js';
import {localPoint} from './fit.js';
import {showDrawings} from './drawing_painter.js';
import {call, callText, chooseUnknownLamp, labState, measurements, sessionState, windowText} from './module.js';
import {refresh} from './view.js';
/** @import {Form} from './layout.js' */

/**
 * The panel, hidden.
 * @param {Form} form
 */
export function buildMeasuring(form) {
    const panel = document.createElement('section');
    panel.id = 'Messprotokoll';
    panel.className = 'lab-panel';
    panel.setAttribute('aria-label', windowText('MeasurementWindow', 'Messprotokoll'));
    panel.hidden = true;
    const heading = panel.appendChild(document.createElement('h2'));
    heading.textContent = windowText('MeasurementWindow', 'Messprotokoll');
    const table = panel.appendChild(document.createElement('table'));
    table.setAttribute('aria-label', windowText('MeasurementWindow', 'Messprotokoll'));
    table.createTHead().insertRow();
    table.createTBody();
    const summary = panel.appendChild(document.createElement('p'));
    summary.className = 'summary';
    const revelation = panel.appendChild(document.createElement('p'));
    revelation.className = 'revelation';
    revelation.hidden = true;
    // The second wavelength λ₂ beside the table, where a measured λ is at hand to type in, in whole
    // nanometres of the wavelength bar's range; empty is none ("aus").
    const range = /** @type {import('./module.js').ParameterRow} */
        (form.layout.parameters.find(p => p.option === 'wavelength'));
    const field = panel.appendChild(document.createElement('label'));
    field.className = 'second-wavelength';
    field.append(windowText('MeasurementWindow', 'zweite Wellenlänge λ₂:'), ' ');
    const second = field.appendChild(document.createElement('input'));
    second.type = 'number';
    second.id = 'SecondWavelength';
    second.min = String(range.minimum);
    second.max = String(range.maximum);
    second.step = '1';
    second.placeholder = windowText('MeasurementWindow', 'aus');
    second.setAttribute('aria-label', windowText('MeasurementWindow', 'zweite Wellenlänge λ₂'));
    field.append(' nm');
    second.addEventListener('change', () => {
        const nanometres = second.value === '' ? 0 : Number(second.value);
        // The session refuses what the bar cannot take; the field then shows what holds.
        if (Number.isInteger(nanometres))
            call('gb_second_wavelength', nanometres);
        second.value = secondWavelengthText();
        refresh(form);
    });
    const buttons = panel.appendChild(document.createElement('div'));
    const button = (/** @type {string} */ german, /** @type {() => void} */ pressed) => {
        const b = buttons.appendChild(document.createElement('button'));
        b.type = 'button';
        b.textContent = windowText('MeasurementWindow', german);
        b.addEventListener('click', pressed);
        return b;
    };
    button('Alle löschen', () => {
        call('gb_measurements_cleared');
        measurementsChanged(form);
    });
    const reveal = button('Auflösen', () => revealLamp(form));
    reveal.id = 'RevealButton';
    document.body.appendChild(panel);
    form.el.Messprotokoll = panel;

    // While measuring, a click or tap on the plot, or Enter on the plot read by keyboard.
    form.el.Image1.addEventListener('click', e => {
        if (measuringOn(form))
            measureAt(form, Math.floor(localPoint(e, form.el.Image1).x));
    });
    form.el.PaintBox1.addEventListener('keydown', e => {
        if (e.key === 'Enter' && measuringOn(form)) {
            e.preventDefault();
            measureAt(form, -1);
        }
    });
}

function secondWavelengthText() {
    const nanometres = labState().secondWavelength;
    return nanometres === 0 ? '' : String(nanometres);
}

/**
 * @param {Form} form
 */
export function measuringOn(form) {
    return measurements().measuring;
}

/**
 * "Messen" on or off: the marks and the panel come and go with it.
 * @param {Form} form
 */
export function toggleMeasuring(form) {
    const on = call('gb_measuring_toggled') !== 0;
    form.el.Messprotokoll.hidden = !on;
    measurementsChanged(form);
    announce(windowText('TForm1', on ? 'Messen ein' : 'Messen aus'));
}

/**
 * @param {Form} form
 * @param {number} x  the plot column, or -1 for the reading position
 */
function measureAt(form, x) {
    const spoken = callText('gb_measure_at', x);
    if (!spoken)
        return;
    measurementsChanged(form);
    // By keyboard the plot's name speaks it, as a reading does.
    if (x < 0)
        form.el.PaintBox1.setAttribute('aria-label', spoken);
    announce(spoken);
}

/**
 * "Unbekannte Lampe": a lamp chosen by a fresh seed, its name hidden.
 * @param {Form} form
 */
export function unknownLamp(form) {
    chooseUnknownLamp('');
    refresh(form);
    announce(windowText('TForm1', 'Unbekannte Lampe gewählt'));
}

/** The unknown lamp's name is hidden: "Auflösen" is offered. */
export function lampHidden() {
    return measurements().lampHidden;
}

/**
 * "Auflösen": the lamp named, its lines beside the measured λ, and announced.
 * @param {Form} form
 */
export function revealLamp(form) {
    const told = callText('gb_reveal_lamp');
    if (!told)
        return;
    form.el.Messprotokoll.hidden = false;
    refresh(form);
    announce(told);
}

/**
 * After a measurement, a deletion or measuring on or off: the marks and the panel.
 * @param {Form} form
 */
function measurementsChanged(form) {
    showDrawings(form);
    showMeasurements(form);
}

/**
 * The panel's table as the session holds it, after every change.
 * @param {Form} form
 */
export function showMeasurements(form) {
    const panel = form.el.Messprotokoll;
    if (!panel || panel.hidden)
        return;
    const m = measurements();
    const table = /** @type {HTMLTableElement} */ (panel.querySelector('table'));
    const head = table.tHead?.rows[0];
    if (head && head.cells.length !== m.headings.length + 1) {
        head.replaceChildren(...m.headings.map(text => {
            const th = document.createElement('th');
            th.scope = 'col';
            th.textContent = text;
            return th;
        }), document.createElement('th'));
    }
    const body = table.tBodies[0];
    body.replaceChildren(...m.cells.map((cells, row) => {
        const tr = document.createElement('tr');
        for (const text of cells)
            tr.insertCell().textContent = text;
        const remove = tr.insertCell().appendChild(document.createElement('button'));
        remove.type = 'button';
        remove.textContent = windowText('MeasurementWindow', 'Zeile löschen');
        remove.addEventListener('click', () => {
            call('gb_measurement_deleted', row);
            measurementsChanged(form);
        });
        return tr;
    }));
    /** @type {HTMLElement} */ (panel.querySelector('.summary')).textContent = m.summary;
    const revelation = /** @type {HTMLElement} */ (panel.querySelector('.revelation'));
    revelation.hidden = m.revelation === null;
    revelation.textContent = m.revelation === null ? '' : [
        m.revelation.announcement,
        windowText('MeasurementWindow', 'Linien: %1').replace('%1', m.revelation.lines.join('; ')),
        ...m.revelation.measured,
    ].join('\n');
    /** @type {HTMLElement} */ (panel.querySelector('#RevealButton')).hidden = !m.lampHidden;
    const second = /** @type {HTMLInputElement} */ (panel.querySelector('#SecondWavelength'));
    if (document.activeElement !== second)
        second.value = secondWavelengthText();
    second.disabled = sessionState().source !== 0;
}
