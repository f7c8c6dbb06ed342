/*
 * Turns a chosen command into a change of the session and a task for the view.
 * Session::commandChosen and Session::commandState both look the command up in the table Rows,
 * whose entries point to small static functions of CommandRules: one tells whether the command is
 * offered, one reads its switch, one acts. An acting function changes state held in the session,
 * such as its lab tools, zoom or sound, and returns the words to speak. These words and the row's
 * task go back in a CommandOutcome, so the session's part is finished before the view starts on
 * its own. The table is constant and keeps no state.
 */
#include "session/commands.h"

#include "session/number_text.h"
#include "session/qr_figure.h"
#include "session/readout_text.h"
#include "session/session.h"
#include "session/unknown_lamp.h"

#include <algorithm>
#include <array>

// The session's part of each command: the switches and what a reader hears of them. A friend of
// Session, so that the switches are reached through the table alone.
struct CommandRules {
    // Puts the command's own menu text into the sentence, so that menu and speech use the same
    // words: Command::Pin with on = true gives "Kurve festhalten: ein". Both the pattern and the
    // inserted text are translated.
    static std::string Switched(const Session& s, Command command, bool on) {
        return WithValue(Translated(s.translate, "Commands",
                                    on ? QT_TRANSLATE_NOOP("Commands", "%1: ein")
                                       : QT_TRANSLATE_NOOP("Commands", "%1: aus")),
                         CommandText(CommandRowOf(command), s.translate));
    }

    static bool OrdersShown(const Session& s) { return s.controls_.orders; }
    // The empty text means that there is no announcement for this switch.
    static std::string ToggleOrders(Session& s) {
        s.controls_.orders = !s.controls_.orders;
        return {}; // the marks speak for themselves on the plot's description
    }

    static bool Measuring(const Session& s) { return s.lab_.measuring.on_; }
    // Has its own pair of texts instead of Switched. The switch is flipped first, so the words
    // tell the new state.
    static std::string ToggleMeasuring(Session& s) {
        s.lab_.measuring.on_ = !s.lab_.measuring.on_;
        return Translated(s.translate, "Commands",
                          s.lab_.measuring.on_ ? QT_TRANSLATE_NOOP("Commands", "Messen ein")
                                               : QT_TRANSLATE_NOOP("Commands", "Messen aus"));
    }

    // The announcement tells that a lamp was chosen but not which one, since its name is what has
    // to be found. The table offers this only while no grating is hidden; the function itself does
    // not check that again.
    static std::string ChooseUnknownLamp(Session& s) {
        s.unknownLampChosen(FreshSeed());
        return Translated(s.translate, "Commands", QT_TRANSLATE_NOOP("Commands", "Unbekannte Lampe gewählt"));
    }
    // The counterpart of ChooseUnknownLamp, offered only while no lamp name is hidden. The two
    // conditions exclude each other's command, so a second unknown cannot be chosen from the menu
    // before the first is revealed.
    static std::string ChooseUnknownGrating(Session& s) {
        s.unknownGratingChosen(FreshSeed());
        return Translated(s.translate, "Commands",
                          QT_TRANSLATE_NOOP("Commands", "Unbekanntes Gitter gewählt"));
    }
    // One unknown at a time: g is found with a known λ, λ with a known g.
    static bool NoGratingHidden(const Session& s) { return !s.lab_.unknownGrating.gratingHidden(); }
    static bool NoLampHidden(const Session& s) { return !s.lab_.unknownLamp.nameHidden(); }
    static bool AnswerHidden(const Session& s) { return s.lab_.answerHidden(); }
    // Reveals lamp and grating alike without asking which of them was hidden; the row is offered
    // only while an answer is hidden. The revelation is read after both calls, because it is their
    // result that is announced. Without one nothing is spoken. The row's task then has the view
    // show the measurements.
    static std::string Reveal(Session& s) {
        s.unknownLampRevealed();
        s.unknownGratingRevealed();
        const std::optional<Revelation> told = s.lab_.revelation();
        return told ? told->announcement : std::string();
    }

    // There is no separate flag for pinning: the curves count as pinned as long as the stored copy
    // is not empty.
    static bool Pinned(const Session& s) { return s.lab_.comparing.curvesPinned(); }
    // Pinning copies the curves drawn at this moment, so the reference stays as it is when the
    // drawn curves change later.
    static std::string TogglePin(Session& s) {
        if (s.lab_.comparing.curvesPinned())
            s.lab_.comparing.pinned_.clear();
        else
            s.lab_.comparing.pinned_ = s.drawnCurves_;
        // The state is read back instead of assumed: with no curve drawn yet the copy is empty,
        // nothing is pinned, and the reader hears "aus".
        return Switched(s, Command::Pin, s.lab_.comparing.curvesPinned());
    }

