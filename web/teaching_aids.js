// @ts-check
// What the window offers beyond the classic controls, offered alike: the plot's context menu
// ("Bild speichern…", "Ordnungen anzeigen", "Messen", "Unbekannte Lampe", "Auflösen" while a
// lamp is hidden, and the page's own "Link kopieren"), and the keys Ctrl+S, Ctrl+C, O and M. None of it changes the window until it is asked for.
import {pageText} from './language.js';
import {copyLink, savePicture} from './export.js';
import {changeSecondWavelength, saveData, togglePin, toggleProjector, toggleResolving} from './lab.js';
import {labState, sessionState, windowText} from './module.js';
import {lampHidden, measuringOn, revealLamp, toggleMeasuring, unknownLamp} from './measuring.js';
import {ordersShown, toggleOrders} from './order_marks.js';
import {refresh} from './view.js';
/** @import {Form} from './layout.js' */

/**
 * One entry of the context menu.
 * @typedef {object} MenuEntry
 * @property {string} text
 * @property {string} shortcut  as the window's menu shows it, empty for none
 * @property {string} keys  aria-keyshortcuts
 * @property {boolean | null} checked  null for an entry that is no check box
 * @property {() => void} chosen
 */

/** @type {HTMLElement | null} */
let openMenu = null;

function closeMenu() {
    openMenu?.remove();
    openMenu = null;
}

/**
 * Opens the menu at a point of the viewport, its first entry focused; a choice, Escape or a
 * press elsewhere closes it and gives the focus back.
 * @param {MenuEntry[]} entries
 * @param {number} x
 * @param {number} y
 */
function showMenu(entries, x, y) {
    closeMenu();
    const back = /** @type {HTMLElement | null} */ (document.activeElement);
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    const items = entries.map(entry => {
        const item = document.createElement('div');
        item.setAttribute('role', entry.checked === null ? 'menuitem' : 'menuitemcheckbox');
        if (entry.checked !== null)
            item.setAttribute('aria-checked', String(entry.checked));
        if (entry.keys)
            item.setAttribute('aria-keyshortcuts', entry.keys);
        item.tabIndex = -1;
        item.append(entry.text);
        if (entry.shortcut) {
            const shortcut = item.appendChild(document.createElement('span'));
            shortcut.className = 'shortcut';
            shortcut.textContent = entry.shortcut;
        }
        item.addEventListener('click', () => {
            closeMenu();
            back?.focus();
            entry.chosen();
        });
        return item;
    });
    menu.append(...items);
    menu.addEventListener('keydown', e => {
        const at = items.findIndex(item => item === document.activeElement);
        if (e.key === 'ArrowDown' || e.key === 'ArrowUp')
            items[(at + (e.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
        else if (e.key === 'Enter' || e.key === ' ')
            items[Math.max(at, 0)].click();
        else if (e.key === 'Escape' || e.key === 'Tab') {
            closeMenu();
            back?.focus();
        } else
            return;
        e.preventDefault();
        e.stopPropagation();
    });
    menu.style.left = x + 'px';
    menu.style.top = y + 'px';
    document.body.appendChild(menu);
    // Inside the viewport, as a menu near its edge opens.
    const r = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x, innerWidth - r.width)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, innerHeight - r.height)) + 'px';
    openMenu = menu;
    items[0].focus();
}

/**
 * λ₂ switched or moved; its curve and the strip of both lines follow.
 * @param {Form} form
 * @param {number} step
 */
function secondWavelength(form, step) {
    changeSecondWavelength(step);
    refresh(form);
}

