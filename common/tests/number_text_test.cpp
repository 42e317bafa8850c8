/*
 * Tests the number-text module in four groups: the short 7- and 15-digit texts and their shortest
 * forms, picture formatting, lenient and strict reading of decimal text, and half-to-even rounding
 * with range-checked narrowing. Most tests walk a table of named cases and stream each name into a
 * failing expectation. The shortcut paths of number_text.h are also checked against the slower
 * number_text_general versions over a generated set of edge values. Random decimal texts are
 * checked against std::from_chars, which rounds correctly.
 */
#include "common/core/number_text.h"

#include "common/core/number_text_general.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace zavi {
namespace {

// Expected digits below were checked with Python: '%.6E' % float32(x) for single precision,
// '%.14E' % x for double precision (the correctly rounded 7 and 15 significant digits), and
// '%.20f' % x where the exact binary value decides a rounding.

struct FloatShortCase {
    // Printed with a failing expectation so the table row can be found; value is the float
    // formatted and expected the exact text, blank included.
    const char* name;
    float value;
    const char* expected;
};

// The expected texts follow one layout: a leading blank where the minus would go, no zero before
// the point, and fixed notation while the value rounded to 7 digits lies in [1e-4, 1e7). Otherwise
// it is E notation with a two-digit exponent, and any non-finite value prints as "*****". For
// example 9999999.6f rounds to 10000000, so it leaves the fixed range and prints " 1E+07".
TEST(ShortNumber, SinglePrecision) {
    const FloatShortCase cases[] = {
        {"below one has no leading zero", 0.0017f, " .0017"},
        {"float 0.1 shows 7 digits only", 0.1f, " .1"},  // 1.000000E-01
        {"zero", 0.0f, " 0"},
        {"negative zero", -0.0f, " 0"},
        {"negative below one", -0.5f, "-.5"},
        {"integer", 100.0f, " 100"},
        {"negative with fraction", -1234.5f, "-1234.5"},
        {"E notation above 10^7", 1.5e8f, " 1.5E+08"},
        {"E notation below 1e-4", 1e-5f, " 1E-05"},
        // 0.0001f is 9.99999975E-05 exactly but 1.000000E-04 at 7 digits: fixed notation.
        {"1e-4 switch uses the rounded value", 0.0001f, " .0001"},
        {"just below 1e-4", 9.99999e-5f, " 9.99999E-05"},
        {"largest fixed", 1234567.4f, " 1234567"},            // 1.234567E+06
        {"10^7 switch", 12345678.0f, " 1.234568E+07"},        // 1.234568E+07
        {"rounds up to 10^7", 9999999.6f, " 1E+07"},          // float 10000000
        {"float of 2^24 + 1", 16777217.0f, " 1.677722E+07"},  // float 16777216
        {"float 2.675", 2.675f, " 2.675"},                    // 2.675000E+00
        {"largest float", FLT_MAX, " 3.402823E+38"},          // 3.402823E+38
        {"smallest subnormal", std::numeric_limits<float>::denorm_min(),
         " 1.401298E-45"},  // 1.401298E-45
        {"infinity", std::numeric_limits<float>::infinity(), "*****"},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), "*****"},
    };
    // Each case is compared on its own so a single run reports every wrong row.
    for (const auto& c : cases) {
        EXPECT_EQ(shortNumber(c.value), c.expected) << c.name;
    }
}

// Same layout as the float case table, for the double overload.
struct DoubleShortCase {
    const char* name;
    double value;
    const char* expected;
};

