/*
 * Turns the program's arguments into either a setting to start from or an exit status. The
 * parser's options are built from the session's table of setting options plus a few declared here.
 * After parsing, help, version and stray arguments are settled first; then the values are read
 * group by group into one StartOptions, so a later option is judged against what earlier ones have
 * set. A refusal travels back as a text, and the first one ends the reading through Failure.
 */
#include "ui/command_line.h"

#include "session/light_sources.h"
#include "session/setting_link.h"
#include "session/unknown_grating.h"
#include "session/unknown_lamp.h"
#include "ui/one_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace {

void PrintError(const QString& line) {
    PrintErrorLine("gitterbeugung: " + line);
}

// The empty start tells the caller to end, and the 2 sets a refusal apart from help and version,
// which end with 0.
CommandLine Failure(const QString& line) {
    PrintError(line);
    return {std::nullopt, 2};
}

QString RangeText(const ValueRange& range) {
    // The unit brings its own leading blank, so a range without a unit leaves no gap in the
    // sentence.
    const QString unit =
        range.unit.empty() ? QString() : QStringLiteral(" ") + QString::fromStdString(range.unit);
    // The step is compared as text, so just the exact string "1" gets the whole-number wording.
    // With minimum 0.5, maximum 9, step 0.5 and unit mm this gives "0.5 bis 9 mm in Schritten von
    // 0.5"; with 1, 9 and step 1 and no unit the line below gives "ganze Zahlen von 1 bis 9".
    if (range.step != "1")
        return QCoreApplication::translate("CommandLine", "%1 bis %2%3 in Schritten von %4")
            .arg(QString::fromStdString(range.minimum), QString::fromStdString(range.maximum), unit,
                 QString::fromStdString(range.step));
    return QCoreApplication::translate("CommandLine", "ganze Zahlen von %1 bis %2%3")
        .arg(QString::fromStdString(range.minimum), QString::fromStdString(range.maximum), unit);
}

// The allowed values an option's help and refusal name, for the kinds that name them.
QString AllowedText(const SettingOption& option, const QString& sourceNames) {
    if (option.kind == OptionKind::Grating)
        return QLatin1String(UnknownGratingOption);
    return option.kind == OptionKind::Source ? sourceNames : RangeText(AllowedValues(option));
}

QCommandLineOption OptionOf(const SettingOption& option, const QString& sourceNames) {
    QString help = QCoreApplication::translate("CommandLine", option.help);
    // For these kinds the help text takes the allowed values at its place marker. The other kinds'
    // texts are used as they stand, so a marker in one of them would appear raw in the help.
    if (option.kind == OptionKind::Position || option.kind == OptionKind::Source ||
        option.kind == OptionKind::Grating || option.kind == OptionKind::Whole)
        help = help.arg(AllowedText(option, sourceNames));
    // An option built without a value name takes no value in Qt; with one, the parser would demand
    // a value after the flag.
    if (option.kind == OptionKind::Flag)
        return {QString::fromUtf8(option.name), help};
    return {QString::fromUtf8(option.name), help,
            QCoreApplication::translate("CommandLine", option.valueName)};
}

