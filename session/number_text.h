#pragma once

#include <string>
#include <string_view>

// Numbers as the readouts write them, with the decimal separator of the user's regional
// settings (a comma on German systems) and never a thousands separator ("2000", not "2.000").
// Texts are UTF-8: some separators are not ASCII.

// Fixed-point with exactly `decimals` digits after the separator. A value exactly halfway
// between two renderings takes the one away from zero (0.25 → "0,3"), as the desktop's own
// number formatting does; the sign of a zero is not shown.
std::string FixedText(double value, int decimals, std::string_view separator);
// Shortest rendering with up to 15 significant digits and no trailing zeros ("633", "33,3333333333333").
std::string GeneralText(double value, std::string_view separator);
// The same with 17 significant digits, which read back give the very same double: for data a
// spreadsheet takes away, not for the eye.
std::string FullPrecisionText(double value, std::string_view separator);
std::string IntegerText(int value);
