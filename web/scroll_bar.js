// @ts-check
// A parameter's scroll bar, drawn and worked as the window's: the arrows move by 1, the track by
// the large change, the thumb is dragged; a scroll action ends with the release of the pointer
// and after each key. Its owner says what a move means (moved, ended). Arrows, track and thumb
// lie on the window's pixels, and a dragged thumb takes the window's position at every pixel:
// both come as tables from the session's description of the window's bars.
import {afterHeldInput, capturePointer} from './input_queue.js';
/** @import {ParameterRow} from './module.js' */

/**
 * @typedef {object} ScrollBar
 * @property {HTMLElement} node
 * @property {number} position
 * @property {(position: number) => void} show  shows a position the session holds
 * @property {(position: number, from: number) => void} moved  told each position the user moves
 *     it to, and the one it left
 * @property {() => void} ended  told when a scroll action ends
 */

/**
 * @param {ParameterRow} scale  the parameter, with its bar's geometry
 * @returns {ScrollBar}
 */
export function buildScrollBar(scale) {
    const geometry = scale.geometry;
    const node = document.createElement('div');
    node.classList.add('scrollbar');
    node.setAttribute('role', 'scrollbar');
    node.setAttribute('aria-orientation', 'horizontal');
    node.setAttribute('aria-valuemin', String(scale.minimum));
    node.setAttribute('aria-valuemax', String(scale.maximum));
    const less = document.createElement('div');
    const track = document.createElement('div');
    const thumb = document.createElement('div');
    const more = document.createElement('div');
    less.className = 'arrow less';
    less.textContent = '◀';
    more.className = 'arrow more';
    more.textContent = '▶';
    track.className = 'track';
    thumb.className = 'thumb';
    track.appendChild(thumb);
    node.append(less, track, more);
    /**
     * @param {HTMLElement} part
     * @param {[number, number]} span  its left edge on the bar and its width
     */
    const lay = (part, [left, width]) => {
        part.style.left = left + 'px';
        part.style.width = width + 'px';
    };
    lay(less, geometry.lessArrow);
    lay(track, geometry.groove);
    lay(more, geometry.moreArrow);
    for (const arrow of [less, more])
        arrow.setAttribute('aria-hidden', 'true');
    thumb.style.width = geometry.thumbLength + 'px';
    /** @type {ReturnType<typeof setTimeout> | null} */
    let repeat = null;
    let dragging = false;
    let grab = 0; // where the thumb was taken, in pixels from its left edge

    /** @param {number} position */
    const thumbLeft = position => geometry.thumbLefts[position - scale.minimum];
    // The window's pixel of the bar under the pointer, whatever the page's scale, taken as the
    // window takes it: the whole pixel the pointer is in.
    /** @param {number} clientX */
    const pixelAt = clientX => {
        const box = node.getBoundingClientRect();
        return Math.floor((clientX - box.left) * node.offsetWidth / box.width);
    };
    /** @type {ScrollBar} */
    const bar = {
        node,
        position: 0,
        show: position => {
            bar.position = position;
            thumb.style.left = thumbLeft(position) - geometry.groove[0] + 'px';
            node.setAttribute('aria-valuenow', String(position));
        },
        moved: () => {},
        ended: () => {},
    };
    /** @param {number} position */
    const moveTo = position => {
        position = Math.min(scale.maximum, Math.max(scale.minimum, position));
        const from = bar.position;
        if (position === from)
            return;
        bar.position = position;
        bar.moved(position, from);
    };
    const endScroll = () => {
        if (repeat !== null)
            clearTimeout(repeat);
        repeat = null;
        bar.ended();
    };
    // Held down, an arrow or the track repeats its step, as the desktop's bars do; while the
    // window computes its strip, the repeat falling due waits behind the input given meanwhile.
    /**
     * @param {() => void} step
     * @param {() => boolean} stillDue
     */
    const repeating = (step, stillDue) => {
        step();
        /** @param {number} delay */
        const again = delay => {
            const due = setTimeout(() => afterHeldInput(() => {
                if (repeat !== due)
                    return;
                if (stillDue())
                    step();
                again(50);
            }), delay);
            repeat = due;
        };
        again(300);
    };
    // A press on any part gives the bar the keyboard focus first, as a click on the window's bar
    // does, so that the keys step on from there; the press's prevented default would not give it.
    // Given as a mouse or a finger gives it: without the outline that marks the keyboard's focus,
    // and without scrolling the page, so that a tap on a tablet shows nothing but the bar's step.
    const takeFocus = () => {
        if (document.activeElement !== node)
            node.focus({preventScroll: true, focusVisible: false});
    };
    /**
     * @param {HTMLElement} target
     * @param {(e: PointerEvent) => void} action
     */
    const pressed = (target, action) => {
        target.addEventListener('pointerdown', e => {
            if (e.button !== 0)
                return;
            e.preventDefault();
            takeFocus();
            capturePointer(target, e);
            action(e);
        });
        // A finger lifted or taken over by the browser ends the action as a released button.
        for (const type of ['pointerup', 'pointercancel'])
            target.addEventListener(type, () => {
                if (repeat !== null || dragging) {
                    dragging = false;
                    endScroll();
                }
            });
    };
    pressed(less, () => repeating(() => moveTo(bar.position - 1), () => true));
    pressed(more, () => repeating(() => moveTo(bar.position + 1), () => true));
    let pointerX = 0;
    pressed(track, e => {
        if (e.target === thumb) {
            dragging = true;
            grab = pixelAt(e.clientX) - thumbLeft(bar.position);
            return;
        }
        pointerX = e.clientX;
        // Measured against the thumb of the position the bar holds, which the screen shows only
        // from the next frame on.
        const direction = () => {
            const at = pixelAt(pointerX), left = thumbLeft(bar.position);
            return at < left ? -1 : at >= left + geometry.thumbLength ? 1 : 0;
        };
        const first = direction();
        repeating(() => moveTo(bar.position + first * scale.largeChange), () => direction() === first);
    });
    track.addEventListener('pointermove', e => {
        pointerX = e.clientX;
        if (!dragging)
            return;
        const travel = geometry.draggedPositions.length - 1;
        const left = pixelAt(e.clientX) - grab - geometry.groove[0];
        moveTo(geometry.draggedPositions[Math.min(travel, Math.max(0, left))]);
    });
    // A finger held on an arrow or the track repeats; it does not ask for the context menu.
    node.addEventListener('contextmenu', e => {
        if (repeat !== null || dragging)
            e.preventDefault();
    });
    node.tabIndex = 0;
    node.addEventListener('keydown', e => {
        /** @type {Record<string, number>} */
        const steps = {ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1,
                       PageUp: -scale.largeChange, PageDown: scale.largeChange};
        if (e.key in steps)
            moveTo(bar.position + steps[e.key]);
        else if (e.key === 'Home')
            moveTo(scale.minimum);
        else if (e.key === 'End')
            moveTo(scale.maximum);
        else
            return;
        e.preventDefault();
        endScroll();
    });
    return bar;
}
