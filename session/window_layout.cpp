/*
 * Describes the main window as constant data and hands it out read-only. Controls holds one row
 * per control, and a row names its parent by string, so a position on the form is the sum of the
 * offsets up that chain: Label8 lies at x = 8 + 904 + 8 = 920 and y = 6 + 6 + 4 = 16, through
 * Panel4 and Panel1. The order of the rows carries meaning, since a parent must stand before its
 * children and a later sibling covers an earlier one. Tabs lists the focus order separately, by
 * the same names.
 */
#include "session/window_layout.h"

#include "model/translatable.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr LayoutColour WindowGrey = Colour(81, 81, 81);
// Panel5 shares this grey with Panel3, on which it lies, so that covering the wavelength controls
// leaves an empty area and not a visible patch. Changing the colour of one of them alone would
// show the cover.
constexpr LayoutColour ControlGrey = Colour(65, 65, 65);
constexpr LayoutColour HeadingGrey = Colour(128, 128, 128);
// A shade darker than the plot's 255 white, so the summary box stands out from the plot it lies
// on.
constexpr LayoutColour SummaryWhite = Colour(247, 247, 247);
constexpr LayoutColour White = Colour(255, 255, 255);
// Serves both as the strip panel's background and as the text colour in the summary box, whose
// labels would otherwise inherit the form's white on a nearly white ground.
constexpr LayoutColour Black = Colour(0, 0, 0);
// Not the same as Black: both hold 0, 0, 0, but here given is false, which leaves the colour to
// the parent or the style. The rows are filled by position, so None also holds the place of a
// colour when a later field must be set, as in Panel4, which has no text colour of its own but
// does have a border.
constexpr LayoutColour None{};

using K = ControlKind;
using F = FontRole;

