// Every literal of the core with the suffix _ext becomes an Extended constant. With the x87
// format the compiler rounds the literal's decimal (or hexadecimal) value once, to 64 bits.
// Where long double is binary128 it rounds to 113 bits first and the software type then rounds
// that to 64: a second rounding that gives another value exactly when the first one lands on a
// midpoint between two 64-bit neighbours. Where long double is narrower than 64 bits the text is
// read by ExtendedFromText. This test reads each literal in the core's sources and proves, for
// each, that all three ways give the x87 compiler's value.
#include "model/extended_literal.h"

#include <gtest/gtest.h>
#if GITTER_QUADMATH
#include <quadmath.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Literal {
    std::string text; // without the suffix
    std::string where;
};

std::vector<Literal> CoreLiterals() {
    // A decimal or hexadecimal floating literal with the suffix _ext, not inside a longer token.
    const std::regex literal(
        R"((^|[^\w.])((0[xX][0-9a-fA-F]*\.?[0-9a-fA-F]*[pP][+-]?\d+)|(\d+\.\d*([eE][+-]?\d+)?)|(\.\d+([eE][+-]?\d+)?)|(\d+[eE][+-]?\d+))_ext\b)");
    std::vector<Literal> found;
    for (const char* folder : {"model", "pattern", "plot", "session"})
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(GITTER_SOURCE_DIR) / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".h" && extension != ".cpp")
                continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                const auto comment = line.find("//");
                const std::string code = line.substr(0, comment);
                for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
                    found.push_back(
                        {(*m)[2].str(), entry.path().filename().string() + ":" + std::to_string(number)});
            }
        }
    return found;
}

// The core's literals as the scan finds them; it must see the core's constants at all: the
// grid's step is one of them.
std::vector<Literal> CheckedCoreLiterals() {
    std::vector<Literal> literals = CoreLiterals();
    const bool sawStep =
        std::any_of(literals.begin(), literals.end(), [](const Literal& l) { return l.text == "0.00074"; });
    EXPECT_TRUE(sawStep) << "no literal 0.00074_ext found under " << GITTER_SOURCE_DIR;
    return literals;
}

::testing::AssertionResult SameBits(SoftExtended a, SoftExtended b) {
    if (a.signAndExponent() == b.signAndExponent() && a.significand() == b.significand())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hexfloat << static_cast<long double>(a) << " instead of " << static_cast<long double>(b);
}

TEST(ExtendedLiterals, TextReadAsTheCompilerReadsIt) {
    for (const Literal& l : CheckedCoreLiterals()) {
        const long double once = std::strtold(l.text.c_str(), nullptr); // the x87 compiler's value
        EXPECT_TRUE(SameBits(ExtendedFromText(l.text), SoftExtended(once)))
            << l.text << "_ext at " << l.where;
    }
}

// Texts that stress the one rounding: exact ties between 64-bit neighbours (to even, either
// way) and a hair beside them, digits far beyond 64 bits, the ends of the exponent range with
// the subnormals, and digit separators.
TEST(ExtendedLiterals, TextReadAtTheRoundingEdges) {
    const char* const texts[] = {"0x1.00000000000000008p0",
                                 "0x1.00000000000000018p0",
                                 "0x1.00000000000000008000000001p0",
                                 "0x1.00000000000000007ffffffffffp0",
                                 "0x1.fffffffffffffffffp0",
                                 "0x.8p1",
                                 "0x1p-16445",
                                 "0x1p-16446",
                                 "0x3p-16447",
                                 "0x1.ffffffffffffffffp-16383",
                                 "0x1.fffffffffffffffep16383",
                                 "0x1.ffffffffffffffffp16383",
                                 "1.0000000000000000000542101086242752217003726400434970855712890625",
                                 "1.00000000000000000005421010862427522170037264004349708557128906250001",
                                 "1.0000000000000000001626303258728256651011179201304912567138671875",
                                 "0.1",
                                 "1e-9",
                                 "740e-9",
                                 "123456789012345678901234567890e-40",
                                 "3.141592653589793238462643383279502884197169399375105820974944592307816406",
                                 "1e300",
                                 "4.2e-310",
                                 "1'000.5",
                                 "0.0"};
    for (const char* text : texts) {
        std::string plain(text);
        std::erase(plain, '\'');
        const long double once = std::strtold(plain.c_str(), nullptr);
        EXPECT_TRUE(SameBits(ExtendedFromText(text), SoftExtended(once))) << text;
    }
}

#if GITTER_QUADMATH
// The text read to binary128 and that rounded to nearest-even 64 bits, as the software type
// takes a binary128 long double in.
long double TwiceRounded(const std::string& text) {
    const __float128 wide = strtoflt128(text.c_str(), nullptr);
    if (wide == 0)
        return 0;
    int exponent = 0;
    const __float128 scaled = ldexpq(frexpq(wide, &exponent), 64); // [2⁶³, 2⁶⁴)
    auto whole = static_cast<std::uint64_t>(scaled);
    const __float128 rest = scaled - static_cast<__float128>(whole), half = 0.5;
    if (rest > half || (rest == half && (whole & 1))) {
        if (++whole == 0) {
            whole = std::uint64_t{1} << 63;
            ++exponent;
        }
    }
    return std::ldexp(static_cast<long double>(whole), exponent - 64);
}

TEST(ExtendedLiterals, OneRoundingOrTwoGiveTheSameValue) {
    for (const Literal& l : CheckedCoreLiterals()) {
        const long double once = std::strtold(l.text.c_str(), nullptr); // the x87 compiler's value
        EXPECT_EQ(TwiceRounded(l.text), once) << l.text << "_ext at " << l.where;
    }
}

// The check itself tells a harmful literal: a decimal whose binary128 value lies exactly on a
// 64-bit midpoint rounds away from the directly rounded value. 1 + 2⁻⁶⁴ + 2⁻¹¹⁶ is nearer to
// 1 + 2⁻⁶³ directly, but its binary128 value is the midpoint 1 + 2⁻⁶⁴, which goes to even, 1.
TEST(ExtendedLiterals, MidpointAfterTheFirstRoundingIsCaught) {
    const std::string text = "0x1.00000000000000010000000000001p0";
    const long double once = std::strtold(text.c_str(), nullptr);
    EXPECT_EQ(once, 1 + 0x1p-63L);
    EXPECT_NE(TwiceRounded(text), once);
}
#endif

} // namespace
