#include "tests/test_pictures.h"

#include "ui/picture_image.h"

PlotPicture BackgroundPlotPicture() {
    return PictureFromImage(QImage(QStringLiteral(":/background.png")));
}

QImage ScreenImage(const PlotPicture& picture) {
    return WrapPicture(picture).convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<Session> SceneSession(const ScrollPositions& positions, LightSource source, bool singleSlit) {
    auto session = std::make_unique<Session>(BackgroundPlotPicture());
    session->setControls(positions, source, singleSlit);
    return session;
}

void DrawSceneCurves(Session& session, CurveVariant variant) {
    const LightSource source = session.SelectedSource();
    if (source == LightSource::Monochromatic)
        session.DrawMonochromaticCurve(variant);
    else if (source == LightSource::White)
        session.DrawWhiteCurves(variant);
    else
        session.DrawLampCurves(LampNumber(source));
}

void ComputeSceneStrip(Session& session) {
    const LightSource source = session.SelectedSource();
    if (source == LightSource::Monochromatic) {
        const bool singleSlit = session.singleSlitTicked();
        session.setControls(session.positions(), source, false);
        session.DrawMonochromaticCurve();
        session.setControls(session.positions(), source, singleSlit);
    } else if (source == LightSource::White) {
        session.ComputeWhitePattern();
    } else {
        session.ComputeLampPattern(LampNumber(source));
    }
}
