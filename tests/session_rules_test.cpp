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
        if (role.lamp != 0)
            EXPECT_GT(lines.lineCount(role.lamp), 0);
        EXPECT_TRUE(options.insert(role.option).second);
    }
    for (const ChangingRole& c : ChangingControls)
        EXPECT_NO_FATAL_FAILURE(LayoutOf(c.name));
}

TEST(AddressPreset, ItemsUsedOrRefusedAsWritten) {
    const struct {
        const char* query;
        LessonPreset expected;
        std::vector<std::string> refused;
    } cases[] = {
        {"", {}, {}},
        {"?source=white&slits=5", {{std::nullopt, std::nullopt, std::nullopt, 5}, LightSource::White}, {}},
        {"grating-constant=12%2C5&lang=en", {{1250, std::nullopt, std::nullopt, std::nullopt}}, {}},
        {"slits=5.5&source=helium&grating-constant=12.5",
         {{1250, std::nullopt, std::nullopt, std::nullopt}, LightSource::Lamp2},
         {"slits=5.5"}},
        {"single-slit&wavelength=500",
         {{std::nullopt, std::nullopt, 500, std::nullopt}, std::nullopt, true},
         {}},
        {"single-slit=vielleicht&colour=red&&source=laser",
         {},
         {"single-slit=vielleicht", "colour=red", "source=laser"}},
        // A later value that cannot be used leaves the earlier one.
        {"source=mercury&source=sun", {{}, LightSource::Lamp3}, {"source=sun"}},
        {"slit-width=0%2E5+", {}, {"slit-width=0.5 "}},
        // A NUL byte is named as written: the page's notice is a C string, which would end there.
        {"slits=5%00&colour=red", {}, {"slits=5%00", "colour=red"}},
        // A tick that cannot be used leaves the earlier one, like any other value.
        {"single-slit=1&projector&single-slit=vielleicht&projector=nie",
         {{}, std::nullopt, true, std::nullopt, true},
         {"single-slit=vielleicht", "projector=nie"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.query);
        const AddressPreset got = PresetFromQuery(c.query);
        EXPECT_EQ(got.preset.positions, c.expected.positions);
        EXPECT_EQ(got.preset.source, c.expected.source);
        EXPECT_EQ(got.preset.singleSlit, c.expected.singleSlit);
        EXPECT_EQ(got.preset.projector, c.expected.projector);
        EXPECT_EQ(got.refused, c.refused);
    }
}

// A link handed out brings back the setting it was made from.
TEST(AddressPreset, TheQueryOfASettingGivesItBack) {
    const ScrollPositions positions{1234, 17, 588, 99};
    for (const SourceRole& source : LightSources())
        for (bool tick : {false, true}) {
            const std::string query = QueryOfSetting(positions, source.source, tick);
            SCOPED_TRACE(query);
            const AddressPreset back = PresetFromQuery(query);
            EXPECT_TRUE(back.refused.empty());
            for (Parameter p : AllParameters)
                EXPECT_EQ(back.preset.positions[static_cast<std::size_t>(p)], PositionOf(positions, p));
            EXPECT_EQ(back.preset.source, source.source);
            EXPECT_EQ(back.preset.singleSlit, tick);
        }
    EXPECT_EQ(QueryOfSetting({}, LightSource::Monochromatic, false),
              "grating-constant=7.00&slit-width=1.0&wavelength=633&slits=2&source=mono");
}

// A preset is what a user does: the same strokes by hand end in the same pictures and steps.
TEST(AddressPreset, AppliedAsAUserWould) {
    Session byPreset{WhitePicture()}, byHand{WhitePicture()};
    RecordingObserver presetSeen{byPreset}, handSeen{byHand};
    byPreset.setObserver(&presetSeen);
    byHand.setObserver(&handSeen);
    byPreset.FormActivate();
    byHand.FormActivate();
    byPreset.applyPreset(PresetFromQuery("source=white&slits=5&single-slit=1&wavelength=450").preset);
    byHand.positionChanged(Parameter::Wavelength, 450);
    byHand.scrollEnded(Parameter::Wavelength);
    byHand.positionChanged(Parameter::SlitCount, 5);
    byHand.scrollEnded(Parameter::SlitCount);
    byHand.sourceSelected(LightSource::White);
    byHand.singleSlitToggled(true);
    EXPECT_EQ(presetSeen.log, handSeen.log);
    EXPECT_EQ(byPreset.picture(), byHand.picture());
    EXPECT_EQ(byPreset.stripPicture().rgba, byHand.stripPicture().rgba);
    EXPECT_TRUE(byPreset.singleSlitTicked());
}

// The strip picture holds the painted colours in columns 1…999 over rows 1…85, and nothing
// (transparent) elsewhere and while the strip is cleared.
TEST(StripPicture, PaintedColumnsOverThePanel) {
    Session session{WhitePicture()};
    session.FormActivate();
    const StripPicture& strip = session.stripPicture();
    const auto px = [&](int x, int y) {
        const std::uint8_t* p = &strip.rgba[(static_cast<std::size_t>(y) * StripPicture::Width + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    const TScreenColor& centre = session.stripColors()[500];
    EXPECT_EQ(px(500, 40), (std::array<int, 4>{centre.R & 0xFF, centre.G & 0xFF, centre.B & 0xFF, 255}));
    EXPECT_EQ(px(999, 85)[3], 255) << "the last painted column and row";
    EXPECT_EQ(px(0, 40)[3], 0) << "column 0 keeps the panel's edge";
    EXPECT_EQ(px(500, 0)[3], 0) << "row 0 keeps the panel";
    session.positionChanged(Parameter::SlitCount, 3); // a drag step clears the strip
    EXPECT_EQ(session.stripState(), StripState::Black);
    EXPECT_EQ(px(500, 40), (std::array<int, 4>{0, 0, 0, 0}));
}

// One wavelength's marks are grey; white light's two rows of labels take the colours of their
// wavelengths, violet above red, and its lines start below both rows.
TEST(OrderMarks, DrawnInRowsPerWavelength) {
    Session session{WhitePicture()};
    EXPECT_TRUE(session.orderMarkDrawings().empty()) << "none drawn until they are shown";
    session.commandChosen(Command::Orders);
    const std::vector<OrderMarkDrawing> mono = session.orderMarkDrawings();
    ASSERT_FALSE(mono.empty());
    const std::vector<OrderMark> marks = session.orderMarks();
    for (std::size_t i = 0; i < mono.size(); ++i) {
        EXPECT_EQ(mono[i].colour, (Rgb8{90, 90, 90}));
        EXPECT_EQ(mono[i].column, marks[i].column);
        EXPECT_EQ(mono[i].label, std::to_string(marks[i].order));
        EXPECT_EQ(mono[i].labelLeft + mono[i].labelWidth / 2, mono[i].column);
        EXPECT_EQ(mono[i].lineBottom, ZeroIntensityRow);
    }
    session.setControls({}, LightSource::White, false);
    const std::vector<OrderMarkDrawing> white = session.orderMarkDrawings();
    std::set<int> labelRows;
    for (const OrderMarkDrawing& m : white) {
        labelRows.insert(m.labelTop);
        EXPECT_GE(m.lineTop, m.labelTop + m.labelHeight);
        EXPECT_NE(m.colour, (Rgb8{90, 90, 90}));
    }
    EXPECT_EQ(labelRows.size(), 2u);
}

} // namespace
