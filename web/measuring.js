// @ts-check
// The grating lab on the page, from the session's own rules: while measuring (a command of the
// plot's menu) a click, tap or Enter on the plot records the nearest principal maximum; the
// table "Messprotokoll" as a panel beside the form; the marks among the session's drawings over
// the plot (drawing_painter.js); the unknown lamp's revelation. None of it changes the page until
// it is asked for.
import {announce} from './accessibility.js';
import {runCommand} from './command_menu.js';
import {paintDrawings} from './drawing_painter.js';
import {localPoint} from './fit.js';
import {event, lastSnapshot, windowText} from './module.js';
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
    // λ from the straight line sin θ against k and its small plot, from two rows on; the plot's
    // description speaks its numbers.
    const fit = panel.appendChild(document.createElement('p'));
    fit.className = 'fit';
    fit.hidden = true;
    const plot = panel.appendChild(document.createElement('canvas'));
    plot.id = 'FitPlot';
    plot.setAttribute('role', 'img');
    plot.tabIndex = 0;
    plot.hidden = true;
    const described = panel.appendChild(document.createElement('p'));
    described.id = 'FitPlotDescription';
    described.hidden = true;
    plot.setAttribute('aria-describedby', described.id);
    const revelation = panel.appendChild(document.createElement('p'));
    revelation.className = 'revelation';
    revelation.hidden = true;
    // The second wavelength λ₂ beside the table, where a measured λ is at hand to type in, in whole
    // nanometres of the wavelength bar's range; empty is none ("aus").
    const range = /** @type {import('./module.js').ParameterRow} */
        (form.layout.parameters.find(p => p.option === 'wavelength'));
    const field = panel.appendChild(document.createElement('label'));
    field.className = 'second-wavelength';
    // Named as the command that switches λ₂ from the plot's menu.
    const secondName = commandText(form, 'SecondWavelength') + ' λ₂';
    field.append(secondName + ':', ' ');
    const second = field.appendChild(document.createElement('input'));
    second.type = 'number';
    second.id = 'SecondWavelength';
    second.min = String(range.minimum);
    second.max = String(range.maximum);
    second.step = '1';
    second.placeholder = windowText('MeasurementWindow', 'aus');
    second.setAttribute('aria-label', secondName);
    field.append(' nm');
    second.addEventListener('change', () => {
        const nanometres = second.value === '' ? 0 : Number(second.value);
        // The session refuses what the bar cannot take; the field then shows what holds.
        if (Number.isInteger(nanometres))
            event('SecondWavelength', nanometres);
        refresh(form);
        second.value = secondWavelengthText();
    });
    const buttons = panel.appendChild(document.createElement('div'));
    const button = (/** @type {string} */ text, /** @type {() => void} */ pressed) => {
        const b = buttons.appendChild(document.createElement('button'));
        b.type = 'button';
        b.textContent = text;
        b.addEventListener('click', pressed);
        return b;
    };
    button(windowText('MeasurementWindow', 'Alle löschen'), () => {
        event('MeasurementsCleared');
        refresh(form);
    });
    const reveal = button(commandText(form, 'Reveal'), () => runCommand(form, commandRow(form, 'Reveal')));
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

/**
 * The row of a command the panel offers too.
 * @param {Form} form
 * @param {'Reveal' | 'SecondWavelength'} which
 */
function commandRow(form, which) {
    return form.layout.commands.findIndex(row => row.name === which);
}

/**
 * @param {Form} form
 * @param {'Reveal' | 'SecondWavelength'} which
 */
function commandText(form, which) {
    return form.layout.commands[commandRow(form, which)].text;
}

/**
 * @param {Form} form
 */
export function measuringOn(form) {
    return lastSnapshot().measurements.measuring;
}

/** whether measuring was on when the panel was last shown: the panel comes and goes with it */
let measuringShown = false;

function secondWavelengthText() {
    const nanometres = lastSnapshot().lab.secondWavelength;
    return nanometres === 0 ? '' : String(nanometres);
}

/**
 * @param {Form} form
 * @param {number} x  the plot column, or -1 for the reading position
 */
function measureAt(form, x) {
    if (!event('MeasureAt', x))
        return;
    refresh(form);
    const {spoken} = lastSnapshot().said;
    // By keyboard the plot's name speaks it, as a reading does.
    if (x < 0)
        form.el.PaintBox1.setAttribute('aria-label', spoken);
    announce(spoken);
}

/** the line's plot as last painted, to paint only when it changed */
let fitShown = '';

/**
 * The straight line's text and plot, painted from the session's drawings.
 * @param {HTMLElement} panel
 * @param {import('./module.js').Measurements} m
 */
function showFit(panel, m) {
    const text = /** @type {HTMLElement} */ (panel.querySelector('.fit'));
    text.textContent = m.fitText;
    text.hidden = m.fitText === '';
    const plot = /** @type {HTMLCanvasElement} */ (panel.querySelector('#FitPlot'));
    const shown = JSON.stringify(m.fit);
    if (shown === fitShown)
        return;
    fitShown = shown;
    plot.hidden = m.fit.drawings.length === 0;
    plot.setAttribute('aria-label', m.fit.title);
    /** @type {HTMLElement} */ (panel.querySelector('#FitPlotDescription')).textContent = m.fit.spoken;
    plot.width = m.fit.width;
    plot.height = m.fit.height;
    const g = /** @type {CanvasRenderingContext2D} */ (plot.getContext('2d'));
    g.clearRect(0, 0, plot.width, plot.height);
    paintDrawings(g, m.fit.drawings);
}

/**
 * The panel's table as the session holds it, after every change.
 * @param {Form} form
 * @param {import('./module.js').Snapshot} state
 */
export function showMeasurements(form, state) {
    const panel = form.el.Messprotokoll;
    if (!panel)
        return;
    const m = state.measurements;
    if (m.measuring !== measuringShown) {
        measuringShown = m.measuring;
        panel.hidden = !m.measuring;
    }
    if (panel.hidden)
        return;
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
            event('MeasurementDeleted', row);
            refresh(form);
        });
        return tr;
    }));
    /** @type {HTMLElement} */ (panel.querySelector('.summary')).textContent = m.summary;
    showFit(panel, m);
    const revelation = /** @type {HTMLElement} */ (panel.querySelector('.revelation'));
    revelation.hidden = m.revelation === null;
    revelation.textContent = m.revelation === null ? '' : m.revelation.join('\n');
    /** @type {HTMLElement} */ (panel.querySelector('#RevealButton')).hidden = !m.lampHidden;
    const second = /** @type {HTMLInputElement} */ (panel.querySelector('#SecondWavelength'));
    if (document.activeElement !== second)
        second.value = secondWavelengthText();
    second.disabled = !state.lab.commands[commandRow(form, 'SecondWavelength')].offered;
}
