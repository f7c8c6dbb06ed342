// The comparing tools in the window, by their keys: the pinned reference (F), the second
// wavelength (W), the resolving power at the pointer (R), the projector's picture and saving the
// curves' data. Each is drawn over the picture only while it is on; off again, the window is
// exactly as without it.
#include "session/projector.h"
#include "session/second_wavelength.h"
#include "tests/overlay_drawings.h"
#include "tests/plot_columns.h"
#include "tests/test_pictures.h"
#include "tests/ui/started_form.h"
#include "ui/drawing_painter.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/scroll_bar.h"

#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// The check works on pixels: exportPicture carries the overlay's drawings, PaintBox1's picture
// does not. F pins the two-slit curve of the start, the bar goes to ten slits, and after the
// second F the export must equal that of a window that never pinned anything.
TEST(PinnedCurve, KeyFHoldsTheCurveWhileTheBarsMoveAndReleasesIt) {
    auto form = StartedForm();
    const QImage plain = Rgb(form->exportPicture());
    const QImage picture = Rgb(form->PaintBox1->picture());
    QTest::keyClick(form.get(), Qt::Key_F);
    ASSERT_TRUE(form->plotOverlay()->isVisible());
    EXPECT_EQ(Rgb(form->PaintBox1->picture()), picture) << "the reference never enters the plot picture";
    // The reference lies on the curve it was taken from: only anti-aliasing may differ.
    const QImage pinned = Rgb(form->exportPicture());
    EXPECT_EQ(pinned.copy(0, 400, 1000, 120), plain.copy(0, 400, 1000, 120)) << "the strip is untouched";
    form->ScrollBar4->setValue(10);
    const QImage moved = Rgb(form->exportPicture());
    const std::vector<Drawing> reference = LinesOf(form->plotOverlay()->drawings(), LineStyle::Smooth);
    // Stops the test here unless exactly one smooth line is drawn, because the loop below reads
    // reference[0].
    ASSERT_EQ(reference.size(), 1u);
    // Grey pixels of the two-slit curve stand where the ten-slit picture is white.
    const QImage tenSlits = Rgb(form->PaintBox1->picture());
    int onWhite = 0, grey = 0;
    for (const DrawingPoint& p : reference[0].points) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // Samples near the top and bottom are left out, and so are those where the ten-slit
        // picture is not white: there the pixel would not tell whether the reference was drawn.
        if (y < 20 || y > 360 || tenSlits.pixel(x, y) != qRgb(255, 255, 255))
            continue;
        ++onWhite;
        const QRgb shown = moved.pixel(x, y);
        // Adds 1 for a pixel whose three channels are equal and below 250: (200, 200, 200) counts,
        // while white at 255 and a coloured curve do not.
        grey += qRed(shown) < 250 && qRed(shown) == qGreen(shown) && qGreen(shown) == qBlue(shown);
    }
    // With no samples the next check would compare 0 with 0 and pass, so a minimum is required
    // first.
    ASSERT_GT(onWhite, 20);
    // Integer division rounds the limit down: 25 samples need 225 / 10 = 22 grey ones.
    EXPECT_GE(grey, onWhite * 9 / 10) << grey << " of " << onWhite << " samples drawn grey";
    QTest::keyClick(form.get(), Qt::Key_F);
    EXPECT_FALSE(form->plotOverlay()->isVisible());
    // The picture from the start shows two slits, so a second window at ten slits serves as the
    // comparison.
    auto fresh = StartedForm();
    fresh->ScrollBar4->setValue(10);
    EXPECT_EQ(Rgb(form->exportPicture()), Rgb(fresh->exportPicture())) << "released, nothing is left";
}

