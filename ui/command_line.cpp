#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

void PrintError(const QString& line) {
    std::fprintf(stderr, "gitterbeugung: %s\n", qPrintable(line));
}

CommandLine Failure(const QString& line) {
    PrintError(line);
    return {std::nullopt, 2};
}

QString RangeText(Parameter p) {
    const ValueRange range = AllowedValues(p);
    const QString unit =
        range.unit.empty() ? QString() : QStringLiteral(" ") + QString::fromStdString(range.unit);
    if (p == Parameter::GratingConstant || p == Parameter::SlitWidth)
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
    const QCommandLineOption source(QStringLiteral("source"),
                                    QCoreApplication::translate("CommandLine", "Lichtquelle: %1.")
                                        .arg(QString::fromUtf8(SourceNames.data(), SourceNames.size())),
                                    QCoreApplication::translate("CommandLine", "Quelle"));
    QCommandLineOption bars[] = {
        {QString::fromUtf8(OptionName(Parameter::GratingConstant).data()),
         QCoreApplication::translate("CommandLine", "Gitterkonstante g in µm, %1.")
             .arg(RangeText(Parameter::GratingConstant)),
         QStringLiteral("µm")},
        {QString::fromUtf8(OptionName(Parameter::SlitWidth).data()),
         QCoreApplication::translate("CommandLine", "Spaltbreite b in µm, %1.")
             .arg(RangeText(Parameter::SlitWidth)),
         QStringLiteral("µm")},
        {QString::fromUtf8(OptionName(Parameter::Wavelength).data()),
         QCoreApplication::translate("CommandLine", "Wellenlänge λ in nm, %1.")
             .arg(RangeText(Parameter::Wavelength)),
         QStringLiteral("nm")},
        {QString::fromUtf8(OptionName(Parameter::SlitCount).data()),
         QCoreApplication::translate("CommandLine", "Anzahl der Spalte N, %1.")
             .arg(RangeText(Parameter::SlitCount)),
         QStringLiteral("N")},
    };
    const QCommandLineOption singleSlit(
        QStringLiteral("single-slit"),
        QCoreApplication::translate("CommandLine", "Die Einzelspalt-Kurve einblenden."));
    const QCommandLineOption exportFile(
        QStringLiteral("export"),
        QCoreApplication::translate("CommandLine",
                                    "Das Bild (Diagramm und Schirmbild) als PNG schreiben, ohne "
                                    "Fenster, und beenden."),
        QCoreApplication::translate("CommandLine", "Datei"));
    const QCommandLineOption language(QStringLiteral("lang"),
                                      QCoreApplication::translate("CommandLine", "Sprache: de oder en."),
                                      QStringLiteral("de|en"));
    parser.addOption(source);
    for (const QCommandLineOption& bar : bars)
        parser.addOption(bar);
    parser.addOption(singleSlit);
    parser.addOption(exportFile);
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
        options.preset.source = SourceFromName(name.toStdString());
        if (!options.preset.source)
            return Failure(QCoreApplication::translate("CommandLine",
                                                       "--source: „%1“ ist keine Lichtquelle; erlaubt: %2.")
                               .arg(name, QString::fromUtf8(SourceNames.data(), SourceNames.size())));
    }
    for (Parameter p : AllParameters) {
        const QCommandLineOption& bar = bars[static_cast<int>(p)];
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
    return {options, 0};
}
