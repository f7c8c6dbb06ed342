// The desktop session's pictures for the page's scenes (scenes.txt): every scene run on a
// native Session from the start-up, as the window's handlers run it, and written for the
// browser tests to compare with the page. For each scene <out>/<name>.rgb holds the plot
// picture (R, G, B a pixel, row after row), one byte 1 when the strip shows a pattern, and the
// strip colours of the columns 1…1000 (R, G, B); <out>/<name>.json holds which of Button1 and
// CheckBox1 are showing, the pointer readouts, what the last key on the plot or the strip gave
// to speak, and the parameter readouts.
//
//   scene_pictures <scenes.txt> <background.png> <out-dir>
#include "session/light_sources.h"
#include "session/session.h"
#include "session/setting.h"
#include "ui/picture_image.h"

#include <QImage>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// The controls the scenes name, by the role tables.
std::optional<LightSource> SourceOfButton(const std::string& name) {
    for (const SourceRole& role : LightSources())
        if (name == role.button)
            return role.source;
    return std::nullopt;
}

Parameter ParameterOfBar(const std::string& name) {
    for (const ParameterRole& role : Parameters)
        if (name == role.bar)
            return role.parameter;
    throw std::runtime_error("unknown control " + name);
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Sets the bar to a position as a user's action does: the change (if any), then the end of scrolling
// unless the button is still held.
void Move(Session& s, Parameter p, int position, bool ends) {
    const ScrollScale& scale = ScaleOf(p);
    s.positionChanged(p, std::clamp(position, scale.minimum, scale.maximum));
    if (ends)
        s.scrollEnded(p);
}

void Preset(Session& s, const std::string& query) {
    s.applySetting(SettingFromQuery(query).setting);
}

// A key on the focused plot or strip ("Shift+ArrowRight" moves ten columns); the text it gives
// to speak is kept for the scene's JSON.
std::string Read(Session& s, const std::string& area, std::string key) {
    const bool wide = key.rfind("Shift+", 0) == 0;
    if (wide)
        key = key.substr(6);
    const std::map<std::string, ReadingKey> keys = {
        {"ArrowLeft", ReadingKey::Left}, {"ArrowRight", ReadingKey::Right},
        {"Home", ReadingKey::Home},      {"End", ReadingKey::End},
        {"PageUp", ReadingKey::PageUp},  {"PageDown", ReadingKey::PageDown}};
    const std::map<std::string, ReadingArea> areas = {{"PaintBox1", ReadingArea::Plot},
                                                      {"PaintBox2", ReadingArea::Strip}};
    return s.readingKey(areas.at(area), keys.at(key), wide);
}

void Step(Session& s, const std::string& step, std::string& spoken) {
    std::istringstream words(step);
    std::string verb, target, how;
    words >> verb >> target >> how;
    if (verb == "preset")
        return Preset(s, target);
    if (verb == "read") {
        spoken = Read(s, target, how);
        return;
    }
    if (verb == "click") {
        if (const auto source = SourceOfButton(target))
            return s.sourceSelected(*source);
        if (target == "CheckBox1")
            return s.singleSlitToggled(!s.controls().singleSlit);
        if (target == "Button1")
            return s.Button1Click();
        if (target == "Button2")
            return s.Button2Click();
        if (target == "Button4")
            return s.Button4Click();
        if (target == "Button5")
            return s.Button5Click();
        throw std::runtime_error("unknown control " + target);
    }
    const Parameter p = ParameterOfBar(target);
    const ScrollScale& scale = ScaleOf(p);
    const int now = s.controls().position(p);
    if (verb == "key") {
        const std::map<std::string, int> to = {{"Home", scale.minimum},
                                               {"End", scale.maximum},
                                               {"PageUp", now - scale.largeChange},
                                               {"PageDown", now + scale.largeChange},
                                               {"ArrowLeft", now - 1},
                                               {"ArrowRight", now + 1}};
        return Move(s, p, to.at(how), true);
    }
    if (verb == "arrow")
        return Move(s, p, how == "more" ? now + 1 : now - 1, true);
    if (verb == "track")
        return Move(s, p, how == "more" ? now + scale.largeChange : now - scale.largeChange, true);
    if (verb == "drag")
        return Move(s, p, how == "end" ? scale.maximum : scale.minimum, false);
    if (verb == "release")
        return s.scrollEnded(p);
    throw std::runtime_error("unknown step " + step);
}

// A JSON string: the texts here are plain words and numbers, quotes and backslashes escaped.
std::string Quoted(const std::string& text) {
    std::ostringstream out;
    out << std::quoted(text, '"', '\\');
    return out.str();
}

void Write(const Session& s, const std::string& path, const std::string& spoken) {
    std::vector<char> out;
    const PlotPicture& picture = s.picture();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const Rgb8 c = picture.pixel(x, y);
            out.insert(out.end(), {char(c.r), char(c.g), char(c.b)});
        }
    out.push_back(s.strip().state == StripState::Pattern ? 1 : 0);
    for (int x = 1; x <= 1000; ++x) {
        const TScreenColor& c = s.strip().colors[x];
        out.insert(out.end(), {char(c.R & 0xFF), char(c.G & 0xFF), char(c.B & 0xFF)});
    }
    std::ofstream(path + ".rgb", std::ios::binary)
        .write(out.data(), static_cast<std::streamsize>(out.size()));
    std::ofstream json(path + ".json");
    json << "{\"Button1\":" << (s.visibility()[Changing::Button1] ? "true" : "false")
         << ",\"CheckBox1\":" << (s.visibility()[Changing::CheckBox1] ? "true" : "false")
         << ",\"Edit5\":" << Quoted(s.pointer().angle) << ",\"Edit6\":" << Quoted(s.pointer().intensity)
         << ",\"spoken\":" << Quoted(spoken) << ",\"readouts\":{";
    // The readouts beside the bars and in the summary box, by control name.
    const char* comma = "";
    for (const ReadoutField& f : ReadoutFields(s.readouts())) {
        json << comma << Quoted(f.control) << ":" << Quoted(f.text);
        comma = ",";
    }
    json << "}}\n";
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: scene_pictures <scenes.txt> <background.png> <out-dir>\n");
        return 2;
    }
    const PlotPicture background = PictureFromImage(QImage(QString::fromLocal8Bit(argv[2])));
    std::ifstream scenes(argv[1]);
    for (std::string line; std::getline(scenes, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string name = Trim(line.substr(0, line.find(':')));
        Session session(background);
        session.FormActivate();
        std::istringstream steps(line.substr(line.find(':') + 1));
        std::string spoken;
        for (std::string step; std::getline(steps, step, ';');)
            if (!Trim(step).empty())
                Step(session, Trim(step), spoken);
        Write(session, std::string(argv[3]) + "/" + name, spoken);
    }
    return 0;
}