    // λ₂ belongs to monochromatic light; the lamps and white light draw their own lines.
    static bool Monochromatic(const Session& s) { return s.controls_.source == LightSource::Monochromatic; }
    static bool SecondShown(const Session& s) { return s.lab_.comparing.secondWavelengthNm().has_value(); }
    // λ₂ can be stepped only where it is set and the light is monochromatic; both step keys share
    // this condition.
    static bool SecondToStep(const Session& s) { return Monochromatic(s) && SecondShown(s); }
    // Switching off clears λ₂. Switching on places it 2 nm above λ, or 2 nm below if the session
    // does not accept the upper value.
    static std::string ToggleSecond(Session& s) {
        if (s.lab_.comparing.secondWavelengthNm()) {
            s.secondWavelengthChanged(std::nullopt);
        } else {
            // Close beside λ, within the bar's range, so that the pair starts as a pair to resolve.
            const int lambda = s.controls_.position(Parameter::Wavelength);
            // The result tells whether the value was accepted. With λ = 633 nm this tries 635
            // first, and 631 only if 635 is refused.
            if (!s.secondWavelengthChanged(lambda + SecondWavelengthStart))
                s.secondWavelengthChanged(lambda - SecondWavelengthStart);
        }
        // SecondShown is asked after the change, so the announcement follows what the session
        // really holds, also if neither value was accepted.
        return Switched(s, Command::SecondWavelength, SecondShown(s));
    }
    // Moves λ₂ by the signed number of nanometres, from 635 to 636 for +1. Without λ₂ it does
    // nothing. The result of the change is not looked at here, and nothing is spoken.
    static std::string StepSecond(Session& s, int nanometres) {
        if (const std::optional<int> second = s.lab_.comparing.secondWavelengthNm())
            s.secondWavelengthChanged(*second + nanometres);
        return {};
    }
    static std::string SecondUp(Session& s) { return StepSecond(s, 1); }
    static std::string SecondDown(Session& s) { return StepSecond(s, -1); }

    static bool Resolving(const Session& s) { return s.lab_.comparing.resolvingShown(); }
    // Flips the stored switch but announces resolvingShown, which is also true while λ₂ is set.
    // With λ₂ set the reader therefore hears "ein" after either flip; the stored switch takes
    // effect once λ₂ is gone.
    static std::string ToggleResolving(Session& s) {
        s.lab_.comparing.resolvingOn_ = !s.lab_.comparing.resolvingOn_;
        return Switched(s, Command::Resolving, s.lab_.comparing.resolvingShown());
    }

    static bool Projector(const Session& s) { return s.lab_.projector.on_; }
    static std::string ToggleProjector(Session& s) {
        s.lab_.projector.on_ = !s.lab_.projector.on_;
        return Switched(s, Command::Projector, s.lab_.projector.on_);
    }

    static bool QrShown(const Session& s) { return s.qrCodeShown_; }
    // Opening speaks the figure's description, closing the usual "aus" text. The flag is flipped
    // first, as the choice between the two depends on the new state.
    static std::string ToggleQr(Session& s) {
        s.qrCodeShown_ = !s.qrCodeShown_;
        // Opened, the figure's own description says what it shows, or how to give the address
        // it lacks.
        return s.qrCodeShown_ ? QrCodeSpoken(s) : Switched(s, Command::QrCode, false);
    }

