// The page's side of the session: one Session in the module, driven by the page's events
// through a small C interface, and what the page shows handed back as JSON texts and as
// pictures in the module's memory (R, G, B, 255 a pixel, ready for canvas ImageData).
#include "pattern/white_pattern.h"
#include "session/accessible_text.h"
#include "session/commands.h"
#include "session/number_text.h"
#include "session/projector.h"
#include "session/scroll_bar_geometry.h"
#include "session/session.h"
#include "session/setting.h"
#include "session/window_layout.h"
#include "web/english_texts.h"
#include "web/json_text.h"
#include "web/packed_drawings.h"
#include "web/page_texts.h"

#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
// The white-light strip is split between at most this many workers, one per core the native
// program would use: its main thread and one helper.
constexpr int MaxStripWorkers = 2;

// The plot's background with its axis caption, one picture per language, embedded at build time
// (a little-endian width and height, then the pixels).
PlotPicture LoadBackground(const char* path) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return {};
    std::uint32_t size[2] = {0, 0};
    PlotPicture picture;
    if (std::fread(size, sizeof size, 1, file) == 1 && size[0] == PlotWidth && size[1] == PlotHeight) {
        picture = PlotPicture(PlotWidth, PlotHeight, {255, 255, 255});
        if (std::fread(picture.bits(), 1, picture.sizeInBytes(), file) != picture.sizeInBytes())
            picture = {};
    }
    std::fclose(file);
    return picture;
}

// The progress of the white-light strip, which runs to its end before the page can paint again
// (the workers' module reports theirs to the page, white_strip.cpp).
class Progress : public SessionObserver {
  public:
    // Shown empty, as the window paints it from its first sample angle on.
    void progressShown(bool shown) override {
        if (shown)
            position_ = 0;
    }
    void progressAdvanced(int position) override { position_ = position; }
    int position_ = 0;
};

struct Page {
    std::unique_ptr<Session> session;
    Progress progress;
    std::map<std::pair<std::string, std::string>, std::string> english;
    bool inEnglish = false;
    std::string text; // the last JSON or message handed out
    // The white-light strip's shares as the workers computed them.
    std::array<ScreenColors, MaxStripWorkers> workerColours;
    PackedDrawings overlay; // the last overlay handed out
};
Page page;

TextTranslator Translator() {
    if (!page.inEnglish)
        return {};
    return [](const char* context, const char* german) {
        const auto found = page.english.find({context, german});
        return found == page.english.end() ? std::string(german) : found->second;
    };
}

std::string Caption(const ControlLayout& c) {
    return Translated(Translator(), "TForm1", c.text);
}

// A colour as CSS writes it: "rgb(255,93,0)".
std::string CssColour(int r, int g, int b) {
    return "rgb(" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b) + ")";
}

void ColourField(JsonObject& o, const char* key, LayoutColour c) {
    if (c.given)
        o.field(key, CssColour(c.r, c.g, c.b));
}

const char* Handed(std::string text) {
    page.text = std::move(text);
    return page.text.c_str();
}

// A part of a bar as [left, width] in pixels from the bar's left edge; every part is as high as
// the bar.
std::string Span(const LayoutRect& r) {
    return "[" + std::to_string(r.x) + "," + std::to_string(r.width) + "]";
}

// A bar's geometry as the window's style lays it out, as tables the page looks up instead of
// computing: the thumb's left edge for each position (minimum first), and the position a dragged
// thumb takes for each pixel its left edge stands into the track (0…travel; beyond either end the
// page holds it at the ends).
std::string BarGeometry(Parameter p) {
    const ScrollBarGeometry bar = WindowBarGeometry(p);
    const ScrollScale& scale = ScaleOf(p);
    JsonArray thumbLefts;
    for (int position = scale.minimum; position <= scale.maximum; ++position)
        thumbLefts.add(std::to_string(bar.thumb(position).x));
    JsonArray dragged;
    for (int left = 0; left <= bar.travel(); ++left)
        dragged.add(std::to_string(bar.positionAtThumbLeft(left)));
    JsonObject o;
    o.raw("lessArrow", Span(bar.lessArrow()));
    o.raw("groove", Span(bar.groove()));
    o.raw("moreArrow", Span(bar.moreArrow()));
    o.field("thumbLength", bar.thumbLength());
    o.raw("thumbLefts", thumbLefts.text());
    o.raw("draggedPositions", dragged.text());
    return o.text();
}