// The double form keeps 15 significant digits and switches to E notation at 1e15. The exponent
// grows to three digits when needed, as in " 1E+300".
TEST(ShortNumber, DoublePrecision) {
    const DoubleShortCase cases[] = {
        {"nine digits fixed", 123456789.0, " 123456789"},
        {"0.1 + 0.2", 0.1 + 0.2, " .3"},  // 3.00000000000000E-01
        {"one third", 1.0 / 3.0, " .333333333333333"},
        {"two thirds rounds", 2.0 / 3.0, " .666666666666667"},
        {"1e-4 is fixed", 1e-4, " .0001"},
        {"1e-5 is E notation", 1e-5, " 1E-05"},
        {"largest fixed", 999999999999999.4, " 999999999999999"},  // 9.99999999999999E+14
        {"10^15 switch", 1e15, " 1E+15"},
        {"rounds up to 10^15", 999999999999999.5, " 1E+15"},  // 1.00000000000000E+15
        {"three exponent digits", 1e300, " 1E+300"},
        {"negative tiny", -2.5e-300, "-2.5E-300"},
        {"zero", 0.0, " 0"},
        {"negative zero", -0.0, " 0"},
        {"infinity", -std::numeric_limits<double>::infinity(), "*****"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shortNumber(c.value), c.expected) << c.name;
    }
}

// The shortest form is the short form without the sign blank; a minus sign is kept and non-finite
// values still give "*****".
TEST(ShortNumber, ShortestDropsOnlyTheLeadingBlank) {
    EXPECT_EQ(shortestNumber(0.5), ".5");
    EXPECT_EQ(shortestNumber(-0.5), "-.5");
    EXPECT_EQ(shortestNumber(0.0f), "0");
    EXPECT_EQ(shortestNumber(1.5e8f), "1.5E+08");
    EXPECT_EQ(shortestNumber(std::nan("")), "*****");
}

// single selects the float overload, so the value is first narrowed to float and formatted from 7
// digits instead of 15.
struct PictureCase {
    const char* name;
    double value;
    bool single;  // format through the float overload
    const char* picture;
    const char* expected;
};

