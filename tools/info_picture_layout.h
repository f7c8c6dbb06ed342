#pragma once

#include <QImage>
#include <QString>
#include <QtGui/qrgb.h>

class LineTable;

// The info page: an 839 × 806 picture, black on a very pale pink-white, explaining the formula and
// listing the lamp lines. The constants here are shared with the decoder test, which looks for the
// title and its rule where the page puts them.
namespace InfoPage {

inline constexpr int Width = 839;
inline constexpr int Height = 806;
inline constexpr QRgb Background = qRgb(255, 248, 255);
inline constexpr int Margin = 36; // left, right and bottom margin in pixels
inline constexpr int TitleBaseline = 40;
inline constexpr int TitlePixelSize = 23;
inline constexpr int RuleY = 52;    // the thin rule under the title, one pixel high
inline constexpr int RuleInset = 0; // the rule spans the text width from margin to margin

} // namespace InfoPage

// The page's words are German; with a translator installed (context "InfoPage", lamp names in
// "LampName") the same layout carries another language's words.

// Strength word of a lamp line from its relative weight (the table holds steps of 0.1, plus 0.05):
//   weight ≥ 0.8  "stark",  0.5…0.7  "mittel",  0.3…0.4  "schwach",  ≤ 0.2  "sehr schwach".
// The thresholds sit half-way between the steps so that 0.7 stored as a double lands safely.
QString StrengthWord(double weight);

// Wavelength in metres as shown on the page: nanometres with two decimals and the page's decimal
// separator (a comma on the German page).
QString FormatNanometres(double metres, QChar separator = QLatin1Char(','));

// Draws the whole page. Needs a QGuiApplication and the page fonts (LoadPageFonts) to be loaded.
QImage RenderInfoPage(const LineTable& lamps);

// Registers the Liberation fonts the page is set in, from their files, so that the picture does not
// depend on which fonts fontconfig would pick. Throws std::runtime_error if a file is missing.
void LoadPageFonts();
