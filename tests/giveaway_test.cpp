// Never giving the answer away: before "Auflösen", nothing the session hands out names the
// unknown lamp or tells the unknown grating's g — not the readouts and their accessible names,
// not the descriptions of the plot, strip and bars, not the data file, the link (which also
// names the saved picture), the measurement table, what is spoken, or what is drawn over the
// plot. Afterwards they may, and the protocol gives each row beside its own line.
#include "session/csv_export.h"
#include "session/number_text.h"
#include "session/readout_text.h"
#include "session/session.h"
#include "session/setting.h"
#include "session/unknown_grating.h"
#include "session/unknown_lamp.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

namespace {

// Everything the session hands out, each with the channel it goes through.
std::vector<std::pair<std::string, std::string>> Channels(const Session& s, const std::string& spoken) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const ReadoutField& f : ReadoutFields(s.readouts())) {
        out.emplace_back(f.control, f.text);
        if (f.accessibleName)
            out.emplace_back(std::string(f.control) + " name", *f.accessibleName);
    }
    const AccessibleDescriptions d = s.accessibleDescriptions();
    out.emplace_back("plot description", d.plot);
    out.emplace_back("strip description", d.strip);
    for (const std::string& value : d.scrollBars)
        out.emplace_back("scroll bar value", value);
    out.emplace_back("data file", s.dataCsv());
    out.emplace_back("link and picture name", QueryOfSetting(s.setting()));
    const MeasurementTable t = s.lab().measuring.table();
    for (const std::string& h : t.headings)
        out.emplace_back("table heading", h);
    for (const std::vector<std::string>& row : t.cells)
        for (const std::string& cell : row)
            out.emplace_back("table cell", cell);
    out.emplace_back("table summary", t.summary);
    out.emplace_back("spoken", spoken);
    for (const Drawing& drawing : s.overlay().plot)
        out.emplace_back("drawn over the plot", drawing.text);
    return out;
}

struct Unknown {
    const char* query;
    // What would give it away, in any text.
    std::vector<std::string> answer;
};

Unknown LampOfSevenWouldTell() {
    const int lamp = LampOfSeed(7);
    Unknown u{"source=unknown&seed=7", {LampName(lamp), RoleOf(LampSource(lamp)).option}};
    LineTable lines;
    InitLineTable(lines);
    // Its lines as the curves' names would give them.
    for (int j = 1; j <= lines.lineCount(lamp); ++j)
        u.answer.push_back(WavelengthEditText(lines.at(lamp, j).Wavelength, ",") + " nm");
    return u;
}

Unknown GratingOfThreeWouldTell() {
    const GratingEntry& e = UnknownGratings()[static_cast<std::size_t>(GratingOfSeed(3))];
    // g as the readouts, the bar's value and the data file write it; a measured g has three
    // decimals and never ends in "3,33 µm".
    return {"grating=unknown&seed=3",
            {GratingEditText(e.position * Extended(1e-8), ",") + " µm", "grating-constant=", e.name}};
}

TEST(Giveaway, NoChannelTellsTheUnknownLampOrGratingBeforeAuflösen) {
    for (const Unknown& u : {LampOfSevenWouldTell(), GratingOfThreeWouldTell()}) {
        SCOPED_TRACE(u.query);
        Session s{WhitePicture()};
        s.FormActivate();
        s.applySetting(SettingFromQuery(u.query).setting);
        ASSERT_TRUE(s.lab().answerHidden());
        // Measuring some maxima, and the orders shown, add texts of their own.
        s.commandChosen(Command::Measuring);
        s.commandChosen(Command::Orders);
        std::string spoken;
        for (const int x : {380, 600, 700, 820})
            spoken += s.measureAt(x) + "\n";
        ASSERT_FALSE(s.lab().measuring.rows().empty());
        for (const auto& [channel, text] : Channels(s, spoken))
            for (const std::string& told : u.answer)
                EXPECT_EQ(text.find(told), std::string::npos) << channel << " tells " << told << ":\n"
                                                              << text;
        // "Auflösen": now the data file may tell.
        s.commandChosen(Command::Reveal);
        std::string all;
        for (const auto& [channel, text] : Channels(s, {}))
            all += text + "\n";
        const std::optional<Revelation> told = s.lab().revelation();
        ASSERT_TRUE(told);
        for (const std::string& line : told->told)
            all += line + "\n";
        EXPECT_NE(all.find(u.answer.front()), std::string::npos) << all;
    }
}