Parameter ParameterOf(int p) {
    return static_cast<Parameter>(p);
}

// A layout role's font as the page writes it ("sans 13px"), at its own size or, `grown`, at the
// projector's; "" for the parent's.
std::string FontText(FontRole role, bool grown = false) {
    struct Face {
        const char* face;
        int pixels;
    };
    static const Face Faces[] = {{"", 0},
                                 {"sans", Pt8Pixels},
                                 {"sans", Pt10Pixels},
                                 {"sans bold", Pt10Pixels},
                                 {"serif", Pt8Pixels},
                                 {"serif", Pt10Pixels},
                                 {"serif", Symbol12Pixels},
                                 {"serif bold", Symbol12Pixels}};
    const Face& f = Faces[static_cast<int>(role)];
    if (f.pixels == 0)
        return {};
    return std::string(f.face) + " " + std::to_string(grown ? ProjectorFontPixels(f.pixels) : f.pixels) +
           "px";
}
// What the page carries out after a command, by name ("" for nothing).
const char* TaskName(ViewTask task) {
    static const char* const Names[] = {"",          "save-picture", "save-data",        "copy-picture",
                                        "copy-link", "show-keys",    "show-measurements"};
    return Names[static_cast<int>(task)];
}
} // namespace

extern "C" {

// Starts the session in German or English; false when the background is missing.
EMSCRIPTEN_KEEPALIVE int gb_start(int english) {
    page.inEnglish = english != 0;
    for (int i = 0; i < EnglishTextCount; ++i)
        page.english[{EnglishTexts[i].context, EnglishTexts[i].german}] = EnglishTexts[i].english;
    PlotPicture background = LoadBackground(english ? "/background_en.rgbx" : "/background.rgbx");
    if (background.width() == 0)
        return 0;
    // The page's numbers keep the window's German decimal comma; English uses the point.
    page.session = std::make_unique<Session>(std::move(background), english ? "." : ",");
    page.session->translate = Translator();
    page.session->setObserver(&page.progress);
    return 1;
}

// Every control with its place, caption, font, colours and accessible name, and the tab order.
EMSCRIPTEN_KEEPALIVE const char* gb_layout() {
    static const char* const Kinds[] = {"form",     "panel",  "paintbox",  "paintbox", "pointer",  "label",
                                        "edit",     "button", "scrollbar", "progress", "checkbox", "radio",
                                        "groupbox", "shape",  "scrollbox", "picture"};
    static const char* const Borders[] = {"raised", "single", "none"};
    JsonArray controls;
    for (const ControlLayout& c : WindowLayout()) {
        JsonObject o;
        o.field("name", c.name);
        o.field("kind", Kinds[static_cast<int>(c.kind)]);
        o.field("parent", c.parent ? c.parent : "");
        o.field("x", c.geometry.x);
        o.field("y", c.geometry.y);
        o.field("width", c.geometry.width);
        o.field("height", c.geometry.height);
        o.field("text", Caption(c));
        o.field("font", FontText(c.font));
        ColourField(o, "background", c.background);
        ColourField(o, "color", c.textColour);
        o.field("border", Borders[static_cast<int>(c.border)]);
        o.field("visible", c.initiallyVisible);
        o.field("accessibleName", AccessibleName(c.name, Translator()));
        controls.add(o);
    }
    JsonArray tabs;
    for (const char* name : TabOrder())
        tabs.add(JsonText(name));
    // The roles, in the order of the numbers the gb_* calls take.
    JsonArray parameters;
    for (const ParameterRole& role : Parameters) {
        JsonObject o;
        o.field("bar", role.bar);
        o.field("edit", role.edit);
        o.field("label", role.label);
        o.field("option", role.option);
        o.field("unit", role.unit);
        o.field("decimals", role.decimals);
        o.field("minimum", role.scale.minimum);
        o.field("maximum", role.scale.maximum);
        o.field("largeChange", role.scale.largeChange);
        o.raw("geometry", BarGeometry(role.parameter));
        parameters.add(o);
    }
    JsonArray sources;
    for (const SourceRole& role : LightSources()) {
        JsonObject o;
        o.field("button", role.button);
        o.field("option", role.option);
        sources.add(o);
    }
    JsonArray changing;
    for (const ChangingRole& c : ChangingControls)
        changing.add(JsonText(c.name));
    // The plot's menu and the keys, in the order of the numbers gb_command takes.
    JsonArray commands;
    for (const CommandRow& row : Commands()) {
        JsonObject o;
        o.field("name", row.name);
        o.field("text", CommandText(row, Translator()));
        o.field("key", row.key.name);
        o.field("ctrl", row.key.ctrl);
        o.field("keyText", KeyText(row.key, Translator()));
        o.field("menu", row.inMenu);
        o.field("checkable", row.checked != nullptr);
        o.field("task", TaskName(row.task));
        commands.add(o);
    }
    JsonObject layout;
    layout.raw("controls", controls.text());
    layout.raw("tabOrder", tabs.text());
    layout.raw("parameters", parameters.text());
    layout.raw("sources", sources.text());
    layout.raw("changing", changing.text());
    layout.raw("commands", commands.text());
    layout.field("exportWidth", ExportWidth);
    layout.field("exportHeight", ExportHeight);
    layout.field("exportPlotTop", ExportPlotTop);
    layout.field("exportStripTop", ExportStripTop);
    return Handed(layout.text());
}

// What the controls show after an event.
EMSCRIPTEN_KEEPALIVE const char* gb_state() {
    const Session& s = *page.session;
    const Visibility& v = s.visibility();
    JsonObject visible;
    for (const ChangingRole& c : ChangingControls)
        visible.field(c.name, v[c.control]);
    const Readouts& r = s.readouts();
    JsonObject texts;
    JsonObject names;
    for (const ReadoutField& f : ReadoutFields(r)) {
        if (r.generation > 0)
            texts.field(f.control, f.text);
        if (f.accessibleName)
            names.field(f.control, r.generation > 0 ? *f.accessibleName : EmptySummaryName(Translator()));
    }
    texts.field("Edit5", s.pointer().angle);
    texts.field("Edit6", s.pointer().intensity);
    const AccessibleDescriptions d = s.accessibleDescriptions();
    JsonObject descriptions;
    for (const ParameterRole& role : Parameters)
        descriptions.field(role.bar, d.scrollBars[static_cast<std::size_t>(role.parameter)]);
    descriptions.field("Image1", d.plot);
    descriptions.field("PaintBox2", d.strip);
    JsonArray positions;
    for (Parameter p : AllParameters)
        positions.add(std::to_string(s.controls().position(p)));
    const Rgb8 swatch = s.pointer().swatch;
    JsonObject state;
    state.raw("visible", visible.text());
    state.raw("texts", texts.text());
    state.raw("names", names.text());
    state.raw("descriptions", descriptions.text());
    state.raw("positions", positions.text());
    // The unknown lamp checks no button: -1 names none of them.
    state.field("source", s.lab().unknownLamp.nameHidden() ? -1 : static_cast<int>(s.controls().source));
    state.field("singleSlit", s.controls().singleSlit);
    state.field("swatch", CssColour(swatch.r, swatch.g, swatch.b));
    state.field("progress", page.progress.position_);
    return Handed(state.text());
}

EMSCRIPTEN_KEEPALIVE void gb_activate() {
    page.session->FormActivate();
}
EMSCRIPTEN_KEEPALIVE void gb_position_changed(int parameter, int position) {
    page.session->positionChanged(ParameterOf(parameter), position);
}
EMSCRIPTEN_KEEPALIVE void gb_scroll_ended(int parameter) {
    page.session->scrollEnded(ParameterOf(parameter));
}
EMSCRIPTEN_KEEPALIVE void gb_source_selected(int source) {
    page.session->sourceSelected(static_cast<LightSource>(source));
}
EMSCRIPTEN_KEEPALIVE void gb_single_slit(int ticked) {
    page.session->singleSlitToggled(ticked != 0);
}
// "Spektrum berechnen", "neu zeichnen", "Info", "Zurück".
EMSCRIPTEN_KEEPALIVE void gb_button(int number) {
    Session& s = *page.session;
    switch (number) {
    case 1:
        return s.Button1Click();
    case 2:
        return s.Button2Click();
    case 4:
        return s.Button4Click();
    case 5:
        return s.Button5Click();
    }
}
EMSCRIPTEN_KEEPALIVE void gb_plot_move(int x, int y) {
    page.session->Image1MouseMove(x, y);
}
EMSCRIPTEN_KEEPALIVE void gb_strip_move(int x) {
    page.session->PaintBox2MouseMove(x);
}
EMSCRIPTEN_KEEPALIVE void gb_form_move() {
    page.session->FormMouseMove();
}

// The white-light strip on the workers' threads (strip_worker.js): the page's session leaves
// every handler that computes it waiting (gb_white_pending) until gb_white_colours_computed
// hands in what the workers' module (white_strip.cpp) computed for the same bar positions, each
// worker its share of the samples: R, G, B as 32-bit integers per column, ScreenColorCount
// columns, written by the page into gb_white_colours_buffer(share).
EMSCRIPTEN_KEEPALIVE void gb_compute_white_elsewhere(int elsewhere) {
    page.session->computeWhiteElsewhere(elsewhere != 0);
}
EMSCRIPTEN_KEEPALIVE int gb_white_pending() {
    return page.session->strip().whitePending ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int gb_max_strip_workers() {
    return MaxStripWorkers;
}
EMSCRIPTEN_KEEPALIVE TScreenColor* gb_white_colours_buffer(int share) {
    return page.workerColours.at(share).data();
}
EMSCRIPTEN_KEEPALIVE void gb_white_colours_computed(int shares) {
    std::vector<const ScreenColors*> parts;
    for (int k = 0; k < shares; ++k)
        parts.push_back(&page.workerColours.at(k));
    ScreenColors whole;
    MergeStripShares(parts, whole);
    page.session->whitePatternComputed(whole);
    // The computation ran to its last sample angle, if elsewhere.
    page.progress.position_ = 1000;
}
// Without a worker the waiting strip is computed here, on the page's thread, as a worker would.
EMSCRIPTEN_KEEPALIVE void gb_compute_white_here() {
    Session& s = *page.session;
    s.whitePatternComputed(WhiteStripShare(s.controls().positions, {}, [](int) {}));
}

// The plot picture, PlotWidth × PlotHeight, R, G, B, 255.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gb_picture() {
    return page.session->picture().bits();
}

// The strip area as the window paints it (strip_picture.h), R, G, B, A.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gb_strip() {
    return page.session->strip().picture.rgba.data();
}

