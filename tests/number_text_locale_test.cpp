// The readouts' numbers do not depend on the process locale. A Qt program takes LC_NUMERIC from
// the user's environment at start, so on a German system the C library's own number formatting
// writes commas; the readouts must take their separator only from what the front end passes.
#include "session/number_text.h"
#include "session/parameters.h"
#include "session/readout_text.h"
#include "web/drawings_json.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

namespace {

// Sets the process locale for one scope and puts "C" back; a locale that is not generated on
// this machine fails the test instead of running silently in "C".
class ProcessLocale {
  public:
    explicit ProcessLocale(const char* name) : ok_(std::setlocale(LC_ALL, name) != nullptr) {}
    ~ProcessLocale() { std::setlocale(LC_ALL, "C"); }
    bool ok() const { return ok_; }

  private:
    bool ok_;
};

struct Worked {
    const char* why;
    std::string (*text)(std::string_view separator);
    const char* german; // with "," passed; "." passed gives the same with a point
};

SimulationState StartValues() {
    SimulationState s;
    SetParametersFromScrollBars(s, {700, 10, 633, 2});
    return s;
}

const Worked Readouts[] = {
    {"g in its edit, two decimals",
     [](std::string_view sep) { return GratingEditText(StartValues().GratingConstant, sep); }, "7,00"},
    {"b in its edit, one decimal",
     [](std::string_view sep) { return SlitWidthEditText(StartValues().SlitWidth, sep); }, "1,0"},
    {"λ in its edit, general format",
     [](std::string_view sep) { return WavelengthEditText(StartValues().Wavelength, sep); }, "633"},
    {"the smallest g: a leading zero", [](std::string_view sep) { return FixedText(0.1, 2, sep); }, "0,10"},
    {"g in the summary box",
     [](std::string_view sep) { return GratingLabelText(StartValues().GratingConstant, sep); }, "g = 7,0"},
    {"pointer 118 columns right of the centre: 5.0031°",
     [](std::string_view sep) { return AngleReadoutText(618, sep); }, "5,00"},
    {"pointer on row 201: 168/360 of I₀", [](std::string_view sep) { return IntensityReadoutText(201, sep); },
     "0,467"},
    {"pointer on the I₀ row", [](std::string_view sep) { return IntensityReadoutText(9, sep); }, "1,000"},
    {"pointer on the zero row", [](std::string_view sep) { return IntensityReadoutText(369, sep); }, "0,000"},
    {"general format of a fraction", [](std::string_view sep) { return GeneralText(2.0 / 3.0, sep); },
     "0,666666666666667"},
};

} // namespace

TEST(NumberTextLocale, ReadoutsIgnoreTheProcessLocale) {
    for (const char* locale : {"de_DE.UTF-8", "en_US.UTF-8", "C"}) {
        SCOPED_TRACE(locale);
        const ProcessLocale process(locale);
        ASSERT_TRUE(process.ok())
            << "the locale " << locale
            << " is not generated on this machine; scripts/install-deps.sh generates it";
        for (const Worked& w : Readouts) {
            SCOPED_TRACE(w.why);
            std::string english = w.german;
            for (char& c : english)
                if (c == ',')
                    c = '.';
            EXPECT_EQ(w.text(","), w.german);
            EXPECT_EQ(w.text("."), english);
        }
    }
}

// The page's figure drawings travel as JSON: a point, whatever the process locale says, and every
// double read back as itself.
TEST(NumberTextLocale, DrawingsJsonWritesPointsUnderAGermanLocale) {
    const ProcessLocale process("de_DE.UTF-8");
    ASSERT_TRUE(process.ok())
        << "de_DE.UTF-8 is not generated on this machine; scripts/install-deps.sh generates it";
    Drawing d;
    d.points = {{0.5, 0.1}};
    d.width = 1.25;
    const std::string json = DrawingsJson({d});
    EXPECT_NE(json.find(R"("points":[0.5,0.10000000000000001])"), std::string::npos) << json;
    EXPECT_NE(json.find(R"("width":1.25)"), std::string::npos) << json;
}