// A CSV of the unknown lamp names no lamp in its first line and numbers its curves; the
// grating's writes "g = ? µm".
TEST(Giveaway, TheDataFilesFirstLinesHideTheAnswer) {
    for (const auto& [query, first, names] :
         {std::tuple{"source=unknown&seed=7", "Gitterbeugung;unbekannte Lampe;N = 2;g = 7,00 µm;b = 1,0 µm",
                     "Winkel in Grad;I/I₀ Summe;I/I₀ Linie 1;"},
          std::tuple{"grating=unknown&seed=3",
                     "Gitterbeugung;monochromatisch, λ = 633 nm;N = 2;g = ? µm;b = 1,0 µm",
                     "Winkel in Grad;I/I₀ 633 nm\r\n"}}) {
        SCOPED_TRACE(query);
        Session s{WhitePicture()};
        s.FormActivate();
        s.applySetting(SettingFromQuery(query).setting);
        const std::string csv = s.dataCsv();
        EXPECT_EQ(csv.substr(3, csv.find("\r\n") - 3), first);
        EXPECT_NE(csv.find(names), std::string::npos) << csv.substr(0, 200);
    }
}

// After "Auflösen" the unknown lamp's rows stand grouped by their lines, in the lamp's order of
// lines, each beside its line, with a mean per line in the table and the data file; rows taken
// afterwards join their group.
TEST(Giveaway, AfterAuflösenRowsStandBesideTheirLinesWithAMeanPerLine) {
    const int lamp = LampOfSeed(7);
    LineTable lines;
    InitLineTable(lines);
    Session s{WhitePicture()};
    s.FormActivate();
    s.unknownLampChosen(7);
    s.commandChosen(Command::Measuring);
    const Extended g = s.controls().position(Parameter::GratingConstant) * Extended(1e-8);
    // The first and second orders of the lamp's last and first line, interleaved.
    const auto column = [&](int line, int k) {
        for (const OrderMark& m : OrderMarks(g, lines.at(lamp, line).Wavelength))
            if (m.order == k)
                return m.column;
        return -1;
    };
    const int last = lines.lineCount(lamp);
    ASSERT_GE(last, 2);
    for (const auto& [line, k] : {std::pair{last, 1}, {1, 1}, {last, 2}, {1, -1}})
        s.measureAt(column(line, k));
    ASSERT_EQ(s.lab().measuring.rows().size(), 3u) << "k = 1 and −1 of line 1 are one row";
    EXPECT_EQ(s.lab().measuring.table().headings.size(), 6u) << "no line before \"Auflösen\"";

    s.commandChosen(Command::Reveal);
    const MeasurementTable t = s.lab().measuring.table();
    ASSERT_EQ(t.headings.size(), 7u);
    EXPECT_EQ(t.headings.back(), "Linie (nm)");
    const auto nm = [&](int line) {
        return FixedText(static_cast<double>(lines.at(lamp, line).Wavelength) * 1e9, 1, ",");
    };
    ASSERT_EQ(t.cells.size(), 3u);
    EXPECT_EQ(t.cells[0].back(), nm(1));
    EXPECT_EQ(t.cells[1].back(), nm(last));
    EXPECT_EQ(t.cells[2].back(), nm(last));
    const auto meanOf = [&](std::initializer_list<int> rows) {
        double sum = 0;
        for (const int r : rows)
            sum += s.lab().measuring.rows()[static_cast<std::size_t>(r)].wavelengthNm;
        return FixedText(sum / static_cast<double>(rows.size()), 1, ",");
    };
    EXPECT_EQ(t.summary, "Linie " + nm(1) + " nm: Mittelwert λ = " + meanOf({0}) + " nm\nLinie " + nm(last) +
                             " nm: Mittelwert λ = " + meanOf({1, 2}) + " nm ± " +
                             t.summary.substr(t.summary.rfind("± ") + std::string("± ").size()));
    const std::string csv = s.dataCsv();
    EXPECT_NE(csv.find("Linie " + nm(1) + " nm: Mittelwert λ in nm"), std::string::npos);
    EXPECT_NE(csv.find("Linie " + nm(last) + " nm: Standardabweichung in nm"), std::string::npos);
    EXPECT_EQ(csv.find("\r\nMittelwert λ in nm"), std::string::npos) << "no mean over different lines";
    // The revelation gives each row beside its line.
    EXPECT_EQ(s.lab().revelation()->measuredBesideLines.size(), 3u);

    // A row taken now joins its line's group.
    s.measureAt(column(1, 2));
    const std::vector<MeasurementRow>& rows = s.lab().measuring.rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].curveWavelength, static_cast<double>(lines.at(lamp, 1).Wavelength));
    EXPECT_EQ(rows[1].order, 2);
}

} // namespace
