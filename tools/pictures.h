#pragma once

#include <QImage>
#include <QtGlobal>

#include <string_view>

// The two pictures the window needs, drawn pixel by pixel so that make_pictures reproduces the
// committed files exactly and a test can compare them.

// The caption of the angle axis, German; the English background carries its translation
// (context "PlotBackground"), which the caption font must be able to draw.
inline constexpr const char* AxisCaption = QT_TRANSLATE_NOOP("PlotBackground", "Winkel (Grad)");

// The 1000 × 400 background of the plot: white with the angle axis, its ticks every 5° from
// −20° to +15°, their labels and the caption, "Winkel (Grad)" unless another is given. Throws
// std::invalid_argument for a caption with a letter the caption font lacks.
QImage BackgroundPicture(std::string_view caption = AxisCaption);

// The 32 × 32 application icon: a grating of five bright slits in a dark field.
QImage IconPicture();
