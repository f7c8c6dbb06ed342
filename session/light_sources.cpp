/*
 * Keeps the light sources in one constant table and answers lookups into it by enum value or by
 * option name. The table lives as long as the program, so the span and the references handed out
 * stay valid.
 */
#include "session/light_sources.h"

namespace {
// Lamps 1…6 are the rows of the line table: hydrogen, helium, mercury, cadmium, lithium, sodium.
// Their buttons stand in the window in another order (window_layout.cpp).
constexpr SourceRole Sources[] = {
    {LightSource::Monochromatic, SourceKind::Monochromatic, 0, "RadioButton1", "mono", false, true, false},
    {LightSource::White, SourceKind::White, 0, "RadioButton2", "white", true, true, true},
    {LightSource::Lamp1, SourceKind::Lamp, 1, "RadioButton5", "hydrogen", true, false, false},
    {LightSource::Lamp2, SourceKind::Lamp, 2, "RadioButton4", "helium", true, false, false},
    {LightSource::Lamp3, SourceKind::Lamp, 3, "RadioButton3", "mercury", true, false, false},
    {LightSource::Lamp4, SourceKind::Lamp, 4, "RadioButton6", "cadmium", true, false, false},
    {LightSource::Lamp5, SourceKind::Lamp, 5, "RadioButton7", "lithium", true, false, false},
    {LightSource::Lamp6, SourceKind::Lamp, 6, "RadioButton8", "sodium", true, false, false},
};
} // namespace

std::span<const SourceRole> LightSources() {
    return Sources;
}

const SourceRole& RoleOf(LightSource source) {
    // Indexes by the enum's value instead of searching, so the rows must stay in the enum's order:
    // Lamp3 is the fifth row, index 4.
    return Sources[static_cast<std::size_t>(source)];
}

std::optional<LightSource> SourceFromOption(std::string_view name) {
    // The match is exact, case included. "unknown" has no row here and yields nothing, so callers
    // that accept it must test for it first.
    for (const SourceRole& s : Sources)
        if (name == s.option)
            return s.source;
    return std::nullopt;
}

std::string SourceOptionList() {
    std::string list;
    for (const SourceRole& s : Sources)
        list += (list.empty() ? "" : ", ") + std::string(s.option);
    return list;
}
