/*
 * Shows figures in tool windows, one for each kind, and hands mouse, key and close events back as
 * FigureInput. FigureWindows::show brings the windows in line with the list of open figures: it
 * closes those no longer listed, updates those that stay and creates the missing ones, tying each
 * window's input to its kind. closingBySession_ separates a close made there from one by the user,
 * which alone is reported back.
 */
#include "ui/figure_window.h"

#include "session/figures.h"
#include "ui/drawing_painter.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

FigureWindow::FigureWindow(QWidget* parent, const char* name) : QWidget(parent, Qt::Tool) {
    setObjectName(QString::fromLatin1(name));
    // It opens beside the plot without taking the focus from it: reading goes on by keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    QPalette white = palette();
    // The same white ground that FigureImage gives a copied or saved figure.
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void FigureWindow::showFigure(const Figure& figure) {
    if (figure == figure_)
        return;
    // Has to be worked out before the assignment below makes both texts equal.
    const bool described = figure.spoken != figure_.spoken;
    figure_ = figure;
    setWindowTitle(QString::fromStdString(figure.title));
    setAccessibleName(QString::fromStdString(figure.title));
    setAccessibleDescription(QString::fromStdString(figure.spoken));
    setFixedSize(figure.width, figure.height);
    update();
    if (described && isVisible()) {
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

QImage FigureImage(const Figure& figure) {
    QImage image(figure.width, figure.height, QImage::Format_RGB32);
    // A new QImage starts with undefined pixels, so it is filled before anything is painted.
    image.fill(Qt::white);
    QPainter p(&image);
    PaintDrawings(p, figure.drawings);
    return image;
}

void FigureWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintDrawings(p, figure_.drawings);
}

void FigureWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        input({FigurePhase::Down, event->position().toPoint().x(), event->position().toPoint().y()});
}

void FigureWindow::mouseMoveEvent(QMouseEvent* event) {
    // Unless mouse tracking is on, Qt sends moves while any button is held, so a Move can arrive
    // without a Down before it.
    input({FigurePhase::Move, event->position().toPoint().x(), event->position().toPoint().y()});
}

void FigureWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        input({FigurePhase::Up, event->position().toPoint().x(), event->position().toPoint().y()});
}

void FigureWindow::keyPressEvent(QKeyEvent* event) {
    static constexpr std::pair<int, FigureKey> Keys[] = {
        {Qt::Key_Left, FigureKey::Left},     {Qt::Key_Right, FigureKey::Right},
        {Qt::Key_Up, FigureKey::Up},         {Qt::Key_Down, FigureKey::Down},
        {Qt::Key_Home, FigureKey::Home},     {Qt::Key_End, FigureKey::End},
        {Qt::Key_PageUp, FigureKey::PageUp}, {Qt::Key_PageDown, FigureKey::PageDown},
        {Qt::Key_Return, FigureKey::Enter},  {Qt::Key_Enter, FigureKey::Enter},
        {Qt::Key_Space, FigureKey::Enter},
    };
    if (event->key() == Qt::Key_Escape) {
        // Goes through closeEvent, so the session learns of Escape just as it does of the window's
        // close button.
        close();
        return;
    }
    for (const auto& [qtKey, key] : Keys)
        if (event->key() == qtKey) {
            // The two zeros fill the position, which a key press does not have; Shift is passed on
            // for the receiver to interpret.
            input({FigurePhase::Key, 0, 0, key, (event->modifiers() & Qt::ShiftModifier) != 0});
            return;
        }
    QWidget::keyPressEvent(event);
}

void FigureWindow::closeEvent(QCloseEvent* event) {
    // Closed by the user: the session switches the panel off; closed by the session: done.
    if (!closingBySession_)
        input({FigurePhase::Close});
    event->accept();
}

void FigureWindows::show(const std::vector<Figure>& open) {
    for (auto it = windows_.begin(); it != windows_.end();) {
        const bool stillOpen =
            std::any_of(open.begin(), open.end(), [&](const Figure& f) { return f.kind == it->first; });
        if (stillOpen) {
            ++it;
            continue;
        }
        // Set before close(), which runs closeEvent at once; otherwise the session would be told
        // of a close it ordered itself.
        it->second->closingBySession_ = true;
        it->second->close();
        // Deletion waits for the event loop, because show may be running inside a handler of this
        // very window by way of its input.
        it->second->deleteLater();
        it = windows_.erase(it);
    }
    for (const Figure& f : open) {
        FigureWindow* w = window(f.kind);
        if (!w) {
            w = new FigureWindow(owner_, FigureRowOf(f.kind).name);
            const FigureKind kind = f.kind;
            // The kind is captured by value, as f refers to the caller's list and the window
            // outlives this call. Set before the window is shown, so that no event finds input
            // empty.
            w->input = [this, kind](const FigureInput& in) { input_(kind, in); };
            w->showFigure(f);
            // Beside the main window, right of it where the screen leaves room, each further panel
            // below the one before.
            const QRect frame = owner_->frameGeometry();
            // windows_ does not yet count the new window: with two open, it starts 80 pixels below
            // the top of the main window's frame.
            int x = frame.right() + 8, y = frame.top() + 40 * static_cast<int>(windows_.size());
            // With the screen's right edge at 1200 and a figure 300 wide, x is at most 900; the
            // figure then overlaps the main window rather than leaving the screen.
            if (const QScreen* screen = owner_->screen())
                x = std::min(x, screen->availableGeometry().right() - f.width);
            w->move(std::max(x, 0), y);
            windows_.emplace_back(kind, w);
            w->show();
            continue;
        }
        // A window that is already open keeps the place the user gave it.
        w->showFigure(f);
    }
}

// Null means no window is held for this kind, and show then creates one.
FigureWindow* FigureWindows::window(FigureKind kind) const {
    for (const auto& [k, w] : windows_)
        if (k == kind)
            return w;
    return nullptr;
}
