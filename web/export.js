// @ts-check
// "Bilder --> Zwischenablage": the plot and the strip with the controls over them, as the
// desktop exports them, on the clipboard, or as a download where the browser refuses it.
import {notice} from './accessibility.js';
import {boxWithin} from './fit.js';
import {pageText} from './language.js';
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
    // The strip lies on its panel: black, with the panel's light bevel along the left column.
    const strip = /** @type {HTMLCanvasElement} */ (el.PaintBox2);
    g.fillStyle = el.Panel2.style.background;
    g.fillRect(0, layout.exportStripTop, strip.width, strip.height);
    if (el.Panel2.classList.contains('panel-raised') && strip.offsetLeft === 0) {
        g.fillStyle = '#fff';
        g.fillRect(0, layout.exportStripTop, 1, strip.height);
    }
    g.drawImage(strip, 0, layout.exportStripTop);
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

/** @param {Form} form */
export async function copyToClipboard(form) {
    const canvas = exportPicture(form);
    /** @type {Blob | null} */
    const blob = await new Promise(resolve => canvas.toBlob(resolve, 'image/png'));
    if (!blob) // a canvas too large to encode; the export's never is
        return;
    try {
        await navigator.clipboard.write([new ClipboardItem({'image/png': blob})]);
    } catch {
        const link = document.createElement('a');
        link.href = URL.createObjectURL(blob);
        link.download = 'gitter.png';
        link.textContent = 'gitter.png';
        notice(pageText('clipboard-refused'), link);
    }
}
