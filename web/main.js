// @ts-check
// The page is the window: it builds the controls from the layout table the module hands out,
// turns the browser's events into the session's and shows what the session holds after each.
import {fail, notice} from './accessibility.js';
import {fitToViewport} from './fit.js';
import {connect, finishWhiteStrip} from './handlers.js';
import {english, language} from './language.js';
import {buildWindow, infoPicture} from './layout.js';
import {call, event, layoutTable, loadModule, textEvent} from './module.js';
import {buildMeasuring} from './measuring.js';
import {buildDrawingLayers} from './drawing_painter.js';
import {connectReading} from './reading.js';
import {connectCommands} from './command_menu.js';
import {keepForOffline} from './offline.js';
import {startStripWorkers} from './strip_workers.js';
import {nextFrame, refresh} from './view.js';

document.documentElement.lang = language;

async function start() {
    if (!await loadModule(fail) || !call('gb_start', english ? 1 : 0)) {
        fail();
        return;
    }
    const form = buildWindow(layoutTable(), english);
    // The white-light strip is computed beside the page (handlers.js), which keeps painting.
    event('ComputeWhiteElsewhere', 1);
    buildDrawingLayers(form);
    buildMeasuring(form);
    fitToViewport(form.el.Form1, form.layout);
    connect(form);
    connectReading(form);
    connectCommands(form);
    refresh(form);
    await nextFrame();
    // The first activation: the start-up curve and strip, then a lesson's preset from the address.
    event('Activate');
    // The page's own address, which its links and QR code start with, and its language.
    textEvent('PageAddress', location.origin + location.pathname + '\n' + (english ? 'en' : ''));
    // The session reads the address as it stands (its own "lang" passed over, the encoding undone).
    const refused = textEvent('ApplyPreset', location.search);
    refresh(form);
    if (refused)
        notice(refused);
    await finishWhiteStrip(form);
    document.body.dataset.ready = 'true';
    keepForOffline(infoPicture(english));
    const idle = window.requestIdleCallback ?? (/** @param {() => void} f */ f => setTimeout(f, 500));
    idle(() => startStripWorkers(form.layout.maxStripWorkers));
}

start();
