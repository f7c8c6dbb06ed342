#pragma once
// Every control of the window against the row of the layout table it was built from: parent,
// position and size in logical pixels, caption, font, colours and initial visibility, each read
// back from Qt, so that a maker that places, words, colours or hides a control otherwise than its
// row says is caught. Shared by the layout tests at normal and at doubled scale.
#include "session/window_layout.h"
#include "ui/shape.h"
#include "ui/window_fonts.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>
#include <string_view>

inline QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return QStringLiteral("<no text>");
}

// The nearest ancestor that is a control of the table: a scroll box holds its picture in a
// viewport of its own.
inline QString ControlParentOf(const QWidget* w) {
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        for (const ControlLayout& c : WindowLayout())
            if (p->objectName() == QLatin1String(c.name))
                return p->objectName();
    return QStringLiteral("<none>");
}

// The font a row leaves its control with: its own, or the nearest ancestor row's.
inline FontRole EffectiveFont(const ControlLayout& row) {
    for (const ControlLayout* c = &row;; c = &LayoutOf(c->parent))
        if (c->font != FontRole::Inherited || !c->parent)
            return c->font;
}

// The face, pixel size and weight of each role as the window was designed.
struct DesignedFont {
    bool serif;
    int pixels;
    bool bold;
};
inline DesignedFont Designed(FontRole role) {
    switch (role) {
    case FontRole::Sans8:
        return {false, 11, false};
    case FontRole::Sans10:
        return {false, 13, false};
    case FontRole::Sans10Bold:
        return {false, 13, true};
    case FontRole::Serif8:
        return {true, 11, false};
    case FontRole::Serif10:
        return {true, 13, false};
    case FontRole::Serif12:
        return {true, 16, false};
    case FontRole::Serif12Bold:
        return {true, 16, true};
    case FontRole::Inherited:
        break;
    }
    ADD_FAILURE() << "the form has no font of its own";
    return {};
}

inline QColor ColourOf(LayoutColour c) {
    return QColor(c.r, c.g, c.b);
}

// The colour a panel or shape paints in its middle, drawn alone (without its children).
inline QColor MiddleColour(QWidget* w) {
    QImage image(w->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image.pixelColor(w->width() / 2, w->height() / 2);
}

// Every control of the table in place, as created (before the first activation). The texts are
// the German captions: the tests run without a translator.
inline void ExpectEveryControlAsDesigned(const QWidget& form) {
    for (const ControlLayout& c : WindowLayout()) {
        SCOPED_TRACE(c.name);
        auto* w =
            c.parent ? form.findChild<QWidget*>(QString::fromLatin1(c.name)) : const_cast<QWidget*>(&form);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->objectName(), QString::fromLatin1(c.name));
        if (c.parent) {
            EXPECT_EQ(ControlParentOf(w), QString::fromLatin1(c.parent));
            EXPECT_EQ(w->pos(), QPoint(c.geometry.x, c.geometry.y));
        }
        if (c.geometry.width > 0) {
            EXPECT_EQ(w->size(), QSize(c.geometry.width, c.geometry.height));
        }
        const QString caption = QString::fromUtf8(c.text);
        switch (c.kind) {
        case ControlKind::Form:
            EXPECT_EQ(w->windowTitle(), caption);
            break;
        case ControlKind::Label:
            // A heading is centred by spaces around its caption (window_layout_test.cpp).
            EXPECT_EQ(TextOf(w).trimmed().toStdString(), caption.trimmed().toStdString());
            break;
        case ControlKind::Edit: // the readouts hold their placeholders until the first activation
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
            EXPECT_EQ(TextOf(w).toStdString(), caption.toStdString());
            break;
        default:
            break;
        }
        if (c.parent) { // the form itself is shown by whoever starts the program
            EXPECT_EQ(!w->isHidden(), c.initiallyVisible);
        }
        const DesignedFont font = Designed(EffectiveFont(c));
        EXPECT_EQ(w->font().pixelSize(), font.pixels);
        EXPECT_EQ(w->font().bold(), font.bold);
        EXPECT_EQ(w->font().family(),
                  font.serif ? SerifFont(font.pixels).family() : SansFont(font.pixels).family());
        if (c.textColour.given) {
            EXPECT_EQ(w->palette().color(QPalette::WindowText).name().toStdString(),
                      ColourOf(c.textColour).name().toStdString());
        }
        if (c.background.given) {
            switch (c.kind) {
            case ControlKind::Panel:
            case ControlKind::Shape:
                EXPECT_EQ(MiddleColour(w).name().toStdString(), ColourOf(c.background).name().toStdString());
                break;
            default:
                EXPECT_EQ(w->palette().color(QPalette::Window).name().toStdString(),
                          ColourOf(c.background).name().toStdString());
            }
        }
    }
}