// A key on the focused plot (area 0) or strip (area 1), in the order of ReadingKey: Left,
// Right, Home, End, Page Up, Page Down; wide with Shift. Returns the text to speak.
EMSCRIPTEN_KEEPALIVE const char* gb_reading_key(int area, int key, int wide) {
    return Handed(
        page.session->readingKey(static_cast<ReadingArea>(area), static_cast<ReadingKey>(key), wide != 0));
}

// A command of the plot's menu or its key by its row (gb_layout().commands): the session's
// part done; returns {task, spoken}, what the page carries out and announces.
EMSCRIPTEN_KEEPALIVE const char* gb_command(int row) {
    const std::span<const CommandRow> rows = Commands();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return Handed("{}");
    const CommandOutcome outcome = page.session->commandChosen(rows[row].command);
    JsonObject o;
    o.field("task", TaskName(outcome.task));
    o.field("spoken", outcome.spoken);
    return Handed(o.text());
}
// Each row's state, in the table's order: [{offered, checked}].
EMSCRIPTEN_KEEPALIVE const char* gb_commands() {
    JsonArray states;
    for (const CommandRow& row : Commands()) {
        const CommandState state = page.session->commandState(row.command);
        JsonObject o;
        o.field("offered", state.offered);
        o.field("checked", state.checked);
        states.add(o);
    }
    return Handed(states.text());
}

