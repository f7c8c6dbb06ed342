/*
 * Turns the values shown beside the controls, in the summary box and under the pointer into text.
 * Lengths arrive in metres, angles in radians or as plot columns; each function scales its value
 * to the displayed unit and passes it to the shared number formatters with the caller's decimal
 * separator. Nothing is stored, so the functions can be called in any order.
 */
#include "session/readout_text.h"

#include "model/line_table.h"
#include "model/sampling_grid.h"
#include "plot/plot_bitmap.h"
#include "session/number_text.h"

#include <cmath>

namespace {
constexpr Extended Micrometre = 1e-6_ext;
constexpr Extended Nanometre = 1e-9_ext;

// The readouts format in double precision, as the desktop's number formatting takes them.
std::string Fixed(Extended value, int decimals, std::string_view separator) {
    return FixedText(static_cast<double>(value), decimals, separator);
}
} // namespace

// Two decimals of a micrometre resolve 10 nm; the summary box rounds the same g to one decimal, so
// 7.25 µm appears there with less detail than here.
std::string GratingEditText(Extended g, std::string_view separator) {
    return Fixed(g / Micrometre, 2, separator);
}

std::string SlitWidthEditText(Extended b, std::string_view separator) {
    return Fixed(b / Micrometre, 1, separator);
}

std::string WavelengthEditText(Extended lambda, std::string_view separator) {
    return GeneralText(static_cast<double>(lambda / Nanometre), separator);
}

// Only exactly 1 takes the singular; 0 would read as a plural.
std::string SlitCountLabelText(int n, const TextTranslator& translate) {
    if (n == 1)
        return Translated(translate, "Readout", QT_TRANSLATE_NOOP("Readout", "1 Spalt"));
    return WithValue(Translated(translate, "Readout", QT_TRANSLATE_NOOP("Readout", "%1 Spalte")),
                     IntegerText(n));
}

std::string GratingLabelText(Extended g, std::string_view separator) {
    return "g = " + Fixed(g / Micrometre, 1, separator);
}

std::string SlitWidthLabelText(Extended b, std::string_view separator) {
    return "b = " + Fixed(b / Micrometre, 1, separator);
}

SourceReadout SourceReadoutText(LightSource source, Extended lambda, std::string_view separator,
                                const TextTranslator& translate) {
    // The macro around each literal only marks it for extraction; the lookup happens here and must
    // use the same context as the mark.
    const auto word = [&](const char* german) { return Translated(translate, "Readout", german); };
    if (source == LightSource::Monochromatic)
        return {"= " + WavelengthEditText(lambda, separator) + "  nm",
                word(QT_TRANSLATE_NOOP("Readout", "monochrom."))};
    if (source == LightSource::White)
        return {word(QT_TRANSLATE_NOOP("Readout", ": weiß")), "390nm - 740nm"};
    // Every source that is neither monochromatic nor white is treated as a lamp, and its name is
    // looked up in a context of its own.
    return {word(QT_TRANSLATE_NOOP("Readout", ": Linien")),
            Translated(translate, "LampName", LampName(LampNumber(source)))};
}

std::string AngleReadoutText(int x, std::string_view separator) {
    return Fixed(Abs(DegreesOfColumn(x)), 2, separator);
}

// Rows count downwards, hence zero row minus y; a row below the zero line gives a negative
// quotient, whose sign is dropped.
std::string IntensityReadoutText(int y, std::string_view separator) {
    return Fixed(Abs((ZeroIntensityRow - y) / CurvePeakIntensity), 3, separator);
}

std::string AngleReadoutTextOfRadians(Extended angle, std::string_view separator) {
    return Fixed(Abs(angle * 180 / Pi), 2, separator);
}

std::string RelativeIntensityText(double relative, std::string_view separator) {
    return FixedText(std::fabs(relative), 3, separator);
}
