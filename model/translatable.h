#pragma once

// The texts a user reads are written in German in the source; a front end may show them in
// another language. The plain C++ core cannot ask Qt for a translation, so it marks each German
// text with QT_TRANSLATE_NOOP, which Qt's lupdate collects for the translators (in the context
// given, as in the Qt window), and lets the front end look the text up through a TextTranslator.
//
// Qt defines QT_TRANSLATE_NOOP in qglobal.h with exactly these tokens; the identical definition
// here is allowed beside it, whichever header comes first.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// The text shown for a German source text of a context, UTF-8. An empty translator keeps German.
using TextTranslator = std::function<std::string(const char* context, const char* german)>;

inline std::string Translated(const TextTranslator& translate, const char* context, const char* german) {
    return translate ? translate(context, german) : std::string(german);
}

// The text with its %1 replaced by value: composed phrases are translated whole, so that a
// language may put the value where its word order wants it.
inline std::string WithValue(std::string text, std::string_view value) {
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

// The text with %1 and %2 replaced in one pass, so that a value holding "%2" stays as it is.
inline std::string WithValues(std::string_view text, std::string_view first, std::string_view second) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text with %1 … %9 replaced by the values in one pass.
inline std::string WithValueList(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t n =
            i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : values.size();
        if (text[i] == '%' && n < values.size()) {
            out += values.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
