#include "model/line_table.h"

#include <gtest/gtest.h>

#include <string>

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
