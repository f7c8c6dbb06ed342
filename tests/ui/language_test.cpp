// The language of the window: chosen from --lang or the system locale, and the translators that
// the choice installs on the application, the program's own and Qt's.
#include "tests/ui/started_form.h"
#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
// argv as main receives it: the program's name first.
struct Arguments {
    // The pointers are taken only after the program's name is inserted, because the insertion
    // moves the strings and would leave earlier pointers dangling. For the same reason the list
    // must not change afterwards, and a copy of the object would still point into the original's
    // strings.
    explicit Arguments(std::vector<std::string> list) : strings(std::move(list)) {
        strings.insert(strings.begin(), "gitterbeugung");
        for (std::string& s : strings)
            pointers.push_back(s.data());
        // The standard promises that argv[argc] is null. The terminator is not counted by argc:
        // for {"--lang", "en"} argc is 3 and pointers holds 4 entries.
        pointers.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(strings.size()); }
    char** argv() { return pointers.data(); }

    std::vector<std::string> strings;
    std::vector<char*> pointers;
};

// Regional variants beside plain German show that the language decides, not the country.
const QLocale Austrian(QLocale::German, QLocale::Austria);
const QLocale Swiss(QLocale::German, QLocale::Switzerland);
const QLocale British(QLocale::English, QLocale::UnitedKingdom);
const QLocale French(QLocale::French, QLocale::France);
} // namespace

// A valid option outranks the system's locale, and the last one given wins. An option without "="
// takes the next argument as its value whatever it looks like, so "--lang --lang=en" is one option
// with the invalid value "--lang=en".
TEST(Language, ChosenFromTheOptionOrTheSystem) {
    const struct {
        const char* why;
        std::vector<std::string> arguments;
        QLocale system;
        bool valid;
        // Compared only in valid cases; in the others the entry just fills the column.
        Language language;
        // Compared only in invalid cases. It is empty both for "--lang=" and for a missing value,
        // so the two are not told apart here.
        const char* invalidValue;
    } cases[] = {
        {"German system", {}, German, true, Language::German, ""},
        {"Austrian German", {}, Austrian, true, Language::German, ""},
        {"Swiss German", {}, Swiss, true, Language::German, ""},
        {"British system", {}, British, true, Language::English, ""},
        {"French system: English, not the source language", {}, French, true, Language::English, ""},
        {"C locale names no language", {}, QLocale::c(), true, Language::German, ""},
        {"--lang en on a German system", {"--lang", "en"}, German, true, Language::English, ""},
        {"--lang de on a British system", {"--lang", "de"}, British, true, Language::German, ""},
        {"--lang=en", {"--lang=en"}, German, true, Language::English, ""},
        {"--lang=de", {"--lang=de"}, French, true, Language::German, ""},
        {"among other arguments",
         {"-style", "fusion", "--lang", "en", "file"},
         German,
         true,
         Language::English,
         ""},
        {"the last one counts", {"--lang", "en", "--lang=de"}, British, true, Language::German, ""},
        {"a value that looks like the option is a value",
         {"--lang", "--lang=en"},
         German,
         false,
         Language::German,
         "--lang=en"},
        {"other language", {"--lang", "fr"}, German, false, Language::German, "fr"},
        {"upper case", {"--lang=EN"}, German, false, Language::German, "EN"},
        {"region", {"--lang", "en_GB"}, German, false, Language::German, "en_GB"},
        {"empty after =", {"--lang="}, British, false, Language::English, ""},
        {"missing value", {"--lang"}, British, false, Language::English, ""},
        {"a longer option is not --lang", {"--language", "en"}, German, true, Language::German, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Arguments args(c.arguments);
        // argv leads into these same strings, so a write through it would show against this copy.
        const std::vector<std::string> before = args.strings;
        const LanguageChoice choice = ChooseLanguage(args.argc(), args.argv(), c.system);
        EXPECT_EQ(choice.valid, c.valid);
        if (c.valid)
            EXPECT_EQ(choice.language, c.language);
        else
            EXPECT_EQ(choice.invalidValue, QString::fromUtf8(c.invalidValue));
        EXPECT_EQ(args.strings, before) << "the arguments are left for the others";
    }
}

// English brings the program's translation (Qt's own texts are English); German brings Qt's
// German catalogue for its dialogs. Removing the owner removes the translators.
TEST(Language, TranslatorsFollowTheChoiceAndLeaveWithTheirOwner) {
    // A lambda, so that each call looks the text up anew with the translators installed at that
    // moment. With none that knows it, translate returns the source text, which is German here.
    const auto title = [] {
        return QCoreApplication::translate("TForm1", "Beugung und Interferenz am Gitter");
    };
    // One of Qt's own texts, whose source is English, so it changes under the opposite choice from
    // the title.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    // Both must start untranslated; a translator left installed earlier in the process would
    // falsify the checks below.
    ASSERT_EQ(title(), "Beugung und Interferenz am Gitter");
    ASSERT_EQ(cancel(), "Cancel");
    {
        // The inner block ends the owner's life, and the check after it sees the application
        // without the translators.
        QObject owner;
        InstallTranslators(Language::English, &owner);
        EXPECT_EQ(title(), "Diffraction and Interference at a Grating");
        EXPECT_EQ(QCoreApplication::translate("LampName", "Natrium"), "Sodium");
        // The placeholder has to survive translation, or the number could not be filled in.
        EXPECT_EQ(QCoreApplication::translate("Readout", "%1 Spalte"), "%1 slits");
        EXPECT_EQ(cancel(), "Cancel");
    }
    EXPECT_EQ(title(), "Beugung und Interferenz am Gitter");
    {
        QObject owner;
        InstallTranslators(Language::German, &owner);
        EXPECT_EQ(title(), "Beugung und Interferenz am Gitter");
        EXPECT_EQ(cancel(), "Abbrechen")
            << "Qt's catalogue from " << QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
    }
    // The title would prove nothing here, as it reads the same with and without the German
    // translators.
    EXPECT_EQ(cancel(), "Cancel");
}
