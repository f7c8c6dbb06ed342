/*
 * Ties the session's state to its panels through a table of function pointers. A view asks
 * Session::figures() for the open panels and sends input back by kind through
 * Session::figureInput(), which finds the row and calls its close or input function. The open
 * flags live in the session and its tools, so a figure is built anew on each call.
 */
#include "session/figures.h"

#include "session/phasor_diagram.h"
#include "session/qr_figure.h"
#include "session/screen_figure.h"
#include "session/session.h"

#include <array>

// The session's part of each figure. A friend of Session, so that the panels are reached through
// the table alone.
struct FigureRules {
    static bool PhasorsOpen(const Session& s) { return s.lab_.phasors.open_; }
    static Figure Phasors(const Session& s) {
        const PhasorDiagram d =
            PhasorDiagramAt(s.controls_.positions, s.controls_.source, s.Lines, s.lab_.phasors.column_);
        return PhasorFigure(d, s.lab_.phasors.arcs_, s.separator_, s.translate,
                            s.lab_.unknownLamp.nameHidden());
    }
    static void ClosePhasors(Session& s) { s.lab_.phasors.open_ = false; }
    // A tap, a click or Enter switches between the slits' chords and their arcs.
    static std::string PhasorInput(Session& s, const FigureInput& input) {
        // Only the release counts, so a tap's Down and Up together switch once, and a drag
        // switches when it ends.
        if (input.phase != FigurePhase::Up &&
            !(input.phase == FigurePhase::Key && input.key == FigureKey::Enter))
            return {};
        s.lab_.phasors.arcs_ = !s.lab_.phasors.arcs_;
        // Built after the switch, so that the listener hears the new state.
        return Phasors(s).spoken;
    }

    static bool QrCodeOpen(const Session& s) { return s.qrCodeShown_; }
    static void CloseQrCode(Session& s) { s.qrCodeShown_ = false; }
};

namespace {
using R = FigureRules;
const std::array<FigureRow, 3> Rows{{
    {FigureKind::Phasors, "PhasorFigure", R::PhasorsOpen, R::Phasors, R::ClosePhasors, R::PhasorInput},
    {FigureKind::Screen, "ScreenFigure", ScreenRules::Open, ScreenRules::Make, ScreenRules::Close,
     ScreenRules::Input},
    {FigureKind::QrCode, "QrCodeFigure", R::QrCodeOpen, QrCodeFigure, R::CloseQrCode, nullptr},
}};
} // namespace

std::span<const FigureRow> FigureRows() {
    return Rows;
}

const FigureRow& FigureRowOf(FigureKind kind) {
    for (const FigureRow& row : Rows)
        if (row.kind == kind)
            return row;
    // Keeps the returned reference bound to a row for a kind that has none.
    return Rows.front();
}

std::vector<Figure> Session::figures() const {
    std::vector<Figure> open;
    // The table's order is the order in which the views receive the panels.
    for (const FigureRow& row : Rows)
        if (row.open(*this))
            open.push_back(row.make(*this));
    return open;
}

std::string Session::figureInput(FigureKind kind, const FigureInput& input) {
    const FigureRow& row = FigureRowOf(kind);
    // Input to a closed panel is dropped, so it cannot change state behind a figure nobody sees.
    if (!row.open(*this))
        return {};
    if (input.phase == FigurePhase::Close) {
        row.close(*this);
        return {};
    }
    return row.input ? row.input(*this, input) : std::string();
}
