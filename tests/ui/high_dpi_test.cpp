// The window at a scale factor of 2 (high_dpi_test_main.cpp): the layout keeps its logical
// positions, text is drawn at the device resolution instead of being enlarged, and the plot
// and the strip show each picture pixel as an exact 2 × 2 block of device pixels.
#include "tests/ui/control_layout.h"
#include "tests/ui/started_form.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/shape.h"
#include "ui/strip_area.h"

#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {
constexpr int Scale = 2;

// Picture pixels in `area` whose 2 × 2 block on the doubled screen is not exactly that pixel.
int BlockMismatches(const QImage& shown, const QImage& picture, QRect area) {
    int wrong = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx)
                    if (shown.pixel(Scale * x + dx, Scale * y + dy) != picture.pixel(x, y)) {
                        ++wrong;
                        dx = dy = Scale;
                    }
    return wrong;
}

// Rows of a label's picture that hold any of its text: pixels other than the background,
// which its top left corner shows.
int InkRows(const QImage& shown) {
    const QRgb background = shown.pixel(0, 0);
    int rows = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != background) {
                ++rows;
                break;
            }
    return rows;
}

// Aligned 2 × 2 blocks whose four device pixels are not all equal: an enlarged 1× picture has none.
int UnevenBlocks(const QImage& shown) {
    int uneven = 0;
    for (int y = 0; y + 1 < shown.height(); y += Scale)
        for (int x = 0; x + 1 < shown.width(); x += Scale) {
            const QRgb c = shown.pixel(x, y);
            uneven +=
                shown.pixel(x + 1, y) != c || shown.pixel(x, y + 1) != c || shown.pixel(x + 1, y + 1) != c;
        }
    return uneven;
}
} // namespace

TEST(HighDpi, LayoutKeepsItsLogicalPositions) {
    TForm1 created([] { return German; });
    ASSERT_EQ(created.devicePixelRatio(), Scale);
    ExpectEveryControlAsDesigned(created);

    // On screen: the white separators of the control panel lie at twice their logical place.
    auto form = StartedForm();
    const QImage shot = form->grab().toImage();
    ASSERT_EQ(shot.size(), form->size() * Scale);
    const struct {
        QWidget* line;
        QPoint beside; // a device pixel of the panel just right of or below the line
    } lines[] = {
        {form->Shape2, {1, 0}},
        {form->Shape3, {0, 1}},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.line->objectName().toStdString());
        const QRect logical(l.line->mapTo(form.get(), QPoint(0, 0)), l.line->size());
        const QRect device(logical.topLeft() * Scale, logical.size() * Scale);
        int notWhite = 0;
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                notWhite += shot.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(notWhite, 0);
        const QPoint beside = l.beside.x() ? QPoint(device.right() + 1, device.center().y())
                                           : QPoint(device.center().x(), device.bottom() + 1);
        EXPECT_EQ(shot.pixel(beside), qRgb(65, 65, 65)) << "the panel beside it";
    }
    // The pointer readouts work in logical pixels.
    MoveMouse(form->Image1, {618, 189});
    EXPECT_EQ(form->Edit5->text(), "5,00");
    EXPECT_EQ(form->Edit6->text(), "0,500");
}

// Fonts are set in pixels: on the doubled screen a label's text is twice as tall in device
// pixels and drawn from the outlines at that size, not a normal-size rendering enlarged.
TEST(HighDpi, TextIsDrawnAtTheDeviceResolution) {
    auto form = StartedForm();
    for (QLabel* label : {form->Label1, form->Label8, form->Label19, form->Label21}) {
        SCOPED_TRACE(label->objectName().toStdString());
        const QPixmap grabbed = label->grab();
        ASSERT_EQ(grabbed.devicePixelRatio(), Scale);
        const QImage shown = grabbed.toImage();
        ASSERT_EQ(shown.size(), label->size() * Scale);
        // The same label drawn as grab() draws it, on a picture of ratio 1 as on a normal screen.
        QImage normal(label->size(), QImage::Format_ARGB32_Premultiplied);
        normal.fill(Qt::transparent);
        label->render(&normal);
        ASSERT_GT(InkRows(normal), 8);
        EXPECT_NEAR(InkRows(shown), Scale * InkRows(normal), 2) << InkRows(normal);
        EXPECT_GT(UnevenBlocks(shown), 10) << "the glyph edges fall between device pixels";
    }
}

TEST(HighDpi, APictureIsShownPixelForPixel) {
    // Noise: any smoothing or a shift by one device pixel changes almost every block.
    QImage noise(1000, 400, QImage::Format_RGB32);
    QRandomGenerator random(20261215);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, 0xFF000000u | random.bounded(0x1000000u));
    PlotArea area(nullptr, "PaintBox1", {0, 0, 1000, 400}, noise);
    ASSERT_EQ(area.devicePixelRatio(), Scale);
    const QImage shown = area.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), noise.size() * Scale);
    EXPECT_EQ(BlockMismatches(shown, noise, noise.rect()), 0);
}

TEST(HighDpi, PlotStripAndExportAreSharp) {
    auto form = StartedForm();
    const QImage plot = form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32);
    const QImage plotShown = form->PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(BlockMismatches(plotShown, plot, plot.rect()), 0);

    // The strip's painted columns 1…1000 over rows 1…85; the panel shows in row 0 and column 0.
    const QImage strip = form->PaintBox2->picture();
    const QImage stripShown =
        form->Panel2->grab(form->PaintBox2->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect painted(1, 1, 999, 85);
    EXPECT_EQ(BlockMismatches(stripShown, strip.convertToFormat(QImage::Format_RGB32), painted), 0);

    // The export is 1000 × 520 as on a normal screen, taken pixel for pixel from the screen.
    const QImage exported = form->exportPicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(exported.size(), QSize(1000, 520));
    const QRect clearOfOverlays(0, 120, 1000, 250); // below the summary box, above the angle readout
    EXPECT_EQ(exported.copy(clearOfOverlays), plot.copy(clearOfOverlays));
    EXPECT_EQ(exported.copy(painted.translated(0, 420)),
              strip.convertToFormat(QImage::Format_RGB32).copy(painted));
}
