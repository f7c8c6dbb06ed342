#pragma once

#include "model/line_table.h"
#include "model/translatable.h"

#include "session/measurement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The unknown lamp: one of the six lamps, chosen from a seed, whose curves and strip are drawn
// while its name stays hidden until the student asks for it ("Auflösen").

// Its name on the command line and in a page's address: --source unknown, ?source=unknown,
// with --seed N, &seed=N.
inline constexpr const char* UnknownLampOption = "unknown";
inline constexpr const char* SeedOption = "seed";

// Every front end must choose the same lamp for a seed, so the choice is a fixed integer mix
// (splitmix64), never a library's random distribution, whose results the C++ standard leaves open.
std::uint64_t SplitMix64(std::uint64_t x);
// The lamp number 1…6 of a seed.
int LampOfSeed(std::uint64_t seed);
// A seed for a lamp nobody asked for by seed, from the system's entropy.
std::uint64_t FreshSeed();
// A seed as written in an option: decimal digits only, within 64 bits.
std::optional<std::uint64_t> SeedFromText(std::string_view text);

struct UnknownLamp {
    std::uint64_t seed;
    int lamp;      // 1…6
    bool revealed; // "Auflösen" pressed: the name is shown again
};

// Its name where a known lamp's name would stand: the summary box reads "λ : ?".
struct HiddenLampTexts {
    std::string afterLambda; // Label11
    std::string sourceName;  // Label21
    std::string light;       // the accessible names of the two
    std::string sourceNameSpoken;
};
HiddenLampTexts HiddenLampReadouts(const TextTranslator& translate = {});

// What "Auflösen" tells: the lamp's name, its lines as the line table lists them, and each λ
// measured on one of its lines beside that line.
struct Revelation {
    std::string announcement;                     // "Die Lampe war: Quecksilber"
    std::vector<std::string> lines;               // "579,1 nm", …
    std::vector<std::string> measuredBesideLines; // "gemessen 578,2 nm – Linie 579,1 nm", in table order
    std::vector<std::string> told;                // all of it, line by line, as both views show it
};
Revelation RevealLamp(int lamp, const LineTable& table, const std::vector<MeasurementRow>& measured,
                      std::string_view separator, const TextTranslator& translate = {});
