#pragma once

#include "model/translatable.h"
#include "session/figure.h"

#include <span>
#include <string>

class Session;

// Everything the plot's menu offers and every key of the lab, as one table that both views
// loop over: the window builds its menu and shortcuts from it, the page its menu and keys.
enum class Command {
    SavePicture,
    Orders,
    Measuring,
    UnknownLamp,
    UnknownGrating,
    Reveal,
    Pin,
    SecondWavelength,
    SecondWavelengthUp,
    SecondWavelengthDown,
    Resolving,
    Projector,
    Hear,
    PlayCurve,
    Magnifier,
    Zoom2,
    Zoom5,
    Zoom10,
    Zoom100,
    LogarithmicAxis,
    ZoomStep,
    SaveData,
    CopyLink,
    QrCode,
    CopyPicture,
    Phasors,
    CopyPhasors,
    SavePhasors,
    Screen,
    Keys,
};

// What a view carries out in its own way once the session has done its part: a file dialog or
// a download, the clipboard, the list of keys, the measurement table, playing Session::sound().
// A figure's picture (CopyFigure, SaveFigure) is that of the row's panel.
enum class ViewTask {
    None,
    SavePicture,
    SaveData,
    CopyPicture,
    CopyLink,
    ShowKeys,
    ShowMeasurements,
    CopyFigure,
    SaveFigure,
    PlaySound
};

// A key as both views name it: a key name ("O", "+", "F1"), with or without Ctrl. An empty name
// is no key.
struct CommandKey {
    const char* name = "";
    bool ctrl = false;
};

struct CommandRow {
    Command command;
    // The command's name for a view's own control that offers it too ("Reveal").
    const char* name;
    // German, marked for translation in context "Commands".
    const char* text;
    CommandKey key;
    // In the plot's menu; a row that is not is reached by its key alone.
    bool inMenu;
    // Its switch's state, for a row that is a switch (nullptr for one that is not).
    bool (*checked)(const Session&);
    // Whether it is offered now: its menu entry enabled, its key answered (nullptr: always).
    bool (*offered)(const Session&);
    // Its part in the session (nullptr for none); returns what a screen reader is told.
    std::string (*act)(Session&);
    ViewTask task;
    // The panel whose picture a CopyFigure or SaveFigure row hands over.
    FigureKind figure = FigureKind::Phasors;
};

// The rows in the menu's order.
std::span<const CommandRow> Commands();
const CommandRow& CommandRowOf(Command command);

// What the view must do after a command was chosen, and what it speaks.
struct CommandOutcome {
    ViewTask task = ViewTask::None;
    std::string spoken;
    FigureKind figure = FigureKind::Phasors; // of a CopyFigure or SaveFigure task
};

struct CommandState {
    bool offered = true;
    bool checked = false; // false for a row that is no switch
};

// The row's text in the user's language.
std::string CommandText(const CommandRow& row, const TextTranslator& translate = {});
// A key as the list of keys writes it ("Strg+S", "O"); empty for none.
std::string KeyText(CommandKey key, const TextTranslator& translate = {});
