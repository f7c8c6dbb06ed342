// The page is the window: it builds the controls from the layout table the module hands out,
// turns the browser's events into the session's and shows what the session holds after each.
'use strict';

const params = new URLSearchParams(location.search);
const english = params.get('lang') ? params.get('lang') !== 'de'
                                   : !(navigator.language || 'de').toLowerCase().startsWith('de');
const language = english ? 'en' : 'de';
document.documentElement.lang = language;

// The page's own words, from the translation (texts.js).
function pageText(key) {
    return PageTexts[language][key];
}

function fail() {
    const form = document.getElementById('Form1');
    form.replaceChildren();
    const box = document.createElement('div');
    box.id = 'failure';
    box.setAttribute('role', 'alert');
    box.textContent = pageText('module-failed');
    document.body.appendChild(box);
}

function notice(text, link) {
    const box = document.getElementById('notice');
    box.replaceChildren(document.createTextNode(text));
    if (link)
        box.appendChild(link);
    box.hidden = false;
}

const Parameters = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4']; // g, b, λ, N
// The radio buttons in the order of the light sources: monochromatic, white, lamps 1…6.
const Sources = ['RadioButton1', 'RadioButton2', 'RadioButton5', 'RadioButton4', 'RadioButton3', 'RadioButton6',
                 'RadioButton7', 'RadioButton8'];

let M = null;         // the module
let layout = null;    // the layout table
const el = {};        // the controls by name
const bars = {};      // the scroll bars by name

function call(name, ...args) {
    return M.ccall(name, 'number', args.map(() => 'number'), args);
}
function json(name) {
    return JSON.parse(M.UTF8ToString(M.ccall(name, 'number', [], [])));
}

function cssFont(font) {
    if (!font)
        return '';
    const [face, ...rest] = font.split(' ');
    const size = rest.pop();
    const family = face === 'sans' ? '"Liberation Sans", Arial, sans-serif'
                                   : '"Liberation Serif", "Times New Roman", serif';
    return `${rest.includes('bold') ? 'bold ' : ''}${size} ${family}`;
}

// --- building the controls ---

function place(node, c) {
    node.classList.add('control');
    node.id = c.name;
    node.style.left = c.x + 'px';
    node.style.top = c.y + 'px';
    if (c.width)
        node.style.width = c.width + 'px';
    if (c.height)
        node.style.height = c.height + 'px';
    if (c.font)
        node.style.font = cssFont(c.font);
    if (c.background)
        node.style.background = c.background;
    if (c.color)
        node.style.color = c.color;
    if (!c.visible)
        node.hidden = true;
    if (c.accessibleName)
        node.setAttribute('aria-label', c.accessibleName);
    return node;
}

function build(c) {
    let node;
    switch (c.kind) {
    case 'panel':
    case 'shape':
        node = document.createElement('div');
        if (c.kind === 'panel')
            node.classList.add('panel-' + c.border);
        break;
    case 'paintbox':
        node = document.createElement('canvas');
        node.width = c.width;
        node.height = c.height;
        node.setAttribute('role', 'img');
        break;
    case 'pointer':
        node = document.createElement('div');
        node.classList.add('pointer');
        node.setAttribute('role', 'img');
        break;
    case 'label':
        node = document.createElement('span');
        node.classList.add('label');
        node.textContent = c.text;
        if (c.name === 'Label7')
            node.classList.add('heading');
        break;
    case 'edit':
        node = document.createElement('input');
        node.classList.add('edit');
        node.readOnly = true;
        node.value = c.text;
        break;
    case 'button':
        node = document.createElement('button');
        node.type = 'button';
        node.textContent = c.text;
        break;
    case 'scrollbar':
        node = buildScrollBar(c);
        break;
    case 'progress':
        node = document.createElement('div');
        node.classList.add('progress');
        node.setAttribute('role', 'progressbar');
        node.setAttribute('aria-valuemin', '0');
        node.setAttribute('aria-valuemax', '1000');
        node.appendChild(document.createElement('div')).className = 'done';
        break;
    case 'checkbox':
    case 'radio': {
        node = document.createElement('label');
        node.classList.add('choice');
        const input = document.createElement('input');
        input.type = c.kind;
        if (c.kind === 'radio')
            input.name = 'source';
        input.setAttribute('aria-label', c.accessibleName);
        node.append(input, document.createTextNode(c.text));
        node.input = input;
        break;
    }
    case 'groupbox': {
        node = document.createElement('fieldset');
        node.classList.add('groupbox');
        node.appendChild(document.createElement('legend')).textContent = c.text;
        break;
    }
    case 'scrollbox':
        node = document.createElement('div');
        node.classList.add('scrollbox');
        node.tabIndex = 0;
        break;
    case 'picture':
        node = document.createElement('img');
        node.alt = c.accessibleName;
        break;
    default:
        node = document.createElement('div');
    }
    return place(node, c);
}

