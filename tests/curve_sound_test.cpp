// The curve as sound: the sweep is loudest and highest at the principal maxima and clicks exactly
// there; the tone of the pointer follows I/I₀ upwards; nothing sounds until it is asked for.
#include "session/curve_sound.h"
#include "session/session.h"
#include "session/session_internals.h"
#include "tests/plot_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace {

std::unique_ptr<Session> Started() {
    auto session = std::make_unique<Session>(WhitePicture());
    session->FormActivate();
    return session;
}

// The principal maxima sin θₖ = k·λ/g at the defaults (g = 7 µm, λ = 633 nm), in the plot's
// columns x = round(θ · 1351.35) + 500, those on the plot: k = −3…3 inside, and k = −4, whose
// angle (−0.37003 rad) rounds onto the left edge column 0, where its order mark stands too.
std::vector<int> DefaultMaximaColumns() {
    std::vector<int> columns;
    for (int k = -10; k <= 10; ++k) {
        const double sine = k * 633e-9 / 7e-6;
        if (std::abs(sine) >= 1)
            continue;
        const int column = static_cast<int>(std::lround(std::asin(sine) * 1351.35)) + 500;
        if (column >= 0 && column < PlotWidth)
            columns.push_back(column);
    }
    return columns;
}

// The sample at which the sweep reaches the centre of a column: 1000 columns in equal shares.
int CentreSample(int column) {
    return column * (SweepSampleCount / PlotWidth) + SweepSampleCount / PlotWidth / 2;
}

// Loudness: the root mean square of each column's share of the sweep.
std::vector<double> LoudnessByColumn(const std::vector<float>& samples) {
    const int share = SweepSampleCount / PlotWidth;
    std::vector<double> loudness(PlotWidth);
    for (int c = 0; c < PlotWidth; ++c) {
        double sum = 0;
        for (int i = c * share; i < (c + 1) * share; ++i)
            sum += double(samples[i]) * samples[i];
        loudness[c] = std::sqrt(sum / share);
    }
    return loudness;
}

// Pitch from the upward zero crossings over `count` samples from `from`.
double PitchHz(const std::vector<float>& samples, int from, int count) {
    from = std::clamp(from, 1, int(samples.size()) - count);
    int crossings = 0;
    for (int i = from; i < from + count; ++i)
        crossings += samples[i - 1] <= 0 && samples[i] > 0;
    return double(crossings) * SoundSampleRate / count;
}

// The columns where the loudness peaks inside the plot: the middle of the loudest columns of
// each stretch louder than 15 % of the way from the quietest to the loudest (the dark N = 2
// curve falls below it between orders). A stretch that reaches into the sweep's first or last
// 10 ms, where it fades in and out, is the curve rising towards an order at or beyond the edge,
// no peak inside.
std::vector<int> LoudnessPeaks(const std::vector<double>& loudness) {
    const int edge = 5;
    const auto [low, high] = std::minmax_element(loudness.begin(), loudness.end());
    const double line = *low + 0.15 * (*high - *low);
    std::vector<int> peaks;
    for (int c = 0; c < PlotWidth;) {
        if (loudness[c] <= line) {
            ++c;
            continue;
        }
        const int from = c;
        for (; c < PlotWidth && loudness[c] > line; ++c) {
        }
        if (from < edge || c > PlotWidth - edge)
            continue;
        const double top = *std::max_element(loudness.begin() + from, loudness.begin() + c);
        int first = c, last = from;
        for (int i = from; i < c; ++i)
            if (loudness[i] >= top * 0.995) {
                first = std::min(first, i);
                last = i;
            }
        peaks.push_back((first + last) / 2);
    }
    return peaks;
}

