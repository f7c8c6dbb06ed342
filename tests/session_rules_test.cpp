// The rules both views take from the session: the role tables against the window layout, a
// lesson's setting from a page's address and back, the strip picture and the drawn order marks.
#include "session/light_sources.h"
#include "session/session_internals.h"
#include "session/window_layout.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every control a table names stands in the window layout as the kind the views build for it,
// every lamp row has lines, and no two rows share an option name.
TEST(RoleTables, NameControlsOfTheLayoutAndDistinctOptions) {
    std::set<std::string> options;
    for (const ParameterRole& role : Parameters) {
        SCOPED_TRACE(role.option);
        EXPECT_EQ(LayoutOf(role.bar).kind, ControlKind::ScrollBar);
        EXPECT_EQ(LayoutOf(role.edit).kind, ControlKind::Edit);
        EXPECT_EQ(LayoutOf(role.label).kind, ControlKind::Label);
        EXPECT_EQ(&RoleOf(role.parameter), &role) << "rows in the order of Parameter";
        EXPECT_TRUE(options.insert(role.option).second);
    }
    Session session{WhitePicture()};
    const LineTable& lines = SessionInternals{session}.Lines();
    for (const SourceRole& role : LightSources()) {
        SCOPED_TRACE(role.option);
        EXPECT_EQ(LayoutOf(role.button).kind, ControlKind::RadioButton);
        EXPECT_EQ(&RoleOf(role.source), &role) << "rows in the order of LightSource";
        EXPECT_EQ(role.kind == SourceKind::Lamp, role.lamp != 0);
        if (role.lamp != 0) {
            EXPECT_GT(lines.lineCount(role.lamp), 0);
        }
        EXPECT_TRUE(options.insert(role.option).second);
    }
    for (const ChangingRole& c : ChangingControls)
        EXPECT_NO_FATAL_FAILURE(LayoutOf(c.name));
}

