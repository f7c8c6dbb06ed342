// The page's side of the session: one Session in the module, driven by the page's events
// through a small C interface (gb_event, gb_text_event), and what the page shows handed back as
// one JSON snapshot with a generation per part and as pictures and drawings in the module's
// memory (R, G, B, 255 a pixel, ready for canvas ImageData).
#include "pattern/white_pattern.h"
#include "session/accessible_text.h"
#include "session/commands.h"
#include "session/curve_sound.h"
#include "session/figures.h"
#include "session/number_text.h"
#include "session/projector.h"
#include "session/scroll_bar_geometry.h"
#include "session/session.h"
#include "session/setting.h"
#include "session/window_layout.h"
#include "web/drawings_json.h"
#include "web/english_texts.h"
#include "web/generations.h"
#include "web/json_text.h"
#include "web/packed_drawings.h"
#include "web/page_events.h"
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
// (the workers' module reports theirs to the page, white_strip.cpp), and how often the session
// presented a plot picture or changed the strip: the snapshot's generations of the two pictures,
// counted as the session tells them rather than by comparing their pixels at every step.
class Progress : public SessionObserver {
  public:
    void plotPresented() override { ++pictures_; }
    void stripChanged() override { ++strips_; }
    int pictures_ = 0, strips_ = 0;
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
    // The snapshot's parts, each with its generation (gb_snapshot).
    std::map<std::string, Generation> generations;
    PackedDrawings compared; // the overlay as the snapshot compares it
    // What the last event that speaks or asks the page for a task said: {task, spoken}.
    std::string said = "{\"task\":\"\",\"spoken\":\"\"}";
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
    static const char* const Names[] = {
        "",          "save-picture",      "save-data",   "copy-picture", "copy-link",
        "show-keys", "show-measurements", "copy-figure", "save-figure",  "play-sound"};
    return Names[static_cast<int>(task)];
}
// The controls the projector grows, at their places and fonts while it is on:
// [{name, x, y, width, height, font}], width and height 0 where sized to the text.
std::string ProjectorLayout() {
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
    return controls.text();
}

void Said(const char* task, const std::string& spoken) {
    JsonObject o;
    o.field("task", task);
    o.field("spoken", spoken);
    page.said = o.text();
    page.generations["said"].next();
}

std::string Strings(const std::vector<std::string>& list) {
    JsonArray a;
    for (const std::string& text : list)
        a.add(JsonText(text));
    return a.text();
}

// {measuring, headings, cells, summary, fitText, fit, lampHidden (the unknown lamp's or grating's
// answer), revelation (its lines of text, null until revealed)}; fit is the straight line's plot
// (drawings_json.h), without drawings below two rows.
std::string MeasurementsPart(const Session& s) {
    const MeasurementTable table = s.lab().measuring.table();
    JsonArray cells;
    for (const std::vector<std::string>& row : table.cells)
        cells.add(Strings(row));
    JsonObject o;
    o.field("measuring", s.lab().measuring.on());
    o.raw("headings", Strings(table.headings));
    o.raw("cells", cells.text());
    o.field("summary", table.summary);
    o.field("fitText", table.fitText);
    o.raw("fit", FigureJson(table.fit));
    o.field("lampHidden", s.lab().answerHidden());
    if (const std::optional<Revelation> r = s.lab().revelation()) {
        o.raw("revelation", Strings(r->told));
    } else {
        o.raw("revelation", "null");
    }
    return o.text();
}

// What of the teaching aids is on, and each command's state in the table's order:
// {orders, pinned, secondWavelength (nm, 0 for none), resolving, projector, commands:
// [{offered, checked}]}.
std::string LabPart(const Session& s) {
    JsonArray states;
    for (const CommandRow& row : Commands()) {
        const CommandState state = s.commandState(row.command);
        JsonObject o;
        o.field("offered", state.offered);
        o.field("checked", state.checked);
        states.add(o);
    }
    JsonObject o;
    o.field("orders", s.controls().orders);
    o.field("pinned", s.lab().comparing.curvesPinned());
    o.field("secondWavelength", s.lab().comparing.secondWavelengthNm().value_or(0));
    o.field("resolving", s.lab().comparing.resolvingShown());
    o.field("projector", s.lab().projector.on());
    o.raw("commands", states.text());
    return o.text();
}

