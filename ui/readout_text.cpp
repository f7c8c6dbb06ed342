/*
 * Turns model values and pointer positions into display strings. Lengths arrive in metres and are
 * divided by their display unit, then pass through one of the basic formatters, which use the
 * caller's locale without group separators. Nothing is stored, so the same value and locale give
 * the same text.
 */
#include "readout_text.h"

#include "line_table.h"
#include "plot_bitmap.h"
#include "sampling_grid.h"

#include <cmath>

namespace {
constexpr long double Micrometre = 1e-6L;
constexpr long double Nanometre = 1e-9L;
constexpr int GeneralDigits = 15;

// Numbers up to 2000 never want a thousands separator here ("2000", not "2.000").
QLocale Plain(const QLocale& locale) {
    QLocale plain(locale);
    // The flag is added to the options already set, so the caller's other number options survive.
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain;
}
} // namespace

QString FixedText(long double value, int decimals, const QLocale& locale) {
    return Plain(locale).toString(static_cast<double>(value), 'f', decimals);
}

QString GeneralText(long double value, const QLocale& locale) {
    // Fifteen digits hide the rounding noise left by the division by a unit: 589 nm held as
    // 5.89e-7 reads "589".
    return Plain(locale).toString(static_cast<double>(value), 'g', GeneralDigits);
}

QString IntegerText(int value, const QLocale& locale) {
    return Plain(locale).toString(value);
}

QString GratingEditText(long double g, const QLocale& locale) {
    return FixedText(g / Micrometre, 2, locale);
}

QString SlitWidthEditText(long double b, const QLocale& locale) {
    return FixedText(b / Micrometre, 1, locale);
}

QString WavelengthEditText(long double lambda, const QLocale& locale) {
    return GeneralText(lambda / Nanometre, locale);
}

QString SlitCountLabelText(int n, const QLocale& locale) {
    return n == 1 ? QStringLiteral("1 Spalt") : IntegerText(n, locale) + QStringLiteral(" Spalte");
}

QString GratingLabelText(long double g, const QLocale& locale) {
    // One decimal here against two in GratingEditText: 7.26 µm reads "7,3" in the label and "7,26"
    // in the edit field on a German locale.
    return QStringLiteral("g = ") + FixedText(g / Micrometre, 1, locale);
}

QString SlitWidthLabelText(long double b, const QLocale& locale) {
    return QStringLiteral("b = ") + FixedText(b / Micrometre, 1, locale);
}

SourceReadout SourceReadoutText(LightSource source, long double lambda, const QLocale& locale) {
    if (source == LightSource::Monochromatic)
        return {QStringLiteral("= ") + GeneralText(lambda / Nanometre, locale) + QStringLiteral("  nm"),
                QStringLiteral("monochrom.")};
    if (source == LightSource::White)
        return {QStringLiteral(": weiß"), QStringLiteral("390nm - 740nm")};
    // Reached only for sources other than monochromatic and white, so LampNumber is never asked
    // about those two.
    return {QStringLiteral(": Linien"), QString::fromUtf8(LampName(LampNumber(source)))};
}

QString AngleReadoutText(int x, const QLocale& locale) {
    return FixedText(std::fabs(DegreesOfColumn(x)), 2, locale);
}

QString IntensityReadoutText(int y, const QLocale& locale) {
    // Rows grow downwards, so a row below the zero line gives a negative quotient: row 405 gives
    // (369 - 405) / 360 = -0.1, shown as 0,100.
    return FixedText(std::fabs((ZeroIntensityRow - y) / CurvePeakIntensity), 3, locale);
}
