// The browser the page's tests drive, started one way for all of them: Debian's browsers, never a
// downloaded one — Chromium over its DevTools protocol, Firefox ESR over WebDriver BiDi — with the
// built page served on this machine, and tabs opened in German at the desk's size, handed over
// once the page is ready.
import assert from 'node:assert/strict';
import {after, before} from 'node:test';
import puppeteer from 'puppeteer-core';
import {serve} from './site_server.mjs';

// Both are asked for German; the page reads navigator.language, set in openPage(). Chromium draws
// text without hinting, as the desktop's pictures were made.
export const Engines = {
    chromium: {executablePath: '/usr/bin/chromium', headless: true,
               args: ['--no-sandbox', '--lang=de-DE', '--font-render-hinting=none']},
    firefox: {browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
              extraPrefsFirefox: {'intl.accept_languages': 'de-DE'}},
};

// The window and its margin on a desk's screen.
export const Desk = {width: 1200, height: 1020};

export function launch(engine = 'chromium') {
    assert.ok(engine in Engines, `ENGINE is one of ${Object.keys(Engines).join(', ')}`);
    return puppeteer.launch(Engines[engine]);
}

/**
 * Registers the file's before and after hooks: the page in `site` served (home), the browser
 * started, both gone after the last test. The fields are filled in once the tests run.
 * @param {{site?: string, engine?: string}} options
 * @returns {{browser: import('puppeteer-core').Browser, home: {url: string, port: number, stop: () => Promise<void>}}}
 */
export function useBrowser({site = process.env.SITE, engine = 'chromium'} = {}) {
    const shared = /** @type {any} */ ({browser: null, home: null});
    before(async () => {
        if (site)
            shared.home = await serve(site);
        shared.browser = await launch(engine);
    });
    after(async () => {
        await shared.browser?.close();
        await shared.home?.stop();
    });
    return shared;
}

/**
 * Until the page is ready or shows why it could not start; a page that failed fails the test with
 * its message, unless the test looks for the failure (orFailure).
 */
export async function pageReady(page, {orFailure = false} = {}) {
    await page.waitForFunction(() => document.body.dataset.ready === 'true' || document.getElementById('failure'),
                               {timeout: 30000});
    if (!orFailure) {
        const failure = await page.evaluate(() => document.getElementById('failure')?.textContent ?? '');
        assert.equal(failure, '', 'the page started');
    }
}

/**
 * A new tab with a browser set to `language` (whatever the machine's), `beforeLoad` run before the
 * page's own scripts with `argument`, at the viewport given, opened at `url` and ready.
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} url
 * @param {{language?: string, viewport?: object, beforeLoad?: Function, argument?: any, orFailure?: boolean}} options
 */
export async function openPage(browser, url,
                               {language = 'de-DE', viewport = Desk, beforeLoad, argument, orFailure = false} = {}) {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(l => Object.defineProperty(navigator, 'language', {get: () => l}), language);
    if (beforeLoad)
        await page.evaluateOnNewDocument(beforeLoad, argument);
    await page.setViewport(viewport);
    await page.goto(url);
    await pageReady(page, {orFailure});
    return page;
}

// The text the page last put on the clipboard, once it is there (the page writes it after an
// encoding that may take a while); '' if nothing came within five seconds.
export function readClipboardText(page) {
    return page.evaluate(async () => {
        for (let i = 0; i < 50; ++i) {
            const text = await navigator.clipboard.readText();
            if (text)
                return text;
            await new Promise(r => setTimeout(r, 100));
        }
        return '';
    });
}
