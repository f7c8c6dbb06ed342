#pragma once

#include <QLocale>
#include <QString>

class QObject;

// The language of the window. The texts are written in German; English comes from the
// translation compiled into the program (translations/gitterbeugung_en.ts).
enum class Language { German, English };

struct LanguageChoice {
    Language language = Language::German;
    QString invalidValue; // what followed --lang when it was neither "de" nor "en"
    bool valid = true;
};

// The language asked for with --lang de|en (or --lang=de|en; the last one counts), else the
// system's: German for a German locale, and for the C locale, which names no language (a bare
// system or a script); English for every other. The other arguments are left alone.
LanguageChoice ChooseLanguage(int argc, char** argv, const QLocale& system);

// Installs on the running application the program's translation for the language and Qt's own
// catalogue, so that Qt's dialogs speak it too. The translators are children of owner and are
// removed from the application with it.
void InstallTranslators(Language language, QObject* owner);

// ChooseLanguage and InstallTranslators for the program's start. On an invalid --lang it prints
// a one-line error naming the option and its values and returns false: the program ends then
// with status 2.
bool SetUpLanguage(int argc, char** argv, const QLocale& system);
