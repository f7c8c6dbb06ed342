#pragma once

#include "light_source.h"

#include <QLocale>
#include <QString>

// The texts of the parameter readouts and the pointer readouts. Pure functions of the values
// and of the locale, whose decimal separator every number uses (a comma on German systems).

// Fixed-point with exactly `decimals` digits after the separator.
QString FixedText(long double value, int decimals, const QLocale& locale);
// Shortest rendering with up to 15 significant digits and no trailing zeros.
QString GeneralText(long double value, const QLocale& locale);
QString IntegerText(int value, const QLocale& locale);

// Edit1: g in µm, two decimals. Edit2: b in µm, one decimal. Edit3: λ in nm, general.
QString GratingEditText(long double gratingConstant, const QLocale& locale);
QString SlitWidthEditText(long double slitWidth, const QLocale& locale);
QString WavelengthEditText(long double wavelength, const QLocale& locale);

// The summary box: "1 Spalt" / "N Spalte", "g = 7,0", "b = 1,0".
QString SlitCountLabelText(int slitCount, const QLocale& locale);
QString GratingLabelText(long double gratingConstant, const QLocale& locale);
QString SlitWidthLabelText(long double slitWidth, const QLocale& locale);

// What follows the λ in the summary box (Label11) and the source name under it (Label21).
struct SourceReadout {
    QString afterLambda;
    QString sourceName;
};
SourceReadout SourceReadoutText(LightSource source, long double wavelength, const QLocale& locale);

// The angle under pointer column x, in degrees without sign, two decimals.
QString AngleReadoutText(int x, const QLocale& locale);
// The height of pointer row y above the zero-intensity row in units of I₀ = 360 pixels,
// without sign, three decimals: 1,000 on row 9, 0,000 on row 369.
QString IntensityReadoutText(int y, const QLocale& locale);
