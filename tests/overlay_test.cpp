// The drawings over the plot and the strip as the session places them: whatever is switched on,
// with the projector on or off, the resolving power's box, the order labels and the grown
// readouts keep clear of each other and of the summary box.
#include "session/overlay.h"
#include "session/projector.h"
#include "session/session.h"
#include "session/session_internals.h"
#include "session/window_layout.h"
#include "tests/overlay_drawings.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

enum Tool { Orders = 1, Measuring = 2, Pin = 4, Second = 8, Resolving = 16 };

struct State {
    const char* name;
    LightSource source;
    int tools;
};

// Each tool alone and all together; white light for two rows of labels, a lamp for a resolving
// power without λ₂. At g = 7 µm and 633 nm the third order's label lies under the grown summary box.
const State States[] = {
    {"orders", LightSource::Monochromatic, Orders},
    {"orders of white light", LightSource::White, Orders},
    {"measuring", LightSource::Monochromatic, Measuring},
    {"pinned", LightSource::Monochromatic, Pin},
    {"second wavelength", LightSource::Monochromatic, Second},
    {"resolving power of a lamp", LightSource::Lamp3, Resolving},
    {"all of monochromatic light", LightSource::Monochromatic, Orders | Measuring | Pin | Second | Resolving},
    {"all of white light", LightSource::White, Orders | Measuring | Pin | Resolving},
    {"all of a lamp", LightSource::Lamp3, Orders | Measuring | Pin | Resolving},
};

Overlay OverlayIn(const State& state, bool projector) {
    Session session{WhitePicture()};
    session.setControls({700, 10, 633, 100}, LightSource::Monochromatic, false);
    session.FormActivate();
    session.sourceSelected(state.source);
    if (state.tools & Pin)
        session.commandChosen(Command::Pin);
    if (state.tools & Second)
        session.secondWavelengthChanged(635);
    if (state.tools & Orders)
        session.commandChosen(Command::Orders);
    const std::vector<OrderMark> marks = SessionInternals::OrderMarks(session);
    if (state.tools & Measuring) {
        session.commandChosen(Command::Measuring);
        for (const OrderMark& m : marks)
            session.measureAt(m.column);
    }
    if (state.tools & Resolving)
        session.commandChosen(Command::Resolving);
    if (projector)
        session.commandChosen(Command::Projector);
    // The pointer over the first order right of the centre.
    session.Image1MouseMove(marks.size() > 1 ? marks[marks.size() / 2 + 1].column : 600, 200);
    return session.overlay();
}

DrawingBox BoxOf(const Drawing& d) {
    return {d.x, d.y, d.x + d.w, d.y + d.h};
}

std::string Named(DrawingBox b) {
    return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ") – (" + std::to_string(b.right) +
           ", " + std::to_string(b.bottom) + ")";
}

TEST(OverlayPlacement, BoxesLabelsAndReadoutsKeepClearOfEachOther) {
    for (const bool projector : {false, true})
        for (const State& state : States) {
            SCOPED_TRACE(std::string(state.name) + (projector ? ", projector on" : ", projector off"));
            const Overlay o = OverlayIn(state, projector);
            const BoxesOverPlot controls = ControlsOverPlot(projector);
            const std::vector<Drawing> labels = TextsOf(o.plot, TextAnchor::TopCentre);
            // The resolving power's box: its text's width is the view's, so it is taken as reaching
            // from the plot's left edge to its right edge.
            const std::vector<Drawing> boxed = TextsOf(o.plot, TextAnchor::Boxed);
            // White light is a continuum: no pair to resolve.
            const bool pair = (state.tools & (Resolving | Second)) && state.source != LightSource::White;
            ASSERT_EQ(boxed.size(), pair ? 1u : 0u);
            for (const Drawing& r : boxed) {
                const DrawingBox rows{0, r.y, r.x, r.y + r.h};
                EXPECT_LE(r.x, PlotWidth);
                for (const auto& [what, box] : {std::pair{"summary box", controls.summary},
                                                std::pair{"angle readout", controls.angleReadout},
                                                std::pair{"intensity readout", controls.intensityReadout}})
                    EXPECT_FALSE(rows.overlaps(box))
                        << "resolving box " << Named(rows) << " over the " << what << " " << Named(box);
                for (const Drawing& l : labels)
                    EXPECT_FALSE(rows.overlaps(BoxOf(l))) << "resolving box over label " << l.text;
                EXPECT_EQ(r.h, SansLineHeight(r.fontPixels) + 4);
                EXPECT_TRUE(r.text.find("getrennt") != std::string::npos)
                    << "the verdict is the box's: " << r.text;
            }
            // (Without the projector a label may lie under the summary box as it always did: that
            // picture stays as it is.)
            for (const Drawing& l : labels)
                EXPECT_FALSE(projector && BoxOf(l).overlaps(controls.summary))
                    << "label " << l.text << " at " << Named(BoxOf(l)) << " under the summary box";
            EXPECT_FALSE(controls.angleReadout.overlaps(controls.axisCaption))
                << "angle readout " << Named(controls.angleReadout) << " over the axis caption";
            EXPECT_EQ(o.strip.empty(), !projector) << "the strip's border";
        }
}

// One rule for every text of the projector's picture: the size grown by 1,5 and rounded to the
// nearest pixel, so 13 px become 20 (not 19) and 11 px 17; the axis numbers are drawn at that
// size over white covering the background's small ones, and only in the projector's picture.
TEST(OverlayPlacement, EveryTextGrowsByOneRuleInTheProjectorsPicture) {
    EXPECT_EQ(ProjectorFontPixels(Pt10Pixels), 20);
    EXPECT_EQ(ProjectorFontPixels(Pt8Pixels), 17);
    const State& all = States[6];
    for (const bool projector : {false, true}) {
        SCOPED_TRACE(projector ? "projector on" : "projector off");
        const Overlay o = OverlayIn(all, projector);
        const auto grown = [projector](int pixels) {
            return projector ? ProjectorFontPixels(pixels) : pixels;
        };
        int axisNumbers = 0;
        for (const Drawing& t : TextsOf(o.plot, TextAnchor::TopCentre)) {
            const bool axis = t.y + t.h == PlotHeight;
            axisNumbers += axis;
            EXPECT_EQ(t.fontPixels, axis ? grown(Pt10Pixels) : grown(Pt8Pixels)) << t.text;
        }
        EXPECT_EQ(axisNumbers, projector ? 8 : 0) << "−20° … 15°";
        EXPECT_EQ(TextsOf(o.plot, TextAnchor::Boxed).at(0).fontPixels, grown(Pt10Pixels));
    }
}

} // namespace
