// The session's panels beside the window, by real input: the phasor diagram opens by its key,
// follows the pointer over the plot, answers a click and Enter, and closes by Escape, which
// switches its command off. A reader hears what it shows.
#include "session/screen_figure.h"
#include "tests/test_pictures.h"
#include "tests/ui/started_form.h"
#include "tests/ui/user_input.h"
#include "ui/figure_window.h"
#include "ui/measurement_window.h"
#include "ui/plot_area.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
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

// The screen by real input: its key opens it beside the unchanged window, a drag with the mouse
// lays the ruler from the centre to the 3rd maximum and records s₃ in the Messprotokoll, the keys
// move an end by a millimetre and step e, each spoken through the panel's description.
TEST(FigureWindow, TheScreensRulerIsLaidByDragAndRecordedInTheProtocol) {
    auto form = StartedForm();
    const QImage plain = Rgb(form->exportPicture());
    QTest::keyClick(form.get(), Qt::Key_M);
    QTest::keyClick(form.get(), Qt::Key_E);
    FigureWindow* w = form->figureWindow(FigureKind::Screen);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Schirm"));
    EXPECT_TRUE(w->accessibleDescription().contains(QStringLiteral("e = 100 cm")))
        << w->accessibleDescription().toStdString();
    EXPECT_EQ(Rgb(form->exportPicture()), plain) << "the window's picture is as without it";

    // The 3rd maximum at e = 1 m: sin α = 3 · 633 nm / 7 µm, s₃ = e · tan α.
    const double s3 = 100 * std::tan(std::asin(3 * 633e-9 / 7e-6));
    const ScreenScale scale = ScreenScaleFor(100);
    const int y = (ScreenTop + ScreenBottom) / 2;
    const QPoint centre(static_cast<int>(std::lround(scale.pixelOf(0))), y);
    const QPoint third(static_cast<int>(std::lround(scale.pixelOf(s3))), y);
    QTest::mousePress(w, Qt::LeftButton, {}, centre);
    QTest::mouseMove(w, (centre + third) / 2);
    QTest::mouseRelease(w, Qt::LeftButton, {}, third);
    const QTableWidget* table = form->measurementWindow()->table();
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("3"));
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("s₃"));
    EXPECT_EQ(table->item(0, 3)->text(), QString::number(std::round(s3 * 10) / 10, 'f', 1).replace('.', ','));
    const double lambda = table->item(0, 8)->text().replace(',', '.').toDouble();
    EXPECT_NEAR(lambda, 633, 1.1) << "within Δs = 0,5 mm at the 3rd order";
    EXPECT_TRUE(w->accessibleDescription().contains(QStringLiteral("Lineal von 0,0 cm bis")))
        << w->accessibleDescription().toStdString();

    // By keys: Right moves the ruler's end by 1 mm, Shift by 1 cm; Up steps e; Enter records.
    const QString before = w->accessibleDescription();
    QTest::keyClick(w, Qt::Key_Right);
    EXPECT_NE(w->accessibleDescription(), before);
    EXPECT_EQ(form->session().lab().screen.ruler().endMm, static_cast<int>(std::lround(s3 * 10)) + 1);
    QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(form->session().lab().screen.ruler().endMm, static_cast<int>(std::lround(s3 * 10)) - 9);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_TRUE(w->accessibleDescription().contains(QStringLiteral("e = 101 cm")));
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Return);
    EXPECT_EQ(table->rowCount(), 2);

    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(form->figureWindow(FigureKind::Screen), nullptr);
    EXPECT_FALSE(form->session().commandState(Command::Screen).checked);
    EXPECT_NE(table->horizontalHeaderItem(2)->text(), QStringLiteral("gemessen"))
        << "the angles' table again";
}

} // namespace
