#include "common/core/number_text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace zavi {

namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr const char* kNotFinite = "*****";

// A finite value as decimal digits: value = (-1)^negative * d0.d1d2... * 10^exponent.
// digits never starts with a zero unless the value is zero (then it is all zeros, exponent 0).
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

bool allZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// The value correctly rounded to `significant` digits (std::to_chars is locale-free and exact).
template <typename T>
Decimal toDecimal(T value, int significant) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, significant - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] != '.') {
            d.digits += text[i];
        }
    }
    ++i;  // 'e'
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativeExponent = text[i] == '-';
        ++i;
    }
    int exponent = 0;
    for (; i < text.size(); ++i) {
        exponent = exponent * 10 + (text[i] - '0');
    }
    d.exponent = negativeExponent ? -exponent : exponent;
    if (allZeros(d.digits)) {
        d.negative = false;  // negative zero prints as zero
        d.exponent = 0;
    }
    return d;
}

// Rounds the magnitude half away from zero so that its last digit has the place value
// 10^lastPlace. The result has exactly exponent - lastPlace + 1 digits (an empty digit string
// with exponent lastPlace - 1 when everything rounds away).
Decimal roundAt(const Decimal& d, int lastPlace) {
    Decimal r;
    r.negative = d.negative;
    const long keep = static_cast<long>(d.exponent) - lastPlace + 1;
    const long have = static_cast<long>(d.digits.size());
    if (keep >= have) {
        r.digits = d.digits;
        r.digits.append(static_cast<std::size_t>(keep - have), '0');
        r.exponent = d.exponent;
        return r;
    }
    if (keep < 0 || (keep == 0 && d.digits[0] < '5')) {
        r.exponent = lastPlace - 1;
        return r;
    }
    if (keep == 0) {
        r.digits = "1";
        r.exponent = lastPlace;
        return r;
    }
    r.digits = d.digits.substr(0, static_cast<std::size_t>(keep));
    r.exponent = d.exponent;
    if (d.digits[static_cast<std::size_t>(keep)] >= '5') {
        std::size_t i = r.digits.size();
        while (i > 0 && r.digits[i - 1] == '9') {
            r.digits[i - 1] = '0';
            --i;
        }
        if (i == 0) {
            r.digits.insert(r.digits.begin(), '1');
            ++r.exponent;
        } else {
            ++r.digits[i - 1];
        }
    }
    return r;
}

// Digit of place value 10^place of a rounded decimal (zero outside its digits).
char digitAt(const Decimal& d, int place) {
    const long index = static_cast<long>(d.exponent) - place;
    if (index < 0 || index >= static_cast<long>(d.digits.size())) {
        return '0';
    }
    return d.digits[static_cast<std::size_t>(index)];
}

template <typename T>
std::string shortForm(T value, int significant) {
    if (!std::isfinite(value)) {
        return kNotFinite;
    }
    const Decimal d = toDecimal(value, significant);
    std::string out(1, d.negative ? '-' : ' ');
    if (allZeros(d.digits)) {
        return out + "0";
    }
    std::string digits = d.digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (d.exponent >= -4 && d.exponent < significant) {
        if (d.exponent < 0) {
            out += '.';
            out.append(static_cast<std::size_t>(-d.exponent - 1), '0');
            out += digits;
        } else {
            const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
            if (digits.size() <= integerDigits) {
                out += digits;
                out.append(integerDigits - digits.size(), '0');
            } else {
                out += digits.substr(0, integerDigits);
                out += '.';
                out += digits.substr(integerDigits);
            }
        }
        return out;
    }
    out += digits[0];
    if (digits.size() > 1) {
        out += '.';
        out += digits.substr(1);
    }
    out += d.exponent < 0 ? "E-" : "E+";
    const std::string exponent = std::to_string(std::abs(d.exponent));
    if (exponent.size() < 2) {
        out += '0';
    }
    out += exponent;
    return out;
}

struct Picture {
    std::string_view prefix;
    std::string_view integerPart;  // '0' and '#' before the point
    bool hasPoint = false;
    std::string_view fractionPart;  // '0' and '#' after the point
    bool hasExponent = false;
    char exponentLetter = 'E';
    bool exponentSignAlways = false;  // "E+" shows '+' and '-', "E-" only '-'
    std::string_view exponentPart;    // '0' and '#' of the exponent
    std::string_view suffix;
    bool hasPlaceholders = false;
};

