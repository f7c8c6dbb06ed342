#pragma once

#include <QImage>

// The two pictures the window needs, drawn pixel by pixel so that make_pictures reproduces the
// committed files exactly and a test can compare them.

// The 1000 × 400 background of the plot: white with the angle axis, its ticks every 5° from
// −20° to +15°, their labels and the caption "Winkel (Grad)".
QImage BackgroundPicture();

// The 32 × 32 application icon: a grating of five bright slits in a dark field.
QImage IconPicture();
