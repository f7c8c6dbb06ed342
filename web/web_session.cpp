// The page's side of the session: one Session in the module, driven by the page's events
// through a small C interface, and what the page shows handed back as JSON texts and as
// pictures in the module's memory (R, G, B, 255 a pixel, ready for canvas ImageData).
#include "session/lesson_preset.h"
#include "session/session.h"
#include "session/window_layout.h"
#include "web/english_texts.h"
#include "web/json_text.h"
#include "web/page_texts.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr int StripWidth = 1000;
constexpr int StripHeight = 86;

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

// The progress of the white-light strip, which runs to its end before the page can paint again.
class Progress : public SessionObserver {
  public:
    void progressAdvanced(int position) override { position_ = position; }
    int position_ = 0;
};

struct Page {
    std::unique_ptr<Session> session;
    Progress progress;
    std::map<std::pair<std::string, std::string>, std::string> english;
    bool inEnglish = false;
    std::vector<std::uint8_t> strip = std::vector<std::uint8_t>(StripWidth * StripHeight * 4);
    std::string text; // the last JSON or message handed out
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

void ColourField(JsonObject& o, const char* key, LayoutColour c) {
    if (c.given)
        o.field(key,
                "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")");
}

const char* Handed(std::string text) {
    page.text = std::move(text);
    return page.text.c_str();
}

Parameter ParameterOf(int p) {
    return static_cast<Parameter>(p);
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
    static const char* const Kinds[] = {"form",  "panel",    "paintbox",  "pointer",   "label",
                                        "edit",  "button",   "scrollbar", "progress",  "checkbox",
                                        "radio", "groupbox", "shape",     "scrollbox", "picture"};
    static const char* const Fonts[] = {"",           "sans 11px",  "sans 13px",  "sans bold 13px",
                                        "serif 11px", "serif 13px", "serif 16px", "serif bold 16px"};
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
        o.field("font", Fonts[static_cast<int>(c.font)]);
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
    JsonArray bars;
    for (Parameter p : AllParameters) {
        const ScrollScale& s = ScaleOf(p);
        JsonObject o;
        o.field("minimum", s.minimum);
        o.field("maximum", s.maximum);
        o.field("largeChange", s.largeChange);
        bars.add(o);
    }
    JsonObject layout;
    layout.raw("controls", controls.text());
    layout.raw("tabOrder", tabs.text());
    layout.raw("bars", bars.text());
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
    visible.field("Button1", v.Button1);
    visible.field("CheckBox1", v.CheckBox1);
    visible.field("Panel5", v.Panel5);
    visible.field("Panel6", v.Panel6);
    visible.field("ProgressBar1", v.ProgressBar1);
    visible.field("Edit5", v.Edit5);
    visible.field("Edit6", v.Edit6);
    const Readouts& r = s.readouts();
    JsonObject texts;
    if (r.generation > 0) {
        for (const auto& [name, value] : {std::pair{"Edit1", &r.Edit1},
                                          {"Edit2", &r.Edit2},
                                          {"Edit3", &r.Edit3},
                                          {"Edit4", &r.Edit4},
                                          {"Label8", &r.Label8},
                                          {"Label9", &r.Label9},
                                          {"Label10", &r.Label10},
                                          {"Label11", &r.Label11},
                                          {"Label21", &r.Label21}})
            texts.field(name, *value);
    }
    texts.field("Edit5", s.angleReadout());
    texts.field("Edit6", s.intensityReadout());
    JsonObject names;
    if (r.generation > 0) {
        names.field("Label8", r.names.slitCount);
        names.field("Label9", r.names.grating);
        names.field("Label10", r.names.slitWidth);
        names.field("Label11", r.names.light);
        names.field("Label21", r.names.sourceName);
    } else {
        const std::string empty = Translated(Translator(), "TForm1", "Übersicht, noch leer");
        for (const char* label : {"Label8", "Label9", "Label10", "Label11", "Label21"})
            names.field(label, empty);
    }
    const AccessibleDescriptions d = s.accessibleDescriptions();
    JsonObject descriptions;
    descriptions.field("ScrollBar1", d.scrollBars.grating);
    descriptions.field("ScrollBar2", d.scrollBars.slitWidth);
    descriptions.field("ScrollBar3", d.scrollBars.wavelength);
    descriptions.field("ScrollBar4", d.scrollBars.slitCount);
    descriptions.field("Image1", d.plot);
    descriptions.field("PaintBox2", d.strip);
    JsonArray positions;
    for (Parameter p : AllParameters)
        positions.add(std::to_string(s.position(p)));
    const Rgb8 swatch = s.swatchColor();
    JsonObject state;
    state.raw("visible", visible.text());
    state.raw("texts", texts.text());
    state.raw("names", names.text());
    state.raw("descriptions", descriptions.text());
    state.raw("positions", positions.text());
    state.field("source", static_cast<int>(s.SelectedSource()));
    state.field("singleSlit", s.singleSlitTicked());
    state.field("swatch", "rgb(" + std::to_string(swatch.r) + "," + std::to_string(swatch.g) + "," +
                              std::to_string(swatch.b) + ")");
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

// The plot picture, PlotWidth × PlotHeight, R, G, B, 255.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gb_picture() {
    return page.session->picture().bits();
}

// The strip area as the window paints it: the columns 1…999 of the painted colours over the
// rows 1…85, transparent everywhere else and while the strip is cleared, so that the panel
// (black, with its bevel along the left column) shows through.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* gb_strip() {
    std::vector<std::uint8_t>& out = page.strip;
    for (std::size_t i = 0; i < out.size(); i += 4) {
        out[i] = out[i + 1] = out[i + 2] = out[i + 3] = 0;
    }
    if (page.session->stripState() == StripState::Pattern) {
        const ScreenColors& colors = page.session->stripColors();
        for (int y = 1; y < StripHeight; ++y)
            for (int x = 1; x < StripWidth; ++x) {
                std::uint8_t* px = &out[(static_cast<std::size_t>(y) * StripWidth + x) * 4];
                px[0] = static_cast<std::uint8_t>(colors[x].R & 0xFF);
                px[1] = static_cast<std::uint8_t>(colors[x].G & 0xFF);
                px[2] = static_cast<std::uint8_t>(colors[x].B & 0xFF);
                px[3] = 255;
            }
    }
    return out.data();
}

