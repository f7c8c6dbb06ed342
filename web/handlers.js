// @ts-check
// The browser's events turned into the session's, each followed by showing what it holds.
import {keepTabOnInfoPage} from './accessibility.js';
import {moveInNextFrame} from './drag_frames.js';
import {copyToClipboard} from './export.js';
import {localPoint} from './fit.js';
import {labPointer} from './lab.js';
import {call, sessionState, writeBytes} from './module.js';
import {nextFrame, progressDone, refresh, showPointerReadouts} from './view.js';
/** @import {Form} from './layout.js' */

let busy = false;

/** @type {Worker | null} */
let stripWorker = null;

/**
 * The white-light strip's colours for the bars' positions, computed by the worker while the
 * progress bar follows it.
 * @param {number[]} positions
 * @param {(position: number) => void} advanced  each sample angle, 1…1000
 * @returns {Promise<Uint8Array>}
 */
function whiteStripInWorker(positions, advanced) {
    stripWorker ??= new Worker('strip_worker.js');
    const worker = stripWorker;
    return new Promise((resolve, reject) => {
        worker.onmessage = ({data}) => {
            if (data.colours)
                resolve(data.colours);
            else
                advanced(data.progress);
        };
        worker.onerror = reject;
        worker.postMessage(positions);
    });
}

/** @param {Form} form */
async function computeSpectrum(form) {
    if (busy)
        return;
    busy = true;
    progressDone(form).style.width = '0';
    form.el.ProgressBar1.hidden = false;
    form.el.Button1.hidden = true;
    // The window takes no input while the strip is computed; the page goes on painting.
    form.el.Form1.inert = true;
    try {
        const colours = await whiteStripInWorker(sessionState().positions,
                                                 position => { progressDone(form).style.width = (position / 10) + '%'; });
        writeBytes(call('gb_white_colours_buffer'), colours);
        call('gb_white_colours_computed');
    } catch {
        // Without a worker the strip is computed here, after the progress bar has been painted.
        await nextFrame();
        call('gb_button', 1);
    }
    form.el.Form1.inert = false;
    refresh(form);
    busy = false;
}

/** @param {Form} form */
export function connect(form) {
    const {el, layout} = form;
    form.bars.forEach((bar, parameter) => {
        bar.moved = (position, from) => moveInNextFrame(parameter, position, from, () => refresh(form));
        bar.ended = () => {
            call('gb_scroll_ended', parameter);
            refresh(form);
        };
    });
    layout.sources.forEach(({button}, source) => {
        const input = form.choices[button];
        input.addEventListener('change', () => {
            if (input.checked) {
                call('gb_source_selected', source);
                refresh(form);
            }
        });
    });
    form.choices.CheckBox1.addEventListener('change', () => {
        call('gb_single_slit', form.choices.CheckBox1.checked ? 1 : 0);
        refresh(form);
    });
    el.Button1.addEventListener('click', () => computeSpectrum(form));
    el.Button2.addEventListener('click', () => el.Button5.click()); // "neu zeichnen" performs "Zurück"
    el.Button3.addEventListener('click', () => copyToClipboard(form));
    el.Button4.addEventListener('click', () => {
        call('gb_button', 4);
        refresh(form);
        el.ScrollBox1.focus();
    });
    el.Button5.addEventListener('click', () => {
        el.ScrollBox1.scrollTop = 0;
        call('gb_button', 5);
        refresh(form);
    });
    el.Ende.addEventListener('click', () => {
        window.close();
        // A page the script did not open may not close itself: it starts afresh instead.
        setTimeout(() => location.reload(), 100);
    });
    /** @param {PointerEvent} e */
    const readPlot = e => {
        const at = localPoint(e, el.Image1);
        call('gb_plot_move', Math.floor(at.x), Math.floor(at.y));
        showPointerReadouts(form);
        labPointer(form, Math.floor(at.x));
    };
    /** @param {PointerEvent} e */
    const readStrip = e => {
        call('gb_strip_move', Math.floor(localPoint(e, el.PaintBox2).x));
        showPointerReadouts(form);
    };
    el.Image1.addEventListener('pointermove', readPlot);
    el.PaintBox2.addEventListener('pointermove', readStrip);
    // A finger reads where it touches down, and, let go by the control it touched, moves on to
    // whatever lies under it, as the mouse does.
    for (const [area, read] of /** @type {const} */ ([[el.Image1, readPlot], [el.PaintBox2, readStrip]]))
        area.addEventListener('pointerdown', e => {
            if (e.pointerType === 'mouse')
                return;
            area.releasePointerCapture(e.pointerId);
            read(e);
        });
    el.Form1.addEventListener('pointermove', e => {
        if (e.target === el.Form1) {
            call('gb_form_move');
            showPointerReadouts(form);
            labPointer(form, null);
        }
    });
    keepTabOnInfoPage(form);
}