// A click or tap at plot column x while measuring, or Enter at the reading position (x < 0);
// returns the text to speak, empty if nothing was measured.
EMSCRIPTEN_KEEPALIVE const char* gb_measure_at(int x) {
    return Handed(page.session->measureAt(x < 0 ? page.session->pointer().readingColumn : x));
}
EMSCRIPTEN_KEEPALIVE void gb_measurement_deleted(int row) {
    page.session->measurementsDeleted(row);
}
EMSCRIPTEN_KEEPALIVE void gb_measurements_cleared() {
    page.session->measurementsDeleted(std::nullopt);
}
// {measuring, headings, cells, summary, lampHidden, revelation (null until revealed)}.
EMSCRIPTEN_KEEPALIVE const char* gb_measurements() {
    const Session& s = *page.session;
    const MeasurementTable table = s.lab().measuring.table();
    const auto strings = [](const std::vector<std::string>& list) {
        JsonArray a;
        for (const std::string& text : list)
            a.add(JsonText(text));
        return a.text();
    };
    JsonArray cells;
    for (const std::vector<std::string>& row : table.cells)
        cells.add(strings(row));
    JsonObject o;
    o.field("measuring", s.lab().measuring.on());
    o.raw("headings", strings(table.headings));
    o.raw("cells", cells.text());
    o.field("summary", table.summary);
    o.field("lampHidden", s.lab().unknownLamp.nameHidden());
    if (const std::optional<Revelation> r = s.lab().unknownLamp.revelation()) {
        JsonObject told;
        told.field("announcement", r->announcement);
        told.raw("lines", strings(r->lines));
        told.raw("measured", strings(r->measuredBesideLines));
        o.raw("revelation", told.text());
    } else {
        o.raw("revelation", "null");
    }
    return Handed(o.text());
}
// The second wavelength as the measurement panel's field sets it, in nm, 0 to remove it; returns 0 for a
// value refused.
EMSCRIPTEN_KEEPALIVE int gb_second_wavelength(int nanometres) {
    return page.session->secondWavelengthChanged(nanometres ? std::optional<int>(nanometres) : std::nullopt)
               ? 1
               : 0;
}
// The controls the projector grows, at their places and fonts while it is on:
// [{name, x, y, width, height, font}], width and height 0 where sized to the text.
EMSCRIPTEN_KEEPALIVE const char* gb_projector_layout() {
    JsonArray controls;
    for (const ControlLayout& c : WindowLayout()) {
        const std::optional<LayoutRect> r = ProjectorGeometry(c.name, c.parent ? c.parent : "", c.geometry);
        if (!r)
            continue;
        JsonObject o;
        o.field("name", c.name);
        o.field("x", r->x);
        o.field("y", r->y);
        o.field("width", r->width);
        o.field("height", r->height);
        o.field("font", FontText(c.font, true));
        controls.add(o);
    }
    return Handed(controls.text());
}
// What the session draws over the plot and the strip, bottom to top (packed_drawings.h): the
// order marks, the measured maxima, the curves, the resolving power at the pointer, the
// projector's axis numbers and strip border. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* gb_overlay() {
    PackOverlay(page.overlay, page.session->overlay());
    return page.overlay.header;
}
// What of it is on: {orders, pinned, secondWavelength (nm, 0 for none), resolving, projector}.
EMSCRIPTEN_KEEPALIVE const char* gb_lab_state() {
    const Session& s = *page.session;
    JsonObject o;
    o.field("orders", s.controls().orders);
    o.field("pinned", s.lab().comparing.curvesPinned());
    o.field("secondWavelength", s.lab().comparing.secondWavelengthNm().value_or(0));
    o.field("resolving", s.lab().comparing.resolvingShown());
    o.field("projector", s.lab().projector.on());
    return Handed(o.text());
}
// The CSV of Command::SaveData: the file's text, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* gb_data_csv() {
    return Handed(page.session->dataCsv());
}

// A text of the window (context and German source as the window's code gives them) in the
// page's language, for the page's own controls that do what a window's control does.
EMSCRIPTEN_KEEPALIVE const char* gb_translated(const char* context, const char* german) {
    return Handed(Translated(Translator(), context, german));
}

// The page's address query of the setting shown, every field of it, for a link that hands it out.
EMSCRIPTEN_KEEPALIVE const char* gb_setting_query() {
    return Handed(QueryOfSetting(page.session->setting()));
}

// A lesson's start setting from the page's address ("source=white&slits=5"), applied as a user
// would: each given bar set and released in the order of the bars, then the source, the tick
// and the comparing tools. Returns the notice of what could not be used, empty when everything was.
EMSCRIPTEN_KEEPALIVE const char* gb_apply_preset(const char* query) {
    const AddressSetting given = SettingFromQuery(query);
    page.session->applySetting(given.setting);
    if (given.refused.empty())
        return Handed("");
    std::string list;
    for (const std::string& r : given.refused)
        list += (list.empty() ? "" : "; ") + r;
    return Handed(WithValue(Translated(Translator(), "WebPage", PresetRefusedText), list));
}
}