/** @param {Form} form */
function plotMenu(form) {
    const lab = labState();
    /** @type {MenuEntry[]} */
    const entries = [
        {text: windowText('TForm1', 'Bild speichern…'), shortcut: 'Ctrl+S', keys: 'Control+S', checked: null,
         chosen: () => savePicture(form)},
        {text: windowText('TForm1', 'Ordnungen anzeigen'), shortcut: 'O', keys: 'O', checked: ordersShown(form),
         chosen: () => toggleOrders(form)},
        {text: windowText('TForm1', 'Messen'), shortcut: 'M', keys: 'M', checked: measuringOn(form),
         chosen: () => toggleMeasuring(form)},
        {text: windowText('TForm1', 'Unbekannte Lampe'), shortcut: '', keys: '', checked: null,
         chosen: () => unknownLamp(form)},
        {text: windowText('TForm1', 'Kurve festhalten'), shortcut: 'F', keys: 'F', checked: lab.pinned,
         chosen: () => togglePin(form)},
        ...(sessionState().source === 0
                ? [{text: windowText('TForm1', 'zweite Wellenlänge'), shortcut: 'W', keys: 'W',
                    checked: lab.secondWavelength !== 0, chosen: () => secondWavelength(form, 0)}]
                : []),
        {text: windowText('TForm1', 'Auflösungsvermögen'), shortcut: 'R', keys: 'R', checked: lab.resolving,
         chosen: () => toggleResolving(form)},
        {text: windowText('TForm1', 'Beamerdarstellung'), shortcut: '', keys: '', checked: lab.projector,
         chosen: () => toggleProjector(form)},
        {text: windowText('TForm1', 'Daten speichern (CSV)'), shortcut: '', keys: '', checked: null,
         chosen: () => saveData()},
        {text: pageText('copy-link'), shortcut: '', keys: '', checked: null, chosen: () => copyLink()},
    ];
    if (lampHidden())
        entries.splice(4, 0, {text: windowText('TForm1', 'Auflösen'), shortcut: '', keys: '', checked: null,
                              chosen: () => revealLamp(form)});
    return entries;
}

/** @param {EventTarget | null} target */
function isTextField(target) {
    return target instanceof HTMLTextAreaElement || (target instanceof HTMLElement && target.isContentEditable) ||
           (target instanceof HTMLInputElement && !target.readOnly &&
            ['text', 'search', 'url', 'email', 'number', 'password'].includes(target.type));
}

/** @param {Form} form */
export function connectTeachingAids(form) {
    const {el} = form;
    // The menu opens where the plot is pressed with the right button or held by touch, and
    // from the keyboard on the focused plot (the context menu key, Shift+F10).
    el.Image1.addEventListener('contextmenu', e => {
        e.preventDefault();
        showMenu(plotMenu(form), e.clientX, e.clientY);
    });
    el.PaintBox1.addEventListener('keydown', e => {
        if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
            e.preventDefault();
            const r = el.PaintBox1.getBoundingClientRect();
            showMenu(plotMenu(form), r.left + r.width / 2, r.top + r.height / 2);
        }
    });
    document.addEventListener('pointerdown', e => {
        if (openMenu && !openMenu.contains(/** @type {Node} */ (e.target)))
            closeMenu();
    }, true);
    /** @type {Record<string, () => void>} the keys of the comparing tools, as in the window */
    const labKeys = {
        f: () => togglePin(form),
        w: () => secondWavelength(form, 0),
        r: () => toggleResolving(form),
        '+': () => secondWavelength(form, 1),
        '-': () => secondWavelength(form, -1),
    };
    document.addEventListener('keydown', e => {
        if (openMenu || e.altKey || e.metaKey)
            return;
        const key = e.key.toLowerCase();
        if (e.ctrlKey && key === 's') {
            e.preventDefault();
            savePicture(form);
        } else if (e.ctrlKey && key === 'c') {
            // Copying what the user selected stays the browser's.
            const field = document.activeElement;
            const selected = field instanceof HTMLInputElement ? field.selectionStart !== field.selectionEnd
                                                               : String(getSelection() || '') !== '';
            if (selected)
                return;
            e.preventDefault();
            el.Button3.click();
        } else if (!e.ctrlKey && key === 'o' && !isTextField(e.target)) {
            e.preventDefault();
            toggleOrders(form);
        } else if (!e.ctrlKey && !isTextField(e.target) && key in labKeys) {
            e.preventDefault();
            labKeys[key]();
        } else if (!e.ctrlKey && key === 'm' && !isTextField(e.target)) {
            e.preventDefault();
            toggleMeasuring(form);
        }
    });
}