// The sound to play (curve_sound.h): {generation, count, rate, noSound}; its samples, count
// floats, at the address the event SoundSamples returns.
std::string SoundPart(const Session& s) {
    JsonObject o;
    o.field("generation", s.sound().generation);
    o.field("count", static_cast<int>(s.sound().samples.size()));
    o.field("rate", SoundSampleRate);
    o.field("noSound", NoSoundText(Translator()));
    return o.text();
}

std::string_view Bytes(const std::uint8_t* bits, std::size_t size) {
    return {reinterpret_cast<const char*>(bits), size};
}

int PartOf(JsonObject& snapshot, JsonObject& generations, const char* part, const std::string& text) {
    snapshot.raw(part, text);
    const int generation = page.generations[part].of(text);
    generations.field(part, generation);
    return generation;
}

int Numbered(Session& s, PageEvent kind, int a, int b, int c) {
    switch (kind) {
    case PageEvent::Activate:
        s.FormActivate();
        break;
    case PageEvent::PositionChanged:
        s.positionChanged(ParameterOf(a), b);
        break;
    case PageEvent::ScrollEnded:
        s.scrollEnded(ParameterOf(a));
        break;
    case PageEvent::SourceSelected:
        s.sourceSelected(static_cast<LightSource>(a));
        break;
    case PageEvent::SingleSlit:
        s.singleSlitToggled(a != 0);
        break;
    case PageEvent::Button:
        if (a == 1)
            s.Button1Click();
        else if (a == 2)
            s.Button2Click();
        else if (a == 4)
            s.Button4Click();
        else if (a == 5)
            s.Button5Click();
        break;
    case PageEvent::PlotMove:
        s.Image1MouseMove(a, b);
        break;
    case PageEvent::StripMove:
        s.PaintBox2MouseMove(a);
        break;
    case PageEvent::FormMove:
        s.FormMouseMove();
        break;
    case PageEvent::ReadingKey:
        Said("", s.readingKey(static_cast<ReadingArea>(a), static_cast<ReadingKey>(b), c != 0));
        break;
    case PageEvent::FigureInput: {
        // A pointer or key on a panel, or its close button.
        FigureInput input{static_cast<FigurePhase>(a >> 4 & 15), b, c, static_cast<FigureKey>(a >> 8 & 15),
                          (a >> 12 & 1) != 0};
        Said("", s.figureInput(static_cast<FigureKind>(a & 15), input));
        break;
    }
    case PageEvent::Command: {
        const std::span<const CommandRow> rows = Commands();
        if (a < 0 || a >= static_cast<int>(rows.size()))
            return 0;
        const CommandOutcome outcome = s.commandChosen(rows[a].command);
        Said(TaskName(outcome.task), outcome.spoken);
        break;
    }
    case PageEvent::MeasureAt: {
        const std::string spoken = s.measureAt(a < 0 ? s.pointer().readingColumn : a);
        if (spoken.empty())
            return 0;
        Said("", spoken);
        return 1;
    }
    case PageEvent::MeasurementDeleted:
        s.measurementsDeleted(a);
        break;
    case PageEvent::MeasurementsCleared:
        s.measurementsDeleted(std::nullopt);
        break;
    case PageEvent::SecondWavelength:
        return s.secondWavelengthChanged(a ? std::optional<int>(a) : std::nullopt) ? 1 : 0;
    case PageEvent::ComputeWhiteElsewhere:
        s.computeWhiteElsewhere(a != 0);
        break;
    case PageEvent::WhiteComputed: {
        std::vector<const ScreenColors*> parts;
        for (int k = 0; k < a && k < MaxStripWorkers; ++k)
            parts.push_back(&page.workerColours.at(k));
        ScreenColors whole;
        MergeStripShares(parts, whole);
        s.whitePatternComputed(whole);
        // The computation ran to its last sample angle, if elsewhere.
        page.progress.position_ = 1000;
        break;
    }
    case PageEvent::ComputeWhiteHere:
        s.whitePatternComputed(WhiteStripShare(s.controls().positions, {}, [](int) {}));
        break;
    case PageEvent::SoundSamples:
        // The samples stay where they are until the session's next sound: the page copies them
        // into its audio buffer at once.
        return static_cast<int>(reinterpret_cast<std::uintptr_t>(s.sound().samples.data()));
    default:
        return 0;
    }
    return 1;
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
    // The roles, in the order of the numbers the events take.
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
    // The plot's menu and the keys, in the order of the numbers the command event takes.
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
        o.field("figure", FigureRowOf(row.figure).name);
        commands.add(o);
    }
    JsonObject layout;
    layout.raw("controls", controls.text());
    layout.raw("tabOrder", tabs.text());
    layout.raw("parameters", parameters.text());
    layout.raw("sources", sources.text());
    layout.raw("changing", changing.text());
    layout.raw("commands", commands.text());
    JsonObject events;
    for (const PageEventName& e : PageEvents)
        events.field(e.name, static_cast<int>(e.kind));
    layout.raw("events", events.text());
    layout.raw("projector", ProjectorLayout());
    layout.field("maxStripWorkers", MaxStripWorkers);
    layout.field("exportWidth", ExportWidth);
    layout.field("exportHeight", ExportHeight);
    layout.field("exportPlotTop", ExportPlotTop);
    layout.field("exportStripTop", ExportStripTop);
    return Handed(layout.text());
}