// Pictures use # for an optional digit, 0 for a required one, a point, and E+ or E- with digit
// marks for an exponent; other characters are copied as literals around the number. Rounding is
// half away from zero and is applied to the 7- or 15-digit text, not the exact binary value. A
// negative value that rounds to zero loses its minus sign. E- shows a sign only for negative
// exponents, and an empty picture falls back to the shortest text.
TEST(FormatPicture, Pictures) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const PictureCase cases[] = {
        {"fixed three decimals", 1.5, false, "#####0.000", "1.500"},
        {"optional digits only", 0.25, false, "#.##", ".25"},
        {"optional digits, negative", -0.25, false, "#.##", "-.25"},
        {"# of zero is empty", 0.0, false, "#", ""},
        {"## of zero is empty", 0.0, false, "##", ""},
        {"# of a digit", 3.0, false, "#", "3"},
        {"two digits", 42.0, false, "##", "42"},
        {"leading zero kept by #0", 0.5, false, "#0.000", "0.500"},
        {"integer digits beyond the picture", 12345.0, false, "##0", "12345"},
        {"no padding", 7.0, false, "###0", "7"},
        {"point without decimals", 7.0, false, "0.", "7."},
        {"five decimals", 1234.5678, false, "###0.00000", "1234.56780"},
        {"four decimals", 12.3456, false, "##0.0000", "12.3456"},
        {"seven integer digits", 1234567.0, false, "######0", "1234567"},
        {"half away from zero", 0.5, false, "#", "1"},
        {"negative half away from zero", -0.5, false, "#", "-1"},
        {"2.5 is not rounded to even", 2.5, false, "#0", "3"},
        // 0.12345 is 0.12345000000000000417: 15 digits 0.123450000000000, a tie rounded up.
        {"tie on the 15-digit text", 0.12345, false, "#0.0000", "0.1235"},
        // 1.005 is 1.00499999999999989...: its 15-digit text 1.00500000000000 rounds up.
        {"1.005 double", 1.005, false, "0.00", "1.01"},
        // 2.675f is 2.67499995...: its 7-digit text 2.675000 rounds up.
        {"2.675 single", static_cast<double>(2.675f), true, "0.00", "2.68"},
        // The same float seen as a double keeps 15 digits (2.67499995231628) and rounds down.
        {"2.675f through the double overload", static_cast<double>(2.675f), false, "0.00", "2.67"},
        {"carry into a new digit", 99.995, false, "##0.00", "100.00"},
        {"carry from the first decimal", 9.96, false, "0.0", "10.0"},
        {"tiny negative rounds to zero, no minus", -0.0004, false, "0.000", "0.000"},
        {"negative rounds away, no minus", -0.3, false, "#", ""},
        {"huge value fixed", 1e20, false, "###0", "100000000000000000000"},
        // float(123456789) = 123456792, 7 digits 1.234568E+08.
        {"single precision digits only", 123456789.0, true, "######0", "123456800"},
        {"exponent, E- picture", 123.4, false, "0.000E-#0", "1.234E2"},
        {"exponent, small value", 0.005, false, "0.000E+#0", "5.000E-3"},
        {"exponent, E- picture with negative exponent", 0.005, false, "0.000E-#0", "5.000E-3"},
        {"exponent, positive", 123.4, false, "0.000E+#0", "1.234E+2"},
        {"exponent, negative value", -123.4, false, "0.000E+#0", "-1.234E+2"},
        {"exponent of zero", 0.0, false, "0.000E+#0", "0.000E+0"},
        {"mantissa renormalised", 9.9996, false, "0.000E+#0", "1.000E+1"},
        {"mantissa renormalised, negative exponent", 0.00099996, false, "0.000E+#0", "1.000E-3"},
        {"mantissa renormalised, negative value", -9.99999, false, "0.00E+#0", "-1.00E+1"},
        {"two-digit exponent", 1.5e-12, false, "0.00E+#0", "1.50E-12"},
        {"three-digit exponent", 1e100, false, "0.000E+#0", "1.000E+100"},
        {"four decimals exponent", 12345.678, false, "0.0000E+#0", "1.2346E+4"},
        {"exponent padded by 00", 5.0, false, "0.000E+00", "5.000E+00"},
        {"lower-case exponent", 1500.0, false, "0.0e+0", "1.5e+3"},
        {"literal prefix", 0.95, false, "r=#0.000", "r=0.950"},
        {"minus after the literal prefix", -1.5, false, "m=#0.000", "m=-1.500"},
        {"multi-byte literal prefix", 2.5, false, "\xCE\xB7=0.000E+#0", "\xCE\xB7=2.500E+0"},
        {"literal suffix", 20.0, false, "##0.0 h", "20.0 h"},
        {"not a number", nan, false, "##0.00", "*****"},
        {"infinity", inf, false, "0.000E+#0", "*****"},
        {"infinity, single", inf, true, "#0.0", "*****"},
        {"no placeholders", 5.0, false, "abc", "abc"},
        {"empty picture gives the shortest text", 0.5, false, "", ".5"},
    };
    // With single set, 123456789 becomes float 123456792, whose 7 digits 1.234568E+08 give
    // "123456800".
    for (const auto& c : cases) {
        const std::string got = c.single ? formatPicture(static_cast<float>(c.value), c.picture)
                                         : formatPicture(c.value, c.picture);
        EXPECT_EQ(got, c.expected) << c.name << " (picture \"" << c.picture << "\")";
    }
}

