#pragma once
// Mouse and key input as the user makes it, delivered through the application to the
// widget under the pointer, so that the widgets' own event handling (and with it the end of
// a scroll action) runs as it does on screen.
#include <QPoint>
#include <QRect>
#include <QStyle>

class QScrollBar;
class QWidget;

// Where a part of a scroll bar (arrow, track either side of the thumb, thumb) lies now.
QRect ScrollBarPart(const QScrollBar& bar, QStyle::SubControl part);

// The position a thumb takes while dragged with the pointer at x, when it was grabbed
// `grabOffset` pixels right of its left edge: the style's mapping of the thumb's travel onto
// the bar's range, clamped at both ends.
int DraggedThumbPosition(const QScrollBar& bar, int x, int grabOffset);

// Pixels beyond the bar within which a drag keeps following the pointer; unlimited is large.
int DragReach(const QScrollBar& bar);

// A left-button press, move with the button held, release, all at points in w's coordinates.
void PressLeft(QWidget* w, QPoint at);
void DragLeftTo(QWidget* w, QPoint at);
// The second press of a fast double click, in place of its press.
void DoubleClickLeft(QWidget* w, QPoint at);
void ReleaseLeft(QWidget* w, QPoint at);

// The pointer, no button held, moving to a point of the window: the move goes to the widget
// under it and on to its parents as far as none takes it.
void MovePointer(QWidget* window, QPoint at);
