#pragma once

#include "session/figure.h"

#include <span>
#include <string>

class Session;

// Every kind of figure as one row: whether it is open, what it shows, and what input on it does.
// Both views loop over the open figures (Session::figures) and send input back through
// Session::figureInput; a new panel is a row here, its content and the command that opens it.
struct FigureRow {
    FigureKind kind;
    // The panel's object name in the window and its element id on the page.
    const char* name;
    bool (*open)(const Session&);
    Figure (*make)(const Session&);
    // Its close button: the command's switch turned off.
    void (*close)(Session&);
    // A pointer or key on it (nullptr: it takes none); returns what a screen reader is told.
    std::string (*input)(Session&, const FigureInput&);
};

std::span<const FigureRow> FigureRows();
const FigureRow& FigureRowOf(FigureKind kind);
