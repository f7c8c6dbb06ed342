// The page's own words, which the window does not have: they are collected for the translators
// with the window's texts (context "WebPage", the comment is the key the page looks them up by)
// and reach the page through the text table generated from the translation at build time.
#include "web/page_texts.h"

#include "model/translatable.h"

#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) x
#endif

const char* const PresetRefusedText =
    QT_TRANSLATE_NOOP3("WebPage", "Nicht verwendet, kein möglicher Wert: %1", "preset-refused");

namespace {
// Only referenced by their keys from the page's script, which runs before the module loads.
[[maybe_unused]] const char* const ScriptTexts[] = {
    QT_TRANSLATE_NOOP3("WebPage",
                       "Das Programm konnte nicht geladen werden: die Datei gitterbeugung.wasm fehlt "
                       "oder ist beschädigt. Bitte die Seite neu vom Server kopieren.",
                       "module-failed"),
    QT_TRANSLATE_NOOP3("WebPage",
                       "Der Browser erlaubt kein Bild in der Zwischenablage. Das Bild wird als "
                       "gitter.png heruntergeladen.",
                       "clipboard-refused"),
    QT_TRANSLATE_NOOP3("WebPage", "Der Link zu dieser Einstellung ist in der Zwischenablage.", "link-copied"),
    QT_TRANSLATE_NOOP3("WebPage", "Menü", "menu"),
    QT_TRANSLATE_NOOP3("WebPage", "Schließen", "close"),
    QT_TRANSLATE_NOOP3("WebPage",
                       "Der Browser erlaubt keinen Text in der Zwischenablage. Der Link zu dieser "
                       "Einstellung:",
                       "link-refused"),
};
} // namespace