// clang-format off
constexpr ControlLayout Controls[] = {
    {"Form1", K::Form, nullptr, {0, 0, 1194, 1012},
     QT_TRANSLATE_NOOP("TForm1", "Beugung und Interferenz am Gitter"), F::Sans8, WindowGrey, White},

    // Panel1: the plot, with the summary box and the pointer readouts over it.
    {"Panel1", K::Panel, "Form1", {8, 6, 1000, 410}, "", F::Inherited, White},
    {"PaintBox1", K::Plot, "Panel1", {0, 10, 1000, 400}},
    {"Image1", K::PointerLayer, "Panel1", {0, 10, 1000, 400}},
    {"Panel4", K::Panel, "Panel1", {904, 6, 89, 117}, "", F::Inherited, SummaryWhite, None, PanelBorder::Single},
    {"Label8", K::Label, "Panel4", {8, 4}, "Label8", F::Sans10, None, Black},
    {"Label9", K::Label, "Panel4", {8, 28}, "Label9", F::Sans10, None, Black},
    {"Label14", K::Label, "Panel4", {60, 25}, "µ", F::Serif12, None, Black},
    {"Label15", K::Label, "Panel4", {71, 28}, "m", F::Sans10, None, Black},
    {"Label10", K::Label, "Panel4", {9, 52}, "Label10", F::Sans10, None, Black},
    {"Label12", K::Label, "Panel4", {60, 49}, "µ", F::Serif12, None, Black},
    {"Label13", K::Label, "Panel4", {71, 52}, "m", F::Sans10, None, Black},
    {"Label16", K::Label, "Panel4", {9, 76}, "λ", F::Serif10, None, Black},
    {"Label11", K::Label, "Panel4", {20, 76}, "Label11", F::Sans10, None, Black},
    {"Label21", K::Label, "Panel4", {8, 96}, "Label21", F::Sans8, None, Black},
    {"Edit5", K::Edit, "Panel1", {952, 384, 33, 19}, "", F::Sans8},
    {"Edit6", K::Edit, "Panel1", {484, 2, 33, 16}, "", F::Serif8},

    // Panel2: the strip, with the button and the progress bar of the white-light strip.
    {"Panel2", K::Panel, "Form1", {8, 424, 1001, 105}, "", F::Inherited, Black},
    {"PaintBox2", K::Strip, "Panel2", {0, 9, 1000, 86}},
    {"ProgressBar1", K::ProgressBar, "Panel2", {392, 45, 193, 12}, "", F::Inherited, None, None,
     PanelBorder::Raised, false},
    {"Button1", K::Button, "Panel2", {392, 40, 193, 23},
     QT_TRANSLATE_NOOP("TForm1", "Spektrum berechnen"), F::Sans10Bold},

    // Panel3: the controls.
    {"Panel3", K::Panel, "Form1", {8, 536, 1001, 177}, "", F::Sans10Bold, ControlGrey, White},
    {"Label1", K::Label, "Panel3", {24, 8}, QT_TRANSLATE_NOOP("TForm1", "Gitterkonstante g ")},
    {"Label5", K::Label, "Panel3", {152, 6}, "( µ", F::Serif12Bold},
    {"Label6", K::Label, "Panel3", {173, 8}, "m )"},
    {"ScrollBar1", K::ScrollBar, "Panel3", {24, 32, 241, 12}},
    {"Edit1", K::Edit, "Panel3", {272, 26, 41, 22}, "Edit1", F::Sans10Bold},
    {"Label2", K::Label, "Panel3", {24, 68}, QT_TRANSLATE_NOOP("TForm1", "Spaltbreite b")},
    {"Label17", K::Label, "Panel3", {120, 66}, "( µ", F::Serif12Bold},
    {"Label18", K::Label, "Panel3", {141, 68}, "m )"},
    {"ScrollBar2", K::ScrollBar, "Panel3", {24, 92, 241, 12}},
    {"Edit2", K::Edit, "Panel3", {272, 86, 41, 22}, "Edit2", F::Sans10Bold},
    {"Label4", K::Label, "Panel3", {376, 8}, QT_TRANSLATE_NOOP("TForm1", "Anzahl der Spalte")},
    {"ScrollBar4", K::ScrollBar, "Panel3", {376, 32, 241, 12}},
    {"Edit4", K::Edit, "Panel3", {624, 26, 41, 22}, "Edit4", F::Sans10Bold},
    {"Label3", K::Label, "Panel3", {376, 68}, QT_TRANSLATE_NOOP("TForm1", "Wellenlänge")},
    {"Label19", K::Label, "Panel3", {469, 65}, "λ", F::Serif12Bold},
    {"Label20", K::Label, "Panel3", {485, 68}, "( nm )"},
    {"Shape1", K::Shape, "Panel3", {536, 71, 81, 12}, "", F::Inherited, White},
    {"ScrollBar3", K::ScrollBar, "Panel3", {376, 92, 241, 12}},
    {"Edit3", K::Edit, "Panel3", {624, 86, 41, 22}, "Edit3", F::Sans10Bold},
    // Covers the wavelength controls whenever the source is not monochromatic.
    {"Panel5", K::Panel, "Panel3", {368, 64, 305, 49}, "", F::Inherited, ControlGrey, None, PanelBorder::None,
     false},
    {"Shape2", K::Shape, "Panel3", {688, 0, 2, 177}, "", F::Inherited, White},
    {"Shape3", K::Shape, "Panel3", {0, 128, 689, 2}, "", F::Inherited, White},
    {"CheckBox1", K::CheckBox, "Panel3", {24, 144, 153, 17}, QT_TRANSLATE_NOOP("TForm1", "Einzelspalt-Kurve")},
    {"Button4", K::Button, "Panel3", {200, 140, 73, 25}, QT_TRANSLATE_NOOP("TForm1", "Info")},
    {"Button2", K::Button, "Panel3", {280, 140, 105, 25}, QT_TRANSLATE_NOOP("TForm1", "neu zeichnen")},
    {"Button3", K::Button, "Panel3", {392, 140, 209, 25}, QT_TRANSLATE_NOOP("TForm1", "Bilder --> Zwischenablage")},
    {"Ende", K::Button, "Panel3", {608, 140, 73, 25}, QT_TRANSLATE_NOOP("TForm1", "Ende")},
    // The heading is centred within its fixed-width grey label.
    {"Label7", K::Label, "Panel3", {728, 10, 232, 17}, QT_TRANSLATE_NOOP("TForm1", "Lichtquelle"), F::Inherited,
     HeadingGrey},
    {"RadioButton1", K::RadioButton, "Panel3", {728, 40, 145, 17}, QT_TRANSLATE_NOOP("TForm1", "monochromatisch")},
    {"RadioButton2", K::RadioButton, "Panel3", {904, 40, 57, 17}, QT_TRANSLATE_NOOP("TForm1", "weiß")},
    // The frame lies behind the lamp buttons, which belong to Panel3 like the other two sources.
    {"GroupBox1", K::GroupBox, "Panel3", {720, 72, 249, 97}, QT_TRANSLATE_NOOP("TForm1", "Spektralröhren"),
     F::Inherited, ControlGrey},
    {"RadioButton5", K::RadioButton, "Panel3", {740, 96, 113, 17}, QT_TRANSLATE_NOOP("TForm1", "Wasserstoff"), F::Sans10},
    {"RadioButton3", K::RadioButton, "Panel3", {740, 120, 97, 17}, QT_TRANSLATE_NOOP("TForm1", "Quecksilber"), F::Sans10},
    {"RadioButton7", K::RadioButton, "Panel3", {740, 144, 73, 17}, QT_TRANSLATE_NOOP("TForm1", "Lithium"), F::Sans10},
    {"RadioButton4", K::RadioButton, "Panel3", {880, 96, 65, 17}, QT_TRANSLATE_NOOP("TForm1", "Helium"), F::Sans10},
    {"RadioButton6", K::RadioButton, "Panel3", {880, 120, 81, 17}, QT_TRANSLATE_NOOP("TForm1", "Cadmium"), F::Sans10},
    {"RadioButton8", K::RadioButton, "Panel3", {880, 144, 73, 17}, QT_TRANSLATE_NOOP("TForm1", "Natrium"), F::Sans10},

    // Panel6: the info page, over everything else while shown.
    {"Panel6", K::Panel, "Form1", {8, 6, 1001, 707}, "", F::Inherited, ControlGrey, None, PanelBorder::Raised,
     false},
    {"ScrollBox1", K::ScrollBox, "Panel6", {72, 24, 863, 617}},
    {"Image2", K::Picture, "ScrollBox1", {0, 0, 839, 806}},
    {"Button5", K::Button, "Panel6", {424, 664, 161, 25}, QT_TRANSLATE_NOOP("TForm1", "Zurück"), F::Sans10Bold},
    {"Label23", K::Label, "Panel6", {832, 680, 158, 13}, QT_TRANSLATE_NOOP("TForm1", "Lehrprogramm Gitterbeugung")},
};
// clang-format on

