// The info page: its picture decoded from the compiled-in stream at the first showing, the
// scrolling that "Zurück" resets, and damaged streams that must not take the window with them.
#include "tests/ui/started_form.h"
#include "ui/jpeg_decoder.h"
#include "ui/panel.h"
#include "ui/plot_area.h"
#include "ui/strip_area.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
// The page's pale pink-white; JPEG moves a flat colour by a step or two.
const QRgb PageBackground = qRgb(255, 248, 255);
constexpr int JpegTolerance = 3;

QByteArray CompiledInPicture() {
    QFile file(QStringLiteral(":/info.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

bool NearPageBackground(QRgb c) {
    return std::abs(qRed(c) - qRed(PageBackground)) <= JpegTolerance &&
           std::abs(qGreen(c) - qGreen(PageBackground)) <= JpegTolerance &&
           std::abs(qBlue(c) - qBlue(PageBackground)) <= JpegTolerance;
}

QImage ShownPicture(const TForm1& form) {
    return form.Image2->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}
} // namespace

TEST(InfoPage, OpensWithTheDecodedPictureAndReopensAtTheTop) {
    auto form = StartedForm();
    QStringList messages;
    form->ShowMessage = [&](const QString& text) { messages << text; };
    int reads = 0;
    const auto compiledIn = form->InfoPictureBytes;
    form->InfoPictureBytes = [&] {
        ++reads;
        return compiledIn();
    };

    Click(form->Button4);
    ASSERT_TRUE(form->Panel6->isVisible());
    const QImage shown = ShownPicture(*form);
    ASSERT_EQ(shown.size(), QSize(839, 806));
    EXPECT_EQ(shown, DecodeJpeg(CompiledInPicture()).convertToFormat(QImage::Format_RGB32))
        << "the picture is libjpeg's decoding of the compiled-in stream";
    EXPECT_TRUE(NearPageBackground(shown.pixel(838, 805))) << std::hex << shown.pixel(838, 805);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible());
    QScrollBar* bar = form->ScrollBox1->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible()) << "the picture is taller than the box";
    // White on the dark page: the thumb, at the top and most of the bar's length, is pure white
    // (the style's own thumb is a grey gradient).
    const QImage barShown = bar->grab().toImage();
    EXPECT_EQ(barShown.pixelColor(barShown.width() / 2, barShown.height() / 4), QColor(Qt::white))
        << barShown.width() << "x" << barShown.height();

    // Scrolled to the end by the keyboard, as the user would; the picture moves with the bar.
    QTest::keyClick(bar, Qt::Key_End);
    ASSERT_GT(bar->value(), 0);
    EXPECT_EQ(form->Image2->y(), -bar->value());
    Click(form->Button5);
    EXPECT_FALSE(form->Panel6->isVisible());
    Click(form->Button4);
    EXPECT_TRUE(form->Panel6->isVisible());
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(form->Image2->y(), 0);
    EXPECT_EQ(reads, 1) << "decoded at the first showing only";
    EXPECT_EQ(ShownPicture(*form), shown);
}

TEST(InfoPage, ADamagedPictureIsReportedAndTheWindowKeepsWorking) {
    const struct {
        const char* why;
        QByteArray (*damage)(QByteArray);
    } cases[] = {
        {"empty stream", [](QByteArray) { return QByteArray(); }},
        {"cut in the middle of the scan", [](QByteArray j) { return j.left(j.size() / 2); }},
        {"start marker destroyed",
         [](QByteArray j) {
             j[1] = '\0';
             return j;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto form = StartedForm();
        QStringList messages;
        form->ShowMessage = [&](const QString& text) { messages << text; };
        const QByteArray damaged = c.damage(CompiledInPicture());
        form->InfoPictureBytes = [damaged] { return damaged; };

        Click(form->Button4);
        EXPECT_TRUE(form->Panel6->isVisible()) << "the page opens without its picture";
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QStringLiteral("Infobild"))) << messages[0].toStdString();
        EXPECT_TRUE(form->Image2->pixmap().isNull());
        Click(form->Button5);
        EXPECT_FALSE(form->Panel6->isVisible());
        Click(form->Button4);
        EXPECT_EQ(messages.size(), 1) << "reported once, not at every visit";
        Click(form->Button5);

        // The window works on: a finished scroll action redraws the curve and paints the strip.
        const QImage before = form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32);
        QTest::keyClick(form->ScrollBar4, Qt::Key_Right);
        EXPECT_EQ(form->Label8->text(), "3 Spalte");
        EXPECT_NE(form->PaintBox1->picture().convertToFormat(QImage::Format_RGB32), before);
        EXPECT_NE(qAlpha(form->PaintBox2->picture().pixel(500, 40)), 0) << "strip painted";
    }
}