    static bool PhasorsOpen(const Session& s) { return s.lab_.phasors.open_; }
    static std::string TogglePhasors(Session& s) {
        s.lab_.phasors.open_ = !s.lab_.phasors.open_;
        return Switched(s, Command::Phasors, s.lab_.phasors.open_);
    }
    // "Kurve hören": on, the tone of the column under the pointer or the reading sounds at once;
    // off, the sound stops.
    static bool Hearing(const Session& s) { return s.hearing_; }
    // The tone starts at the pointer's column or, with no pointer over the plot, at the reading
    // column. Switching off passes an empty sound to SoundOf. The row carries the task PlaySound
    // in both directions, so the view is also called on to act when the sound has to stop.
    static std::string ToggleHearing(Session& s) {
        s.hearing_ = !s.hearing_;
        s.toneColumn_.reset();
        if (s.hearing_)
            s.ToneAt(s.pointerColumn_.value_or(s.pointer_.readingColumn));
        else
            s.SoundOf({});
        return Switched(s, Command::Hear, s.hearing_);
    }
    // "Kurve abspielen": the curve from left to right, a click at each principal maximum.
    static std::string PlayCurve(Session& s) {
        // The maxima are computed once and used twice, for the clicks in the sweep and for the
        // number in the announcement, so that the spoken count agrees with the columns given to
        // the sweep.
        const ScrollPositions& at = s.controls_.positions;
        const std::vector<int> maxima = PrincipalMaximumColumns(at, s.controls_.source, s.Lines);
        s.SoundOf(RenderSweep(CurveLevels(at, s.controls_.source, s.Lines), maxima));
        return WithValue(Translated(s.translate, "Commands",
                                    QT_TRANSLATE_NOOP("Commands", "Kurve von links nach rechts, "
                                                                  "ein Klick bei jedem der %1 Hauptmaxima")),
                         std::to_string(maxima.size()));
    }
    // The intensity axis: one factor or the logarithmic scale at a time. A factor's own entry
    // switches it on and back to ×1; the key steps through them, ×100 back to ×1.
    static std::string ZoomSpoken(const Session& s) {
        // Reads the factor from the zoom state, so it must be called after the change.
        return WithValue(Translated(s.translate, "Commands", QT_TRANSLATE_NOOP("Commands", "Intensität ×%1")),
                         IntegerText(s.zoom_.factor));
    }
    // On the logarithmic scale no factor counts as switched on, so none of the factor entries is
    // ticked beside the logarithmic one.
    template <int Factor> static bool Zoomed(const Session& s) {
        return !s.zoom_.logarithmic && s.zoom_.factor == Factor;
    }
    // Choosing the active factor goes back to ×1, choosing another replaces it: at ×5, Zoom<5>
    // gives ×1 and Zoom<10> gives ×10. From the logarithmic scale Zoomed is false, so the entry
    // leads to its own factor.
    template <int Factor> static std::string Zoom(Session& s) {
        s.zoom_.factor = Zoomed<Factor>(s) ? 1 : Factor;
        s.zoom_.logarithmic = false;
        return ZoomSpoken(s);
    }
    static std::string ZoomStep(Session& s) {
        // The logarithmic scale is treated as ×1 here, so the key leaves it for the factor that
        // follows 1 in ZoomFactors.
        const auto at =
            std::find(ZoomFactors.begin(), ZoomFactors.end(), s.zoom_.logarithmic ? 1 : s.zoom_.factor);
        // The last factor has no successor, and the step starts again at ×1.
        s.zoom_.factor = at + 1 < ZoomFactors.end() ? *(at + 1) : 1;
        s.zoom_.logarithmic = false;
        return ZoomSpoken(s);
    }
    static bool Logarithmic(const Session& s) { return s.zoom_.logarithmic; }
    // The factor is set to 1 in both directions. This keeps factor and logarithmic scale from
    // being active together, and switching the scale off leads to ×1, not to the factor used
    // before it.
    static std::string ToggleLogarithmic(Session& s) {
        s.zoom_.logarithmic = !s.zoom_.logarithmic;
        s.zoom_.factor = 1;
        return Switched(s, Command::LogarithmicAxis, s.zoom_.logarithmic);
    }

    // The magnifier centres on the column under the pointer, or on the keyboard's reading
    // position where the pointer is not over the plot, and stays there until switched off.
    static bool Magnified(const Session& s) { return s.zoom_.magnifierCentre.has_value(); }
    // The optional centre is the switch as well: a value means that the magnifier is on. It is
    // kept as an angle taken from the column at this moment, so later pointer movements do not
    // shift it.
    static std::string ToggleMagnifier(Session& s) {
        if (s.zoom_.magnifierCentre)
            s.zoom_.magnifierCentre.reset();
        else
            s.zoom_.magnifierCentre = AngleOfColumn(s.pointerColumn_.value_or(s.pointer_.readingColumn));
        // Called after the centre is set and also after it is cleared, so that the session can
        // follow either change.
        s.FollowMagnifier();
        if (!s.zoom_.magnifierCentre)
            return Switched(s, Command::Magnifier, false);
        // Switched on, the reader is told where the magnifier stands instead of a plain "ein"; the
        // centre is in radians and is spoken in degrees with the user's decimal separator.
        return WithValue(
            Translated(s.translate, "Commands", QT_TRANSLATE_NOOP("Commands", "Lupe bei %1 Grad")),
            AngleReadoutTextOfRadians(*s.zoom_.magnifierCentre, s.separator_));
    }

    static bool ScreenOpen(const Session& s) { return s.lab_.screen.open_; }
    static std::string ToggleScreen(Session& s) {
        s.lab_.screen.open_ = !s.lab_.screen.open_;
        return Switched(s, Command::Screen, s.lab_.screen.open_);
    }

