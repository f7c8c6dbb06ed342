#pragma once

#include "session/window_layout.h"

#include <QImage>
#include <QRect>

class QWidget;

// The picture "Bilder --> Zwischenablage" puts on the clipboard: the plot above the strip on
// white, the white rows between them and below the strip setting the two apart when the
// picture is pasted into a worksheet.
inline constexpr QSize ExportSize(ExportWidth, ExportHeight); // rows of each in window_layout.h

// Renders the part `area` of each panel as it is shown, children included: the plot area with
// the summary box and any visible readout edits over it, the strip with the button or the
// progress bar over it. The panels render from what their widgets keep, so this is the
// picture on screen even while the window is covered or minimised.
QImage ExportPicture(QWidget* plotPanel, QRect plotArea, QWidget* stripPanel, QRect stripArea);
