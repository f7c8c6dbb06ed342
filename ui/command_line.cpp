#include "ui/command_line.h"

#include "session/light_sources.h"
#include "session/unknown_lamp.h"
#include "ui/one_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

void PrintError(const QString& line) {
    PrintErrorLine("gitterbeugung: " + line);
}

CommandLine Failure(const QString& line) {
    PrintError(line);
    return {std::nullopt, 2};
}

QString RangeText(Parameter p) {
    const ValueRange range = AllowedValues(p);
    const QString unit =
        range.unit.empty() ? QString() : QStringLiteral(" ") + QString::fromStdString(range.unit);
    if (RoleOf(p).decimals > 0)
        return QCoreApplication::translate("CommandLine", "%1 bis %2%3 in Schritten von %4")
            .arg(QString::fromStdString(range.minimum), QString::fromStdString(range.maximum), unit,
                 QString::fromStdString(range.step));
    return QCoreApplication::translate("CommandLine", "ganze Zahlen von %1 bis %2%3")
        .arg(QString::fromStdString(range.minimum), QString::fromStdString(range.maximum), unit);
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
    const QCommandLineOption source(
        QStringLiteral("source"),
        QCoreApplication::translate("CommandLine", "Lichtquelle: %1.").arg(sourceNames),
        QCoreApplication::translate("CommandLine", "Quelle"));
    const QCommandLineOption seed(
        QLatin1String(SeedOption),
        QCoreApplication::translate("CommandLine",
                                    "Mit --source unknown: die Zahl, die die unbekannte Lampe wählt; "
                                    "dieselbe Zahl wählt überall dieselbe Lampe."),
        QStringLiteral("N"));
    std::vector<QCommandLineOption> bars;
    for (const ParameterRole& role : Parameters)
        bars.emplace_back(
            QString::fromUtf8(role.option),
            QCoreApplication::translate("CommandLine", role.help).arg(RangeText(role.parameter)),
            QString::fromUtf8(role.valueName));
    const QCommandLineOption singleSlit(
        QStringLiteral("single-slit"),
        QCoreApplication::translate("CommandLine", "Die Einzelspalt-Kurve einblenden."));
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
    const QCommandLineOption wavelength2(
        QStringLiteral("wavelength2"),
        QCoreApplication::translate("CommandLine", "Zweite Wellenlänge λ₂ in nm, %1.")
            .arg(RangeText(Parameter::Wavelength)),
        QStringLiteral("nm"));
    const QCommandLineOption projector(
        QStringLiteral("projector"),
        QCoreApplication::translate("CommandLine", "Beamerdarstellung: dicke Kurven, große Schrift."));
    const QCommandLineOption language(QStringLiteral("lang"),
                                      QCoreApplication::translate("CommandLine", "Sprache: de oder en."),
                                      QStringLiteral("de|en"));
    parser.addOption(source);
    parser.addOption(seed);
    for (const QCommandLineOption& bar : bars)
        parser.addOption(bar);
    parser.addOption(singleSlit);
    parser.addOption(exportFile);
    parser.addOption(csvFile);
    parser.addOption(wavelength2);
    parser.addOption(projector);
    parser.addOption(language);

    if (!parser.parse(arguments))
        return Failure(parser.errorText());
    if (parser.isSet(help)) {
        QString text = parser.helpText();
        if (!text.endsWith(QLatin1Char('\n')))
            text += QLatin1Char('\n');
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

    StartOptions options;
    if (parser.isSet(source)) {
        const QString name = parser.value(source);
        options.preset.source = SourceFromOption(name.toStdString());
        options.preset.unknownLamp = name == QLatin1String(UnknownLampOption);
        if (!options.preset.source && !options.preset.unknownLamp)
            return Failure(QCoreApplication::translate("CommandLine",
                                                       "--source: „%1“ ist keine Lichtquelle; erlaubt: %2.")
                               .arg(name, sourceNames));
    }
    if (parser.isSet(seed)) {
        const QString value = parser.value(seed);
        if (!options.preset.unknownLamp)
            return Failure(
                QCoreApplication::translate("CommandLine", "--seed gilt nur mit --source unknown."));
        options.preset.seed = SeedFromText(value.toStdString());
        if (!options.preset.seed)
            return Failure(
                QCoreApplication::translate(
                    "CommandLine", "--seed: „%1“ ist nicht erlaubt; erlaubt: ganze Zahlen von 0 bis %2.")
                    .arg(value, QString::number(std::numeric_limits<std::uint64_t>::max())));
    }
    for (Parameter p : AllParameters) {
        const QCommandLineOption& bar = bars[static_cast<std::size_t>(p)];
        if (!parser.isSet(bar))
            continue;
        const QString value = parser.value(bar);
        auto& position = options.preset.positions[static_cast<std::size_t>(p)];
        position = PositionFromText(p, value.toStdString());
        if (!position)
            return Failure(
                QCoreApplication::translate("CommandLine", "--%1: „%2“ ist nicht erlaubt; erlaubt: %3.")
                    .arg(bar.names().first(), value, RangeText(p)));
    }
    options.preset.singleSlit = parser.isSet(singleSlit);
    if (parser.isSet(exportFile)) {
        options.exportFile = parser.value(exportFile);
        if (options.exportFile.isEmpty())
            return Failure(QCoreApplication::translate("CommandLine", "--export: ein Dateiname ist nötig."));
    }
    if (parser.isSet(csvFile)) {
        options.csvFile = parser.value(csvFile);
        if (options.csvFile.isEmpty())
            return Failure(QCoreApplication::translate("CommandLine", "--csv: ein Dateiname ist nötig."));
    }
    if (parser.isSet(wavelength2)) {
        const QString value = parser.value(wavelength2);
        options.preset.secondWavelength = PositionFromText(Parameter::Wavelength, value.toStdString());
        if (!options.preset.secondWavelength)
            return Failure(
                QCoreApplication::translate("CommandLine", "--%1: „%2“ ist nicht erlaubt; erlaubt: %3.")
                    .arg(wavelength2.names().first(), value, RangeText(Parameter::Wavelength)));
    }
    options.preset.projector = parser.isSet(projector);
    return {options, 0};
}
