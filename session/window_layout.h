#pragma once

#include <span>
#include <string_view>

// The main window's controls as one table: names, kinds, parents, fixed pixel rectangles
// (designed at 96 dpi, relative to the parent's top left), German captions, fonts, colours and
// the tab order. The Qt window builds its widgets from it; the web page is generated from the
// same table, so both put every control on the same pixel.

enum class ControlKind {
    Form,
    Panel,
    Plot,         // the intensity curves, a picture drawn by the program
    Strip,        // the pattern on the observation screen, a picture drawn by the program
    PointerLayer, // takes the pointer over the plot, draws nothing
    Label,
    Edit,
    Button,
    ScrollBar,
    ProgressBar,
    CheckBox,
    RadioButton,
    GroupBox,
    Shape,
    ScrollBox,
    Picture,
};

// The faces at the window's pixel sizes (8 pt = 11 px, 10 pt = 13 px, the 12 pt Greek letters
// 16 px); Inherited takes the parent's.
enum class FontRole { Inherited, Sans8, Sans10, Sans10Bold, Serif8, Serif10, Serif12, Serif12Bold };
inline constexpr int Pt8Pixels = 11;
inline constexpr int Pt10Pixels = 13;
inline constexpr int Symbol12Pixels = 16;

enum class PanelBorder { Raised, Single, None };

struct LayoutColour {
    unsigned char r = 0, g = 0, b = 0;
    bool given = false; // false: the parent's or the style's
};
inline constexpr LayoutColour Colour(unsigned char r, unsigned char g, unsigned char b) {
    return {r, g, b, true};
}

struct LayoutRect {
    int x = 0, y = 0, width = 0, height = 0; // width and height 0: sized to the text
};

struct ControlLayout {
    const char* name;
    ControlKind kind;
    const char* parent; // nullptr for the form
    LayoutRect geometry;
    const char* text = ""; // German; the captions are translated in context "TForm1"
    FontRole font = FontRole::Inherited;
    LayoutColour background{};
    LayoutColour textColour{};
    PanelBorder border = PanelBorder::Raised;
    bool initiallyVisible = true;
};

// Every control, parents before their children, in the order they are stacked (later on top).
std::span<const ControlLayout> WindowLayout();
// The entry of a control; a name not in the table is a programming error and ends the program.
const ControlLayout& LayoutOf(std::string_view name);
// The controls Tab visits, in order.
std::span<const char* const> TabOrder();

// The export picture (plot above strip on white), shared by every front end.
inline constexpr int ExportWidth = 1000;
inline constexpr int ExportHeight = 520;
inline constexpr int ExportPlotTop = 0;    // the plot fills rows 0…399
inline constexpr int ExportStripTop = 420; // the strip fills rows 420…505