bool isDigitPlaceholder(char c) {
    return c == '0' || c == '#';
}

std::size_t placeholderRun(std::string_view text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && isDigitPlaceholder(text[i])) {
        ++i;
    }
    return i;
}

// One number section per picture: literal prefix, digits [. digits] [E+/E- digits], literal
// suffix. Bytes of multi-byte UTF-8 characters are never '0', '#', '.' or 'E', so such literals
// pass through unchanged.
Picture parsePicture(std::string_view picture) {
    Picture p;
    const std::size_t start = picture.find_first_of("0#.");
    if (start == std::string_view::npos) {
        p.prefix = picture;
        return p;
    }
    p.hasPlaceholders = true;
    p.prefix = picture.substr(0, start);
    std::size_t i = placeholderRun(picture, start);
    p.integerPart = picture.substr(start, i - start);
    if (i < picture.size() && picture[i] == '.') {
        p.hasPoint = true;
        const std::size_t fractionStart = i + 1;
        i = placeholderRun(picture, fractionStart);
        p.fractionPart = picture.substr(fractionStart, i - fractionStart);
    }
    if (i + 2 < picture.size() && (picture[i] == 'E' || picture[i] == 'e') &&
        (picture[i + 1] == '+' || picture[i + 1] == '-') && isDigitPlaceholder(picture[i + 2])) {
        p.hasExponent = true;
        p.exponentLetter = picture[i];
        p.exponentSignAlways = picture[i + 1] == '+';
        const std::size_t exponentStart = i + 2;
        i = placeholderRun(picture, exponentStart);
        p.exponentPart = picture.substr(exponentStart, i - exponentStart);
    }
    p.suffix = picture.substr(i);
    return p;
}

// Digits that are always shown: from the first '0' to the end of an integer or exponent part.
std::size_t minimumLeadingDigits(std::string_view part) {
    const std::size_t first = part.find('0');
    return first == std::string_view::npos ? 0 : part.size() - first;
}

// Digits that are always shown: up to the last '0' of a fraction part.
std::size_t minimumFractionDigits(std::string_view part) {
    const std::size_t last = part.rfind('0');
    return last == std::string_view::npos ? 0 : last + 1;
}

// Integer and fraction digits of a rounded decimal whose last digit is at 10^-fractionDigits.
struct DigitTexts {
    std::string integer;
    std::string fraction;
    bool zero = true;
};

DigitTexts splitDigits(const Decimal& rounded, const Picture& p, int highestPlace) {
    DigitTexts t;
    const int fractionDigits = static_cast<int>(p.fractionPart.size());
    for (int place = highestPlace; place >= 0; --place) {
        t.integer += digitAt(rounded, place);
    }
    for (int place = -1; place >= -fractionDigits; --place) {
        t.fraction += digitAt(rounded, place);
    }
    t.zero = allZeros(t.integer) && allZeros(t.fraction);
    const std::size_t firstNonZero = t.integer.find_first_not_of('0');
    t.integer.erase(0, firstNonZero == std::string::npos ? t.integer.size() : firstNonZero);
    const std::size_t minimumInteger = minimumLeadingDigits(p.integerPart);
    if (t.integer.size() < minimumInteger) {
        t.integer.insert(0, minimumInteger - t.integer.size(), '0');
    }
    const std::size_t minimumFraction = minimumFractionDigits(p.fractionPart);
    while (t.fraction.size() > minimumFraction && t.fraction.back() == '0') {
        t.fraction.pop_back();
    }
    return t;
}

// The sign (none for a value that shows as zero), the integer digits, the point and the
// fraction digits.
void appendDigits(std::string& out, const DigitTexts& t, bool negative, const Picture& p) {
    if (negative && !t.zero) {
        out += '-';
    }
    out += t.integer;
    if (p.hasPoint) {
        out += '.';
    }
    out += t.fraction;
}