    // λ₂ starts this many nanometres beside λ.
    static constexpr int SecondWavelengthStart = 2;
};

namespace {
using R = CommandRules;
using T = ViewTask;

// clang-format off
// command, name, text, key, in the menu, checked, offered, the session's part, the view's task
const std::array<CommandRow, 30> Rows{{
    {Command::SavePicture, "SavePicture", QT_TRANSLATE_NOOP("Commands", "Bild speichern…"), {"S", true}, true,
     nullptr, nullptr, nullptr, T::SavePicture},
    {Command::Orders, "Orders", QT_TRANSLATE_NOOP("Commands", "Ordnungen anzeigen"), {"O"}, true,
     R::OrdersShown, nullptr, R::ToggleOrders, T::None},
    {Command::Measuring, "Measuring", QT_TRANSLATE_NOOP("Commands", "Messen"), {"M"}, true,
     R::Measuring, nullptr, R::ToggleMeasuring, T::None},
    {Command::UnknownLamp, "UnknownLamp", QT_TRANSLATE_NOOP("Commands", "Unbekannte Lampe"), {}, true,
     nullptr, R::NoGratingHidden, R::ChooseUnknownLamp, T::None},
    {Command::UnknownGrating, "UnknownGrating", QT_TRANSLATE_NOOP("Commands", "Unbekanntes Gitter"), {}, true,
     nullptr, R::NoLampHidden, R::ChooseUnknownGrating, T::None},
    {Command::Reveal, "Reveal", QT_TRANSLATE_NOOP("Commands", "Auflösen"), {}, true,
     nullptr, R::AnswerHidden, R::Reveal, T::ShowMeasurements},
    {Command::Pin, "Pin", QT_TRANSLATE_NOOP("Commands", "Kurve festhalten"), {"F"}, true,
     R::Pinned, nullptr, R::TogglePin, T::None},
    {Command::SecondWavelength, "SecondWavelength", QT_TRANSLATE_NOOP("Commands", "zweite Wellenlänge"), {"W"}, true,
     R::SecondShown, R::Monochromatic, R::ToggleSecond, T::None},
    {Command::SecondWavelengthUp, "SecondWavelengthUp", QT_TRANSLATE_NOOP("Commands", "λ₂ um 1 nm länger"), {"+"}, false,
     nullptr, R::SecondToStep, R::SecondUp, T::None},
    {Command::SecondWavelengthDown, "SecondWavelengthDown", QT_TRANSLATE_NOOP("Commands", "λ₂ um 1 nm kürzer"), {"-"}, false,
     nullptr, R::SecondToStep, R::SecondDown, T::None},
    {Command::Resolving, "Resolving", QT_TRANSLATE_NOOP("Commands", "Auflösungsvermögen"), {"R"}, true,
     R::Resolving, nullptr, R::ToggleResolving, T::None},
    {Command::Projector, "Projector", QT_TRANSLATE_NOOP("Commands", "Beamerdarstellung"), {}, true,
     R::Projector, nullptr, R::ToggleProjector, T::None},
    {Command::Hear, "Hear", QT_TRANSLATE_NOOP("Commands", "Kurve hören"), {"H"}, true,
     R::Hearing, nullptr, R::ToggleHearing, T::PlaySound},
    {Command::PlayCurve, "PlayCurve", QT_TRANSLATE_NOOP("Commands", "Kurve abspielen"), {"A"}, true,
     nullptr, nullptr, R::PlayCurve, T::PlaySound},
    {Command::Magnifier, "Magnifier", QT_TRANSLATE_NOOP("Commands", "Lupe"), {"V"}, true,
     R::Magnified, nullptr, R::ToggleMagnifier, T::None},
    {Command::Zoom2, "Zoom2", QT_TRANSLATE_NOOP("Commands", "Intensität ×2"), {}, true,
     R::Zoomed<2>, nullptr, R::Zoom<2>, T::None},
    {Command::Zoom5, "Zoom5", QT_TRANSLATE_NOOP("Commands", "Intensität ×5"), {}, true,
     R::Zoomed<5>, nullptr, R::Zoom<5>, T::None},
    {Command::Zoom10, "Zoom10", QT_TRANSLATE_NOOP("Commands", "Intensität ×10"), {}, true,
     R::Zoomed<10>, nullptr, R::Zoom<10>, T::None},
    {Command::Zoom100, "Zoom100", QT_TRANSLATE_NOOP("Commands", "Intensität ×100"), {}, true,
     R::Zoomed<100>, nullptr, R::Zoom<100>, T::None},
    {Command::LogarithmicAxis, "LogarithmicAxis", QT_TRANSLATE_NOOP("Commands", "Intensität logarithmisch"), {"Y"}, true,
     R::Logarithmic, nullptr, R::ToggleLogarithmic, T::None},
    {Command::ZoomStep, "ZoomStep", QT_TRANSLATE_NOOP("Commands", "Intensität stufenweise vergrößern"), {"I"}, false,
     nullptr, nullptr, R::ZoomStep, T::None},
    {Command::SaveData, "SaveData", QT_TRANSLATE_NOOP("Commands", "Daten speichern (CSV)"), {}, true,
     nullptr, nullptr, nullptr, T::SaveData},
    {Command::CopyLink, "CopyLink", QT_TRANSLATE_NOOP("Commands", "Link kopieren"), {}, true,
     nullptr, nullptr, nullptr, T::CopyLink},
    {Command::QrCode, "QrCode", QT_TRANSLATE_NOOP("Commands", "QR-Code zeigen"), {"Q"}, true,
     R::QrShown, nullptr, R::ToggleQr, T::None},
    {Command::CopyPicture, "CopyPicture", QT_TRANSLATE_NOOP("Commands", "Bild kopieren"), {"C", true}, true,
     nullptr, nullptr, nullptr, T::CopyPicture},
    {Command::Phasors, "Phasors", QT_TRANSLATE_NOOP("Commands", "Zeigerdiagramm"), {"Z"}, true,
     R::PhasorsOpen, nullptr, R::TogglePhasors, T::None},
    {Command::CopyPhasors, "CopyPhasors", QT_TRANSLATE_NOOP("Commands", "Zeigerdiagramm kopieren"), {}, true,
     nullptr, R::PhasorsOpen, nullptr, T::CopyFigure, FigureKind::Phasors},
    {Command::SavePhasors, "SavePhasors", QT_TRANSLATE_NOOP("Commands", "Zeigerdiagramm speichern…"), {}, true,
     nullptr, R::PhasorsOpen, nullptr, T::SaveFigure, FigureKind::Phasors},
    {Command::Screen, "Screen", QT_TRANSLATE_NOOP("Commands", "Schirm"), {"E"}, true,
     R::ScreenOpen, nullptr, R::ToggleScreen, T::None},
    {Command::Keys, "Keys", QT_TRANSLATE_NOOP("Commands", "Tastenkürzel"), {"F1"}, true,
     nullptr, nullptr, nullptr, T::ShowKeys},
}};
// clang-format on
} // namespace

