// @ts-check
// Input that arrives while the white-light strip is computed waits, as it waits in the window's
// event queue while the window computes: caught before any control sees it, with its default
// action (a focus change, a checked box, a scroll) held back too, and handed to the page's own
// handlers in order once the strip is shown, as if it arrived then. The browser does a replayed
// event's default action only for a click, so the few others the page relies on are done here:
// the focus a press takes, Enter and Space on a button or box, the arrows in a radio group and
// the wheel over a scrolled page.
//
// Tab alone moves the focus at once, so that a screen reader's user may move on, and it keeps
// its place in the order: the replay starts from the focus the first Tab left and moves it where
// that Tab did, so a key pressed before the Tab reaches the control it was pressed on and a key
// after it the next one, as in the window, and a key goes to the focus as the replay leaves it.

/** The input the window would queue; the over, out, enter and leave events only change looks. */
const held = ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'mousedown', 'mousemove', 'mouseup', 'click',
              'dblclick', 'auxclick', 'contextmenu', 'keydown', 'keypress', 'keyup', 'wheel', 'touchstart', 'touchmove',
              'touchend', 'touchcancel'];
/** What the handlers read of an event, copied into its replayed twin where the event has it. */
const fields = ['bubbles', 'cancelable', 'composed', 'detail', 'view', 'screenX', 'screenY', 'clientX', 'clientY',
                'ctrlKey', 'shiftKey', 'altKey', 'metaKey', 'button', 'buttons', 'relatedTarget', 'pointerId', 'width',
                'height', 'pressure', 'tangentialPressure', 'tiltX', 'tiltY', 'twist', 'pointerType', 'isPrimary',
                'deltaX', 'deltaY', 'deltaZ', 'deltaMode', 'key', 'code', 'location', 'repeat', 'isComposing',
                'charCode', 'keyCode', 'touches', 'targetTouches', 'changedTouches'];

/**
 * A held event, a Tab that moved the focus at once, or a step the page itself deferred (a held
 * bar arrow's repeat falling due).
 * @typedef {{event: Event, target: EventTarget, captured: boolean} | {tab: Element | null, to: Element | null} |
 *     {deferred: () => void}} Held
 */

/** @type {Held[] | null} */
let queue = null;
/** The elements pointers were captured by in the replay, by pointer. */
const takenBy = new Map();
/** A replayed press whose default was prevented sends no mouse events after it, as a live one. */
let mouseSuppressed = false;
/** A replayed Space whose keydown went through clicks the button or box it is released on. */
let spacePressed = false;
/** Where the replayed press and release of the main button went: a click goes to what holds both. */
let pressedOn = /** @type {Element | null} */ (null), releasedOn = /** @type {Element | null} */ (null);

/** @param {Event} e */
function hold(e) {
    if (!queue || !e.isTrusted)
        return;
    if (e instanceof KeyboardEvent && e.key === 'Tab') {
        if (e.type === 'keydown')
            queue.push({tab: document.activeElement, to: null});
        return;
    }
    // A press goes on to its mouse events and click, which are held in turn and keep the focus
    // where it is; a touch may still pan.
    if (!e.type.startsWith('touch') && !e.type.startsWith('pointer'))
        e.preventDefault();
    e.stopImmediatePropagation();
    const target = e.target ?? document.body;
    const captured = e instanceof PointerEvent && target instanceof Element && target.hasPointerCapture(e.pointerId);
    queue.push({event: e, target, captured});
}

/** @param {FocusEvent} e  where a Tab just moved the focus */
function focusMoved(e) {
    const last = queue?.at(-1);
    if (last && 'tab' in last && !last.to && e.target instanceof Element)
        last.to = e.target;
}

/** Holds the input from now on, until replayInput; a second call keeps what is held. */
export function holdInput() {
    if (queue)
        return;
    queue = [];
    for (const type of held)
        window.addEventListener(type, hold, {capture: true, passive: false});
    window.addEventListener('focusin', focusMoved, true);
}

/** Whether input is being held. */
export function inputHeld() {
    return queue !== null;
}

/**
 * Runs a step of the page's own now, or, while input is held, after the input held so far.
 * @param {() => void} step
 */
export function afterHeldInput(step) {
    if (queue)
        queue.push({deferred: step});
    else
        step();
}

/**
 * Takes the pointer for a pressed control, as a live press does; a replayed press, whose pointer
 * may have been lifted meanwhile, keeps the pointer's replayed events for it all the same.
 * @param {Element} target
 * @param {PointerEvent} e
 */
export function capturePointer(target, e) {
    if (!e.isTrusted)
        takenBy.set(e.pointerId, target);
    try {
        target.setPointerCapture(e.pointerId);
    } catch {
        // The pointer is gone: the replay routes its events.
    }
}

/**
 * Lets the pointer go to whatever lies under it, as capturePointer's counterpart.
 * @param {Element} target
 * @param {PointerEvent} e
 */
export function releasePointer(target, e) {
    takenBy.delete(e.pointerId);
    if (target.hasPointerCapture(e.pointerId))
        target.releasePointerCapture(e.pointerId);
}

/**
 * Ends holding and hands the held input to the page in order. Input that starts another
 * computation holds what follows it again.
 */
