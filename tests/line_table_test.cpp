#include "model/line_table.h"

#include "model/extended.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <string>
#include <vector>

namespace {

TEST(LineTable, LampsHoldTheirLinesInOrder) {
    LineTable t;
    InitLineTable(t);
    struct {
        int lamp;
        int lines;
        double firstNm, lastNm, lastWeight;
        const char* name;
    } const cases[] = {
        {1, 4, 656.28, 410.17, 0.4, "Wasserstoff"}, {2, 9, 706.54, 438.79, 0.2, "Helium"},
        {3, 7, 579.07, 404.66, 0.8, "Quecksilber"}, {4, 5, 643.85, 441.46, 0.5, "Cadmium"},
        {5, 3, 670.78, 460.29, 0.3, "Lithium"},     {6, 4, 616.08, 589.00, 0.6, "Natrium"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(t.lineCount(c.lamp), c.lines);
        EXPECT_NEAR(t.at(c.lamp, 1).Wavelength, c.firstNm * 1e-9, 1e-18);
        EXPECT_NEAR(t.at(c.lamp, c.lines).Wavelength, c.lastNm * 1e-9, 1e-18);
        EXPECT_EQ(t.at(c.lamp, c.lines).Weight, c.lastWeight);
        EXPECT_EQ(t.at(c.lamp, c.lines + 1).Wavelength, 0.0); // behind the lines: empty
        EXPECT_EQ(std::string(LampName(c.lamp)), c.name);
    }
    EXPECT_EQ(t.at(6, 1).Weight, 0.05); // the faint lines beside the sodium doublet
}

// Every line of every lamp, typed out: nanometres and weight. The wavelength is stored in
// metres as the double nearest to the nanometres × 10⁻⁹ formed in extended precision.
TEST(LineTable, EveryLineOfEveryLampHasItsWavelengthAndWeight) {
    struct Line {
        double nm, weight;
    };
    const struct {
        int lamp;
        std::vector<Line> lines;
    } lamps[] = {
        {1, {{656.28, 1.0}, {486.13, 0.7}, {434.05, 0.7}, {410.17, 0.4}}},
        {2,
         {{706.54, 0.3},
          {667.82, 0.8},
          {587.56, 1.0},
          {504.77, 0.2},
          {501.57, 0.5},
          {492.19, 0.5},
          {471.31, 0.2},
          {447.15, 0.8},
          {438.79, 0.2}}},
        {3,
         {{579.07, 1.0},
          {576.96, 1.0},
          {546.07, 0.8},
          {491.60, 0.2},
          {435.84, 0.9},
          {407.78, 0.4},
          {404.66, 0.8}}},
        {4, {{643.85, 0.8}, {508.58, 0.9}, {480.00, 0.9}, {467.82, 0.9}, {441.46, 0.5}}},
        {5, {{670.78, 1.0}, {610.36, 0.6}, {460.29, 0.3}}},
        {6, {{616.08, 0.05}, {615.42, 0.05}, {589.60, 1.0}, {589.00, 0.6}}},
    };
    LineTable t;
    InitLineTable(t);
    for (const auto& lamp : lamps) {
        ASSERT_EQ(t.lineCount(lamp.lamp), static_cast<int>(lamp.lines.size())) << LampName(lamp.lamp);
        for (int j = 1; j <= t.lineCount(lamp.lamp); ++j) {
            const Line& e = lamp.lines[j - 1];
            const TSpectralLine& a = t.at(lamp.lamp, j);
            SCOPED_TRACE(testing::Message() << LampName(lamp.lamp) << ", line " << j << ": " << std::fixed
                                            << std::setprecision(2) << e.nm << " nm");
            EXPECT_EQ(a.Wavelength, static_cast<double>(e.nm * 1e-9_ext));
            EXPECT_EQ(a.Weight, e.weight);
        }
    }
}

TEST(LineTable, EveryLineIsVisibleAndOnlySixRowsAreFilled) {
    LineTable t;
    InitLineTable(t);
    for (int k = 1; k <= LampCount; ++k)
        for (int j = 1; j <= t.lineCount(k); ++j) {
            EXPECT_GE(t.at(k, j).Wavelength, 404.66e-9 * (1 - 1e-12)) << k << "/" << j;
            EXPECT_LE(t.at(k, j).Wavelength, 706.54e-9 * (1 + 1e-12)) << k << "/" << j;
            EXPECT_GT(t.at(k, j).Weight, 0.0);
        }
    for (int k = LampCount + 1; k <= LineTableRows; ++k)
        EXPECT_EQ(t.lineCount(k), 0);
}

} // namespace
