/*
 * Computes where the diffraction orders of a wavelength fall on the plot and lays out their lines
 * and labels. OrderMarks solves the grating equation for one wavelength, OrderMarksFor picks the
 * wavelengths that suit the light source, and OrderMarkDrawings turns the resulting marks into
 * positions, texts and colours. The rounded wavelength carried in each mark is what later groups
 * the marks into label rows.
 */
#include "session/diffraction_orders.h"

#include "model/sampling_grid.h"
#include "model/simulation_state.h"
#include "model/wavelength_color.h"
#include "plot/plot_bitmap.h"
#include "session/number_text.h"
#include "session/projector.h"

#include <algorithm>
#include <cmath>
#include <map>

// Both arguments must be positive, since the loop ends only because the sine and the offset grow
// with k. For g = 5 µm and λ = 500 nm, k = 1 has sine 0.1 and offset 135, giving columns 635 and
// 365; k = 4 would lie 556 columns out, so orders -3 to 3 remain.
std::vector<OrderMark> OrderMarks(Extended gratingConstant, Extended wavelength) {
    const int nm = static_cast<int>(std::lround(static_cast<double>(wavelength * 1e9_ext)));
    // Orders k ≥ 0 with their column offsets from the centre, up to the left edge (offset 500);
    // the right edge ends one column earlier, at 999.
    std::vector<OrderMark> right;
    for (int k = 0;; ++k) {
        const Extended sine = k * wavelength / gratingConstant;
        if (sine >= 1)
            break;
        // The angle as the maxima table takes it, so a mark sits on the column the curve peaks in.
        const Extended angle = Atan2(sine, Sqrt(1 - sine * sine));
        const int offset = static_cast<int>(Round(angle * PixelsPerRadian));
        if (offset > CenterColumn)
            break;
        right.push_back({k, CenterColumn + offset, nm, sine});
    }
    std::vector<OrderMark> marks;
    // Walking backwards puts the most negative order first, so the result ascends by column. Order
    // 0 is skipped here because the next loop adds it.
    for (auto m = right.rbegin(); m != right.rend(); ++m)
        if (m->order > 0)
            marks.push_back({-m->order, 2 * CenterColumn - m->column, nm, -m->sineOfAngle});
    // An offset of exactly 500 mirrors to column 0 but would be column 1000 on the right, so only
    // its left mark is kept.
    for (const OrderMark& m : right)
        if (m.column < SampleCount)
            marks.push_back(m);
    return marks;
}

std::vector<OrderMark> OrderMarksFor(const ScrollPositions& positions, LightSource source,
                                     const LineTable& lines) {
    const SimulationState s = StateOfPositions(positions);
    if (source == LightSource::Monochromatic)
        return OrderMarks(s.GratingConstant, s.Wavelength);
    if (source == LightSource::White) {
        // The two ends are appended one after the other, so the combined list is not sorted by
        // column.
        std::vector<OrderMark> marks = OrderMarks(s.GratingConstant, 390e-9_ext);
        const std::vector<OrderMark> red = OrderMarks(s.GratingConstant, 740e-9_ext);
        marks.insert(marks.end(), red.begin(), red.end());
        return marks;
    }
    const int lamp = LampNumber(source);
    // Lines count from 1, and the strict comparison keeps the first of equal weights. This may be
    // a different line from the one PrincipalMaximumColumns uses, which is the lamp's last.
    int strongest = 1;
    for (int j = 2; j <= lines.lineCount(lamp); ++j)
        if (lines.at(lamp, j).Weight > lines.at(lamp, strongest).Weight)
            strongest = j;
    return OrderMarks(s.GratingConstant, lines.at(lamp, strongest).Wavelength);
}

std::vector<OrderMarkDrawing> OrderMarkDrawings(const std::vector<OrderMark>& marks, bool projector) {
    const auto grown = [projector](int length) { return projector ? ProjectorLength(length) : length; };
    const int LabelRowHeight = grown(12);
    constexpr int FirstLabelTop = 1;
    const int LabelWidth = grown(30);
    // Rows are numbered in a second pass, once all wavelengths are known and sorted. Wavelengths
    // that round to the same nanometre share a row and a colour.
    std::map<int, int> rowOf; // wavelength → label row, shortest first
    for (const OrderMark& m : marks)
        rowOf.emplace(m.wavelengthNm, 0);
    int row = 0;
    for (auto& [nm, r] : rowOf)
        r = row++;
    const bool single = rowOf.size() == 1;
    // Unscaled, one wavelength puts the line top at 1 + 12 + 2 = 15 and two put it at 27, with the
    // 390 nm labels at 1 and the 740 nm labels at 13.
    const int lineTop = FirstLabelTop + static_cast<int>(rowOf.size()) * LabelRowHeight + 2;
    std::vector<OrderMarkDrawing> drawings;
    for (const OrderMark& m : marks) {
        Rgb8 colour{90, 90, 90};
        if (!single) {
            const WaveColor c = WavelengthToColor(m.wavelengthNm * 1e-9_ext, LightSource::White);
            colour = {c.WaveRed & 0xFF, c.WaveGreen & 0xFF, c.WaveBlue & 0xFF};
        }
        // The label box is centred on the column without clamping, so at column 0 it starts at -15
        // unscaled.
        drawings.push_back({m.column, lineTop, ZeroIntensityRow, m.column - LabelWidth / 2,
                            FirstLabelTop + rowOf[m.wavelengthNm] * LabelRowHeight, LabelWidth,
                            LabelRowHeight, IntegerText(m.order), colour});
    }
    return drawings;
}
