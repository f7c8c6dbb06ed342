#pragma once

#include "session/drawing.h"

#include <cstdint>
#include <string>
#include <vector>

// A panel of its own beside the window (the phasor diagram, the screen, the fit, the QR code):
// the session computes all of it, the window shows it in a generic tool window and the page in a
// generic panel, neither knowing which it shows.
enum class FigureKind : std::uint8_t { Phasors, Screen, Fit, QrCode };

struct Figure {
    FigureKind kind = FigureKind::Phasors;
    std::string title;             // in the user's language: the panel's title and accessible name
    int width = 0, height = 0;     // its drawing area in pixels
    std::vector<Drawing> drawings; // in the figure's own pixels, texts included
    std::string spoken;            // what a screen reader hears of it: its accessible description
    bool operator==(const Figure&) const = default;
};

// Input on a figure: a pointer (mouse, pen or finger) going down, moving or up at (x, y) in the
// figure's pixels, a key while it has the focus, or its close button.
enum class FigurePhase : std::uint8_t { Down, Move, Up, Key, Close };
enum class FigureKey : std::uint8_t { Left, Right, Up, Down, Home, End, PageUp, PageDown, Enter };

struct FigureInput {
    FigurePhase phase = FigurePhase::Move;
    int x = 0, y = 0;
    FigureKey key = FigureKey::Enter;
    bool wide = false; // Shift held with a key: the larger step
};