// A setting's option given on the command line, read through its row as an address's item is;
// the refusal's text when it cannot be used.
std::optional<QString> ReadOption(Setting& setting, const SettingOption& option, const QString& value,
                                  const QString& sourceNames) {
    // A seed chooses the unknown lamp or grating and nothing else, and one unknown at a time (the
    // source is read before the grating, both before the seed).
    if (option.kind == OptionKind::Seed && !setting.unknownLamp && !setting.unknownGrating)
        return QCoreApplication::translate("CommandLine",
                                           "--seed gilt nur mit --source unknown oder --grating unknown.");
    if (option.kind == OptionKind::Grating && setting.unknownLamp)
        return QCoreApplication::translate(
            "CommandLine",
            "--grating unknown geht nicht zusammen mit --source unknown: eine Unbekannte zur Zeit.");
    // The row's own reader writes into the setting, so both checks on combinations above have to
    // come before it.
    if (option.read(setting, value.toStdString()))
        return std::nullopt;
    // Source and Seed have wordings of their own; the kinds that break out share the general line
    // below. There is no default, so a compiler that warns about unhandled enumerators points here
    // when a kind is added.
    switch (option.kind) {
    case OptionKind::Source:
        return QCoreApplication::translate("CommandLine",
                                           "--source: „%1“ ist keine Lichtquelle; erlaubt: %2.")
            .arg(value, sourceNames);
    case OptionKind::Seed:
        return QCoreApplication::translate(
                   "CommandLine", "--seed: „%1“ ist nicht erlaubt; erlaubt: ganze Zahlen von 0 bis %2.")
            .arg(value, QString::number(std::numeric_limits<std::uint64_t>::max()));
    case OptionKind::Position:
    case OptionKind::Grating:
    case OptionKind::Flag:
    case OptionKind::Whole:
        break;
    }
    // All three texts go in with a single arg call, which replaces the markers in one pass: a
    // typed value that itself contains "%3" is shown unchanged. Chained calls would substitute
    // into it.
    return QCoreApplication::translate("CommandLine", "--%1: „%2“ ist nicht erlaubt; erlaubt: %3.")
        .arg(QString::fromUtf8(option.name), value, AllowedText(option, sourceNames));
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Beugung und Interferenz am Gitter"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QString sourceNames =
        QString::fromStdString(SourceOptionList()) + QStringLiteral(", ") + QLatin1String(UnknownLampOption);
    const QCommandLineOption exportFile(
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "Das Bild (Diagramm und Schirmbild) als PNG schreiben, ohne "
                                    "Fenster, und beenden."),
        QCoreApplication::translate("CommandLine", "Datei"));
    const QCommandLineOption csvFile(
        QStringLiteral("csv"),
        QCoreApplication::translate("CommandLine",
                                    "Die gezeichneten Kurven als CSV-Tabelle schreiben, ohne Fenster, und "
                                    "beenden."),
        QCoreApplication::translate("CommandLine", "Datei"));
    const QCommandLineOption pageAddress(
        QString::fromUtf8(PageAddressOption),
        QCoreApplication::translate("CommandLine",
                                    "Die Adresse der Seite (http:// oder https://), mit der „Link "
                                    "kopieren“ und „QR-Code zeigen“ den Link bilden; ohne sie gilt "
                                    "die Umgebungsvariable %1.")
            .arg(QString::fromUtf8(PageAddressVariable)),
        QStringLiteral("URL"));
    const QCommandLineOption language(QStringLiteral("lang"),
                                      QCoreApplication::translate("CommandLine", "Sprache: de oder en."),
                                      QStringLiteral("de|en"));
    // The setting's options from its table: the window's controls, the program's files, the tools.
    const std::span<const SettingOption> table = SettingOptions();
    // options[i] belongs to table[i]. Both addGroup and readGroup rely on the shared index, so no
    // row may be skipped or reordered here.
    std::vector<QCommandLineOption> options;
    for (const SettingOption& option : table)
        options.push_back(OptionOf(option, sourceNames));
    const auto addGroup = [&](OptionGroup group) {
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].group == group)
                parser.addOption(options[i]);
    };
    // The order of these calls is the order in the help: the controls, the files and the page's
    // address, then the tools. A new OptionGroup needs its own call here and a matching readGroup
    // below.
    addGroup(OptionGroup::Controls);
    parser.addOption(exportFile);
    parser.addOption(csvFile);
    parser.addOption(pageAddress);
    addGroup(OptionGroup::Tools);
    parser.addOption(language);

    // parse reports an unknown option or a missing value by returning false, where
    // QCommandLineParser::process would print and end the program itself. The outcome therefore
    // reaches the caller as a CommandLine.
    if (!parser.parse(arguments))
        return Failure(parser.errorText());
    // Asked before the values are checked, so "--help" together with a value that is not allowed
    // still prints the help with status 0. Help also wins when both it and the version are asked
    // for.
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
        // The text is converted to the locale's encoding because fputs writes plain bytes; the
        // temporary byte array lives until the call is done.
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return {std::nullopt, 0};
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return {std::nullopt, 0};
    }
    if (!parser.positionalArguments().isEmpty())
        return Failure(QCoreApplication::translate("CommandLine", "Unerwartetes Argument „%1“.")
                           .arg(parser.positionalArguments().first()));

    StartOptions start;
    // Checked in the order of the help, the first refusal told.
    const auto readGroup = [&](OptionGroup group) -> std::optional<QString> {
        // Rows are read in table order, not in the order typed: "--seed 5 --source unknown" works
        // because the source's row has already set unknownLamp when the seed is checked. If an
        // option is repeated, QCommandLineParser::value gives the last value, so of two sources
        // the second counts.
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].group == group && parser.isSet(options[i]))
                // A flag has no value to ask the parser for.
                if (auto refusal =
                        ReadOption(start.setting, table[i],
                                   table[i].kind == OptionKind::Flag ? QString() : parser.value(options[i]),
                                   sourceNames))
                    return refusal;
        return std::nullopt;
    };
    if (const std::optional<QString> refusal = readGroup(OptionGroup::Controls))
        return Failure(*refusal);
    if (parser.isSet(exportFile)) {
        start.exportFile = parser.value(exportFile);
        // The parser accepts "--export=" with nothing after the sign as an option that is set, so
        // the empty name has to be caught here.
        if (start.exportFile.isEmpty())
            return Failure(QCoreApplication::translate("CommandLine", "--export: ein Dateiname ist nötig."));
    }
    if (parser.isSet(csvFile)) {
        start.csvFile = parser.value(csvFile);
        if (start.csvFile.isEmpty())
            return Failure(QCoreApplication::translate("CommandLine", "--csv: ein Dateiname ist nötig."));
    }
    // The option before the environment: a start for one lesson may name another copy of the page.
    const bool addressGiven = parser.isSet(pageAddress);
    // Names the origin of the address for the refusal, so the user knows whether to correct the
    // option or the environment variable.
    const QString addressFrom = addressGiven ? QStringLiteral("--") + QString::fromUtf8(PageAddressOption)
                                             : QString::fromUtf8(PageAddressVariable);
    const QString address =
        addressGiven ? parser.value(pageAddress) : qEnvironmentVariable(PageAddressVariable);
    // An unset or empty environment variable means no address and passes silently. An option that
    // was given is checked even when its value is empty, since the user asked for it.
    if (addressGiven || !address.isEmpty()) {
        const std::optional<std::string> taken = PageAddressFromText(address.toStdString());
        if (!taken)
            return Failure(QCoreApplication::translate("CommandLine",
                                                       "%1: „%2“ ist keine Adresse einer Seite; erlaubt: "
                                                       "http:// oder https:// mit Rechnername, ohne "
                                                       "Leerzeichen.")
                               .arg(addressFrom, address));
        start.pageAddress = *taken;
    }
    // Read after the file names and the address, so that the first refusal told follows the order
    // of the help.
    if (const std::optional<QString> refusal = readGroup(OptionGroup::Tools))
        return Failure(*refusal);
    return {start, 0};
}
