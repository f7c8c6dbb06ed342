#pragma once

#include "model/light_source.h"
#include "model/line_table.h"
#include "model/scroll_parameters.h"
#include "model/translatable.h"
#include "plot/plot_bitmap.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// The intensity curve as sound, for pupils who cannot see the plot and for the class: a tone
// whose pitch and loudness follow I/I₀, and a sweep that plays the whole curve from left to
// right with a click at each principal maximum. Pure functions; the views only play the samples
// (mono, SoundSampleRate, floats in −1…1).

inline constexpr int SoundSampleRate = 22050;
// The sweep gives each plot column this many samples: 1000 columns in 3.99 s, long enough to
// hear each order and short enough to hear the curve as one shape.
inline constexpr int SweepSamplesPerColumn = 88;
inline constexpr int SweepSampleCount = PlotWidth * SweepSamplesPerColumn;
// A tone of the pointer or the keyboard reading: 0.15 s, short enough to follow a moving pointer.
inline constexpr int ToneSampleCount = SoundSampleRate * 15 / 100;

// Pitch rises exponentially with I/I₀, three octaves from 220 Hz (I = 0) to 1760 Hz (I = I₀): the
// ear hears equal frequency ratios as equal steps, so equal steps of I/I₀ sound equal all along
// the curve, and every pitch stays where small loudspeakers play it. Loudness follows as well,
// from a fifth at I = 0 (a minimum is heard as low and quiet, never as the sound stopping) to the
// full tone at a maximum.
inline constexpr double LowestPitchHz = 220;
inline constexpr double PitchOctaves = 3;
inline constexpr double ToneAmplitude = 0.5;
inline constexpr double QuietestShare = 0.2;
double PitchOfLevel(double level);
double AmplitudeOfLevel(double level);

// A click: 2 ms of a decaying 3675 Hz burst added to the tone, starting at the centre of the
// maximum's column, audible above every pitch of the tone.
inline constexpr int ClickSampleCount = SoundSampleRate / 500;
inline constexpr double ClickAmplitude = 0.45;
// The first sample of the click of a principal maximum in the given column.
constexpr int ClickStart(int column) {
    return column * SweepSamplesPerColumn + SweepSamplesPerColumn / 2;
}

// I/I₀ of the highest curve in each plot column, as the keyboard reading reads it (the row the
// reading rests on, session/curve_reading.h), clamped to 0…1.
std::array<double, PlotWidth> CurveLevels(const ScrollPositions& positions, LightSource source,
                                          const LineTable& lines);
// The same in one column.
double CurveLevelAt(const ScrollPositions& positions, LightSource source, const LineTable& lines, int column);

// The whole curve, SweepSampleCount samples: column c's level sounds at the centre of its
// samples, glided into its neighbours', the phase running on so that no step crackles; a click
// at each of clickColumns; faded in and out over 10 ms.
std::vector<float> RenderSweep(std::span<const double, PlotWidth> levels, std::span<const int> clickColumns);
// A tone of one level, ToneSampleCount samples, faded in and out.
std::vector<float> RenderTone(double level);

// What a view tells the reader when it has no sound to play on.
std::string NoSoundText(const TextTranslator& translate = {});
