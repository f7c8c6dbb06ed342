#pragma once
// The program's real plot background for the tests, and sessions set up as a scene: what the
// window would show for given controls, rendered by the session's own handler routines.
#include "plot/plot_picture.h"
#include "session/session.h"

#include <QImage>
#include <memory>
#include <string>

// The background picture of the plot, as the window loads it from its resources.
PlotPicture BackgroundPlotPicture();
// A deep copy in the screen's format, to compare with what a widget shows.
QImage ScreenImage(const PlotPicture& picture);
// A picture in the screen's format, so that pictures of other formats compare pixel by pixel.
QImage Rgb(const QImage& image);
// How many pixels of two pictures differ, and the first of them, or "" when they agree.
std::string PixelDifferences(const QImage& shown, const QImage& expected);

// A fresh session over the real background with the controls set and no handler run.
std::unique_ptr<Session> SceneSession(const ScrollPositions& positions, LightSource source,
                                      bool singleSlit = false);
// The curves of the scene's source, as its handler draws them (the full redraw or the check box's).
void DrawSceneCurves(Session& session, CurveVariant variant = CurveVariant::Full);
// The strip colours of the scene's source: for monochromatic light those of its curve's sweep.
void ComputeSceneStrip(Session& session);