// The span refers to the constant table, which lives as long as the program, so a view may keep it
// and the row references taken from it.
std::span<const CommandRow> Commands() {
    return Rows;
}

// A search by command, not an index by enum value: the order of the rows is the menu's order and
// may be changed without touching the enum.
const CommandRow& CommandRowOf(Command command) {
    for (const CommandRow& row : Rows)
        if (row.command == command)
            return row;
    return Rows.front(); // every command has its row (the table test holds them to it)
}

// The table holds German text only marked for translation; the translation happens here at each
// call, with the translator given.
std::string CommandText(const CommandRow& row, const TextTranslator& translate) {
    return Translated(translate, "Commands", row.text);
}

// A row without a key has an empty name, not a null pointer, so its first character can be read.
std::string KeyText(CommandKey key, const TextTranslator& translate) {
    if (!*key.name)
        return {};
    // Plain key names are returned as they stand in the table; only the pattern with Ctrl goes
    // through the translator.
    if (!key.ctrl)
        return key.name;
    return WithValue(Translated(translate, "Commands", QT_TRANSLATE_NOOP("Commands", "Strg+%1")), key.name);
}

// Runs the session's part of the command and returns what is left for the view.
CommandOutcome Session::commandChosen(Command command) {
    const CommandRow& row = CommandRowOf(command);
    // The condition is asked again here, since a key or a view's own control can choose a command
    // whose menu entry is disabled. The default outcome has no task and no words, so nothing
    // happens in the view either.
    if (row.offered && !row.offered(*this))
        return {};
    CommandOutcome outcome{row.task, {}, row.figure};
    // Rows without a session part, such as SavePicture, hand over their task with nothing to
    // speak.
    if (row.act)
        outcome.spoken = row.act(*this);
    return outcome;
}

// Changes nothing, so a view may ask as often as it likes. A row without a condition counts as
// offered, a row without a switch as unchecked; both pointers are tested before the call.
CommandState Session::commandState(Command command) const {
    const CommandRow& row = CommandRowOf(command);
    return {!row.offered || row.offered(*this), row.checked && row.checked(*this)};
}
