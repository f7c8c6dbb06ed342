// The plot's menu and the lab's keys, built by one loop over the session's table of commands:
// the window only turns a row into a menu entry and a shortcut, and carries out what the
// session hands back to it (a file dialog, the clipboard, the list of keys).
#include "session/figures.h"
#include "ui/accessible_nodes.h"
#include "ui/measurement_window.h"
#include "ui/plot_area.h"
#include "ui/sound_player.h"
#include "ui/tform1.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QShortcut>

namespace {
QKeySequence KeySequenceOf(CommandKey key) {
    if (!*key.name)
        return {};
    return QKeySequence::fromString((key.ctrl ? QStringLiteral("Ctrl+") : QString()) +
                                        QString::fromUtf8(key.name),
                                    QKeySequence::PortableText);
}

QString Text(const CommandRow& row) {
    return QCoreApplication::translate("Commands", row.text);
}
} // namespace

QString TForm1::commandText(Command command) {
    return Text(CommandRowOf(command));
}

QKeySequence TForm1::commandKey(Command command) {
    return KeySequenceOf(CommandRowOf(command).key);
}

void TForm1::buildCommands() {
    // The menu opens where the plot is pressed with the right button, and from the keyboard
    // (the context menu key) on the focused plot.
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](QPoint at) { showCommandMenu(Image1->mapToGlobal(at)); });
    for (const CommandRow& row : Commands())
        if (*row.key.name)
            connect(new QShortcut(KeySequenceOf(row.key), this), &QShortcut::activated, this,
                    [this, command = row.command] { commandChosen(command); });
    SetClipboardText = [](const QString& text) { QGuiApplication::clipboard()->setText(text); };
    ShowKeyList = [this](const QString& title, const QString& list) {
        QMessageBox box(QMessageBox::NoIcon, title, list, QMessageBox::Ok, this);
        box.setAccessibleName(title);
        box.exec();
    };
    PlaySamples = [player = new SoundPlayer(this)](const std::vector<float>& samples) {
        return player->play(samples);
    };
}

bool TForm1::playSound() {
    const SoundShown& sound = session_.sound();
    if (sound.generation == playedSound_)
        return true;
    playedSound_ = sound.generation;
    return PlaySamples(sound.samples);
}

void TForm1::showCommandMenu(QPoint at) {
    QMenu menu(this);
    for (const CommandRow& row : Commands()) {
        if (!row.inMenu)
            continue;
        QAction* a =
            menu.addAction(Text(row), this, [this, command = row.command] { commandChosen(command); });
        const CommandState state = session_.commandState(row.command);
        a->setShortcut(KeySequenceOf(row.key));
        a->setCheckable(row.checked != nullptr);
        a->setChecked(state.checked);
        a->setEnabled(state.offered);
    }
    menu.exec(at);
}

void TForm1::commandChosen(Command command) {
    const bool measuring = session_.lab().measuring.on();
    const CommandOutcome outcome = session_.commandChosen(command);
    // The table beside the window comes and goes with measuring.
    if (session_.lab().measuring.on() != measuring) {
        measurementWindow_->setVisible(session_.lab().measuring.on());
        showMeasurements();
    }
    showSession();
    QString spoken = QString::fromStdString(outcome.spoken);
    // Without an audio output the reader is told so, not only that the sound was switched on.
    if (outcome.task == ViewTask::PlaySound && !playSound())
        spoken += QStringLiteral("; ") + QString::fromStdString(NoSoundText(session_.translate));
    if (!spoken.isEmpty())
        Notice1->announce(spoken);
    switch (outcome.task) {
    case ViewTask::None:
        break;
    case ViewTask::SavePicture:
        savePicture();
        break;
    case ViewTask::SaveData:
        saveData();
        break;
    case ViewTask::CopyPicture:
        Button3Click();
        break;
    case ViewTask::CopyLink:
        // The window has no address of its own: the page's address it was given, else the setting
        // as the page's address query alone, which the page and the command line's presets read
        // alike.
        SetClipboardText(QString::fromStdString(session_.settingLink()));
        break;
    case ViewTask::ShowKeys:
        ShowKeyList(Text(CommandRowOf(Command::Keys)), keyList());
        break;
    case ViewTask::CopyFigure:
    case ViewTask::SaveFigure:
        for (const Figure& f : session_.figures())
            if (f.kind == outcome.figure) {
                if (outcome.task == ViewTask::SaveFigure)
                    savePicture(FigureImage(f), QString::fromLatin1(FigureRowOf(f.kind).name));
                else if (copyToClipboard(FigureImage(f)))
                    Notice1->announce(tr("Bild in die Zwischenablage kopiert"));
            }
        break;
    case ViewTask::ShowMeasurements:
        measurementWindow_->show();
        showMeasurements();
        break;
    case ViewTask::PlaySound:
        break; // played above, before the notice
    }
}

// Every command with its key, one a line, as the menu writes the keys.
QString TForm1::keyList() const {
    QStringList lines;
    for (const CommandRow& row : Commands())
        if (*row.key.name)
            lines << KeySequenceOf(row.key).toString(QKeySequence::NativeText) + QStringLiteral(": ") +
                         Text(row);
    return lines.join(QLatin1Char('\n'));
}