std::string formatWith(const Decimal& d, const Picture& p) {
    const int fractionDigits = static_cast<int>(p.fractionPart.size());
    std::string out(p.prefix);
    if (!p.hasExponent) {
        const Decimal rounded = roundAt(d, -fractionDigits);
        appendDigits(out, splitDigits(rounded, p, std::max(rounded.exponent, 0)), d.negative, p);
        out += p.suffix;
        return out;
    }
    // Mantissa with exactly as many integer digits as the picture has (its first significant
    // digit at 10^(k-1)), scaled by 10^scale.
    const int integerDigits = static_cast<int>(p.integerPart.size());
    Decimal mantissa = d;
    int scale = 0;
    if (!allZeros(d.digits)) {
        scale = d.exponent - (integerDigits - 1);
        mantissa.exponent = integerDigits - 1;
    }
    Decimal rounded = roundAt(mantissa, -fractionDigits);
    if (rounded.exponent > mantissa.exponent) {
        // 9.9996 -> 10.000: renormalise to 1.000 and one more in the exponent.
        rounded.exponent = mantissa.exponent;
        rounded.digits.pop_back();
        ++scale;
    }
    appendDigits(out, splitDigits(rounded, p, std::max(integerDigits - 1, 0)), d.negative, p);
    out += p.exponentLetter;
    if (scale < 0) {
        out += '-';
    } else if (p.exponentSignAlways) {
        out += '+';
    }
    std::string exponent = std::to_string(std::abs(scale));
    const std::size_t minimumExponent = minimumLeadingDigits(p.exponentPart);
    if (exponent == "0" && minimumExponent == 0) {
        exponent.clear();
    }
    if (exponent.size() < minimumExponent) {
        exponent.insert(0, minimumExponent - exponent.size(), '0');
    }
    out += exponent;
    out += p.suffix;
    return out;
}

template <typename T>
std::string formatPictureOf(T value, std::string_view picture, int significant) {
    if (!std::isfinite(value)) {
        return kNotFinite;
    }
    if (picture.empty()) {
        std::string text = shortForm(value, significant);
        return text[0] == ' ' ? text.substr(1) : text;
    }
    const Picture p = parsePicture(picture);
    if (!p.hasPlaceholders) {
        return std::string(picture);
    }
    return formatWith(toDecimal(value, significant), p);
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The accepted leading number of a text, split into its parts.
struct NumberSyntax {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    bool negativeExponent = false;
    std::string_view exponentDigits;
    bool found = false;   // at least one mantissa digit
    std::size_t end = 0;  // the position after the number
};

NumberSyntax scanNumber(std::string_view text) {
    NumberSyntax s;
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        s.negative = text[i] == '-';
        ++i;
    }
    std::size_t begin = i;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
    }
    s.integerDigits = text.substr(begin, i - begin);
    if (i < text.size() && text[i] == '.') {
        ++i;
        begin = i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
        }
        s.fractionDigits = text.substr(begin, i - begin);
    }
    s.found = !s.integerDigits.empty() || !s.fractionDigits.empty();
    if (!s.found) {
        return s;
    }
    s.end = i;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        begin = j;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
        }
        if (j > begin) {  // "1e" and "1e+" read as 1
            s.negativeExponent = negativeExponent;
            s.exponentDigits = text.substr(begin, j - begin);
            s.end = j;
        }
    }
    return s;
}

