// The icons the package installs, as the build wrote them: each at its size, and each pixel the
// source pixel at (x·32/n, y·32/n), so that the pixel art stays sharp at every size (no
// smoothing, no pixel shifted by a rounding of its centre).

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace {

class ScaledIcon : public testing::TestWithParam<int> {};

TEST_P(ScaledIcon, EveryPixelIsTheSourcePixelItCoversFirst) {
    const int n = GetParam();
    const QImage source(QStringLiteral(ICON_SOURCE));
    ASSERT_EQ(source.size(), QSize(32, 32)) << ICON_SOURCE;
    const QString path = QStringLiteral(ICON_FOLDER "/%1x%1/apps/" APP_ID ".png").arg(n);
    const QImage icon(path);
    ASSERT_FALSE(icon.isNull()) << "not written: " << path.toStdString();
    ASSERT_EQ(icon.size(), QSize(n, n)) << path.toStdString();
    EXPECT_EQ(icon.hasAlphaChannel(), source.hasAlphaChannel());
    int differing = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const QRgb expected = source.pixel(x * 32 / n, y * 32 / n);
            const QRgb actual = icon.pixel(x, y);
            if (actual != expected && ++differing <= 5)
                ADD_FAILURE() << n << " px, pixel (" << x << ", " << y << "): " << std::hex << actual
                              << " instead of " << expected;
        }
    EXPECT_EQ(differing, 0) << n << " px";
}

INSTANTIATE_TEST_SUITE_P(InstalledSizes, ScaledIcon, testing::Values(32, 48, 128, 256),
                         [](const testing::TestParamInfo<int>& size) {
                             return std::to_string(size.param) + "px";
                         });

} // namespace
