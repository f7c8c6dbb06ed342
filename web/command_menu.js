// @ts-check
// The plot's menu and the lab's keys, built by one loop over the session's table of commands
// (gb_layout().commands): the page turns each row into a menu entry and a key, hands the choice
// to the session and carries out what it hands back (a download, the clipboard, the list of
// keys). None of it changes the window until it is asked for.
import {announce} from './accessibility.js';
import {copyCanvas, copyLink, saveCanvas, savePicture} from './export.js';
import {formScale, panelsExtent} from './fit.js';
import {saveData} from './lab.js';
import {pageText} from './language.js';
import {event, lastSnapshot} from './module.js';
import {soundPlayed} from './sound.js';
import {redrawAll, refresh} from './view.js';
/** @import {Form} from './layout.js' */
/** @import {CommandRow, CommandTask} from './module.js' */

/** @type {HTMLElement | null} */
let openMenu = null;

function closeMenu() {
    openMenu?.remove();
    openMenu = null;
}

/**
 * The key as aria-keyshortcuts names it.
 * @param {CommandRow} row
 */
function ariaKey(row) {
    return (row.ctrl ? 'Control+' : '') + row.key;
}

/**
 * What the page does after the session's part of a command.
 * @param {Form} form
 * @param {number} row  the command's row, whose panel a figure task takes
 * @returns {Record<Exclude<CommandTask, ''>, () => void>}
 */
function viewTasks(form, row) {
    const figure = () => /** @type {HTMLCanvasElement} */ (document.querySelector(`#${form.layout.commands[row].figure} canvas`));
    return {
        'copy-figure': () => copyCanvas(figure()),
        'save-figure': () => saveCanvas(figure(), form.layout.commands[row].figure),
        'save-picture': () => savePicture(form),
        'save-data': () => saveData(),
        'copy-picture': () => form.el.Button3.click(),
        'copy-link': () => copyLink(),
        'show-keys': () => showKeyList(form),
        'show-measurements': () => {
            form.el.Messprotokoll.hidden = false;
            redrawAll(form);
        },
        'play-sound': () => {}, // played as the session shows it (view.js), before it is told
    };
}

/**
 * A command chosen by menu or key: the session's part, the page's part, what a reader hears.
 * @param {Form} form
 * @param {number} row
 */
export function runCommand(form, row) {
    const told = event('Command', row);
    refresh(form);
    const {task, spoken} = told ? lastSnapshot().said : {task: /** @type {CommandTask} */ (''), spoken: ''};
    // Without audio the reader is told so, not only that the sound was switched on.
    if (task === 'play-sound' && !soundPlayed())
        announce(spoken + '; ' + lastSnapshot().sound.noSound);
    else if (spoken)
        announce(spoken);
    if (task)
        viewTasks(form, row)[task]();
}

/**
 * Opens the menu at a point of the viewport, its first entry focused; a choice, Escape or a
 * press elsewhere closes it and gives the focus back.
 * @param {Form} form
 * @param {number} x
 * @param {number} y
 * @param {number} [above]  opened from a button: its top, which the menu leaves uncovered
 */