// --- the scroll bars: arrows move by 1, the track by the large change, the thumb is dragged;
// a scroll action ends with the release of the pointer and after each key ---

function buildScrollBar(c) {
    const index = Parameters.indexOf(c.name);
    const scale = layout.bars[index];
    const node = document.createElement('div');
    node.classList.add('scrollbar');
    node.setAttribute('role', 'scrollbar');
    node.setAttribute('aria-orientation', 'horizontal');
    node.setAttribute('aria-valuemin', scale.minimum);
    node.setAttribute('aria-valuemax', scale.maximum);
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
    for (const arrow of [less, more]) {
        arrow.style.width = c.height + 'px';
        arrow.setAttribute('aria-hidden', 'true');
    }
    const bar = {index, scale, node, track, thumb, position: 0, repeat: null};
    bars[c.name] = bar;

    const range = () => scale.maximum - scale.minimum;
    const thumbLength = () => Math.max(8, Math.round(track.clientWidth * scale.largeChange /
                                                     (range() + scale.largeChange)));
    bar.show = position => {
        bar.position = position;
        const free = track.clientWidth - thumbLength();
        thumb.style.width = thumbLength() + 'px';
        thumb.style.left = Math.round(free * (position - scale.minimum) / range()) + 'px';
        node.setAttribute('aria-valuenow', position);
    };
    const moveTo = position => {
        position = Math.min(scale.maximum, Math.max(scale.minimum, position));
        if (position === bar.position)
            return;
        bar.position = position;
        call('gb_position_changed', index, position);
        refresh();
    };
    const endScroll = () => {
        clearTimeout(bar.repeat);
        bar.repeat = null;
        call('gb_scroll_ended', index);
        refresh();
    };
    // Held down, an arrow or the track repeats its step, as the desktop's bars do.
    const repeating = (step, stillDue) => {
        step();
        const again = delay => {
            bar.repeat = setTimeout(() => {
                if (stillDue())
                    step();
                again(50);
            }, delay);
        };
        again(300);
    };
    const pressed = (target, event, action) => {
        target.addEventListener('pointerdown', e => {
            if (e.button !== 0)
                return;
            e.preventDefault();
            target.setPointerCapture(e.pointerId);
            action(e);
        });
        target.addEventListener('pointerup', () => {
            if (bar.repeat !== null || bar.dragging) {
                bar.dragging = false;
                endScroll();
            }
        });
    };
    pressed(less, null, () => repeating(() => moveTo(bar.position - 1), () => true));
    pressed(more, null, () => repeating(() => moveTo(bar.position + 1), () => true));
    let pointerX = 0;
    pressed(track, null, e => {
        if (e.target === thumb) {
            bar.dragging = true;
            bar.grab = e.clientX - thumb.getBoundingClientRect().left;
            return;
        }
        pointerX = e.clientX;
        const direction = () => {
            const r = thumb.getBoundingClientRect();
            return pointerX < r.left ? -1 : pointerX >= r.right ? 1 : 0;
        };
        const first = direction();
        repeating(() => moveTo(bar.position + first * scale.largeChange), () => direction() === first);
    });
    track.addEventListener('pointermove', e => {
        pointerX = e.clientX;
        if (!bar.dragging)
            return;
        const free = track.clientWidth - thumbLength();
        const left = e.clientX - track.getBoundingClientRect().left - bar.grab;
        moveTo(scale.minimum + Math.round(range() * Math.min(free, Math.max(0, left)) / free));
    });
    node.tabIndex = 0;
    node.addEventListener('keydown', e => {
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
    return node;
}

// --- showing the session ---

let plotImage = null;
let stripImage = null;

function drawPictures() {
    const plot = el.PaintBox1;
    const strip = el.PaintBox2;
    const plotBytes = plot.width * plot.height * 4;
    const stripBytes = strip.width * strip.height * 4;
    const at = call('gb_picture');
    plotImage = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, at, plotBytes).slice(), plot.width);
    plot.getContext('2d').putImageData(plotImage, 0, 0);
    const stripAt = call('gb_strip');
    stripImage = new ImageData(new Uint8ClampedArray(M.HEAPU8.buffer, stripAt, stripBytes).slice(), strip.width);
    strip.getContext('2d').clearRect(0, 0, strip.width, strip.height);
    strip.getContext('2d').putImageData(stripImage, 0, 0);
}

