#pragma once

#include "session/window_layout.h" // Pt8Pixels, Pt10Pixels, Symbol12Pixels

#include <QFont>

// The window was designed at 96 dots per inch: 8 pt is 11 pixels, 10 pt is 13 pixels and the
// 12 pt Greek letters are 16 pixels high. Fonts are set in pixels so that every text keeps
// the size the fixed control positions were laid out for, whatever the screen's resolution.

// Liberation Sans: its letters have the widths of Arial, the sans-serif face the fixed layout
// was measured with, so every caption fits its control; it ships with Debian (fonts-liberation).
QFont SansFont(int pixels, bool bold = false);
// Liberation Serif, with the widths of Times New Roman: the relative-intensity readout and the
// Greek letters µ and λ.
QFont SerifFont(int pixels, bool bold = false);
