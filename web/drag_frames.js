// @ts-check
// A dragged thumb can pass many positions between two frames of the screen, and under white
// light or a lamp one curve takes longer than a frame. So the positions of a drag wait for the
// next frame, and only the last of them is drawn: the curves depend on the final positions
// alone. What does depend on the way there is the strip, cleared by the first position that
// differs, and "Spektrum berechnen", hidden by it; a drag that comes back to where it started
// still passes through the position before its last, so that the session sees at least one
// change as it would have step by step. Anything else the page asks of the session hands the
// waiting position over first (module.js), so a scroll's end, a key or a reading always follows
// the moves before it.
import {event, settleFirst} from './module.js';

/**
 * The moves of one bar since the session last heard of it.
 * @typedef {object} Waiting
 * @property {number} parameter
 * @property {number} from  the position the session holds
 * @property {number} last  the position the thumb stands at now
 * @property {number | null} before  the position before the last, once there were two
 */

/** @type {Waiting | null} */
let waiting = null;
let frame = 0;

/** Hands the waiting position to the session, with the one before it where the drag returned. */
function settle() {
    if (!waiting)
        return;
    const {parameter, from, last, before} = waiting;
    waiting = null;
    if (last === from && before !== null)
        event('PositionChanged', parameter, before);
    event('PositionChanged', parameter, last);
}
settleFirst(settle);

/**
 * A bar moved from one position to another; the session hears of it, and the page shows it, in
 * the next frame, unless something else asks for the session first.
 * @param {number} parameter
 * @param {number} position
 * @param {number} from  the position the thumb left
 * @param {() => void} draw  shows what the session holds
 */
export function moveInNextFrame(parameter, position, from, draw) {
    if (waiting && waiting.parameter !== parameter)
        settle();
    waiting = waiting ? {...waiting, last: position, before: waiting.last} : {parameter, from, last: position, before: null};
    if (!frame)
        frame = requestAnimationFrame(() => {
            frame = 0;
            settle();
            draw();
        });
}

/** What the session holds has just been shown: the frame asked for has nothing more to show. */
export function shownNow() {
    if (frame)
        cancelAnimationFrame(frame);
    frame = 0;
}
