/*
 * Turns curve heights into audio samples. Pixel rows from the curve reading become levels between
 * 0 and 1, and a level sets both the pitch and the loudness of a sine. RenderSweep plays a whole
 * array of levels with clicks on top, RenderTone holds a single one, and both shape their ends
 * with the same fade.
 */
#include "session/curve_sound.h"

#include "session/curve_reading.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Fades at the ends of every sound, so that it starts and stops without a crack.
constexpr int FadeSamples = SoundSampleRate / 100;

// Rows count downwards, so the height is ZeroIntensityRow minus the row.
double LevelOfRow(int row) {
    return std::clamp(static_cast<double>(ZeroIntensityRow - row) / static_cast<double>(CurvePeakIntensity),
                      0.0, 1.0);
}

// The smallest of the three terms wins: with 220 fade samples, n = 0 and n = count - 1 give 0, n =
// 110 gives 0.5, and the middle stays at 1.
double Fade(int n, int count) {
    return std::min(
        {1.0, static_cast<double>(n) / FadeSamples, static_cast<double>(count - 1 - n) / FadeSamples});
}

// One period is six samples, hence 22050 / 6 = 3675 Hz. By the last sample, i = 43, the decay has
// reached about 1.4 %, so the cut-off leaves hardly a step.
double Click(int i) {
    return ClickAmplitude * std::cos(2 * std::numbers::pi * i / 6) * std::exp(-i / 10.0);
}
} // namespace

// Level 0.5 gives 220 · 2^1.5, about 622 Hz.
double PitchOfLevel(double level) {
    return LowestPitchHz * std::exp2(PitchOctaves * std::clamp(level, 0.0, 1.0));
}

// Runs from 0.1 at level 0 through 0.3 at 0.5 to 0.5 at 1; with a click of 0.45 on top the sum
// stays below 1.
double AmplitudeOfLevel(double level) {
    return ToneAmplitude * (QuietestShare + (1 - QuietestShare) * std::clamp(level, 0.0, 1.0));
}

std::array<double, PlotWidth> CurveLevels(const ScrollPositions& positions, LightSource source,
                                          const LineTable& lines) {
    const std::array<int, PlotWidth> rows = CurveTopRows(positions, source, lines);
    std::array<double, PlotWidth> levels{};
    std::transform(rows.begin(), rows.end(), levels.begin(), LevelOfRow);
    return levels;
}

double CurveLevelAt(const ScrollPositions& positions, LightSource source, const LineTable& lines,
                    int column) {
    return LevelOfRow(CurveTopRow(positions, source, lines, column));
}

std::vector<float> RenderSweep(std::span<const double, PlotWidth> levels, std::span<const int> clickColumns) {
    std::vector<float> samples(SweepSampleCount);
    double phase = 0;
    for (int n = 0; n < SweepSampleCount; ++n) {
        // Column centres at (c + ½)·SweepSamplesPerColumn; between two the level glides.
        const double at = (n + 0.5) / SweepSamplesPerColumn - 0.5;
        // Before the first column centre and after the last there is no neighbour to glide to, so
        // the clamps hold the edge level: n = 0 gives a position near -0.49, hence column 0 with
        // share 0.
        const int left = std::clamp(static_cast<int>(std::floor(at)), 0, PlotWidth - 1);
        const int right = std::min(left + 1, PlotWidth - 1);
        const double share = std::clamp(at - left, 0.0, 1.0);
        const double level = levels[static_cast<std::size_t>(left)] * (1 - share) +
                             levels[static_cast<std::size_t>(right)] * share;
        // The phase is accumulated because the pitch changes from sample to sample; computing it
        // as frequency times time would make it jump. The fmod keeps it small and precise.
        phase = std::fmod(phase + 2 * std::numbers::pi * PitchOfLevel(level) / SoundSampleRate,
                          2 * std::numbers::pi);
        samples[static_cast<std::size_t>(n)] =
            static_cast<float>(AmplitudeOfLevel(level) * std::sin(phase) * Fade(n, SweepSampleCount));
    }
    // Clicks are added after the fade and are not faded themselves. A click in column 999 starts
    // at 87956 and ends exactly with the buffer.
    for (int column : clickColumns) {
        const int start = ClickStart(std::clamp(column, 0, PlotWidth - 1));
        for (int i = 0; i < ClickSampleCount && start + i < SweepSampleCount; ++i)
            samples[static_cast<std::size_t>(start + i)] += static_cast<float>(Click(i));
    }
    return samples;
}

std::vector<float> RenderTone(double level) {
    std::vector<float> samples(ToneSampleCount);
    // The pitch is constant here, so step * n is already continuous.
    const double step = 2 * std::numbers::pi * PitchOfLevel(level) / SoundSampleRate;
    for (int n = 0; n < ToneSampleCount; ++n)
        samples[static_cast<std::size_t>(n)] =
            static_cast<float>(AmplitudeOfLevel(level) * std::sin(step * n) * Fade(n, ToneSampleCount));
    return samples;
}

std::string NoSoundText(const TextTranslator& translate) {
    return Translated(translate, "Commands", QT_TRANSLATE_NOOP("Commands", "Keine Tonausgabe verfügbar"));
}
