#pragma once
// Every control of the window as designed: parent, position and size in logical pixels, text,
// font and initial visibility. Shared by the layout tests at normal and at doubled scale.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

// Size -1: an auto-sized label, only its position is fixed. Font pixels 0: inherited unchecked.
struct Control {
    const char* name;
    const char* parent;
    QRect geometry;
    const char* text; // nullptr: no text to check
    bool visible;     // not hidden itself (Panel6's children are shown with it)
    int fontPixels;
    bool bold;
};

// The heading is centred in its label by 22 spaces before and 17 after.
inline const std::string Lichtquelle = std::string(22, ' ') + "Lichtquelle" + std::string(17, ' ');

inline const Control Controls[] = {
    {"Panel1", "Form1", {8, 6, 1000, 410}, nullptr, true, 0, false},
    {"PaintBox1", "Panel1", {0, 10, 1000, 400}, nullptr, true, 0, false},
    {"Image1", "Panel1", {0, 10, 1000, 400}, nullptr, true, 0, false},
    {"Panel4", "Panel1", {904, 6, 89, 117}, nullptr, true, 0, false},
    {"Label8", "Panel4", {8, 4, -1, -1}, "Label8", true, 13, false},
    {"Label9", "Panel4", {8, 28, -1, -1}, "Label9", true, 13, false},
    {"Label14", "Panel4", {60, 25, -1, -1}, "µ", true, 16, false},
    {"Label15", "Panel4", {71, 28, -1, -1}, "m", true, 13, false},
    {"Label10", "Panel4", {9, 52, -1, -1}, "Label10", true, 13, false},
    {"Label12", "Panel4", {60, 49, -1, -1}, "µ", true, 16, false},
    {"Label13", "Panel4", {71, 52, -1, -1}, "m", true, 13, false},
    {"Label16", "Panel4", {9, 76, -1, -1}, "λ", true, 13, false},
    {"Label11", "Panel4", {20, 76, -1, -1}, "Label11", true, 13, false},
    {"Label21", "Panel4", {8, 96, -1, -1}, "Label21", true, 11, false},
    {"Edit5", "Panel1", {952, 384, 33, 19}, "", true, 11, false},
    {"Edit6", "Panel1", {484, 2, 33, 16}, "", true, 11, false},
    {"Panel2", "Form1", {8, 424, 1001, 105}, nullptr, true, 0, false},
    {"PaintBox2", "Panel2", {0, 9, 1000, 86}, nullptr, true, 0, false},
    {"ProgressBar1", "Panel2", {392, 45, 193, 12}, nullptr, false, 0, false},
    {"Button1", "Panel2", {392, 40, 193, 23}, "Spektrum berechnen", true, 13, true},
    {"Panel3", "Form1", {8, 536, 1001, 177}, nullptr, true, 13, true},
    {"Label1", "Panel3", {24, 8, -1, -1}, "Gitterkonstante g ", true, 13, true},
    {"Label5", "Panel3", {152, 6, -1, -1}, "( µ", true, 16, true},
    {"Label6", "Panel3", {173, 8, -1, -1}, "m )", true, 13, true},
    {"ScrollBar1", "Panel3", {24, 32, 241, 12}, nullptr, true, 0, false},
    {"Edit1", "Panel3", {272, 26, 41, 22}, nullptr, true, 13, true},
    {"Label2", "Panel3", {24, 68, -1, -1}, "Spaltbreite b", true, 13, true},
    {"Label17", "Panel3", {120, 66, -1, -1}, "( µ", true, 16, true},
    {"Label18", "Panel3", {141, 68, -1, -1}, "m )", true, 13, true},
    {"ScrollBar2", "Panel3", {24, 92, 241, 12}, nullptr, true, 0, false},
    {"Edit2", "Panel3", {272, 86, 41, 22}, nullptr, true, 13, true},
    {"Label4", "Panel3", {376, 8, -1, -1}, "Anzahl der Spalte", true, 13, true},
    {"ScrollBar4", "Panel3", {376, 32, 241, 12}, nullptr, true, 0, false},
    {"Edit4", "Panel3", {624, 26, 41, 22}, nullptr, true, 13, true},
    {"Label3", "Panel3", {376, 68, -1, -1}, "Wellenlänge", true, 13, true},
    {"Label19", "Panel3", {469, 65, -1, -1}, "λ", true, 16, true},
    {"Label20", "Panel3", {485, 68, -1, -1}, "( nm )", true, 13, true},
    {"Shape1", "Panel3", {536, 71, 81, 12}, nullptr, true, 0, false},
    {"ScrollBar3", "Panel3", {376, 92, 241, 12}, nullptr, true, 0, false},
    {"Edit3", "Panel3", {624, 86, 41, 22}, nullptr, true, 13, true},
    {"Panel5", "Panel3", {368, 64, 305, 49}, nullptr, false, 0, false},
    {"Shape2", "Panel3", {688, 0, 2, 177}, nullptr, true, 0, false},
    {"Shape3", "Panel3", {0, 128, 689, 2}, nullptr, true, 0, false},
    {"CheckBox1", "Panel3", {24, 144, 153, 17}, "Einzelspalt-Kurve", true, 13, true},
    {"Button4", "Panel3", {200, 140, 73, 25}, "Info", true, 13, true},
    {"Button2", "Panel3", {280, 140, 105, 25}, "neu zeichnen", true, 13, true},
    {"Button3", "Panel3", {392, 140, 209, 25}, "Bilder --> Zwischenablage", true, 13, true},
    {"Ende", "Panel3", {608, 140, 73, 25}, "Ende", true, 13, true},
    {"Label7", "Panel3", {728, 10, 232, 17}, Lichtquelle.c_str(), true, 13, true},
    {"RadioButton1", "Panel3", {728, 40, 145, 17}, "monochromatisch", true, 13, true},
    {"RadioButton2", "Panel3", {904, 40, 57, 17}, "weiß", true, 13, true},
    {"GroupBox1", "Panel3", {720, 72, 249, 97}, nullptr, true, 0, false},
    {"RadioButton5", "Panel3", {740, 96, 113, 17}, "Wasserstoff", true, 13, false},
    {"RadioButton3", "Panel3", {740, 120, 97, 17}, "Quecksilber", true, 13, false},
    {"RadioButton7", "Panel3", {740, 144, 73, 17}, "Lithium", true, 13, false},
    {"RadioButton4", "Panel3", {880, 96, 65, 17}, "Helium", true, 13, false},
    {"RadioButton6", "Panel3", {880, 120, 81, 17}, "Cadmium", true, 13, false},
    {"RadioButton8", "Panel3", {880, 144, 73, 17}, "Natrium", true, 13, false},
    {"Panel6", "Form1", {8, 6, 1001, 707}, nullptr, false, 0, false},
    {"ScrollBox1", "Panel6", {72, 24, 863, 617}, nullptr, true, 0, false},
    {"Button5", "Panel6", {424, 664, 161, 25}, "Zurück", true, 13, true},
    {"Label23", "Panel6", {832, 680, 158, 13}, nullptr, true, 0, false},
};

inline QString TextOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return QStringLiteral("<no text>");
}

// Every control of the table in place, as created (before the first activation).
inline void ExpectEveryControlAsDesigned(const QWidget& form) {
    for (const Control& c : Controls) {
        SCOPED_TRACE(c.name);
        auto* w = form.findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.parent));
        EXPECT_EQ(w->pos(), c.geometry.topLeft());
        if (c.geometry.width() > 0) {
            EXPECT_EQ(w->size(), c.geometry.size());
        }
        if (c.text) {
            EXPECT_EQ(TextOf(w), QString::fromUtf8(c.text));
        }
        EXPECT_EQ(!w->isHidden(), c.visible);
        if (c.fontPixels) {
            EXPECT_EQ(w->font().pixelSize(), c.fontPixels);
            EXPECT_EQ(w->font().bold(), c.bold);
        }
    }
}