// The integer shortcuts of the short form and of pictures against the texts built from
// std::to_chars's digits alone, over values chosen to hit their edges: halves and other exact
// ties of the 7/15-digit rounding, values just beside a half of the picture's last decimal,
// powers of ten and of two, huge, tiny and subnormal values, negative ones and non-finite ones.
std::vector<double> edgeValues() {
    // A fixed seed makes the generated values, and so any failure, the same on every run.
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Powers from -330 to 310 run past both ends of the double range, so products underflow to
    // zero or overflow to infinity as well as landing on subnormals.
    std::uniform_int_distribution<int> decade(-330, 310);
    // Signed zeros, infinities, NaN, range limits of both types and values whose rounding is a
    // known trap, including exact ties at 15 and at 7 digits.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::denorm_min(),
                                  DBL_MIN,
                                  DBL_MAX,
                                  FLT_MAX,
                                  static_cast<double>(std::numeric_limits<float>::denorm_min()),
                                  0.12345,
                                  1.005,
                                  2.675,
                                  99.995,
                                  9.9999999999999995,
                                  999999999999999.5,
                                  1234567890123455.0,     // a tie at 15 digits
                                  std::ldexp(1.0, -11)};  // a tie at 7 digits
    // Powers of ten from 1e-30 to 1e30 and powers of two from 2^-90 to 2^90.
    for (int k = -30; k <= 30; ++k) {
        values.push_back(std::pow(10.0, k));
        values.push_back(std::ldexp(1.0, k * 3));
    }
    // The 24000 random values cycle through seven kinds chosen by i % 7.
    for (int i = 0; i < 24000; ++i) {
        const double u = unit(random);
        switch (i % 7) {
            case 0:  // anywhere in the double range
                values.push_back(u * std::pow(10.0, decade(random)));
                break;
            case 1:  // percentages and plotting positions
                values.push_back(u * 100.0);
                break;
            case 2:  // exact halves of a decimal place: k.5 * 10^-d
                // floor(u * 2e6) + 0.5 over 10^(i % 9): for u = 0.1234 and i % 9 = 3 this gives
                // 246800.5 / 1000 = 246.8005, a decimal half at the last place.
                values.push_back((std::floor(u * 2e6) + 0.5) / std::pow(10.0, i % 9));
                break;
            case 3: {  // one step beside such a half
                const double half = (std::floor(u * 2e4) + 0.5) / std::pow(10.0, (i / 7) % 7);
                // One ulp below or above the nearest double to such a half, so rounding must look
                // at digits beyond the tie.
                values.push_back(std::nextafter(half, i % 4 < 2 ? 0.0 : 1e300));
                break;
            }
            case 6: {  // within the rounding to 15 or 7 digits of such a half
                const double half = (std::floor(u * 2e4) + 0.5) / std::pow(10.0, (i / 7) % 7);
                // A relative nudge of up to 4e-15 or 4e-7, of either sign, puts the value inside
                // the gap that rounding to 15 or 7 digits closes.
                const double nudge = (i % 4 < 2 ? 4e-15 : 4e-7) * (i % 2 == 0 ? 1 : -1);
                values.push_back(half * (1 + nudge * unit(random)));
                break;
            }
            case 4:  // short decimals as read from data files
                values.push_back(std::round(u * 1e6) / std::pow(10.0, i % 6));
                break;
            default: {  // any bit pattern
                // Raw 64-bit patterns reach NaNs with payloads, infinities and subnormals; memcpy
                // reinterprets the bits without breaking aliasing rules.
                std::uint64_t bits = random();
                double value = 0;
                std::memcpy(&value, &bits, sizeof value);
                values.push_back(value);
            }
        }
        // Every odd-indexed value is negated, so each kind is seen with both signs.
        values.back() = i % 2 == 0 ? values.back() : -values.back();
    }
    return values;
}