// The digits of the number are concatenated into one integer string S with
// value = S * 10^scale. Leading and trailing zeros are dropped, S is cut to 800 digits with a
// sticky nonzero digit (a halfway point between doubles has at most 767 significant digits, so
// the rounding stays the same) and the exponent is saturated, so that the text handed to
// std::from_chars is short and its exponent far from any integer limit.
// Clinger's fast path: a number of at most 15 significant digits is an integer M < 2^53 times a
// power of ten 10^k with |k| <= 22, both exact doubles, and one multiplication or division rounds
// M 10^k correctly, as from_chars would. nullopt where it does not apply.
std::optional<double> convertExactly(const NumberSyntax& s) {
    static constexpr std::array<double, 23> kPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (s.exponentDigits.size() > 3) {
        return std::nullopt;
    }
    std::uint64_t mantissa = 0;
    int significant = 0;
    for (const std::string_view part : {s.integerDigits, s.fractionDigits}) {
        for (const char c : part) {
            if (mantissa == 0 && c == '0') {
                continue;
            }
            if (++significant > 15) {
                return std::nullopt;
            }
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    int exponent = 0;
    for (const char c : s.exponentDigits) {
        exponent = exponent * 10 + (c - '0');
    }
    const int scale =
        (s.negativeExponent ? -exponent : exponent) - static_cast<int>(s.fractionDigits.size());
    if (scale < -22 || scale > 22) {
        return std::nullopt;
    }
    if (mantissa == 0) {
        return 0.0;  // never a negative zero
    }
    const double m = static_cast<double>(mantissa);
    const double value = scale >= 0 ? m * kPowers[static_cast<std::size_t>(scale)]
                                    : m / kPowers[static_cast<std::size_t>(-scale)];
    return s.negative ? -value : value;
}

double convertNumber(const NumberSyntax& s) {
    if (const std::optional<double> exact = convertExactly(s)) {
        return *exact;
    }
    std::string digits;
    digits.reserve(s.integerDigits.size() + s.fractionDigits.size());
    digits.append(s.integerDigits);
    digits.append(s.fractionDigits);
    constexpr std::int64_t kExponentLimit = 1'000'000'000'000LL;
    std::int64_t exponent = 0;
    for (char c : s.exponentDigits) {
        exponent = std::min<std::int64_t>(exponent * 10 + (c - '0'), kExponentLimit);
    }
    if (s.negativeExponent) {
        exponent = -exponent;
    }
    std::int64_t scale = exponent - static_cast<std::int64_t>(s.fractionDigits.size());
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return 0.0;
    }
    const std::size_t last = digits.find_last_not_of('0');
    scale += static_cast<std::int64_t>(digits.size() - 1 - last);
    digits = digits.substr(first, last - first + 1);
    constexpr std::size_t kKeptDigits = 800;
    if (digits.size() > kKeptDigits) {
        scale += static_cast<std::int64_t>(digits.size() - kKeptDigits - 1);
        digits.resize(kKeptDigits);
        digits += '1';
    }
    // Place value of the leading digit decides overflow and underflow outright.
    const std::int64_t leading = scale + static_cast<std::int64_t>(digits.size()) - 1;
    const double infinity = std::numeric_limits<double>::infinity();
    if (leading > 400) {
        return s.negative ? -infinity : infinity;
    }
    if (leading < -400) {
        return 0.0;
    }
    std::string number = digits;
    number += 'e';
    number += std::to_string(scale);
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::scientific);
    if (result.ec == std::errc::result_out_of_range) {
        value = leading >= 0 ? infinity : 0.0;
    }
    if (value == 0.0) {
        return 0.0;  // never a negative zero
    }
    return s.negative ? -value : value;
}

}  // namespace

std::string shortNumber(float value) {
    return shortForm(value, kFloatDigits);
}

std::string shortNumber(double value) {
    return shortForm(value, kDoubleDigits);
}

std::string shortestNumber(float value) {
    std::string text = shortNumber(value);
    if (!text.empty() && text[0] == ' ') {
        text.erase(0, 1);
    }
    return text;
}

std::string shortestNumber(double value) {
    std::string text = shortNumber(value);
    if (!text.empty() && text[0] == ' ') {
        text.erase(0, 1);
    }
    return text;
}

std::string formatPicture(double value, std::string_view picture) {
    return formatPictureOf(value, picture, kDoubleDigits);
}

std::string formatPicture(float value, std::string_view picture) {
    return formatPictureOf(value, picture, kFloatDigits);
}

double readLeadingNumber(std::string_view text) {
    const NumberSyntax s = scanNumber(text);
    return s.found ? convertNumber(s) : 0.0;
}

bool hasLeadingNumber(std::string_view text) {
    return scanNumber(text).found;
}

std::optional<double> readStrictNumber(std::string_view text) {
    const NumberSyntax s = scanNumber(text);
    if (!s.found) {
        return std::nullopt;
    }
    for (std::size_t i = s.end; i < text.size(); ++i) {
        if (!isBlank(text[i])) {
            return std::nullopt;
        }
    }
    const double value = convertNumber(s);
    return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

double roundHalfEven(double value) {
    // By hand rather than std::nearbyint so that the result does not depend on the
    // floating-point rounding mode in effect.
    if (!std::isfinite(value)) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for every double
    if (fraction > 0.5) {
        return below + 1.0;
    }
    if (fraction < 0.5) {
        return below;
    }
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<std::int16_t> toInt16(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double r = roundHalfEven(value);
    if (r < -32768.0 || r > 32767.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> toInt32(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    const double r = roundHalfEven(value);
    if (r < -2147483648.0 || r > 2147483647.0) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(r);
}

std::optional<float> toFloat32(double value) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace zavi
