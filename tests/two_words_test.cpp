// The two-word 128-bit integer against the compiler's unsigned __int128, operation by
// operation, over edge values and many random ones: the software extended type computes with
// it on WebAssembly and must get the same bits as with the compiler's type here.
#include "model/two_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using U128 = unsigned __int128;

TwoWords Words(U128 v) {
    return TwoWords::FromWords(static_cast<std::uint64_t>(v >> 64), static_cast<std::uint64_t>(v));
}

::testing::AssertionResult Same(TwoWords got, U128 expected) {
    if (got.high() == static_cast<std::uint64_t>(expected >> 64) &&
        got.low() == static_cast<std::uint64_t>(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << std::hex << got.high() << ':' << got.low() << " instead of "
           << static_cast<std::uint64_t>(expected >> 64) << ':' << static_cast<std::uint64_t>(expected);
}

// Words where carries, borrows and the long division's corrections happen: 0, 1, the halves'
// boundaries, all ones, a lone top bit and their neighbours.
std::vector<std::uint64_t> EdgeWords() {
    return {0,
            1,
            2,
            3,
            0xffffffffu,
            0x100000000u,
            0x100000001u,
            0x7fffffffffffffffu,
            0x8000000000000000u,
            0x8000000000000001u,
            0xfffffffeffffffffu,
            0xffffffff00000000u,
            0xfffffffffffffffeu,
            0xffffffffffffffffu,
            0x80000000ffffffffu,
            0xc90fdaa22168c235u};
}

// Random words, now and then with a run of ones or zeros below a random bit, or only a few
// bits long, so that divisors of every length and partial products with carries come up.
struct RandomWords {
    std::mt19937_64 random{20261216};
    std::uint64_t next() {
        std::uint64_t w = random();
        switch (random() % 5) {
        case 0:
            w |= (std::uint64_t{1} << (random() % 64)) - 1;
            break;
        case 1:
            w &= ~((std::uint64_t{1} << (random() % 64)) - 1);
            break;
        case 2:
            w >>= random() % 64;
            break;
        default:
            break;
        }
        return w;
    }
};

// Every operation on the pair (a, b) of 128-bit values; d is a nonzero 64-bit divisor, s a
// shift in 0…127.
void CheckAll(U128 a, U128 b, std::uint64_t d, int s) {
    const TwoWords x = Words(a), y = Words(b);
    const auto al = static_cast<std::uint64_t>(a), bl = static_cast<std::uint64_t>(b);
    EXPECT_TRUE(Same(TwoWords::Product(al, bl), static_cast<U128>(al) * bl)) << std::hex << al << " · " << bl;
    EXPECT_TRUE(Same(x * y, a * b));
    EXPECT_TRUE(Same(x + y, a + b));
    EXPECT_TRUE(Same(x - y, a - b));
    EXPECT_TRUE(Same(x | y, a | b));
    EXPECT_TRUE(Same(x << s, a << s)) << s;
    EXPECT_TRUE(Same(x >> s, a >> s)) << s;
    const auto [quotient, remainder] = TwoWords::Divide(x, d);
    EXPECT_TRUE(Same(quotient, a / d))
        << std::hex << static_cast<std::uint64_t>(a >> 64) << ':' << al << " / " << d;
    EXPECT_EQ(remainder, static_cast<std::uint64_t>(a % d));
    EXPECT_TRUE(Same(x / d, a / d));
    EXPECT_EQ(x % d, static_cast<std::uint64_t>(a % d));
    EXPECT_EQ(x == y, a == b);
    EXPECT_EQ(x < y, a < b);
    EXPECT_EQ(x > y, a > b);
    EXPECT_EQ(x <= y, a <= b);
    const int zeros = a == 0           ? 128
                      : (a >> 64) != 0 ? __builtin_clzll(static_cast<std::uint64_t>(a >> 64))
                                       : 64 + __builtin_clzll(al);
    EXPECT_EQ(CountLeadingZeros(x), zeros);
}

U128 Join(std::uint64_t high, std::uint64_t low) {
    return static_cast<U128>(high) << 64 | low;
}

TEST(TwoWords, EdgeValuesAsUnsignedInt128) {
    const auto words = EdgeWords();
    int s = 0;
    for (std::uint64_t ah : words)
        for (std::uint64_t al : words)
            for (std::uint64_t bl : words) {
                // b's high word and the divisor run through the edge words too, offset so that
                // every combination of edge words meets in some pairing.
                const std::uint64_t bh = words[(ah + bl) % words.size()];
                const std::uint64_t d = bl != 0 ? bl : al | 1;
                CheckAll(Join(ah, al), Join(bh, bl), d, s);
                CheckAll(Join(0, al), Join(0, bl), d, s);
                s = (s + 1) % 128;
            }
}

TEST(TwoWords, RandomValuesAsUnsignedInt128) {
    RandomWords random;
    for (int i = 0; i < 300000; ++i) {
        const U128 a = Join(i % 4 == 0 ? 0 : random.next(), random.next());
        const U128 b = Join(i % 3 == 0 ? 0 : random.next(), random.next());
        std::uint64_t d = random.next();
        if (d == 0)
            d = 1;
        CheckAll(a, b, d, static_cast<int>(random.random() % 128));
        // The software type's quotients: a 64-bit value shifted up one word, divided by a
        // normalised divisor (the quotient then has 64 or 65 bits).
        const std::uint64_t x = random.next(), y = random.next() | 0x8000000000000000u;
        const auto [quotient, remainder] = TwoWords::Divide(TwoWords(x) << 64, y);
        ASSERT_TRUE(Same(quotient, Join(x, 0) / y));
        ASSERT_EQ(remainder, static_cast<std::uint64_t>(Join(x, 0) % y));
    }
}

// The type's operations are usable in constant expressions, as the core's literals need.
static_assert(TwoWords::Product(0xffffffffffffffffu, 0xffffffffffffffffu) ==
              TwoWords::FromWords(0xfffffffffffffffeu, 1));
static_assert(TwoWords::Divide(TwoWords::FromWords(1, 0), 3).remainder ==
              1); // 2⁶⁴ = 3 · 6148914691236517205 + 1

} // namespace