// ASSERT stops at the first difference, so one broken value does not flood the log with thousands
// of failures.
TEST(NumberTextShortcuts, SameTextsAsTheGeneralPath) {
    // The list includes an empty picture, an exponent picture, literal text, and 18 decimals,
    // which asks for more digits than the 15-digit text holds.
    const char* const pictures[] = {"##0.0000", "#####0.000", "#.##",    "#",
                                    "0.",       "0.00",       "##0.0 h", "######0",
                                    "r=#0.000", "0.000E+#0",  "",        "#0.000000000000000000"};
    for (const double value : edgeValues()) {
        // Narrowing to float sends doubles beyond the float range to infinity and tiny ones to
        // zero, so those paths are covered too.
        const float single = static_cast<float>(value);
        ASSERT_EQ(shortNumber(value), number_text_general::shortNumber(value)) << value;
        ASSERT_EQ(shortNumber(single), number_text_general::shortNumber(single)) << single;
        // The expected shortest float text is the general short text with its leading sign blank
        // removed.
        std::string shortest = number_text_general::shortNumber(single);
        shortest.erase(0, shortest.front() == ' ' ? 1 : 0);
        NumberBuffer buffer;
        // The overload writing into a caller's NumberBuffer must give the same characters.
        ASSERT_EQ(shortestNumber(single, buffer), shortest) << single;
        for (const char* picture : pictures) {
            ASSERT_EQ(formatPicture(value, picture),
                      number_text_general::formatPicture(value, picture))
                << value << " in \"" << picture << "\"";
            ASSERT_EQ(formatPicture(single, picture),
                      number_text_general::formatPicture(single, picture))
                << single << " in \"" << picture << "\"";
            // A NumberPicture built from the picture string must format exactly as the general
            // free function does.
            ASSERT_EQ(NumberPicture(picture).format(value),
                      number_text_general::formatPicture(value, picture));
        }
    }
}

struct ReadCase {
    const char* name;
    std::string text;
    double expected;
    // Whether hasLeadingNumber should find a number at the start of the text; expected is what
    // readLeadingNumber returns, 0 when there is none.
    bool isNumber;
};

// Lenient reading skips spaces and tabs but not newlines and reads the longest prefix that forms a
// number. A dangling exponent letter or sign is left unread, while a lone point or sign is not a
// number. inf and nan are rejected, and "0x10" reads only its 0. Overflow gives a signed infinity
// and underflow gives zero. Results are correctly rounded even when the deciding digit is hundreds
// of places in.
TEST(ReadLeadingNumber, LenientReading) {
    const double inf = std::numeric_limits<double>::infinity();
    const ReadCase cases[] = {
        {"plain", "12.5", 12.5, true},
        {"leading blanks and trailing junk", "  12abc", 12.0, true},
        {"tab is a blank", "\t3.5", 3.5, true},
        {"newline is not a blank", "\n5", 0.0, false},
        {"exponent without digits", "1e", 1.0, true},
        {"exponent sign without digits", "1e+", 1.0, true},
        {"exponent", "1.5E3", 1500.0, true},
        {"negative exponent", "2.5e-3", 0.0025, true},
        {"exponent then junk", "12e3x", 12000.0, true},
        {"point alone", ".", 0.0, false},
        {"fraction only", "-.5", -0.5, true},
        {"fraction then exponent", ".5e1", 5.0, true},
        {"trailing point", "5.", 5.0, true},
        {"plus sign", "+5", 5.0, true},
        {"sign alone", "+", 0.0, false},
        {"blank after sign", "- 5", 0.0, false},
        {"second point ends the number", "1.2.3", 1.2, true},
        {"comma ends the number", "1,5", 1.0, true},
        {"blank ends the number", "1 2", 1.0, true},
        {"empty", "", 0.0, false},
        {"blanks only", "   ", 0.0, false},
        {"words", "abc", 0.0, false},
        {"exponent letter alone", "e5", 0.0, false},
        {"inf is not a number", "inf", 0.0, false},
        {"nan is not a number", "nan", 0.0, false},
        {"hexadecimal reads its 0", "0x10", 0.0, true},
        {"full-width digits are not digits", "\xEF\xBC\x91\xEF\xBC\x92", 0.0, false},
        {"overflow", "1e400", inf, true},
        {"negative overflow", "-1e400", -inf, true},
        {"underflow", "1e-400", 0.0, true},
        {"largest double", "1.7976931348623157e308", DBL_MAX, true},
        // The 15-digit text of DBL_MAX lies beyond DBL_MAX + half an ulp.
        {"15-digit text of the largest double", "1.79769313486232E+308", inf, true},
        {"smallest subnormal", "4.9406564584124654e-324", std::numeric_limits<double>::denorm_min(),
         true},
        {"rounds up to the smallest subnormal", "3e-324", std::numeric_limits<double>::denorm_min(),
         true},
        {"rounds down to zero", "2e-324", 0.0, true},
        {"huge exponent", "1e99999999999999999999999", inf, true},
        {"leading zeros then big exponent", "0." + std::string(400, '0') + "1e401", 1.0, true},
        {"long integer then negative exponent", "1" + std::string(1000, '0') + "e-1000", 1.0, true},
        // 2^53 + 1 is halfway between 2^53 and 2^53 + 2: ties to even gives 2^53, but a
        // nonzero digit far beyond the 800th puts it above the tie.
        {"exact tie", "9007199254740993", 9007199254740992.0, true},
        {"far digit breaks the tie", "9007199254740993." + std::string(900, '0') + "1",
         9007199254740994.0, true},
    };
    // Both readers run on every text: one checks the value, the other the presence flag.
    for (const auto& c : cases) {
        EXPECT_EQ(readLeadingNumber(c.text), c.expected) << c.name;
        EXPECT_EQ(hasLeadingNumber(c.text), c.isNumber) << c.name;
    }
}

