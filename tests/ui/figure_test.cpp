// The session's panels beside the window, by real input: the phasor diagram opens by its key,
// follows the pointer over the plot, answers a click and Enter, and closes by Escape, which
// switches its command off. A reader hears what it shows.
#include "tests/test_pictures.h"
#include "tests/ui/started_form.h"
#include "tests/ui/user_input.h"
#include "ui/figure_window.h"
#include "ui/plot_area.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(FigureWindow, ThePhasorDiagramOpensFollowsThePointerAndCloses) {
    auto form = StartedForm();
    EXPECT_EQ(form->figureWindow(FigureKind::Phasors), nullptr);
    const QImage plain = Rgb(form->exportPicture());
    QTest::keyClick(form.get(), Qt::Key_Z);
    FigureWindow* w = form->figureWindow(FigureKind::Phasors);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zeigerdiagramm"));
    EXPECT_EQ(w->accessibleName(), QStringLiteral("Zeigerdiagramm"));
    EXPECT_TRUE(w->accessibleDescription().contains(QStringLiteral("2 Zeiger, Phasendifferenz")))
        << w->accessibleDescription().toStdString();
    EXPECT_EQ(Rgb(form->exportPicture()), plain) << "the window's picture is as without it";
    // Painted: the resultant's red among white.
    const QImage shown = w->grab().toImage();
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixel(x, y) == qRgb(200, 0, 0);
    EXPECT_GT(red, 20);

    const QString atCentre = w->accessibleDescription();
    MoveMouse(form->Image1, QPoint(650, 200));
    EXPECT_NE(w->accessibleDescription(), atCentre) << "follows the pointer";
    const std::size_t chords = w->figure().drawings.size();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_NE(w->figure().drawings.size(), chords) << "a click draws the slits' arcs";
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(w->figure().drawings.size(), chords) << "Enter draws the chords again";

    // Its picture on the clipboard and in a file, as the panel shows it.
    QStringList messages;
    form->ShowMessage = [&](const QString& text) { messages << text; };
    form->commandChosen(Command::CopyPhasors);
    ASSERT_EQ(messages, QStringList());
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
              w->grab().toImage().convertToFormat(QImage::Format_RGB32));
    QTemporaryDir folder;
    QString proposed;
    form->AskSaveFileName = [&](const QString& name) {
        proposed = name;
        return folder.filePath(QStringLiteral("zeiger.png"));
    };
    form->commandChosen(Command::SavePhasors);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("gitter_PhasorFigure.png"))) << proposed.toStdString();
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("zeiger.png"))).convertToFormat(QImage::Format_RGB32),
              copied.convertToFormat(QImage::Format_RGB32));

    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(form->figureWindow(FigureKind::Phasors), nullptr);
    EXPECT_FALSE(form->session().commandState(Command::Phasors).checked);
    EXPECT_FALSE(form->session().commandState(Command::CopyPhasors).offered) << "nothing to copy once closed";
}

} // namespace