// A lesson's start setting from the page's address ("source=white&slits=5"), applied as a user
// would: each given bar set and released in the order of the bars, then the source, then the
// tick. Returns the notice of what could not be used, empty when everything was.
EMSCRIPTEN_KEEPALIVE const char* gb_apply_preset(const char* query) {
    LessonPreset preset;
    std::vector<std::string> refused;
    std::string q = query;
    for (std::size_t start = 0; start <= q.size();) {
        std::size_t end = q.find('&', start);
        if (end == std::string::npos)
            end = q.size();
        const std::string item = q.substr(start, end - start);
        start = end + 1;
        if (item.empty())
            continue;
        const std::size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        bool used = true;
        bool known = true;
        if (key == "source") {
            if (const auto s = SourceFromName(value))
                preset.source = s;
            else
                used = false;
        } else if (key == "single-slit") {
            preset.singleSlit =
                value.empty() || value == "1" || value == "true" || value == "yes" || value == "ja";
            used = preset.singleSlit || value == "0" || value == "false" || value == "no" || value == "nein";
        } else {
            known = false;
            for (Parameter p : AllParameters)
                if (key == OptionName(p)) {
                    known = true;
                    if (const auto position = PositionFromText(p, value))
                        preset.positions[static_cast<std::size_t>(p)] = position;
                    else
                        used = false;
                }
        }
        if (key == "lang")
            continue;
        if (!known || !used)
            refused.push_back(item);
    }
    Session& s = *page.session;
    for (Parameter p : AllParameters)
        if (const auto& position = preset.positions[static_cast<std::size_t>(p)]) {
            s.positionChanged(p, *position);
            s.scrollEnded(p);
        }
    if (preset.source)
        s.sourceSelected(*preset.source);
    if (preset.singleSlit && !s.singleSlitTicked())
        s.singleSlitToggled(true);
    if (refused.empty())
        return Handed("");
    std::string list;
    for (const std::string& r : refused)
        list += (list.empty() ? "" : "; ") + r;
    return Handed(WithValue(Translated(Translator(), "WebPage", PresetRefusedText), list));
}
}