export function replayInput() {
    let items = queue ?? [];
    queue = null;
    for (const type of held)
        window.removeEventListener(type, hold, true);
    window.removeEventListener('focusin', focusMoved, true);
    // The focus goes back to where the first Tab left it, where input held before the last Tab
    // is to reach it and the replay has not moved it since; each Tab moves it on in its place.
    // Without such input the focus stays, and a screen reader is not sent round again.
    const tabs = items.filter(item => 'tab' in item);
    const [first, last] = [tabs.at(0), tabs.at(-1)];
    const modifiers = ['Shift', 'Control', 'Alt', 'Meta'];
    const inputBefore = last && items.slice(0, items.indexOf(last))
        .some(item => 'event' in item && !(item.event instanceof KeyboardEvent && modifiers.includes(item.event.key)));
    const goBack = inputBefore && first && 'tab' in first && first.tab instanceof HTMLElement && last && 'to' in last &&
        document.activeElement === last.to;
    if (goBack)
        /** @type {HTMLElement} */ (first.tab).focus();
    else
        items = items.filter(item => !('tab' in item));
    while (items.length) {
        // A replayed event may have started another computation, set by holdInput meanwhile.
        const again = /** @type {Held[] | null} */ (queue);
        if (again) {
            again.unshift(...items);
            return;
        }
        replay(/** @type {Held} */ (items.shift()));
    }
}

/** @param {Held} item */
function replay(item) {
    if ('deferred' in item)
        return item.deferred();
    if ('tab' in item) {
        if (item.to instanceof HTMLElement)
            item.to.focus();
        return;
    }
    const {event} = item;
    const mouse = event instanceof MouseEvent && !(event instanceof PointerEvent) && event.type.startsWith('mouse');
    if (mouse && mouseSuppressed)
        return;
    const target = targetOf(item.event, item.target, item.captured);
    /** @type {Record<string, unknown>} */
    const init = {};
    for (const field of fields)
        if (field in event) {
            const value = /** @type {Record<string, unknown>} */ (/** @type {unknown} */ (event))[field];
            init[field] = value instanceof TouchList ? [...value] : value;
        }
    const Kind = /** @type {new (type: string, init: object) => Event} */ (event.constructor);
    const done = target.dispatchEvent(new Kind(event.type, init));
    if (event.type === 'pointerdown' || event.type === 'mousedown')
        pressedOn = target instanceof Element ? target : null;
    if (event.type === 'pointerup' || event.type === 'mouseup')
        releasedOn = target instanceof Element ? target : null;
    if (event instanceof PointerEvent) {
        if (event.type === 'pointerdown' && event.isPrimary)
            mouseSuppressed = !done;
        if (event.type === 'pointerup' || event.type === 'pointercancel')
            takenBy.delete(event.pointerId);
    }
    if (done && target instanceof Element)
        defaultAction(event, target);
}

/**
 * Where a replayed event goes, as the window finds it when it takes the event from its queue:
 * a key to the focus as it stands; a pointer to what lies under it now, what took it in the
 * replay, or what held it before the computation; a click to what holds both its press and its
 * release; a touch, which stays with what it first touched, where it went.
 * @param {Event} event
 * @param {EventTarget} recorded
 * @param {boolean} heldBefore  whether a control held the pointer when the event came
 * @returns {EventTarget}
 */
function targetOf(event, recorded, heldBefore) {
    if (event instanceof KeyboardEvent)
        return document.activeElement ?? document.body;
    if (!(event instanceof MouseEvent) || heldBefore)
        return recorded;
    if (event instanceof PointerEvent && takenBy.has(event.pointerId))
        return takenBy.get(event.pointerId);
    if (['click', 'dblclick', 'auxclick'].includes(event.type)) {
        let common = pressedOn;
        while (common && releasedOn && !common.contains(releasedOn))
            common = common.parentElement;
        return common ?? recorded;
    }
    return document.elementFromPoint(event.clientX, event.clientY) ?? recorded;
}

/**
 * What the browser does after a live event whose default no handler prevented.
 * @param {Event} event
 * @param {Element} target
 */
function defaultAction(event, target) {
    const control = target instanceof HTMLButtonElement || target instanceof HTMLInputElement ? target : null;
    if (event instanceof MouseEvent && event.type === 'mousedown' && event.button === 0) {
        const focusable = target.closest('button, input, select, textarea, [tabindex]');
        if (focusable instanceof HTMLElement)
            focusable.focus();
        else if (document.activeElement instanceof HTMLElement)
            document.activeElement.blur();
    } else if (event instanceof KeyboardEvent && event.type === 'keydown') {
        spacePressed = event.key === ' ' && control !== null;
        if (event.key === 'Enter' && target instanceof HTMLButtonElement)
            target.click();
        else if (target instanceof HTMLInputElement && target.type === 'radio' && event.key.startsWith('Arrow'))
            nextRadio(target, event.key === 'ArrowDown' || event.key === 'ArrowRight' ? 1 : -1);
    } else if (event instanceof KeyboardEvent && event.type === 'keyup' && event.key === ' ') {
        if (spacePressed && control && !(control instanceof HTMLInputElement && control.type === 'radio' && control.checked))
            control.click();
        spacePressed = false;
    } else if (event instanceof WheelEvent) {
        const line = event.deltaMode === WheelEvent.DOM_DELTA_LINE ? 40 : 1;
        for (let e = /** @type {Element | null} */ (target); e; e = e.parentElement)
            if (e.scrollHeight > e.clientHeight && /auto|scroll/.test(getComputedStyle(e).overflowY)) {
                e.scrollBy(event.deltaX * line, event.deltaY * line);
                break;
            }
    }
}

/**
 * Selects and focuses the radio button a step away in the group, round at the ends.
 * @param {HTMLInputElement} radio
 * @param {number} step
 */
function nextRadio(radio, step) {
    const group = [...document.querySelectorAll(`input[type="radio"][name="${CSS.escape(radio.name)}"]`)]
        .filter(r => r instanceof HTMLInputElement && !r.disabled && r.checkVisibility());
    const at = group.indexOf(radio);
    const next = /** @type {HTMLInputElement} */ (group[(at + step + group.length) % group.length]);
    next.focus();
    next.click();
}
