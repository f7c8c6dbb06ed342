#include "tests/test_pictures.h"
#include "session/session_internals.h"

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
    const LightSource source = session.selectedSource();
    if (source == LightSource::Monochromatic)
        SessionInternals{session}.DrawMonochromaticCurve(variant);
    else if (source == LightSource::White)
        SessionInternals{session}.DrawWhiteCurves(variant);
    else
        SessionInternals{session}.DrawLampCurves(LampNumber(source));
}

void ComputeSceneStrip(Session& session) {
    const LightSource source = session.selectedSource();
    if (source == LightSource::Monochromatic) {
        const bool singleSlit = session.singleSlitTicked();
        session.setControls(session.positions(), source, false);
        SessionInternals{session}.DrawMonochromaticCurve();
        session.setControls(session.positions(), source, singleSlit);
    } else if (source == LightSource::White) {
        SessionInternals{session}.ComputeWhitePattern();
    } else {
        SessionInternals{session}.ComputeLampPattern(LampNumber(source));
    }
}