TEST(AddressSetting, ItemsUsedOrRefusedAsWritten) {
    const struct {
        const char* query;
        Setting expected;
        std::vector<std::string> refused;
    } cases[] = {
        {"", {}, {}},
        {"?source=white&slits=5",
         {.positions = {std::nullopt, std::nullopt, std::nullopt, 5}, .source = LightSource::White},
         {}},
        {"grating-constant=12%2C5&lang=en",
         {.positions = {1250, std::nullopt, std::nullopt, std::nullopt}},
         {}},
        {"slits=5.5&source=helium&grating-constant=12.5",
         {.positions = {1250, std::nullopt, std::nullopt, std::nullopt}, .source = LightSource::Lamp2},
         {"slits=5.5"}},
        {"single-slit&wavelength=500",
         {.positions = {std::nullopt, std::nullopt, 500, std::nullopt}, .singleSlit = true},
         {}},
        {"single-slit=vielleicht&colour=red&&source=laser",
         {},
         {"single-slit=vielleicht", "colour=red", "source=laser"}},
        // A later value that cannot be used leaves the earlier one.
        {"source=mercury&source=sun", {.source = LightSource::Lamp3}, {"source=sun"}},
        {"slit-width=0%2E5+", {}, {"slit-width=0.5 "}},
        // A NUL byte is named as written: the page's notice is a C string, which would end there.
        {"slits=5%00&colour=red", {}, {"slits=5%00", "colour=red"}},
        // A tick that cannot be used leaves the earlier one, like any other value.
        {"single-slit=1&projector&single-slit=vielleicht&projector=nie",
         {.singleSlit = true, .projector = true},
         {"single-slit=vielleicht", "projector=nie"}},
        {"orders=ja&wavelength2=579.0&orders=vielleicht&wavelength2=800",
         {.secondWavelength = 579, .orders = true},
         {"orders=vielleicht", "wavelength2=800"}},
        // The screen's distance in whole cm, 10 to 500; the command line's name is no address's.
        {"screen=120&screen=9&screen=100.5&screen-distance=100&screen=501",
         {.screenDistance = 120},
         {"screen=9", "screen=100.5", "screen-distance=100", "screen=501"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const AddressSetting got = SettingFromQuery(c.query);
        EXPECT_EQ(got.setting, c.expected) << QueryOfSetting(got.setting);
        EXPECT_EQ(got.refused, c.refused);
    }
}

// A link handed out brings back the setting it was made from: each field at a value other than
// the start's alone, and all of them together (with a source, and with the unknown lamp).
TEST(AddressSetting, EveryFieldTravelsInTheLink) {
    using Change = void (*)(Setting&);
    const std::pair<const char*, Change> fields[] = {
        {"bars",
         [](Setting& s) {
             s.positions = {1234, 17, 588, 99};
         }},
        {"one bar", [](Setting& s) { s.positions[static_cast<std::size_t>(Parameter::SlitWidth)] = 200; }},
        {"source", [](Setting& s) { s.source = LightSource::Lamp3; }},
        {"single-slit", [](Setting& s) { s.singleSlit = true; }},
        {"wavelength2", [](Setting& s) { s.secondWavelength = 637; }},
        {"projector", [](Setting& s) { s.projector = true; }},
        {"orders", [](Setting& s) { s.orders = true; }},
        {"screen", [](Setting& s) { s.screenDistance = 237; }},
    };
    const auto unknownLamp = [](Setting& s) {
        s.source.reset();
        s.unknownLamp = true;
        s.seed = 18446744073709551615u;
    };
    std::vector<std::pair<std::string, Setting>> settings;
    Setting all;
    for (const auto& [name, change] : fields) {
        Setting alone;
        change(alone);
        settings.emplace_back(name, alone);
        change(all);
    }
    Setting unknown;
    unknownLamp(unknown);
    settings.emplace_back("unknown lamp", unknown);
    Setting grating = settings.front().second; // the bars given, which the grating's link leaves out
    grating.positions[static_cast<std::size_t>(Parameter::GratingConstant)].reset();
    grating.unknownGrating = true;
    grating.seed = 5;
    settings.emplace_back("unknown grating", grating);
    settings.emplace_back("all", all);
    unknownLamp(all);
    settings.emplace_back("all with the unknown lamp", all);
    for (const auto& [name, setting] : settings) {
        const std::string query = QueryOfSetting(setting);
        SCOPED_TRACE(name + ": " + query);
        const AddressSetting back = SettingFromQuery(query);
        EXPECT_EQ(back.refused, std::vector<std::string>{});
        EXPECT_TRUE(back.setting == setting);
    }
    // Every option of the table is written where its field is given.
    const std::string allQuery = QueryOfSetting(settings[settings.size() - 2].second) + "&" +
                                 QueryOfSetting(all) + "&" + QueryOfSetting(grating);
    for (const SettingOption& option : SettingOptions())
        EXPECT_NE(("&" + allQuery).find("&" + std::string(AddressName(option)) + "="), std::string::npos)
            << option.name;
    // The form links have had: the bars, then the source; the unknown lamp by its seed.
    Setting start;
    start.positions = {700, 10, 633, 2};
    start.source = LightSource::Monochromatic;
    EXPECT_EQ(QueryOfSetting(start),
              "grating-constant=7.00&slit-width=1.0&wavelength=633&slits=2&source=mono");
    EXPECT_EQ(QueryOfSetting(unknown), "source=unknown&seed=18446744073709551615");
    EXPECT_EQ(QueryOfSetting(grating), "slit-width=1.7&wavelength=588&slits=99&grating=unknown&seed=5");
}

// "Link kopieren": a session's setting, every field, written as a link and applied to a new
// session, gives the same setting and the same picture.
TEST(AddressSetting, ASessionsLinkOpensTheSameSetting) {
    Session teacher{WhitePicture()}, student{WhitePicture()};
    teacher.FormActivate();
    teacher.positionChanged(Parameter::SlitCount, 7);
    teacher.singleSlitToggled(true);
    teacher.secondWavelengthChanged(637);
    teacher.commandChosen(Command::Orders);
    teacher.commandChosen(Command::Projector);
    const std::string link = QueryOfSetting(teacher.setting());
    SCOPED_TRACE(link);
    const AddressSetting given = SettingFromQuery(link);
    EXPECT_EQ(given.refused, std::vector<std::string>{});
    student.FormActivate();
    student.applySetting(given.setting);
    EXPECT_TRUE(student.setting() == teacher.setting());
    EXPECT_EQ(student.lab().comparing.secondWavelengthNm(), 637);
    EXPECT_TRUE(student.controls().orders);
    EXPECT_TRUE(student.lab().projector.on());
    EXPECT_EQ(student.picture(), teacher.picture());
    EXPECT_TRUE(student.overlay() == teacher.overlay());
}

// A preset applied after the first activation leaves the window as a user who set the same
// controls would find it: the readouts, what is covered or offered, and a painted strip.
TEST(AddressSetting, AppliedLeavesTheWindowAsSet) {
    const struct {
        const char* query;
        LightSource source;
        bool tick;
        const char *edit1, *edit3, *edit4, *label8, *label11, *label21;
        bool wavelengthCovered, checkBoxOffered;
    } cases[] = {
        // White light covers the wavelength bar, which still takes its value, and offers the tick;
        // choosing the source computed its strip, so nothing is offered.
        {"source=white&slits=5&single-slit=1&wavelength=450", LightSource::White, true, "7,00", "450", "5",
         "5 Spalte", ": weiß", "390nm - 740nm", true, true},
        // A lamp brings its own lines: the single-slit curve is not offered.
        {"source=helium&grating-constant=12.5", LightSource::Lamp2, false, "12,50", "633", "2", "2 Spalte",
         ": Linien", "Helium", true, false},
        {"slits=3&wavelength=500&single-slit=1", LightSource::Monochromatic, true, "7,00", "500", "3",
         "3 Spalte", "= 500  nm", "monochrom.", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        Session session{WhitePicture()};
        session.FormActivate();
        session.applySetting(SettingFromQuery(c.query).setting);
        EXPECT_EQ(session.controls().source, c.source);
        EXPECT_EQ(session.controls().singleSlit, c.tick);
        const Readouts& r = session.readouts();
        EXPECT_EQ(r.Edit1, c.edit1);
        EXPECT_EQ(r.Edit3, c.edit3);
        EXPECT_EQ(r.Edit4, c.edit4);
        EXPECT_EQ(r.Label8, c.label8);
        EXPECT_EQ(r.Label11, c.label11);
        EXPECT_EQ(r.Label21, c.label21);
        EXPECT_EQ(session.visibility()[Changing::Panel5], c.wavelengthCovered);
        EXPECT_EQ(session.visibility()[Changing::CheckBox1], c.checkBoxOffered);
        EXPECT_FALSE(session.visibility()[Changing::Button1]);
        EXPECT_EQ(session.strip().state, StripState::Pattern);
    }
}

// The strip picture holds the painted colours in columns 1…999 over rows 1…85, and nothing
// (transparent) elsewhere and while the strip is cleared.
TEST(StripPicture, PaintedColumnsOverThePanel) {
    Session session{WhitePicture()};
    session.FormActivate();
    const StripPicture& strip = session.strip().picture;
    const auto px = [&](int x, int y) {
        const std::uint8_t* p = &strip.rgba[(static_cast<std::size_t>(y) * StripPicture::Width + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    const TScreenColor& centre = session.strip().colors[500];
    EXPECT_EQ(px(500, 40), (std::array<int, 4>{centre.R & 0xFF, centre.G & 0xFF, centre.B & 0xFF, 255}));
    EXPECT_EQ(px(999, 85)[3], 255) << "the last painted column and row";
    EXPECT_EQ(px(0, 40)[3], 0) << "column 0 keeps the panel's edge";
    EXPECT_EQ(px(500, 0)[3], 0) << "row 0 keeps the panel";
    session.positionChanged(Parameter::SlitCount, 3); // a drag step clears the strip
    EXPECT_EQ(session.strip().state, StripState::Black);
    EXPECT_EQ(px(500, 40), (std::array<int, 4>{0, 0, 0, 0}));
}

// One wavelength's marks are grey; white light's two rows of labels take the colours of their
// wavelengths, violet above red, and its lines start below both rows.
TEST(OrderMarks, DrawnInRowsPerWavelength) {
    Session session{WhitePicture()};
    const std::vector<OrderMarkDrawing> mono = OrderMarkDrawings(SessionInternals::OrderMarks(session));
    ASSERT_FALSE(mono.empty());
    const std::vector<OrderMark> marks = SessionInternals::OrderMarks(session);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        EXPECT_EQ(mono[i].colour, (Rgb8{90, 90, 90}));
        EXPECT_EQ(mono[i].column, marks[i].column);
        EXPECT_EQ(mono[i].label, std::to_string(marks[i].order));
        EXPECT_EQ(mono[i].labelLeft + mono[i].labelWidth / 2, mono[i].column);
        EXPECT_EQ(mono[i].lineBottom, ZeroIntensityRow);
    }
    session.setControls({}, LightSource::White, false);
    const std::vector<OrderMarkDrawing> white = OrderMarkDrawings(SessionInternals::OrderMarks(session));
    std::set<int> labelRows;
    for (const OrderMarkDrawing& m : white) {
        labelRows.insert(m.labelTop);
        EXPECT_GE(m.lineTop, m.labelTop + m.labelHeight);
        EXPECT_NE(m.colour, (Rgb8{90, 90, 90}));
    }
    EXPECT_EQ(labelRows.size(), 2u);
}

} // namespace