function setVisible(name, visible) {
    const node = el[name];
    if (node.hidden === !visible)
        return;
    // A control that hides takes the focus with it, rather than handing it on.
    if (!visible && node.contains(document.activeElement))
        document.activeElement.blur();
    node.hidden = !visible;
}

let state = null;

function refresh() {
    state = json('gb_state');
    for (const [name, visible] of Object.entries(state.visible))
        setVisible(name, visible);
    for (const [name, text] of Object.entries(state.texts)) {
        if (el[name].tagName === 'INPUT')
            el[name].value = text;
        else
            el[name].textContent = text;
    }
    // The pointer readouts are Tab stops only while they show a reading, as in the window.
    for (const name of ['Edit5', 'Edit6'])
        el[name].tabIndex = el[name].value ? layout.tabOrder.indexOf(name) + 1 : -1;
    for (const [name, text] of Object.entries(state.names))
        el[name].setAttribute('aria-label', text);
    for (const [name, text] of Object.entries(state.descriptions))
        el[name].setAttribute('aria-description', text);
    el.PaintBox1.setAttribute('aria-description', state.descriptions.Image1);
    Parameters.forEach((name, i) => bars[name].show(state.positions[i]));
    Sources.forEach((name, i) => {
        const input = el[name].input;
        input.checked = state.source === i;
        // Tab enters the sources at the selected one, from where the arrow keys move the selection.
        input.tabIndex = state.source === i ? Number(el[name].dataset.tab) : -1;
    });
    el.CheckBox1.input.checked = state.singleSlit;
    el.Shape1.style.background = state.swatch;
    el.ProgressBar1.firstChild.style.width = (state.progress / 10) + '%';
    drawPictures();
}

// --- the handlers ---

function nextFrame() {
    return new Promise(resolve => requestAnimationFrame(() => setTimeout(resolve, 0)));
}

let busy = false;

async function computeSpectrum() {
    if (busy)
        return;
    busy = true;
    // The strip computation holds the page's one thread: the bar is shown first and painted,
    // then the strip is computed.
    el.ProgressBar1.firstChild.style.width = '0';
    el.ProgressBar1.hidden = false;
    el.Button1.hidden = true;
    await nextFrame();
    call('gb_button', 1);
    refresh();
    busy = false;
}

function exportPicture() {
    const canvas = document.createElement('canvas');
    canvas.width = layout.exportWidth;
    canvas.height = layout.exportHeight;
    const g = canvas.getContext('2d');
    g.fillStyle = '#fff';
    g.fillRect(0, 0, canvas.width, canvas.height);
    g.putImageData(plotImage, 0, layout.exportPlotTop);
    // The strip lies on its panel: black, with the panel's light bevel along the left column.
    const strip = el.PaintBox2;
    g.fillStyle = el.Panel2.style.background;
    g.fillRect(0, layout.exportStripTop, strip.width, strip.height);
    if (el.Panel2.classList.contains('panel-raised') && strip.offsetLeft === 0) {
        g.fillStyle = '#fff';
        g.fillRect(0, layout.exportStripTop, 1, strip.height);
    }
    g.drawImage(strip, 0, layout.exportStripTop);
    // The controls that lie over the plot and the strip, drawn where they are shown.
    const drawOver = (areaName, top) => {
        const area = el[areaName];
        const origin = area.getBoundingClientRect();
        const overlaid = [...area.parentElement.querySelectorAll('.control')]
            .filter(n => n !== area && !n.closest('[hidden]') && n.id !== 'Image1');
        for (const n of overlaid) {
            const r = n.getBoundingClientRect();
            const x = r.left - origin.left;
            const y = r.top - origin.top + top;
            const style = getComputedStyle(n);
            if (n.tagName !== 'SPAN') {
                g.fillStyle = style.backgroundColor;
                g.fillRect(x, y, r.width, r.height);
                g.strokeStyle = style.borderTopColor;
                g.strokeRect(x + 0.5, y + 0.5, r.width - 1, r.height - 1);
            }
            const text = n.tagName === 'INPUT' ? n.value : n.children.length ? '' : n.textContent;
            if (text) {
                g.font = style.font;
                g.fillStyle = style.color;
                g.textBaseline = 'middle';
                const centred = n.tagName === 'BUTTON';
                g.textAlign = centred ? 'center' : 'left';
                g.fillText(text, centred ? x + r.width / 2 : x + 2, y + r.height / 2);
            }
        }
    };
    drawOver('PaintBox1', layout.exportPlotTop);
    drawOver('PaintBox2', layout.exportStripTop);
    return canvas;
}

