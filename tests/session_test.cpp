// The handler rules as the session runs them, without any window: what becomes visible, what
// the strip shows, and what a front end is asked to do at once, event by event.
#include "model/wavelength_color.h"
#include "pattern/white_pattern.h"
#include "session/session_internals.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

struct Started : testing::Test {
    Session session{WhitePicture()};
    RecordingObserver seen{session};
    void SetUp() override {
        session.setObserver(&seen);
        session.FormActivate();
        seen.log.clear();
    }
    const Visibility& visible() const { return session.visibility(); }
};

TEST(SessionStart, FirstActivationDrawsTheDefaultsAndLaterOnesNothing) {
    Session session{WhitePicture()};
    RecordingObserver seen{session};
    session.setObserver(&seen);
    EXPECT_EQ(session.strip().state, StripState::Black);
    EXPECT_TRUE(session.visibility()[Changing::Button1]);
    EXPECT_EQ(session.picture(), WhitePicture()); // the bare background until the first curve
    session.FormActivate();
    EXPECT_EQ(seen.log, (std::vector<std::string>{"readouts", "present", "paint"}));
    EXPECT_EQ(session.strip().state, StripState::Pattern);
    EXPECT_FALSE(session.visibility()[Changing::Button1]);
    EXPECT_NE(session.picture(), WhitePicture());
    const Readouts& r = session.readouts();
    EXPECT_EQ(r.Edit1, "7,00");
    EXPECT_EQ(r.Edit2, "1,0");
    EXPECT_EQ(r.Edit3, "633");
    EXPECT_EQ(r.Edit4, "2");
    EXPECT_EQ(r.Label8, "2 Spalte");
    EXPECT_EQ(r.Label11, "= 633  nm");
    EXPECT_EQ(r.Label21, "monochrom.");
    // The swatch shows 633 nm at monochromatic brightness.
    const WaveColor c = WavelengthToColor(633e-9_ext, LightSource::Monochromatic);
    EXPECT_EQ(session.pointer().swatch, (Rgb8{c.WaveRed, c.WaveGreen, c.WaveBlue}));
    EXPECT_NE(session.pointer().swatch, (Rgb8{255, 255, 255}));
    seen.log.clear();
    session.FormActivate();
    EXPECT_TRUE(seen.log.empty());
}

TEST_F(Started, WhiteLightDragWaitsForSpektrumBerechnen) {
    session.sourceSelected(LightSource::White);
    EXPECT_TRUE(visible()[Changing::Panel5]);
    EXPECT_TRUE(visible()[Changing::CheckBox1]);
    EXPECT_EQ(session.strip().state, StripState::Pattern); // computed on selection
    seen.log.clear();
    session.positionChanged(Parameter::SlitCount, 3); // a drag step: the curves follow
    EXPECT_EQ(seen.log, (std::vector<std::string>{"clear", "readouts", "present"}));
    EXPECT_EQ(session.strip().state, StripState::Black);
    EXPECT_FALSE(visible()[Changing::Button1]);
    session.scrollEnded(Parameter::SlitCount); // released: the slow strip is offered
    EXPECT_TRUE(visible()[Changing::Button1]);
    EXPECT_EQ(session.strip().state, StripState::AwaitingSpectrum);
    seen.log.clear();
    session.Button1Click();
    EXPECT_FALSE(visible()[Changing::Button1]);
    EXPECT_FALSE(visible()[Changing::ProgressBar1]);
    ASSERT_EQ(seen.log.size(), 1003u);    // shown, 1…1000, hidden, paint
    EXPECT_EQ(seen.log.front(), "shown"); // the strip was black already: no clear
    EXPECT_EQ(seen.log[1], "1");
    EXPECT_EQ(seen.log[1000], "1000");
    EXPECT_EQ(seen.log.back(), "paint");
    EXPECT_EQ(session.strip().state, StripState::Pattern);
}

// The white-light strip computed without a session from the bar positions, in the two shares
// of the page's workers, on every path that computes it: each handler stops at the computation
// with the strip cleared and the progress bar shown, and the merged colours handed in finish it
// as the session that computes its own: the same strip, plot, readouts and visibility.
ScreenColors ComputedElsewhere(const Session& at) {
    std::array<ScreenColors, 2> shares;
    for (int k = 0; k < 2; ++k)
        shares[k] = WhiteStripShare(at.controls().positions, {k, 2}, [](int) {});
    ScreenColors whole;
    MergeStripShares({&shares[0], &shares[1]}, whole);
    return whole;
}

