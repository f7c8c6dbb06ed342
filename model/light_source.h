#pragma once

// The eight light sources of the radio buttons. Lamps carry their lamp number 1…6, the row
// of the line table.
enum class LightSource { Monochromatic, White, Lamp1, Lamp2, Lamp3, Lamp4, Lamp5, Lamp6 };

inline constexpr bool IsLamp(LightSource s) {
    return s >= LightSource::Lamp1;
}

// Lamp number 1…6 of a lamp source.
inline constexpr int LampNumber(LightSource s) {
    return static_cast<int>(s) - static_cast<int>(LightSource::Lamp1) + 1;
}

inline constexpr LightSource LampSource(int k) {
    return static_cast<LightSource>(static_cast<int>(LightSource::Lamp1) + k - 1);
}