async function copyToClipboard() {
    const canvas = exportPicture();
    const blob = await new Promise(resolve => canvas.toBlob(resolve, 'image/png'));
    try {
        await navigator.clipboard.write([new ClipboardItem({'image/png': blob})]);
    } catch (refused) {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = 'gitter.png';
        link.textContent = 'gitter.png';
        notice(pageText('clipboard-refused'), link);
    }
}

function connect() {
    Sources.forEach((name, i) => el[name].input.addEventListener('change', () => {
        if (el[name].input.checked) {
            call('gb_source_selected', i);
            refresh();
        }
    }));
    el.CheckBox1.input.addEventListener('change', () => {
        call('gb_single_slit', el.CheckBox1.input.checked ? 1 : 0);
        refresh();
    });
    el.Button1.addEventListener('click', computeSpectrum);
    el.Button2.addEventListener('click', () => el.Button5.click()); // "neu zeichnen" performs "Zurück"
    el.Button3.addEventListener('click', copyToClipboard);
    el.Button4.addEventListener('click', () => {
        call('gb_button', 4);
        refresh();
        el.ScrollBox1.focus();
    });
    el.Button5.addEventListener('click', () => {
        el.ScrollBox1.scrollTop = 0;
        call('gb_button', 5);
        refresh();
    });
    el.Ende.addEventListener('click', () => {
        window.close();
        // A page the script did not open may not close itself: it starts afresh instead.
        setTimeout(() => location.reload(), 100);
    });
    el.Image1.addEventListener('pointermove', e => {
        call('gb_plot_move', Math.floor(e.offsetX), Math.floor(e.offsetY));
        showPointerReadouts();
    });
    el.PaintBox2.addEventListener('pointermove', e => {
        call('gb_strip_move', Math.floor(e.offsetX));
        showPointerReadouts();
    });
    el.Form1.addEventListener('pointermove', e => {
        if (e.target === el.Form1) {
            call('gb_form_move');
            showPointerReadouts();
        }
    });
    // On the info page Tab alternates between "Zurück" and the page: the covered controls
    // cannot be reached.
    document.addEventListener('keydown', e => {
        if (e.key !== 'Tab' || el.Panel6.hidden)
            return;
        e.preventDefault();
        (document.activeElement === el.Button5 ? el.ScrollBox1 : el.Button5).focus();
    });
}

function showPointerReadouts() {
    const s = json('gb_state');
    el.Edit5.value = s.texts.Edit5;
    el.Edit6.value = s.texts.Edit6;
    setVisible('Edit5', s.visible.Edit5);
    setVisible('Edit6', s.visible.Edit6);
}

function buildWindow() {
    layout = json('gb_layout');
    for (const c of layout.controls) {
        if (c.kind === 'form') {
            const form = place(document.getElementById('Form1'), c);
            form.classList.remove('control');
            form.removeAttribute('aria-label');
            document.title = c.text;
            el.Form1 = form;
            continue;
        }
        el[c.name] = build(c);
        el[c.parent].appendChild(el[c.name]);
    }
    el.Image2.src = english ? 'info_en.jpg' : 'info.jpg';
    // The window's tab order.
    layout.tabOrder.forEach((name, i) => {
        if (!el[name])
            return;
        const target = el[name].input || el[name];
        target.tabIndex = i + 1;
    });
    for (const name of Sources)
        if (layout.tabOrder.indexOf(name) >= 0)
            el[name].dataset.tab = layout.tabOrder.indexOf(name) + 1;
}

async function start() {
    const script = document.createElement('script');
    script.src = 'gitterbeugung.js';
    const loaded = new Promise((resolve, reject) => {
        script.onload = resolve;
        script.onerror = reject;
    });
    document.head.appendChild(script);
    try {
        await loaded;
        M = await GitterModule({onAbort: fail, printErr: () => {}});
    } catch (error) {
        fail();
        return;
    }
    if (!call('gb_start', english ? 1 : 0)) {
        fail();
        return;
    }
    buildWindow();
    connect();
    refresh();
    await nextFrame();
    // The first activation: the start-up curve and strip, then a lesson's preset from the address.
    call('gb_activate');
    const preset = new URLSearchParams(location.search);
    preset.delete('lang');
    const refused = M.UTF8ToString(M.ccall('gb_apply_preset', 'number', ['string'],
                                           [decodeURIComponent(preset.toString())]));
    refresh();
    if (refused)
        notice(refused);
    document.body.dataset.ready = 'true';
}

start();
