// The English twin of the plot background: the committed file is what make_pictures draws with
// the caption of the English translation, and it differs from the German picture only in the
// caption, which stays clear of the angle readout beside it.

#include "tools/pictures.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTranslator>

#include <stdexcept>

namespace {
constexpr QRgb Black = 0xFF000000;
// The caption's line: from its left end to the angle readout (Edit5, column 952 of the plot),
// from the row under the axis to the bottom of the parentheses.
constexpr int CaptionLeft = 868, CaptionRight = 951, CaptionTop = 377, CaptionBottom = 390;

QImage Resource(const char* path) {
    QFile file(QString::fromLatin1(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QImage::fromData(file.readAll()).convertToFormat(QImage::Format_RGB32);
}

std::string EnglishCaption() {
    QTranslator english;
    EXPECT_TRUE(english.load(QStringLiteral("gitterbeugung_en"), QStringLiteral(":/i18n")));
    return english.translate("PlotBackground", AxisCaption).toStdString();
}

bool InCaption(int x, int y) {
    return x >= CaptionLeft && x <= CaptionRight && y >= CaptionTop && y <= CaptionBottom;
}
} // namespace

TEST(EnglishBackground, CommittedFileIsWhatTheGeneratorDrawsWithTheTranslatedCaption) {
    ASSERT_EQ(EnglishCaption(), "Angle (deg)");
    const QImage committed = Resource(":/background_en.png");
    EXPECT_TRUE(committed == BackgroundPicture(EnglishCaption()).convertToFormat(QImage::Format_RGB32))
        << "the committed picture is out of date: run make_pictures resources";
}

TEST(EnglishBackground, OnlyTheCaptionDiffersFromTheGermanPicture) {
    const QImage english = Resource(":/background_en.png");
    const QImage german = Resource(":/background.png");
    ASSERT_EQ(english.size(), german.size());
    bool captionDiffers = false;
    for (int y = 0; y < english.height(); ++y)
        for (int x = 0; x < english.width(); ++x) {
            if (InCaption(x, y)) {
                captionDiffers = captionDiffers || english.pixel(x, y) != german.pixel(x, y);
                continue;
            }
            ASSERT_EQ(english.pixel(x, y), german.pixel(x, y)) << "outside the caption at " << x << ", " << y;
        }
    EXPECT_TRUE(captionDiffers);
    // The caption starts where the German one does and has ink in its line.
    bool inkInFirstColumn = false;
    for (int y = CaptionTop; y <= CaptionBottom; ++y)
        inkInFirstColumn = inkInFirstColumn || english.pixel(CaptionLeft, y) == Black;
    EXPECT_TRUE(inkInFirstColumn);
}

TEST(EnglishBackground, ACaptionTheFontCannotDrawIsRefused) {
    for (const char* caption : {"Angle (x)", "Winkel (°)", "ANGLE"}) {
        SCOPED_TRACE(caption);
        EXPECT_THROW(BackgroundPicture(caption), std::invalid_argument);
    }
    EXPECT_NO_THROW(BackgroundPicture("Angle (deg)"));
}