export function showMenu(form, x, y, above = undefined) {
    closeMenu();
    const back = /** @type {HTMLElement | null} */ (document.activeElement);
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.setAttribute('role', 'menu');
    const states = lastSnapshot().lab.commands;
    /** @type {HTMLElement[]} */
    const items = [];
    form.layout.commands.forEach((row, i) => {
        if (!row.menu)
            return;
        const item = document.createElement('div');
        item.setAttribute('role', row.checkable ? 'menuitemcheckbox' : 'menuitem');
        if (row.checkable)
            item.setAttribute('aria-checked', String(states[i].checked));
        if (!states[i].offered)
            item.setAttribute('aria-disabled', 'true');
        if (row.key)
            item.setAttribute('aria-keyshortcuts', ariaKey(row));
        item.tabIndex = -1;
        item.append(row.text);
        if (row.keyText) {
            const shortcut = item.appendChild(document.createElement('span'));
            shortcut.className = 'shortcut';
            shortcut.textContent = row.keyText;
        }
        item.addEventListener('click', () => {
            if (!states[i].offered)
                return;
            closeMenu();
            back?.focus();
            runCommand(form, i);
        });
        items.push(item);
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
    // Inside the viewport, as a menu near its edge opens. Opened from its button, it never covers
    // the button (whose second tap closes it): below it where there is room, else above it, else
    // on the larger side, scrolling.
    const r = menu.getBoundingClientRect();
    menu.style.left = Math.max(0, Math.min(x, innerWidth - r.width)) + 'px';
    let top = Math.max(0, Math.min(y, innerHeight - r.height));
    if (above !== undefined && y + r.height > innerHeight) {
        const below = innerHeight - y;
        if (r.height <= above || above > below) {
            top = Math.max(0, above - r.height);
            menu.style.maxHeight = Math.min(r.height, above) + 'px';
        } else {
            top = y;
            menu.style.maxHeight = below + 'px';
        }
    }
    menu.style.top = top + 'px';
    openMenu = menu;
    items[0].focus();
}

/**
 * Every command that has a key, with it, as a table in a dialog; Escape or its button closes it
 * and gives the focus back.
 * @param {Form} form
 */
function showKeyList(form) {
    const rows = form.layout.commands.filter(row => row.key);
    const title = form.layout.commands[form.layout.commands.findIndex(row => row.task === 'show-keys')].text;
    const dialog = document.createElement('dialog');
    dialog.id = 'KeyList';
    dialog.className = 'key-list';
    const heading = dialog.appendChild(document.createElement('h2'));
    heading.id = 'KeyListTitle';
    heading.textContent = title;
    dialog.setAttribute('aria-labelledby', heading.id);
    const table = dialog.appendChild(document.createElement('table'));
    for (const row of rows) {
        const tr = table.insertRow();
        const key = tr.appendChild(document.createElement('th'));
        key.scope = 'row';
        key.append(Object.assign(document.createElement('kbd'), {textContent: row.keyText}));
        tr.insertCell().textContent = row.text;
    }
    const close = dialog.appendChild(document.createElement('button'));
    close.type = 'button';
    close.textContent = pageText('close');
    close.addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => dialog.remove());
    document.getElementById('KeyList')?.remove();
    document.body.appendChild(dialog);
    dialog.showModal();
    close.focus();
}

/**
 * The menu's button beside the panels, where it changes none of the window's pixels: right of
 * them where the viewport leaves room, else below them.
 * @param {Form} form
 * @param {HTMLElement} button
 */
function placeMenuButton(form, button) {
    const extent = panelsExtent(form.layout), scale = formScale();
    const right = document.documentElement.clientWidth - extent.width * scale >= button.offsetWidth;
    const below = document.documentElement.clientHeight - extent.height * scale >= button.offsetHeight;
    button.style.left = (right || !below ? extent.width * scale : 8 * scale) + 'px';
    button.style.top = (right || !below ? 6 * scale : extent.height * scale) + 'px';
}

// A finger held still this long on the plot opens the menu, as a right click does; moved
// further than this it reads the curve instead.
const LongPressMs = 500;
const LongPressSlop = 8;

/**
 * A long press on the plot by finger or pen opens the menu where it is held; the tap that ends
 * it does nothing more (no measurement).
 * @param {Form} form
 */
function connectLongPress(form) {
    const plot = form.el.Image1;
    /** @type {{id: number, x: number, y: number, timer: number} | null} */
    let press = null;
    let opened = false;
    const cancel = () => {
        if (press)
            clearTimeout(press.timer);
        press = null;
    };
    plot.addEventListener('pointerdown', e => {
        cancel();
        opened = false;
        if (e.pointerType === 'mouse')
            return;
        const {clientX: x, clientY: y, pointerId: id} = e;
        press = {id, x, y, timer: window.setTimeout(() => {
            press = null;
            opened = true;
            showMenu(form, x, y);
        }, LongPressMs)};
    });
    plot.addEventListener('pointermove', e => {
        if (press && e.pointerId === press.id && Math.hypot(e.clientX - press.x, e.clientY - press.y) > LongPressSlop)
            cancel();
    });
    for (const type of ['pointerup', 'pointercancel', 'pointerleave'])
        plot.addEventListener(type, cancel);
    plot.addEventListener('click', e => {
        if (!opened)
            return;
        opened = false;
        e.stopImmediatePropagation();
    }, true);
}

/** @param {EventTarget | null} target */
function isTextField(target) {
    return target instanceof HTMLTextAreaElement || (target instanceof HTMLElement && target.isContentEditable) ||
           (target instanceof HTMLInputElement && !target.readOnly &&
            ['text', 'search', 'url', 'email', 'number', 'password'].includes(target.type));
}

/**
 * The row a key press chooses, or -1.
 * @param {Form} form
 * @param {KeyboardEvent} e
 */
function rowOfKey(form, e) {
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    return form.layout.commands.findIndex(row => row.key !== '' && row.ctrl === e.ctrlKey &&
                                                 (row.key.length === 1 ? row.key.toLowerCase() : row.key) === key);
}

/** @param {Form} form */
export function connectCommands(form) {
    const {el} = form;
    // The menu opens where the plot is pressed with the right button, and from the keyboard
    // on the focused plot (the context menu key, Shift+F10).
    el.Image1.addEventListener('contextmenu', e => {
        e.preventDefault();
        showMenu(form, e.clientX, e.clientY);
    });
    el.PaintBox1.addEventListener('keydown', e => {
        if (e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey)) {
            e.preventDefault();
            const r = el.PaintBox1.getBoundingClientRect();
            showMenu(form, r.left + r.width / 2, r.top + r.height / 2);
        }
    });
    document.addEventListener('pointerdown', e => {
        // The menu's button closes the menu itself, on its click.
        const target = /** @type {Element} */ (e.target);
        if (openMenu && !openMenu.contains(target) && target.id !== 'MenuButton')
            closeMenu();
    }, true);
    connectLongPress(form);
    // Reached without a keyboard or a right button: the same menu from a button beside the panels.
    const button = document.createElement('button');
    button.type = 'button';
    button.id = 'MenuButton';
    button.className = 'menu-button';
    button.setAttribute('aria-haspopup', 'menu');
    button.textContent = '☰ ' + pageText('menu');
    button.addEventListener('click', () => {
        if (openMenu) {
            closeMenu();
            return;
        }
        const r = button.getBoundingClientRect();
        showMenu(form, r.left, r.bottom, r.top);
    });
    document.body.appendChild(button);
    placeMenuButton(form, button);
    window.addEventListener('resize', () => placeMenuButton(form, button));
    screen.orientation?.addEventListener('change', () => placeMenuButton(form, button));
    document.addEventListener('keydown', e => {
        if (openMenu || e.altKey || e.metaKey || document.getElementById('KeyList'))
            return;
        const row = rowOfKey(form, e);
        if (row < 0)
            return;
        // A key without Ctrl is the field's while a text field has the focus; copying what the
        // user selected stays the browser's.
        if (!e.ctrlKey && isTextField(e.target))
            return;
        if (form.layout.commands[row].task === 'copy-picture') {
            const field = document.activeElement;
            const selected = field instanceof HTMLInputElement ? field.selectionStart !== field.selectionEnd
                                                               : String(getSelection() || '') !== '';
            if (selected)
                return;
        }
        e.preventDefault();
        runCommand(form, row);
    });
}
