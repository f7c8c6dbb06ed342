/*
 * Prepares what the picture tests compare: sessions set up as a scene, and images in one common
 * pixel format. SceneSession only sets the controls. DrawSceneCurves and ComputeSceneStrip later
 * read the light source back from the session and run the matching routine through
 * SessionInternals, so the controls must be set before either is called. PixelDifferences returns
 * text instead of a bool, so a failed test can print where two pictures part.
 */
#include "tests/test_pictures.h"
#include "session/session_internals.h"

#include "ui/picture_image.h"

PlotPicture BackgroundPlotPicture() {
    return PictureFromImage(QImage(QStringLiteral(":/background.png")));
}

QImage ScreenImage(const PlotPicture& picture) {
    return WrapPicture(picture).convertToFormat(QImage::Format_RGB32);
}

QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

std::string PixelDifferences(const QImage& shown, const QImage& expected) {
    if (shown == expected)
        return {};
    // The loop reads both pictures at the same coordinates, so it needs equal sizes.
    if (shown.size() != expected.size())
        return "sizes differ";
    int count = 0;
    QPoint first;
    // Rows are scanned from the top, so with differences at (5,0) and (2,1) the count is 2 and the
    // first is (5,0). The counter moves only when the pixels differ, because && skips its right
    // side otherwise.
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != expected.pixel(x, y) && count++ == 0)
                first = {x, y};
    // QImage's comparison also fails for unequal formats, so pictures can get here with every
    // pixel alike.
    if (count == 0)
        return {};
    return std::to_string(count) + " pixels differ, the first at " + std::to_string(first.x()) + "," +
           std::to_string(first.y()) + ": " + QColor(shown.pixel(first)).name().toStdString() +
           " instead of " + QColor(expected.pixel(first)).name().toStdString();
}

std::unique_ptr<Session> SceneSession(const ScrollPositions& positions, LightSource source, bool singleSlit) {
    auto session = std::make_unique<Session>(BackgroundPlotPicture());
    session->setControls(positions, source, singleSlit);
    return session;
}

void DrawSceneCurves(Session& session, CurveVariant variant) {
    const LightSource source = session.controls().source;
    if (source == LightSource::Monochromatic)
        SessionInternals{session}.DrawMonochromaticCurve(variant);
    else if (source == LightSource::White)
        SessionInternals{session}.DrawWhiteCurves(variant);
    else
        SessionInternals{session}.DrawLampCurves(LampNumber(source));
}

void ComputeSceneStrip(Session& session) {
    const LightSource source = session.controls().source;
    if (source == LightSource::Monochromatic) {
        const bool singleSlit = session.controls().singleSlit;
        // The single-slit curve is off only while the sweep runs; the scene's own choice is put
        // back afterwards, so the caller finds its controls unchanged.
        session.setControls(session.controls().positions, source, false);
        SessionInternals{session}.DrawMonochromaticCurve();
        session.setControls(session.controls().positions, source, singleSlit);
    } else if (source == LightSource::White) {
        SessionInternals{session}.ComputeWhitePattern();
    } else {
        SessionInternals{session}.ComputeLampPattern(LampNumber(source));
    }
}
