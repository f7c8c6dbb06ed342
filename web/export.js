// @ts-check
// The export picture: the plot and the strip with the controls over them, as the desktop
// exports them. "Bilder --> Zwischenablage" puts it on the clipboard (a download where the
// browser refuses), the menu's saving downloads it; its link copies the page's address with
// the setting shown.
import {announce, notice} from './accessibility.js';
import {boxWithin} from './fit.js';
import {pageText} from './language.js';
import {textEvent, windowText} from './module.js';
import {painter} from './view.js';
/** @import {Form} from './layout.js' */

/** @param {Form} form */
function exportPicture(form) {
    const {el, layout} = form;
    const canvas = document.createElement('canvas');
    canvas.width = layout.exportWidth;
    canvas.height = layout.exportHeight;
    const g = painter(canvas);
    g.fillStyle = '#fff';
    g.fillRect(0, 0, canvas.width, canvas.height);
    if (form.plotImage)
        g.putImageData(form.plotImage, 0, layout.exportPlotTop);
    // The session's drawings lie on the plot under every control, and are in it exactly while
    // they are shown.
    if (el.PlotDrawings && !el.PlotDrawings.hidden)
        g.drawImage(/** @type {HTMLCanvasElement} */ (el.PlotDrawings), 0, layout.exportPlotTop);
    // The strip lies on its panel: black, with the panel's light bevel along the left column.
    const strip = /** @type {HTMLCanvasElement} */ (el.PaintBox2);
    g.fillStyle = el.Panel2.style.background;
    g.fillRect(0, layout.exportStripTop, strip.width, strip.height);
    if (el.Panel2.classList.contains('panel-raised') && strip.offsetLeft === 0) {
        g.fillStyle = '#fff';
        g.fillRect(0, layout.exportStripTop, 1, strip.height);
    }
    g.drawImage(strip, 0, layout.exportStripTop);
    if (el.StripDrawings && !el.StripDrawings.hidden)
        g.drawImage(/** @type {HTMLCanvasElement} */ (el.StripDrawings), 0, layout.exportStripTop);
    // The controls that lie over the plot and the strip, drawn where they are shown.
    /**
     * @param {string} areaName
     * @param {number} top
     */
    const drawOver = (areaName, top) => {
        const area = el[areaName];
        const overlaid = [.../** @type {HTMLElement} */ (area.parentElement).querySelectorAll('.control')]
            .filter(n => n !== area && !n.closest('[hidden]') && n.id !== 'Image1');
        for (const n of overlaid) {
            const r = boxWithin(n, area);
            const x = r.x;
            const y = r.y + top;
            const style = getComputedStyle(n);
            if (n.tagName !== 'SPAN') {
                g.fillStyle = style.backgroundColor;
                g.fillRect(x, y, r.width, r.height);
                g.strokeStyle = style.borderTopColor;
                g.strokeRect(x + 0.5, y + 0.5, r.width - 1, r.height - 1);
            }
            const text = n instanceof HTMLInputElement ? n.value : n.children.length ? '' : n.textContent;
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

/**
 * The export picture encoded as PNG.
 * @param {Form} form
 * @returns {Promise<Blob>}
 */
function exportPng(form) {
    return canvasPng(exportPicture(form));
}

/**
 * Hands a PNG to the browser's downloads.
 * @param {Blob} blob
 * @param {string} name
 */
function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

/**
 * The picture's file name: the setting's address query, which the copied link holds too, so a
 * saved picture tells which setting shows it ("gitter_grating-constant=7.00_…_source=mono.png")
 * and two pictures of a lesson do not take the same name.
 */
export function pictureName() {
    return 'gitter_' + textEvent('SettingQuery').replaceAll('&', '_') + '.png';
}

/**
 * "Bilder --> Zwischenablage". The clipboard is written in the click's (or key's) own task,
 * with the picture as a promise: the browser lets a page write only while the user's activation
 * lasts, which a slow encoding would outlast.
 * @param {Form} form
 */
export function copyToClipboard(form) {
    return copyPng(exportPng(form));
}

/**
 * A canvas (a panel's picture) on the clipboard, as the window's picture goes there.
 * @param {HTMLCanvasElement} canvas
 */
export function copyCanvas(canvas) {
    return copyPng(canvasPng(canvas));
}

/**
 * A canvas as a download named after the panel and the setting.
 * @param {HTMLCanvasElement} canvas
 * @param {string} name
 */
export async function saveCanvas(canvas, name) {
    download(await canvasPng(canvas), pictureName().replace('gitter_', 'gitter_' + name + '_'));
}

/**
 * @param {HTMLCanvasElement} canvas
 * @returns {Promise<Blob>}
 */
function canvasPng(canvas) {
    return new Promise((resolve, reject) => canvas.toBlob(blob => blob ? resolve(blob) : reject(new Error('toBlob')),
                                                          'image/png'));
}

/**
 * A PNG on the clipboard, written in the user's activation with the picture as a promise.
 * @param {Promise<Blob>} png
 */
function copyPng(png) {
    /** @type {Promise<void>} */
    let written;
    try {
        written = navigator.clipboard.write([new ClipboardItem({'image/png': png})]);
    } catch (error) {
        written = Promise.reject(error);
    }
    return written.then(() => announce(windowText('TForm1', 'Bilder in die Zwischenablage kopiert')), async () => {
        const blob = await png;
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = 'gitter.png';
        link.textContent = 'gitter.png';
        notice(pageText('clipboard-refused'), link);
    });
}

/**
 * The export picture as a download named after the setting.
 * @param {Form} form
 */
export async function savePicture(form) {
    download(await exportPng(form), pictureName());
}

/** The page's address with the setting shown, in the page's language (the session's rule). */
export function settingLink() {
    return textEvent('SettingLink');
}

/** The address of the setting shown, as text on the clipboard. */
export function copyLink() {
    const link = settingLink();
    return navigator.clipboard.writeText(link).then(() => announce(pageText('link-copied')), () => {
        const shown = document.createElement('a');
        shown.href = link;
        shown.textContent = link;
        notice(pageText('link-refused'), shown);
    });
}