TEST(WhiteStripElsewhere, EveryPathWaitsForTheColoursAndEndsAsTheSessionAlone) {
    using Steps = void (*)(Session&);
    const struct {
        const char* path;
        Steps before; // steps whose strip the worker finishes first
        Steps last;
    } cases[] = {
        {"a source click",
         [](Session& s) {
             s.positionChanged(Parameter::SlitCount, 5);
             s.positionChanged(Parameter::GratingConstant, 430);
         },
         [](Session& s) { s.sourceSelected(LightSource::White); }},
        {"Spektrum berechnen",
         [](Session& s) {
             s.positionChanged(Parameter::SlitCount, 5);
             s.positionChanged(Parameter::GratingConstant, 430);
             s.sourceSelected(LightSource::White);
             s.positionChanged(Parameter::SlitWidth, 13);
             s.scrollEnded(Parameter::SlitWidth);
         },
         [](Session& s) { s.Button1Click(); }},
        {"Zurück after the info page",
         [](Session& s) {
             s.sourceSelected(LightSource::White);
             s.positionChanged(Parameter::SlitCount, 9);
             s.Button4Click();
         },
         [](Session& s) { s.Button5Click(); }},
        {"a preset with the single slit", [](Session&) {},
         [](Session& s) {
             Setting preset;
             preset.positions[static_cast<std::size_t>(Parameter::SlitCount)] = 3;
             preset.source = LightSource::White;
             preset.singleSlit = true;
             s.applySetting(preset);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Session alone{WhitePicture()};
        alone.FormActivate();
        c.before(alone);
        c.last(alone);
        ASSERT_FALSE(alone.strip().whitePending);

        Session page{WhitePicture()};
        RecordingObserver seen{page};
        page.setObserver(&seen);
        page.computeWhiteElsewhere(true);
        page.FormActivate();
        c.before(page);
        if (page.strip().whitePending)
            page.whitePatternComputed(ComputedElsewhere(page));
        seen.log.clear();
        c.last(page);
        ASSERT_TRUE(page.strip().whitePending);
        EXPECT_EQ(page.strip().state, StripState::Black);
        EXPECT_TRUE(page.visibility()[Changing::ProgressBar1]);
        EXPECT_FALSE(page.visibility()[Changing::Button1]);
        // A preset's bars paint their own strips before the source; after the progress bar is
        // shown nothing is computed or painted here.
        const auto shown = std::find(seen.log.begin(), seen.log.end(), "shown");
        ASSERT_NE(shown, seen.log.end());
        EXPECT_EQ(std::find(shown, seen.log.end(), "paint"), seen.log.end());
        EXPECT_EQ(std::find(shown, seen.log.end(), "1"), seen.log.end());

        seen.log.clear();
        page.whitePatternComputed(ComputedElsewhere(page));
        EXPECT_EQ(seen.log, (std::vector<std::string>{"hidden", "paint"}));
        EXPECT_FALSE(page.strip().whitePending);
        EXPECT_EQ(page.strip().state, StripState::Pattern);
        EXPECT_EQ(page.strip().picture.rgba, alone.strip().picture.rgba);
        EXPECT_EQ(page.picture(), alone.picture());
        EXPECT_EQ(page.visibility().shown, alone.visibility().shown);
        EXPECT_EQ(page.readouts().Label8, alone.readouts().Label8);
        EXPECT_EQ(page.readouts().Edit4, alone.readouts().Edit4);
        EXPECT_NE(page.strip().picture.rgba, Session{WhitePicture()}.strip().picture.rgba);
        // Colours that come late, after nothing waits for them, change nothing.
        page.whitePatternComputed(ScreenColors{});
        EXPECT_EQ(page.strip().picture.rgba, alone.strip().picture.rgba);
    }
}

// A lamp chosen while a white strip was waiting paints its own strip at once.
TEST(WhiteStripElsewhere, ALampStripIsNeverHeldBackByAWaitingWhiteOne) {
    Session page{WhitePicture()};
    page.computeWhiteElsewhere(true);
    page.FormActivate();
    page.sourceSelected(LightSource::White);
    ASSERT_TRUE(page.strip().whitePending);
    page.sourceSelected(LightSource::Lamp2);
    EXPECT_FALSE(page.strip().whitePending);
    EXPECT_FALSE(page.visibility()[Changing::ProgressBar1]);
    EXPECT_EQ(page.strip().state, StripState::Pattern);
}

TEST_F(Started, ScrollEndsByBarAndSource) {
    const struct {
        LightSource source;
        Parameter bar;
        StripState after;
        bool offer;
        const char* why;
    } cases[] = {
        {LightSource::Monochromatic, Parameter::Wavelength, StripState::Pattern, false,
         "painted from the curve"},
        {LightSource::Lamp2, Parameter::GratingConstant, StripState::Pattern, false, "lamp strip recomputed"},
        {LightSource::Lamp2, Parameter::Wavelength, StripState::Pattern, false,
         "covered bar, lamp recomputed"},
        {LightSource::White, Parameter::SlitWidth, StripState::AwaitingSpectrum, true, "white: offered"},
        {LightSource::White, Parameter::Wavelength, StripState::Black, false, "covered bar never offers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        session.sourceSelected(c.source);
        session.Button2Click(); // a painted strip and no offer to start from
        session.positionChanged(c.bar, session.controls().position(c.bar) + 1);
        EXPECT_EQ(session.strip().state, StripState::Black);
        session.scrollEnded(c.bar);
        EXPECT_EQ(session.strip().state, c.after);
        EXPECT_EQ(visible()[Changing::Button1], c.offer);
    }
}

TEST_F(Started, AnEndedScrollThatMovedNothingStillOffersTheStrip) {
    session.sourceSelected(LightSource::White);
    session.scrollEnded(Parameter::GratingConstant); // an arrow clicked at a limit
    EXPECT_TRUE(visible()[Changing::Button1]);
    EXPECT_EQ(session.strip().state, StripState::Pattern); // the strip still matches
}

TEST_F(Started, LampsHideTheCheckBoxButKeepItsTick) {
    session.singleSlitToggled(true);
    EXPECT_EQ(seen.log, (std::vector<std::string>{"readouts", "present"})); // the strip stays
    session.sourceSelected(LightSource::Lamp4);
    EXPECT_FALSE(visible()[Changing::CheckBox1]);
    EXPECT_TRUE(visible()[Changing::Panel5]);
    EXPECT_EQ(session.readouts().Label21, "Cadmium");
    session.sourceSelected(LightSource::Monochromatic);
    EXPECT_TRUE(visible()[Changing::CheckBox1]);
    EXPECT_FALSE(visible()[Changing::Panel5]);
    EXPECT_TRUE(session.controls().singleSlit);
    EXPECT_EQ(SessionInternals{session}.State().SlitCount, 1); // the single-slit curve was drawn last
}

TEST_F(Started, SelectingTheSelectedSourceChangesNothing) {
    session.sourceSelected(LightSource::Monochromatic);
    session.positionChanged(Parameter::SlitCount, 2);
    EXPECT_TRUE(seen.log.empty());
}

TEST_F(Started, InfoAndZurueckRedrawEverything) {
    session.sourceSelected(LightSource::White);
    session.Button4Click();
    EXPECT_TRUE(visible()[Changing::Panel6]);
    seen.log.clear();
    session.Button5Click();
    EXPECT_FALSE(visible()[Changing::Panel6]);
    ASSERT_GE(seen.log.size(), 4u);
    EXPECT_EQ(seen.log[0], "clear");
    EXPECT_EQ(seen.log[1], "readouts");
    EXPECT_EQ(seen.log[2], "present");
    EXPECT_EQ(seen.log[3], "shown"); // the white strip again, even though it was up to date
    EXPECT_EQ(seen.log.back(), "paint");
}

TEST_F(Started, PointerReadoutsAndTheirVisibility) {
    session.Image1MouseMove(618, 189);
    EXPECT_EQ(session.pointer().angle, "5,00");
    EXPECT_EQ(session.pointer().intensity, "0,500");
    session.FormMouseMove();
    EXPECT_FALSE(visible()[Changing::Edit5]);
    EXPECT_FALSE(visible()[Changing::Edit6]);
    session.PaintBox2MouseMove(0);
    EXPECT_TRUE(visible()[Changing::Edit5]);
    EXPECT_FALSE(visible()[Changing::Edit6]); // the strip has no intensity
    EXPECT_EQ(session.pointer().angle, "21,20");
    EXPECT_EQ(session.pointer().intensity, "0,500");
}

TEST_F(Started, ANewDecimalSeparatorRewritesTheReadoutsFromTheBars) {
    session.singleSlitToggled(true); // leaves N = 1 in the working state
    session.decimalSeparatorChanged(".");
    EXPECT_EQ(session.readouts().Edit1, "7.00");
    EXPECT_EQ(session.readouts().Label8, "2 Spalte");
    EXPECT_EQ(session.accessibleDescriptions().scrollBars[std::size_t(Parameter::GratingConstant)],
              "7.00 µm");
    EXPECT_EQ(session.strip().state, StripState::Pattern);
}

TEST_F(Started, DescriptionsFollowTheStrip) {
    session.sourceSelected(LightSource::White);
    session.positionChanged(Parameter::SlitCount, 5);
    EXPECT_EQ(session.accessibleDescriptions().strip, "Schirmbild schwarz: kein Interferenzmuster angezeigt");
    session.scrollEnded(Parameter::SlitCount);
    EXPECT_EQ(session.accessibleDescriptions().strip,
              "Schirmbild schwarz: das Spektrum wird mit „Spektrum berechnen“ berechnet");
    EXPECT_EQ(
        session.accessibleDescriptions().plot,
        "Intensitätsverlauf I(θ) für weißes Licht, g = 7,00 µm, b = 1,0 µm, N = 5, gezeichnet als Kurven "
        "für 390 nm und 740 nm");
}

} // namespace
