// @ts-check
// The page's language: the one the address asks for (?lang=en), else German exactly when the
// browser is set to German; and the page's own words in it.
import {PageTexts} from './texts.js';

const asked = new URLSearchParams(location.search).get('lang');
export const english = asked ? asked !== 'de' : !(navigator.language || 'de').toLowerCase().startsWith('de');
export const language = english ? 'en' : 'de';

/**
 * A text the page says before or without the module, from the translation.
 * @param {string} key  the comment it carries in the translation
 */
export function pageText(key) {
    return PageTexts[language][key];
}
