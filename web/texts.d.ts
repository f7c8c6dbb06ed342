// The page's own words, which make_texts.py writes into the site's texts.js from the
// translation: per language, each text under the comment it carries there.
export const PageTexts: Record<'de' | 'en', Record<string, string>>;
