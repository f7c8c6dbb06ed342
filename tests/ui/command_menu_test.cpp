// The window's menu and keys as the commands' table gives them: every row in the menu with its
// text, key and state, every key doing its row's command, the list of keys and the link.
#include "session/setting.h"
#include "tests/ui/started_form.h"
#include "ui/plot_area.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

struct Entry {
    QString text;
    QKeySequence key;
    bool checkable, checked, enabled;
};

// The plot's menu as it opens, read and closed again.
std::vector<Entry> MenuEntries(TForm1& form) {
    std::vector<Entry> entries;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* a : menu->actions())
            entries.push_back({a->text(), a->shortcut(), a->isCheckable(), a->isChecked(), a->isEnabled()});
        menu->close();
    });
    form.showCommandMenu(form.Image1->mapToGlobal(QPoint(300, 200)));
    return entries;
}

TEST(CommandMenu, HoldsEveryMenuRowWithItsKeyAndState) {
    auto form = StartedForm();
    QTest::keyClick(form.get(), Qt::Key_F); // one switch on, to see it checked
    const std::vector<Entry> entries = MenuEntries(*form);
    std::size_t i = 0;
    for (const CommandRow& row : Commands()) {
        if (!row.inMenu)
            continue;
        SCOPED_TRACE(row.text);
        ASSERT_LT(i, entries.size());
        const Entry& e = entries[i++];
        EXPECT_EQ(e.text, QString::fromUtf8(row.text));
        EXPECT_EQ(e.key, TForm1::commandKey(row.command));
        EXPECT_EQ(e.checkable, row.checked != nullptr);
        EXPECT_EQ(e.checked, form->session().commandState(row.command).checked);
        EXPECT_EQ(e.enabled, form->session().commandState(row.command).offered);
    }
    EXPECT_EQ(i, entries.size());
    EXPECT_TRUE(entries[6].checked) << "F pinned the curves";
    EXPECT_FALSE(entries[5].enabled) << "no lamp or grating to reveal";
}

// Each switch's key, pressed twice, turns it on and off again as the session reports it.
TEST(CommandMenu, EveryKeyOfASwitchSwitchesIt) {
    auto form = StartedForm();
    for (const CommandRow& row : Commands()) {
        if (!row.checked || !*row.key.name)
            continue;
        SCOPED_TRACE(row.text);
        const QKeySequence key = TForm1::commandKey(row.command);
        ASSERT_EQ(key.count(), 1);
        const QKeyCombination k = key[0];
        QTest::keyClick(form.get(), k.key(), k.keyboardModifiers());
        EXPECT_TRUE(form->session().commandState(row.command).checked);
        QTest::keyClick(form.get(), k.key(), k.keyboardModifiers());
        EXPECT_FALSE(form->session().commandState(row.command).checked);
    }
}

TEST(CommandMenu, F1ListsEveryKeyAndTheLinkOpensTheSetting) {
    auto form = StartedForm();
    QString title, list;
    form->ShowKeyList = [&](const QString& t, const QString& l) {
        title = t;
        list = l;
    };
    QTest::keyClick(form.get(), Qt::Key_F1);
    EXPECT_EQ(title, QStringLiteral("Tastenkürzel"));
    const QStringList lines = list.split(QLatin1Char('\n'));
    for (const CommandRow& row : Commands())
        if (*row.key.name)
            EXPECT_TRUE(lines.contains(TForm1::commandKey(row.command).toString(QKeySequence::NativeText) +
                                       QStringLiteral(": ") + QString::fromUtf8(row.text)))
                << row.text << "\n"
                << list.toStdString();

    QString copied;
    form->SetClipboardText = [&](const QString& text) { copied = text; };
    form->ScrollBar4->setValue(5);
    form->commandChosen(Command::CopyLink);
    ASSERT_TRUE(copied.startsWith(QLatin1Char('?'))) << copied.toStdString();
    const AddressSetting given = SettingFromQuery(copied.mid(1).toStdString());
    EXPECT_TRUE(given.refused.empty());
    EXPECT_TRUE(given.setting == form->session().setting()) << copied.toStdString();
    EXPECT_EQ(given.setting.positions[static_cast<std::size_t>(Parameter::SlitCount)], 5);
}

// The right button on the plot opens the menu, and nothing pops up over the plot where the
// pointer rests (a tooltip would cover the curve being read).
TEST(CommandMenu, TheRightButtonOpensItAndNoHintCoversThePlot) {
    auto form = StartedForm();
    QString first;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            first = menu->actions().value(0)->text();
            menu->close();
        }
    });
    QContextMenuEvent press(QContextMenuEvent::Mouse, QPoint(300, 200),
                            form->Image1->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(form->Image1, &press);
    EXPECT_EQ(first, TForm1::commandText(Commands().front().command));
    for (QWidget* w : {form->Image1, static_cast<QWidget*>(form->PaintBox1)}) {
        QHelpEvent rest(QEvent::ToolTip, QPoint(300, 200), w->mapToGlobal(QPoint(300, 200)));
        QApplication::sendEvent(w, &rest);
        EXPECT_FALSE(QToolTip::isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(w->toolTip().isEmpty());
    }
}

} // namespace