// The pair's mean is 578.015 nm and its distance 2.11 nm, so separating it takes R of about 274.
// With N = 100 slits, R = k·N is 200 in the second order and 300 in the third, which is why the
// verdict changes between the two pointer positions.
TEST(ResolvingPower, TheMercuryYellowPairAtHundredSlitsUnderThePointer) {
    auto form = StartedForm();
    form->sourceButton(LightSource::Lamp3)->click();
    form->ScrollBar4->setValue(100);
    const double mean = (576.96 + 579.07) / 2 * 1e-9, g = 7e-6;
    MoveMouse(form->Image1, QPoint(ColumnOfSine(2 * mean / g), 200));
    EXPECT_FALSE(form->plotOverlay()->isVisible()) << "not asked for";
    const QImage plain = Rgb(form->exportPicture());
    QTest::keyClick(form.get(), Qt::Key_R);
    MoveMouse(form->Image1, QPoint(ColumnOfSine(2 * mean / g), 200));
    EXPECT_TRUE(form->plotOverlay()->isVisible());
    // Its box stands beside the plot's right edge below the summary box, which it leaves alone.
    const QImage shown = Rgb(form->exportPicture());
    const QRect summary = form->Panel4->geometry().translated(0, -10); // the plot starts 10 px down the panel
    EXPECT_EQ(shown.copy(summary), plain.copy(summary));
    EXPECT_NE(shown.copy(600, 125, 400, 30), plain.copy(600, 125, 400, 30));
    EXPECT_EQ(shown.copy(0, 0, 1000, 120), plain.copy(0, 0, 1000, 120)) << "only the box changed";
    EXPECT_TRUE(QString::fromStdString(BoxedText(form->plotOverlay()->drawings()))
                    .endsWith(QStringLiteral("– nicht getrennt")))
        << QString::fromStdString(BoxedText(form->plotOverlay()->drawings())).toStdString();
    // Mirrored about the plot's middle, column 500, this is the third order on the left; the box
    // still gives the order without a sign.
    MoveMouse(form->Image1, QPoint(1000 - ColumnOfSine(3 * mean / g), 200));
    EXPECT_TRUE(QString::fromStdString(BoxedText(form->plotOverlay()->drawings()))
                    .startsWith(QStringLiteral("3. Ordnung: R = k·N = 300")));
    // The dash belongs to the check: "– nicht getrennt" also ends with "getrennt", but not with "–
    // getrennt".
    EXPECT_TRUE(QString::fromStdString(BoxedText(form->plotOverlay()->drawings()))
                    .endsWith(QStringLiteral("– getrennt")));
}

TEST(SecondWavelength, KeyWDrawsItsCurveAndStripAndTakesThemAway) {
    auto form = StartedForm();
    form->ScrollBar3->setValue(500);
    const QImage plain = Rgb(form->exportPicture());
    QTest::keyClick(form.get(), Qt::Key_W);
    ASSERT_EQ(form->session().lab().comparing.secondWavelengthNm(), 502);
    const std::vector<Drawing> curves = LinesOf(form->plotOverlay()->drawings(), LineStyle::Smooth);
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_EQ(curves[0].colour, SecondWavelengthColour);
    QTest::keyClick(form.get(), Qt::Key_Plus);
    EXPECT_EQ(form->session().lab().comparing.secondWavelengthNm(), 503);
    EXPECT_NE(Rgb(form->exportPicture()), plain);
    QTest::keyClick(form.get(), Qt::Key_W);
    // Off means an empty optional; the 503 reached with the plus key must not stay behind.
    EXPECT_FALSE(form->session().lab().comparing.secondWavelengthNm());
    EXPECT_EQ(Rgb(form->exportPicture()), plain);
}

TEST(Projector, LargerReadoutsAndThickCurvesOnlyWhileOn) {
    auto form = StartedForm();
    MoveMouse(form->Image1, QPoint(600, 200));
    const QImage plain = Rgb(form->exportPicture());
    // Kept as plain numbers, since the command changes the same widgets in place.
    const int summary = form->Panel4->width(), label = form->Label8->font().pixelSize();
    form->commandChosen(Command::Projector);
    EXPECT_GT(form->Panel4->width(), summary);
    // A font's pixel size is a whole number, so the scaled size is expected rounded to the nearest
    // pixel, not cut off.
    EXPECT_EQ(form->Label8->font().pixelSize(), std::lround(label * ProjectorFontScale));
    const std::vector<Drawing> curves = LinesOf(form->plotOverlay()->drawings(), LineStyle::Smooth);
    ASSERT_FALSE(curves.empty());
    EXPECT_EQ(curves[0].width, ProjectorCurveWidth);
    const QImage projected = Rgb(form->exportPicture());
    EXPECT_NE(projected.copy(0, 0, 1000, 410), plain.copy(0, 0, 1000, 410));
    // The plot and the rows from 410 down are compared apart; in one comparison a change in the
    // plot alone would be enough to pass.
    EXPECT_NE(projected.copy(0, 410, 1000, 110), plain.copy(0, 410, 1000, 110)) << "the strip's border";
    form->commandChosen(Command::Projector);
    EXPECT_EQ(form->Panel4->width(), summary);
    EXPECT_EQ(Rgb(form->exportPicture()), plain);
}

TEST(CurvesData, SavedAsTheSessionWritesThem) {
    auto form = StartedForm();
    QTemporaryDir folder;
    QStringList messages;
    form->ShowMessage = [&](const QString& text) { messages << text; };
    // Stands in for the file dialog. The answer has no extension, yet the file is looked for as
    // "daten.csv" below, so saveData has to add it.
    form->AskCsvFileName = [&](const QString& proposed) {
        EXPECT_TRUE(proposed.endsWith(QStringLiteral("gitter.csv")));
        return folder.filePath(QStringLiteral("daten"));
    };
    form->saveData();
    QFile written(folder.filePath(QStringLiteral("daten.csv")));
    // Opened without QIODevice::Text, so the bytes arrive unconverted and a difference in line
    // endings would fail the comparison.
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(), form->session().dataCsv());
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