// What the controls, pictures and panels show after an event, one part each with its
// generation, which moves on whenever the part changed since it was handed out last:
// {generations: {part: n}, whitePending, said, texts, pointer, visible, names, descriptions,
// controls, progress, lab, measurements}; the parts picture, strip and overlay are read from the
// module's memory (gb_picture, gb_strip, gb_overlay) when their generation moved on.
EMSCRIPTEN_KEEPALIVE const char* gb_snapshot() {
    const Session& s = *page.session;
    JsonObject snapshot;
    JsonObject generations;
    const Visibility& v = s.visibility();
    JsonObject visible;
    for (const ChangingRole& c : ChangingControls)
        visible.field(c.name, v[c.control]);
    PartOf(snapshot, generations, "visible", visible.text());
    const Readouts& r = s.readouts();
    JsonObject texts;
    JsonObject names;
    for (const ReadoutField& f : ReadoutFields(r)) {
        if (r.generation > 0)
            texts.field(f.control, f.text);
        if (f.accessibleName)
            names.field(f.control, r.generation > 0 ? *f.accessibleName : EmptySummaryName(Translator()));
    }
    PartOf(snapshot, generations, "texts", texts.text());
    PartOf(snapshot, generations, "names", names.text());
    JsonObject pointer;
    pointer.field("Edit5", s.pointer().angle);
    pointer.field("Edit6", s.pointer().intensity);
    PartOf(snapshot, generations, "pointer", pointer.text());
    const AccessibleDescriptions d = s.accessibleDescriptions();
    JsonObject descriptions;
    for (const ParameterRole& role : Parameters)
        descriptions.field(role.bar, d.scrollBars[static_cast<std::size_t>(role.parameter)]);
    descriptions.field("Image1", d.plot);
    descriptions.field("PaintBox2", d.strip);
    PartOf(snapshot, generations, "descriptions", descriptions.text());
    JsonArray positions;
    for (Parameter p : AllParameters)
        positions.add(std::to_string(s.controls().position(p)));
    const Rgb8 swatch = s.pointer().swatch;
    JsonObject controls;
    controls.raw("positions", positions.text());
    // The unknown lamp checks no button: -1 names none of them.
    controls.field("source", s.lab().unknownLamp.nameHidden() ? -1 : static_cast<int>(s.controls().source));
    controls.field("singleSlit", s.controls().singleSlit);
    controls.field("swatch", CssColour(swatch.r, swatch.g, swatch.b));
    PartOf(snapshot, generations, "controls", controls.text());
    PartOf(snapshot, generations, "progress", std::to_string(page.progress.position_));
    PartOf(snapshot, generations, "lab", LabPart(s));
    PartOf(snapshot, generations, "measurements", MeasurementsPart(s));
    PartOf(snapshot, generations, "sound", SoundPart(s));
    snapshot.raw("said", page.said);
    generations.field("said", page.generations["said"].count());
    generations.field("picture", page.progress.pictures_);
    generations.field("strip", page.progress.strips_);
    const std::vector<Figure> figures = s.figures();
    JsonArray panels;
    for (const Figure& f : figures) {
        JsonObject o;
        o.field("kind", static_cast<int>(f.kind));
        o.field("name", FigureRowOf(f.kind).name);
        o.field("title", f.title);
        o.field("width", f.width);
        o.field("height", f.height);
        o.field("spoken", f.spoken);
        o.field("drawings", static_cast<int>(f.drawings.size()));
        panels.add(o);
    }
    PartOf(snapshot, generations, "figures", panels.text());
    PackOverlay(page.compared, s.overlay(), figures);
    const std::string drawn =
        std::string(Bytes(reinterpret_cast<const std::uint8_t*>(page.compared.numbers.data()),
                          page.compared.numbers.size() * sizeof(double))) +
        page.compared.texts;
    generations.field("overlay", page.generations["overlay"].of(drawn));
    snapshot.field("whitePending", s.strip().whitePending);
    snapshot.raw("generations", generations.text());
    return Handed(snapshot.text());
}

