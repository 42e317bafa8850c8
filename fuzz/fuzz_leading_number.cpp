// Number reading and the number texts written from it: never a crash, and the texts read back
// to the value they show.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

#include "common/core/number_text.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool onlyChars(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// Decimal exponent written after the 'E' of a picture text such as "-1.234E+5".
int writtenExponent(std::string_view text) {
    const std::size_t e = text.find('E');
    return static_cast<int>(zavi::readLeadingNumber(text.substr(e + 1)));
}

void checkShortNumber(double x) {
    const std::string s = zavi::shortNumber(x);
    check(s.size() >= 2);
    check(s[0] == (x < 0 ? '-' : ' '));
    check(onlyChars(s.substr(1), "0123456789.E+-"));
    check(s.find("0.") != 1);  // no zero before the point
    check(zavi::shortestNumber(x) == (s[0] == ' ' ? s.substr(1) : s));
    check(zavi::hasLeadingNumber(s));
    const double back = zavi::readLeadingNumber(s);
    if (std::isfinite(back)) {
        // Fifteen digits identify the text: reading it and writing it again gives it back.
        check(zavi::shortNumber(back) == s);
    } else {
        // Only the 15-digit texts above DBL_MAX (1.79769313486232E+308) overflow.
        check(std::fabs(x) > 1.79769313486231e308);
    }
}

void checkSingle(float f) {
    const std::string s = zavi::shortNumber(f);
    check(s[0] == (f < 0 ? '-' : ' '));
    const double back = zavi::readLeadingNumber(s);
    // Seven digits: the text is within half a unit of the seventh digit of the value, and the
    // text of any float stays within the float range.
    check(zavi::toFloat32(back).has_value());
    const double error = std::fabs(back - static_cast<double>(f));
    check(error <= 5.0000001e-7 * std::fabs(static_cast<double>(f)));
    const std::string fixed = zavi::formatPicture(f, "#0.000");
    check(onlyChars(fixed, "-0123456789."));
}

void checkPictures(double x) {
    const std::string fixed = zavi::formatPicture(x, "##0.00");
    check(onlyChars(fixed, "-0123456789."));
    check(fixed.size() >= 4 && fixed[fixed.size() - 3] == '.');
    if (std::fabs(x) < 1e15) {
        const double back = zavi::readLeadingNumber(fixed);
        check(std::fabs(back - x) <= 0.005 * (1 + 1e-9) + 1e-14 * std::fabs(x));
    }

    const std::string whole = zavi::formatPicture(x, "#");
    check(onlyChars(whole, "-0123456789"));
    check(whole.empty() || whole[0] != '0');
    if (std::fabs(x) < 1e15) {
        check(std::fabs(zavi::readLeadingNumber(whole) - x) <= 0.5 + 1e-14 * std::fabs(x));
    }

    const std::string exp = zavi::formatPicture(x, "0.000E+#0");
    check(onlyChars(exp, "-0123456789.E+"));
    const std::size_t m = exp[0] == '-' ? 1 : 0;
    check(exp.size() >= m + 8 && exp[m + 1] == '.' && exp[m + 5] == 'E');
    check(exp[m + 6] == '+' || exp[m + 6] == '-');
    check(exp[m] != '0' || x == 0);  // mantissa in [1, 10): renormalised after rounding
    check(exp[0] != '-' || x < 0);
    const double back = zavi::readLeadingNumber(exp);
    if (std::isfinite(back)) {
        check(std::fabs(back - x) <=
              5.0001e-4 * std::fabs(x) + std::numeric_limits<double>::denorm_min());
    } else {
        check(writtenExponent(exp) == 308);
    }
    check(zavi::formatPicture(x, "\xCE\xB7=0.000E+#0") == "\xCE\xB7=" + exp);
    const std::string minusExp = zavi::formatPicture(x, "0.000E-#0");
    std::string expected = exp;
    if (const std::size_t plus = expected.find("E+"); plus != std::string::npos) {
        expected.erase(plus + 1, 1);
    }
    check(minusExp == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // "number|picture": the text after the first '|' also serves as a picture.
    const std::size_t bar = input.find('|');
    const std::string_view text = input.substr(0, bar);

    const double x = zavi::readLeadingNumber(text);
    const bool isNumber = zavi::hasLeadingNumber(text);
    check(!std::isnan(x));
    check(isNumber || x == 0);
    check(!(x == 0 && std::signbit(x)));  // never a negative zero
    const std::string blanked = " \t" + std::string(text);
    check(zavi::readLeadingNumber(blanked) == x);
    check(zavi::hasLeadingNumber(blanked) == isNumber);

    if (!std::isfinite(x)) {
        check(zavi::shortNumber(x) == "*****");
        check(zavi::formatPicture(x, "##0.00") == "*****");
        return 0;
    }
    checkShortNumber(x);
    checkPictures(x);
    if (const auto f = zavi::toFloat32(x)) {
        checkSingle(*f);
    }
    if (const auto i = zavi::toInt32(x)) {
        check(std::fabs(static_cast<double>(*i) - x) <= 0.5);
    }
    if (bar != std::string_view::npos) {
        const std::string_view picture = input.substr(bar + 1, 64);
        // Any picture: the literals, at most 309 integer digits, a sign and the exponent.
        check(zavi::formatPicture(x, picture).size() <= picture.size() + 320);
        check(zavi::formatPicture(static_cast<float>(x), picture).size() <= picture.size() + 320);
    }
    return 0;
}