// Strict reading accepts only a whole text, bar surrounding blanks, that is one finite number. It
// rejects trailing junk, dangling exponents, hexadecimal, inf, nan and overflow, while underflow
// is accepted as zero. The embedded NUL case shows the full string length is read, not a C string.
TEST(ReadStrictNumber, TheWholeTextIsOneFiniteNumber) {
    const struct {
        const char* name;
        std::string text;
        std::optional<double> expected;
    } cases[] = {
        {"plain", "12.5", 12.5},
        {"blanks around", " \t-.5e1 ", -5.0},
        {"trailing point", "5.", 5.0},
        {"plus sign", "+5", 5.0},
        {"trailing junk", "5abc", std::nullopt},
        {"exponent without digits", "1e", std::nullopt},
        {"exponent sign without digits", "1e+", std::nullopt},
        {"two numbers", "1 2", std::nullopt},
        {"comma", "1,5", std::nullopt},
        {"letter O for zero", "1OO", std::nullopt},
        {"embedded NUL",
         std::string("2\0"
                     "00",
                     4),
         std::nullopt},
        {"hexadecimal", "0x10", std::nullopt},
        {"empty", "", std::nullopt},
        {"blanks only", "  ", std::nullopt},
        {"inf", "inf", std::nullopt},
        {"nan", "nan", std::nullopt},
        {"overflow", "1e400", std::nullopt},
        {"underflow is zero", "1e-400", 0.0},
    };
    // std::optional comparison also checks that rejected texts give nullopt rather than some
    // value.
    for (const auto& c : cases) {
        EXPECT_EQ(readStrictNumber(c.text), c.expected) << c.name;
    }
}

// Each text is compared with the same literal converted by the compiler. A minus on a zero or on
// an underflow is dropped, so neither reading has its sign bit set.
TEST(ReadLeadingNumber, ReadsTheNearestDouble) {
    // The literal is converted by the compiler: both must give the nearest double.
    EXPECT_EQ(readLeadingNumber("0.1"), 0.1);
    EXPECT_EQ(readLeadingNumber("2.675"), 2.675);
    EXPECT_EQ(readLeadingNumber("123456789.123456789"), 123456789.123456789);
    EXPECT_FALSE(std::signbit(readLeadingNumber("-0")));
    EXPECT_FALSE(std::signbit(readLeadingNumber("-1e-400")));
}

