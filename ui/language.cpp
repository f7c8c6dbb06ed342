#include "ui/language.h"

#include "ui/one_line.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
const QString Option = QStringLiteral("--lang");

Language SystemLanguage(const QLocale& system) {
    switch (system.language()) {
    case QLocale::German:
    // The C locale of a bare system or a script names no language: the program's own is German.
    case QLocale::C:
    case QLocale::AnyLanguage:
        return Language::German;
    default:
        return Language::English;
    }
}

void Install(const QString& file, const QString& directory, QObject* owner) {
    auto* translator = new QTranslator(owner);
    if (translator->load(file, directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator; // the texts stay as written
}
} // namespace

LanguageChoice ChooseLanguage(int argc, char** argv, const QLocale& system) {
    LanguageChoice choice;
    choice.language = SystemLanguage(system);
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        QString value;
        if (argument == Option) {
            if (i + 1 < argc)
                value = QString::fromLocal8Bit(argv[++i]);
        } else if (argument.startsWith(Option + QLatin1Char('='))) {
            value = argument.mid(Option.size() + 1);
        } else {
            continue;
        }
        if (value == QLatin1String("de")) {
            choice.language = Language::German;
        } else if (value == QLatin1String("en")) {
            choice.language = Language::English;
        } else {
            choice.valid = false;
            choice.invalidValue = value;
            return choice;
        }
    }
    return choice;
}

void InstallTranslators(Language language, QObject* owner) {
    if (language == Language::English) {
        // Qt's own texts are English already.
        Install(QStringLiteral("gitterbeugung_en"), QStringLiteral(":/i18n"), owner);
        return;
    }
    // The window's texts are German as written; Qt's dialogs need their catalogue. Without it
    // (package qt6-translations-l10n) they stay English.
    Install(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath), owner);
}

bool SetUpLanguage(int argc, char** argv, const QLocale& system) {
    const LanguageChoice choice = ChooseLanguage(argc, argv, system);
    QCoreApplication* application = QCoreApplication::instance();
    if (choice.valid) {
        InstallTranslators(choice.language, application);
        return true;
    }
    // Told in the system's language: the one asked for is what went wrong.
    InstallTranslators(SystemLanguage(system), application);
    const QString error =
        QCoreApplication::translate("Language", "%1: --lang erwartet „de“ oder „en“, nicht „%2“")
            .arg(QCoreApplication::applicationName(), choice.invalidValue);
    PrintErrorLine(error);
    return false;
}