TEST(CurveSound, TheSweepPeaksAndClicksAtThePrincipalMaxima) {
    const std::vector<int> maxima = DefaultMaximaColumns();
    ASSERT_EQ(maxima.size(), 8u) << "orders −4…3 are marked at the defaults";
    ASSERT_EQ(maxima.front(), 0) << "−4 on the edge";

    auto session = Started();
    const int before = session->sound().generation;
    EXPECT_EQ(session->commandChosen(Command::PlayCurve).task, ViewTask::PlaySound);
    EXPECT_NE(session->sound().generation, before);
    const std::vector<float>& played = session->sound().samples;
    ASSERT_EQ(played.size(), std::size_t(SweepSampleCount));
    EXPECT_NEAR(double(played.size()) / SoundSampleRate, 4.0, 0.05) << "a few seconds";
    EXPECT_LE(std::abs(*std::max_element(played.begin(), played.end(),
                                         [](float a, float b) { return std::abs(a) < std::abs(b); })),
              1.0f)
        << "never clipped";

    // The tone alone, the same curve without clicks: what the clicks add is the difference.
    const std::vector<float> tone = RenderSweep(
        CurveLevels(ScrollPositions{}, LightSource::Monochromatic, SessionInternals{*session}.Lines()), {});
    std::vector<int> clickStarts;
    for (int n = 0; n < SweepSampleCount; ++n)
        if (played[n] != tone[n] && (n == 0 || played[n - 1] == tone[n - 1]))
            clickStarts.push_back(n);
    std::vector<int> expectedStarts;
    for (int column : maxima)
        expectedStarts.push_back(CentreSample(column));
    EXPECT_EQ(clickStarts, expectedStarts) << "a click exactly at each maximum's time";

    // Loudness and pitch peak at the maxima: seven peaks inside the plot, at −3…3, each within a
    // few columns (20 ms) of the maximum's: the curve's rows are whole pixels, so its top is a few
    // columns wide, and where the single-slit envelope falls off (k = ±3) the top leans inwards.
    const std::vector<int> peaks = LoudnessPeaks(LoudnessByColumn(tone));
    const std::vector<int> inside(maxima.begin() + 1, maxima.end());
    ASSERT_EQ(peaks.size(), 7u) << ::testing::PrintToString(peaks);
    for (std::size_t i = 0; i < inside.size(); ++i)
        EXPECT_NEAR(peaks[i], inside[i], 5) << "order " << int(i) - 3;
    for (std::size_t i = 0; i < maxima.size(); ++i) {
        SCOPED_TRACE(maxima[i]);
        if (i + 1 < maxima.size()) {
            // Halfway to the next maximum the N = 2 curve is dark: the tone is low there.
            const int between = (maxima[i] + maxima[i + 1]) / 2;
            const int window = 4 * SweepSampleCount / PlotWidth;
            EXPECT_GT(PitchHz(tone, CentreSample(maxima[i]) - window / 2, window),
                      2 * PitchHz(tone, CentreSample(between) - window / 2, window));
        }
    }
    const int window = 4 * SweepSampleCount / PlotWidth;
    EXPECT_NEAR(PitchHz(tone, CentreSample(500) - window / 2, window), LowestPitchHz * 8, 150)
        << "the central maximum, I = I₀, three octaves up";
}

// The tone of the pointer or the reading: pitch and loudness rise with I/I₀.
TEST(CurveSound, TheToneRisesWithTheIntensity) {
    struct Case {
        double level;
        double pitchHz;
    };
    const Case cases[] = {{0, 220}, {0.5, 622.3}, {1, 1760}};
    double quieter = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::vector<float> tone = RenderTone(c.level);
        ASSERT_EQ(tone.size(), std::size_t(ToneSampleCount));
        EXPECT_NEAR(PitchHz(tone, 1, ToneSampleCount - 1), c.pitchHz, 15);
        const double peak = std::abs(*std::max_element(
            tone.begin(), tone.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, quieter);
        EXPECT_GT(peak, 0.05) << "a minimum still sounds";
        quieter = peak;
        EXPECT_EQ(std::abs(tone.front()), 0.0f) << "faded in";
    }
}

// "Kurve hören": off at the start, so the pointer sounds nothing; on, the column under the
// pointer or the reading sounds, high at the central maximum, low in the dark beside it; off
// again, the sound stops.
TEST(CurveSound, HearingFollowsThePointerWhileOn) {
    auto session = Started();
    const int start = session->sound().generation;
    session->Image1MouseMove(500, 100);
    session->readingKey(ReadingArea::Plot, ReadingKey::Right);
    EXPECT_EQ(session->sound().generation, start) << "silent by default";

    const CommandOutcome on = session->commandChosen(Command::Hear);
    EXPECT_EQ(on.task, ViewTask::PlaySound);
    EXPECT_EQ(on.spoken, "Kurve hören: ein");
    EXPECT_TRUE(session->commandState(Command::Hear).checked);
    session->Image1MouseMove(500, 300);
    const double bright = PitchHz(session->sound().samples, 1, ToneSampleCount - 1);
    // The first minimum beside the centre, sin θ = λ/(2g).
    const int dark = 500 + int(std::lround(std::asin(633e-9 / 14e-6) * 1351.35));
    const int generation = session->sound().generation;
    session->Image1MouseMove(dark, 40);
    EXPECT_NE(session->sound().generation, generation) << "a new column sounds";
    EXPECT_GT(bright, 3 * PitchHz(session->sound().samples, 1, ToneSampleCount - 1));
    // The keyboard reading sounds as the pointer does.
    const int beforeKey = session->sound().generation;
    session->readingKey(ReadingArea::Plot, ReadingKey::Home);
    EXPECT_NE(session->sound().generation, beforeKey);

    const CommandOutcome off = session->commandChosen(Command::Hear);
    EXPECT_EQ(off.spoken, "Kurve hören: aus");
    EXPECT_TRUE(session->sound().samples.empty()) << "the tone stops";
    const int stopped = session->sound().generation;
    session->Image1MouseMove(200, 100);
    EXPECT_EQ(session->sound().generation, stopped);
}

} // namespace