TEST(ReadLeadingNumber, RandomDecimalTextsGiveTheNearestDouble) {
    // Texts of 1 to 20 digits with a point anywhere and exponents up to 40 either way, around
    // the short exact path (15 digits, powers 10^-22..10^22) and beyond it: each read against
    // std::from_chars, which rounds correctly.
    std::mt19937 random(11);
    // Draws an integer in the closed range [low, high] from the shared generator.
    auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    int mismatches = 0;
    for (int trial = 0; trial < 200'000; ++trial) {
        std::string digits;
        const int count = pick(1, 20);
        for (int i = 0; i < count; ++i) {
            // The first digit is nonzero three times in four; otherwise it may be 0, giving texts
            // with leading zeros.
            digits += static_cast<char>('0' + pick(i == 0 && pick(0, 3) != 0 ? 1 : 0, 9));
        }
        std::string text = pick(0, 1) == 0 ? "" : "-";
        // point in [0, count] splits the digits. A point is written whenever digits follow it, and
        // half the time also when none do, giving texts such as "5.".
        const int point = pick(0, count);
        text += digits.substr(0, static_cast<std::size_t>(point));
        if (point < count || pick(0, 1) == 0) {
            text += "." + digits.substr(static_cast<std::size_t>(point));
        }
        // One text in three gets an exponent between -40 and 40; with at most 20 digits the values
        // stay within the finite double range.
        if (pick(0, 2) == 0) {
            text += "e" + std::to_string(pick(-40, 40));
        }
        double expected = 0.0;
        // std::from_chars is the reference: it rounds correctly, and the texts here never carry a
        // '+' sign, which it does not accept.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        // The comparison is on bits, so a negative zero from the reference is first turned into
        // the positive zero the reading gives.
        if (expected == 0.0) {
            expected = 0.0;  // the reading never gives a negative zero
        }
        const double actual = readLeadingNumber(text);
        if (std::bit_cast<std::uint64_t>(actual) != std::bit_cast<std::uint64_t>(expected) &&
            ++mismatches <= 5) {
            ADD_FAILURE() << text << " reads as " << actual << ", not " << expected;
        }
        // The strict reading (plain digits take a shorter way) gives the same double.
        const std::optional<double> strict = readStrictNumber(text);
        // Only finite expectations are checked against the strict reading, which rejects overflow.
        if (std::isfinite(expected) &&
            (!strict ||
             std::bit_cast<std::uint64_t>(*strict) != std::bit_cast<std::uint64_t>(expected)) &&
            ++mismatches <= 5) {
            // NAN stands in the message when the strict reading returned nothing.
            ADD_FAILURE() << text << " reads strictly as " << strict.value_or(NAN) << ", not "
                          << expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// A double's 15-digit text reads back to a double that prints the same text and lies within a
// relative 1e-14 of it.
TEST(ReadLeadingNumber, ShortNumberReadsBack) {
    const double values[] = {0.0017, -0.5, 1.0 / 3.0, 123456789.0, 1e-5, 1.5e8, -2.5e-300};
    for (double v : values) {
        const double back = readLeadingNumber(shortNumber(v));
        EXPECT_EQ(shortNumber(back), shortNumber(v)) << v;
        EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << v;
    }
    // Seven digits do not identify every float; these are the nearest floats to their texts.
    const float floats[] = {0.1f, 2.675f, 1.5e8f, 99.98362f};
    for (float f : floats) {
        EXPECT_EQ(static_cast<float>(readLeadingNumber(shortNumber(f))), f) << f;
    }
    // The largest float's text (3.402823E+38) stays within the float range when read back.
    EXPECT_TRUE(toFloat32(readLeadingNumber(shortNumber(FLT_MAX))).has_value());
}

// Exact halves go to the even neighbour for both signs, and other fractions go to the nearest
// integer.
TEST(Rounding, HalfToEven) {
    const struct {
        double value;
        double expected;
    } cases[] = {
        {2.5, 2.0},
        {3.5, 4.0},
        {-2.5, -2.0},
        {-3.5, -4.0},
        {0.5, 0.0},
        {1.5, 2.0},
        {2.4999, 2.0},
        {2.5001, 3.0},
        {-0.7, -1.0},
        {998.5, 998.0},
        // floor(x + 0.5) would give 1 here: 0.49999999999999994 + 0.5 rounds to 1.
        {0.49999999999999994, 0.0},
        {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1, already an integer
        {1e300, 1e300},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundHalfEven(c.value), c.expected) << c.value;
    }
    // NaN stays NaN and infinity is returned unchanged.
    EXPECT_TRUE(std::isnan(roundHalfEven(std::nan(""))));
    EXPECT_EQ(roundHalfEven(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

// The value is rounded half to even before the range check. So 32766.5 gives 32766, 32767.5 gives
// 32768, which is out of range, -32768.5 gives -32768, which fits, and -32768.6 gives -32769,
// which does not.
TEST(Rounding, Int16Range) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double value;
        std::optional<std::int16_t> expected;
    } cases[] = {
        {"largest", 32767.0, 32767},
        {"rounds to even below the limit", 32766.5, 32766},
        {"rounds to even beyond the limit", 32767.5, std::nullopt},
        {"above", 32768.0, std::nullopt},
        {"smallest", -32768.0, -32768},
        {"rounds to even at the lower limit", -32768.5, -32768},
        {"rounds beyond the lower limit", -32768.6, std::nullopt},
        {"below", -32769.0, std::nullopt},
        {"half to even", 2.5, 2},
        {"half to even, odd", 3.5, 4},
        {"very large", 1e20, std::nullopt},
        {"infinity", inf, std::nullopt},
        {"not a number", std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt16(c.value), c.expected) << c.name;
    }
}

// Same rule at 32 bits. The smallest value is written as -2147483647 - 1 because the literal
// 2147483648 does not fit in int.
TEST(Rounding, Int32Range) {
    const struct {
        const char* name;
        double value;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"largest", 2147483647.0, 2147483647},
        {"rounds to even below the limit", 2147483646.5, 2147483646},
        {"rounds to even beyond the limit", 2147483647.5, std::nullopt},
        {"smallest", -2147483648.0, -2147483647 - 1},
        {"rounds to even at the lower limit", -2147483648.5, -2147483647 - 1},
        {"below", -2147483649.0, std::nullopt},
        {"998.5 to even", 998.5, 998},
        {"very large", 1e20, std::nullopt},
        {"infinity", -std::numeric_limits<double>::infinity(), std::nullopt},
        {"not a number", std::nan(""), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt32(c.value), c.expected) << c.name;
    }
}

// toFloat32 rounds a double to the nearest float. It gives nullopt for NaN, infinity and any
// magnitude above FLT_MAX, even one that would round down to FLT_MAX. Underflow to zero still
// counts as a float.
TEST(Rounding, Float32Range) {
    EXPECT_EQ(toFloat32(0.1), 0.1f);
    EXPECT_EQ(toFloat32(static_cast<double>(FLT_MAX)), FLT_MAX);
    EXPECT_EQ(toFloat32(-static_cast<double>(FLT_MAX)), -FLT_MAX);
    // Anything beyond FLT_MAX is outside the float range, even if it would round down to it.
    EXPECT_EQ(toFloat32(std::nextafter(static_cast<double>(FLT_MAX), 1e300)), std::nullopt);
    EXPECT_EQ(toFloat32(3.5e38), std::nullopt);
    EXPECT_EQ(toFloat32(-1e39), std::nullopt);
    EXPECT_EQ(toFloat32(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(toFloat32(std::nan("")), std::nullopt);
    EXPECT_EQ(toFloat32(1e-50), 0.0f);  // underflow is a finite float
}

}  // namespace
}  // namespace zavi
