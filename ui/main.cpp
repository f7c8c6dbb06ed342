#include "ui/command_line.h"
#include "ui/language.h"
#include "ui/one_line.h"
#include "ui/picture_file.h"
#include "ui/tform1.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

namespace {
int CannotWrite(const char* option, const QString& file, const QString& reason) {
    PrintErrorLine(QStringLiteral("gitterbeugung: %1: ").arg(QLatin1String(option)) +
                   QCoreApplication::translate("CommandLine", "„%1“ kann nicht geschrieben werden: %2")
                       .arg(file, reason));
    return 2;
}

// The picture (--export) and the curves' data (--csv) a user would save after the start-up and
// the preset's steps, written without a window on screen; status 2 (and no file) if one cannot
// be written.
int ExportFiles(const StartOptions& options) {
    TForm1 form;
    form.setStartSetting(options.setting);
    form.show();
    form.FormActivate();
    if (!options.exportFile.isEmpty())
        if (const QString reason = WritePng(form.exportPicture(), options.exportFile); !reason.isEmpty())
            return CannotWrite("--export", options.exportFile, reason);
    if (!options.csvFile.isEmpty())
        if (const QString reason = WriteTextFile(form.dataCsv(), options.csvFile); !reason.isEmpty())
            return CannotWrite("--csv", options.csvFile, reason);
    return 0;
}
} // namespace

// In a run that only writes a picture, Qt's own notes about the desktop it does not use
// (no runtime folder, no display) would stand beside the one line the program promises.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int main(int argc, char** argv) {
    // The arguments are read before any window system is asked for, so that help, the version
    // and a refused value need no display.
    CommandLine commandLine;
    {
        QCoreApplication reading(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("gitterbeugung"));
        QCoreApplication::setApplicationVersion(QStringLiteral(GITTERBEUGUNG_VERSION));
        if (!SetUpLanguage(argc, argv, QLocale::system()))
            return 2;
        commandLine = ReadCommandLine(QCoreApplication::arguments());
    }
    if (!commandLine.start)
        return commandLine.exitStatus;
    const bool exporting = !commandLine.start->exportFile.isEmpty() || !commandLine.start->csvFile.isEmpty();
    // A picture needs no display: it is rendered on the offscreen platform, which also makes it
    // independent of the desktop it was made on.
    if (exporting) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(Quiet);
    }
    QApplication app(argc, argv);
    if (!SetUpLanguage(argc, argv, QLocale::system()))
        return 2;
    // One style and its own palette everywhere, so the fixed control positions and the
    // colours look the same on every desktop, whatever its theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    if (exporting)
        return ExportFiles(*commandLine.start);

    TForm1 form;
    form.setStartSetting(commandLine.start->setting);
    form.setPageAddress(commandLine.start->pageAddress);
    form.showMaximized();
    // Ask for the input focus at once: the first activation runs the first computation, and
    // without a window manager nobody else would hand the new window the focus.
    form.activateWindow();
    return app.exec();
}