// An event of the page, by its kind's number (gb_layout().events, page_events.h) and up to three
// numbers; what the session then shows is in the next snapshot. Returns 1, or what the kind says.
EMSCRIPTEN_KEEPALIVE int gb_event(int kind, int a, int b, int c) {
    return Numbered(*page.session, static_cast<PageEvent>(kind), a, b, c);
}

// An event that carries a text, or a question answered by one (page_events.h); valid until the
// next call that hands out a text.
EMSCRIPTEN_KEEPALIVE const char* gb_text_event(int kind, const char* text) {
    switch (static_cast<PageEvent>(kind)) {
    case PageEvent::ApplyPreset: {
        // A lesson's start setting from the page's address ("source=white&slits=5"), applied as a
        // user would: each given bar set and released in the order of the bars, then the source,
        // the tick and the comparing tools. Gives the notice of what could not be used.
        const AddressSetting given = SettingFromQuery(text);
        page.session->applySetting(given.setting);
        if (given.refused.empty())
            return Handed("");
        std::string list;
        for (const std::string& r : given.refused)
            list += (list.empty() ? "" : "; ") + r;
        return Handed(WithValue(Translated(Translator(), "WebPage", PresetRefusedText), list));
    }
    case PageEvent::SettingQuery:
        // Every field of the setting shown, for a link that hands it out.
        return Handed(QueryOfSetting(page.session->setting()));
    case PageEvent::PageAddress: {
        const std::string given = text;
        const std::size_t cut = given.find('\n');
        page.session->pageAddressChanged(given.substr(0, cut),
                                         cut != std::string::npos && given.substr(cut + 1) == "en");
        return Handed("");
    }
    case PageEvent::SettingLink:
        return Handed(page.session->settingLink());
    case PageEvent::DataCsv:
        // The file of Command::SaveData, UTF-8.
        return Handed(page.session->dataCsv());
    case PageEvent::Translate: {
        // For the page's own controls that do what a window's control does.
        const std::string given = text;
        const std::size_t cut = given.find('\n');
        if (cut == std::string::npos)
            return Handed(given);
        return Handed(Translated(Translator(), given.substr(0, cut).c_str(), given.substr(cut + 1).c_str()));
    }
    default:
        return Handed("");
    }
}

// The white-light strip on the workers' threads (strip_worker.js): the session leaves every
// handler that computes it waiting (the snapshot's whitePending) until the event WhiteComputed
// hands in what the workers' module (white_strip.cpp) computed for the same bar positions, each
// worker its share of the samples: R, G, B as 32-bit integers per column, ScreenColorCount
// columns, written by the page here, share by share.
EMSCRIPTEN_KEEPALIVE TScreenColor* gb_white_colours_buffer(int share) {
    return page.workerColours.at(share).data();
}

// The plot picture, PlotWidth × PlotHeight, R, G, B, 255.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gb_picture() {
    return page.session->picture().bits();
}

// The strip area as the window paints it (strip_picture.h), R, G, B, A.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gb_strip() {
    return page.session->strip().picture.rgba.data();
}

// What the session draws over the plot and the strip, bottom to top (packed_drawings.h): the
// order marks, the measured maxima, the curves, the resolving power at the pointer, the
// projector's axis numbers and strip border. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* gb_overlay() {
    PackOverlay(page.overlay, page.session->overlay(), page.session->figures());
    return page.overlay.header;
}
}
