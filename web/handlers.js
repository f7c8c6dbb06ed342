// @ts-check
// The browser's events turned into the session's, each followed by showing what it holds.
import {announce, keepTabOnInfoPage} from './accessibility.js';
import {moveInNextFrame} from './drag_frames.js';
import {copyToClipboard} from './export.js';
import {localPoint} from './fit.js';
import {holdInput, releasePointer, replayInput} from './input_queue.js';
import {showInfoPicture} from './layout.js';
import {call, event, lastSnapshot, windowText, writeBytes} from './module.js';
import {dropStripWorkers, stripSharesInWorkers, stripWorkerCount} from './strip_workers.js';
import {nextFrame, progressDone, refresh, showPointerReadouts} from './view.js';
/** @import {Form} from './layout.js' */

/** @type {Promise<void> | null} */
let computing = null;

/**
 * Finishes a handler the session left waiting for the white-light strip: computed in the workers
 * while the page paints and the progress bar advances, or, where no worker runs, here after the
 * progress bar has been painted. Resolves once the strip is shown.
 * @param {Form} form
 * @returns {Promise<void>}
 */
export function finishWhiteStrip(form) {
    if (computing || !lastSnapshot().whitePending)
        return computing ?? Promise.resolve();
    computing = (async () => {
        // As in the window, input given meanwhile waits for the strip (input_queue.js).
        holdInput();
        document.body.dataset.computing = 'true';
        refresh(form);
        try {
            const shares = stripWorkerCount(form.layout.maxStripWorkers);
            const answers = await stripSharesInWorkers(
                lastSnapshot().controls.positions, shares, done => { progressDone(form).style.width = (done / 10) + '%'; });
            answers.forEach(({colours}, k) => writeBytes(call('gb_white_colours_buffer', k), colours));
            event('WhiteComputed', shares);
        } catch {
            dropStripWorkers();
            await nextFrame();
            event('ComputeWhiteHere');
        }
        refresh(form);
        computing = null;
        // The handlers that waited for the strip go on first, and the held input follows once
        // the strip has been painted; input that comes meanwhile is held behind it.
        nextFrame().then(() => {
            if (computing)
                return;
            replayInput();
            if (!computing)
                delete document.body.dataset.computing;
        });
    })();
    return computing;
}

/**
 * Shows what an event left in the session, and computes a white-light strip it asked for.
 * @param {Form} form
 */
function shownAfterEvent(form) {
    refresh(form);
    finishWhiteStrip(form);
}

/** @param {Form} form */
export function connect(form) {
    const {el, layout} = form;
    form.bars.forEach((bar, parameter) => {
        bar.moved = (position, from) => moveInNextFrame(parameter, position, from, () => refresh(form));
        bar.ended = () => {
            event('ScrollEnded', parameter);
            refresh(form);
        };
    });
    layout.sources.forEach(({button}, source) => {
        const input = form.choices[button];
        input.addEventListener('change', () => {
            if (input.checked) {
                event('SourceSelected', source);
                shownAfterEvent(form);
            }
        });
    });
    form.choices.CheckBox1.addEventListener('change', () => {
        event('SingleSlit', form.choices.CheckBox1.checked ? 1 : 0);
        refresh(form);
    });
    // The button goes with the computation; the focus goes to the strip, which tells what it
    // shows, once the notice has been spoken.
    el.Button1.addEventListener('click', async () => {
        const focused = document.activeElement === el.Button1;
        event('Button', 1);
        refresh(form);
        await finishWhiteStrip(form);
        announce(windowText('TForm1', 'Spektrum berechnet'));
        if (focused || !document.activeElement || document.activeElement === document.body)
            el.PaintBox2.focus();
    });
    // "neu zeichnen" performs the click of "Zurück".
    el.Button2.addEventListener('click', async () => {
        el.Button5.click();
        await finishWhiteStrip(form);
        announce(windowText('TForm1', 'Kurve neu gezeichnet'));
    });
    el.Button3.addEventListener('click', () => copyToClipboard(form));
    el.Button4.addEventListener('click', () => {
        showInfoPicture(form);
        event('Button', 4);
        refresh(form);
        el.ScrollBox1.focus();
    });
    el.Button5.addEventListener('click', () => {
        el.ScrollBox1.scrollTop = 0;
        event('Button', 5);
        shownAfterEvent(form);
    });
    el.Ende.addEventListener('click', () => {
        window.close();
        // A page the script did not open may not close itself: it starts afresh instead.
        setTimeout(() => location.reload(), 100);
    });
    /** @param {PointerEvent} e */
    const readPlot = e => {
        const at = localPoint(e, el.Image1);
        event('PlotMove', Math.floor(at.x), Math.floor(at.y));
        showPointerReadouts(form);
    };
    /** @param {PointerEvent} e */
    const readStrip = e => {
        event('StripMove', Math.floor(localPoint(e, el.PaintBox2).x));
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
            releasePointer(area, e);
            read(e);
        });
    el.Form1.addEventListener('pointermove', e => {
        if (e.target === el.Form1) {
            event('FormMove');
            showPointerReadouts(form);
        }
    });
    keepTabOnInfoPage(form);
}