constexpr const char* Tabs[] = {
    "Edit5",        "Edit6",        "Button1",      "Ende",         "ScrollBar1",   "ScrollBar2",
    "ScrollBar3",   "Edit1",        "Edit2",        "Edit3",        "Edit4",        "CheckBox1",
    "RadioButton1", "RadioButton2", "ScrollBar4",   "RadioButton5", "RadioButton3", "RadioButton7",
    "RadioButton4", "RadioButton6", "RadioButton8", "PaintBox1",    "PaintBox2",    "Button3",
    "Button4",      "Button2",      "Button5",      "ScrollBox1"};
} // namespace

// The table lives as long as the program, so the span and the pointers in its rows may be kept.
// One pass from front to back can create the window, because each parent has been met before its
// children. Take care when inserting a row: Panel5 has to follow the wavelength controls it
// covers, and Panel6 the other panels, or they would show through. Fields left out at the end of a
// row take the defaults of ControlLayout, so such a control is visible and inherits its font.
std::span<const ControlLayout> WindowLayout() {
    return Controls;
}

// Searches the rows in order and returns the first whose whole name matches, case included:
// "Label1" does not find "Label10". Names must therefore be unique in the table. The reference
// points into the constant table and stays valid.
const ControlLayout& LayoutOf(std::string_view name) {
    for (const ControlLayout& c : Controls)
        if (name == c.name)
            return c;
    // A string_view need not end in a null character, so the length is passed as the precision,
    // which printf expects as an int.
    std::fprintf(stderr, "window layout: no control %.*s\n", static_cast<int>(name.size()), name.data());
    // The function returns a reference, so it has no value that could mean "not found".
    std::abort();
}

// The order is independent of the stacking order in Controls. The lamp buttons run down the left
// column (5, 3, 7) and then down the right one (4, 6, 8), as they stand on the screen. Controls
// that are hidden at the start, such as Button5, are listed too. A new control that Tab should
// reach needs a row in Controls and an entry here, spelled alike.
std::span<const char* const> TabOrder() {
    return Tabs;
}
