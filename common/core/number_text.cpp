#include "common/core/number_text.h"

#include "common/core/number_text_general.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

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
Decimal generalDecimal(T value, int significant) {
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

__extension__ typedef unsigned __int128 Wide;  // NOLINT(modernize-use-using)

// 10^k for k = 0..38, the powers that fit in 128 bits.
constexpr auto kPowersOfTen = number_text_detail::powersOfTen<Wide, 39>();

// The magnitude rounded to `significant` digits: n * 10^(exponent - significant + 1) with n of
// exactly `significant` digits. Exact integer arithmetic on the binary value m * 2^q, so it is
// the correctly rounded decimal that std::to_chars gives. nullopt where 128 bits do not hold the
// scaled value, and for an exact tie (the general path rounds those).
struct ScaledDecimal {
    std::uint64_t n = 0;
    int exponent = 0;
};

std::optional<ScaledDecimal> exactDecimal(double magnitude, int significant) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biased = static_cast<int>(bits >> 52);
    if (biased == 0) {
        return std::nullopt;  // subnormal
    }
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = biased - 1075;        // magnitude = m * 2^q exactly, m of 53 bits
    const int binaryExponent = q + 53;  // magnitude in [2^(e-1), 2^e)
    const auto lowest = static_cast<std::uint64_t>(kPowersOfTen[significant - 1]);
    const auto highest = static_cast<std::uint64_t>(kPowersOfTen[significant]);
    // floor(log10) of 2^(e-1), which is the exponent or one below it.
    int exponent = ((binaryExponent - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = significant - 1 - exponent;  // magnitude * 10^s has `significant` digits
        if (s > 38 || s < -38) {
            return std::nullopt;
        }
        Wide numerator = m;
        if (s > 0) {
            if (kPowersOfTen[s] > (~Wide{0} >> 53)) {
                return std::nullopt;
            }
            numerator *= kPowersOfTen[s];
        }
        std::uint64_t quotient = 0;
        bool roundUp = false;
        if (s >= 0 && q < 0) {
            // Divided by a power of two only.
            const int shift = -q;
            if (shift >= 127) {
                return std::nullopt;
            }
            const Wide mask = (Wide{1} << shift) - 1;
            const Wide remainder = numerator & mask;
            const Wide half = Wide{1} << (shift - 1);
            const Wide whole = numerator >> shift;
            if (whole >= highest || whole < lowest) {
                exponent += whole >= highest ? 1 : -1;
                continue;
            }
            if (remainder == half) {
                return std::nullopt;
            }
            quotient = static_cast<std::uint64_t>(whole);
            roundUp = remainder > half;
        } else {
            Wide denominator = s < 0 ? kPowersOfTen[-s] : Wide{1};
            if (q >= 0) {
                if (q >= 64 || numerator > (~Wide{0} >> q)) {
                    return std::nullopt;
                }
                numerator <<= q;
            } else {
                if (-q >= 64 || denominator > (~Wide{0} >> (-q + 1))) {
                    return std::nullopt;
                }
                denominator <<= -q;
            }
            const Wide whole = numerator / denominator;
            if (whole >= highest || whole < lowest) {
                exponent += whole >= highest ? 1 : -1;
                continue;
            }
            const Wide twice = 2 * (numerator - whole * denominator);
            if (twice == denominator) {
                return std::nullopt;
            }
            quotient = static_cast<std::uint64_t>(whole);
            roundUp = twice > denominator;
        }
        ScaledDecimal d{quotient + (roundUp ? 1 : 0), exponent};
        if (d.n == highest) {  // 9.9999996 -> 10.00000
            d.n = lowest;
            ++d.exponent;
        }
        return d;
    }
    return std::nullopt;
}

// exactDecimal in floating point, where that decides it beyond doubt: the magnitude times an
// exact power of ten is within half an ulp of the exact product, so where that lies clearly away
// from a half its nearest integer is the correctly rounded one. nullopt near a half and where the
// power is not exact.
std::optional<ScaledDecimal> quickDecimal(double magnitude, int significant) {
    if (significant < 1 || significant > 15) {
        return std::nullopt;
    }
    const double lowest = kExactPowersOfTen[significant - 1];
    const double highest = kExactPowersOfTen[significant];
    // floor(log10) of 2^floor(log2(magnitude)): the exponent or one below it (normal numbers).
    const auto biased = static_cast<int>(std::bit_cast<std::uint64_t>(magnitude) >> 52);
    if (biased == 0) {
        return std::nullopt;
    }
    int exponent = ((biased - 1023) * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = significant - 1 - exponent;
        if (s > 22 || s < -22) {
            return std::nullopt;
        }
        const double scaled =
            s >= 0 ? magnitude * kExactPowersOfTen[s] : magnitude / kExactPowersOfTen[-s];
        const double whole = std::floor(scaled);
        if (whole >= highest || whole < lowest) {
            exponent += whole >= highest ? 1 : -1;
            continue;
        }
        const double fraction = scaled - whole;  // exact below 2^53
        if (!(std::fabs(fraction - 0.5) > scaled * 0x1p-52)) {
            return std::nullopt;
        }
        ScaledDecimal d{static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0), exponent};
        if (static_cast<double>(d.n) == highest) {  // 9.9999996 -> 10.00000
            d.n = static_cast<std::uint64_t>(lowest);
            ++d.exponent;
        }
        return d;
    }
    return std::nullopt;
}

// exactDecimal of a finite value, or nullopt for zero and where it does not apply.
template <typename T>
std::optional<ScaledDecimal> fastDecimal(T value, int significant) {
    const double magnitude = std::fabs(static_cast<double>(value));
    if (magnitude == 0.0) {
        return std::nullopt;
    }
    if (const auto quick = quickDecimal(magnitude, significant)) {
        return quick;
    }
    return exactDecimal(magnitude, significant);
}

// |value| * 10^decimals rounded half away from zero, as the value's decimal of `significant`
// digits rounds, decided in floating point where that is beyond doubt: the product, within an
// ulp of the exact one, lies farther from a half than the rounding to `significant` digits can
// move it. nullopt near a half, beyond 2^52, or for more than 22 decimals (the exact way
// decides those).
template <typename T>
std::optional<std::uint64_t> clearlyRounded(T value, int decimals, int significant) {
    if (decimals > 22 || significant < 1) {
        return std::nullopt;
    }
    const double scaled = std::fabs(static_cast<double>(value)) * kExactPowersOfTen[decimals];
    if (!(scaled < 0x1p52)) {
        return std::nullopt;
    }
    // The decimal of `significant` digits differs from the value by half a unit of its last
    // digit, at most |value| * 10^(1 - significant) / 2; the margin doubles that and adds the
    // product's rounding.
    const double unitsPerValue = significant <= 22 ? 1.0 / kExactPowersOfTen[significant - 1] : 0.0;
    const double margin = scaled * (unitsPerValue + 0x1p-51);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;  // exact below 2^52
    if (!(std::fabs(fraction - 0.5) > margin) || unitsPerValue == 0.0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
}

// The last `count` digits of n, leading zeros included, into the buffer (two at a time).
void writeDigits(char* buffer, std::uint64_t n, int count) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    int i = count;
    for (; i >= 2; i -= 2) {
        const auto pair = static_cast<std::size_t>(n % 100) * 2;
        n /= 100;
        buffer[i - 2] = kPairs[pair];
        buffer[i - 1] = kPairs[pair + 1];
    }
    if (i == 1) {
        buffer[0] = static_cast<char>('0' + n % 10);
    }
}

template <typename T>
Decimal toDecimal(T value, int significant, bool fast) {
    if (fast) {
        if (value == 0) {
            return Decimal{false, std::string(static_cast<std::size_t>(significant), '0'), 0};
        }
        if (const auto d = fastDecimal(value, significant)) {
            Decimal decimal{std::signbit(value),
                            std::string(static_cast<std::size_t>(significant), '0'), d->exponent};
            writeDigits(decimal.digits.data(), d->n, significant);
            return decimal;
        }
    }
    return generalDecimal(value, significant);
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

// The short number form into a buffer of kNumberBufferSize characters; returns the length.
template <typename T>
std::size_t writeShortForm(char* out, T value, int significant, bool fast) {
    if (!std::isfinite(value)) {
        const std::string_view text(kNotFinite);
        std::copy(text.begin(), text.end(), out);
        return text.size();
    }
    char digits[40];
    int count = significant;
    int exponent = 0;
    bool negative = false;
    std::optional<ScaledDecimal> scaled;
    if (fast && value != 0 && (scaled = fastDecimal(value, significant))) {
        std::uint64_t n = scaled->n;  // without its trailing zeros
        while (count > 1 && n % 10 == 0) {
            n /= 10;
            --count;
        }
        writeDigits(digits, n, count);
        exponent = scaled->exponent;
        negative = std::signbit(value);
    } else {
        const Decimal d = generalDecimal(value, significant);
        if (allZeros(d.digits)) {
            out[0] = ' ';
            out[1] = '0';
            return 2;
        }
        count = static_cast<int>(d.digits.size());
        std::copy(d.digits.begin(), d.digits.end(), digits);
        exponent = d.exponent;
        negative = d.negative;
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    char* p = out;
    *p++ = negative ? '-' : ' ';
    if (exponent >= -4 && exponent < significant) {
        if (exponent < 0) {
            *p++ = '.';
            p = std::fill_n(p, -exponent - 1, '0');
            p = std::copy(digits, digits + count, p);
        } else {
            const int integerDigits = exponent + 1;
            if (count <= integerDigits) {
                p = std::copy(digits, digits + count, p);
                p = std::fill_n(p, integerDigits - count, '0');
            } else {
                p = std::copy(digits, digits + integerDigits, p);
                *p++ = '.';
                p = std::copy(digits + integerDigits, digits + count, p);
            }
        }
        return static_cast<std::size_t>(p - out);
    }
    *p++ = digits[0];
    if (count > 1) {
        *p++ = '.';
        p = std::copy(digits + 1, digits + count, p);
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        *p++ = '0';
    }
    p = std::to_chars(p, out + kNumberBufferSize, magnitude).ptr;
    return static_cast<std::size_t>(p - out);
}

template <typename T>
std::string shortForm(T value, int significant, bool fast) {
    char buffer[kNumberBufferSize];
    return std::string(buffer, writeShortForm(buffer, value, significant, fast));
}

// The short form without its leading blank, into the buffer.
template <typename T>
std::string_view shortestForm(T value, int significant, bool fast, NumberBuffer& buffer) {
    const std::size_t length = writeShortForm(buffer.data(), value, significant, fast);
    std::string_view text(buffer.data(), length);
    if (!text.empty() && text[0] == ' ') {
        text.remove_prefix(1);
    }
    return text;
}

using Picture = NumberPicture::Parts;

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
    std::size_t start = 0;
    while (start < picture.size() && !isDigitPlaceholder(picture[start]) && picture[start] != '.') {
        ++start;
    }
    if (start == picture.size()) {
        p.prefix = picture;
        return p;
    }
    const auto part = [&](std::size_t from, std::size_t to) {
        return std::string_view(picture.data() + from, to - from);
    };
    p.hasPlaceholders = true;
    p.prefix = part(0, start);
    std::size_t i = placeholderRun(picture, start);
    p.integerPart = part(start, i);
    if (i < picture.size() && picture[i] == '.') {
        p.hasPoint = true;
        const std::size_t fractionStart = i + 1;
        i = placeholderRun(picture, fractionStart);
        p.fractionPart = part(fractionStart, i);
    }
    if (i + 2 < picture.size() && (picture[i] == 'E' || picture[i] == 'e') &&
        (picture[i + 1] == '+' || picture[i + 1] == '-') && isDigitPlaceholder(picture[i + 2])) {
        p.hasExponent = true;
        p.exponentLetter = picture[i];
        p.exponentSignAlways = picture[i + 1] == '+';
        const std::size_t exponentStart = i + 2;
        i = placeholderRun(picture, exponentStart);
        p.exponentPart = part(exponentStart, i);
    }
    p.suffix = part(i, picture.size());
    const std::size_t firstZero = p.integerPart.find('0');
    p.minimumInteger = firstZero == std::string_view::npos ? 0 : p.integerPart.size() - firstZero;
    const std::size_t lastZero = p.fractionPart.rfind('0');
    p.minimumFraction = lastZero == std::string_view::npos ? 0 : lastZero + 1;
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

// A picture without an exponent from the exact decimal, with integer arithmetic: the decimal
// n * 10^(exponent - significant + 1) rounded half away from zero to the picture's decimals.
// nullopt where the digits do not fit in 64 bits, the literals are long or the exact decimal
// does not apply.
// n / 10^k and n % 10^k. The usual counts of decimals divide by a constant, which the compiler
// turns into a multiplication; a 64-bit division is slow.
template <int K>
std::pair<std::uint64_t, std::uint64_t> splitDecimalsBy(std::uint64_t n) {
    constexpr auto scale = static_cast<std::uint64_t>(kPowersOfTen[K]);
    return {n / scale, n % scale};
}

std::pair<std::uint64_t, std::uint64_t> splitDecimals(std::uint64_t n, int k) {
    switch (k) {
        case 0:
            return {n, 0};
        case 1:
            return splitDecimalsBy<1>(n);
        case 2:
            return splitDecimalsBy<2>(n);
        case 3:
            return splitDecimalsBy<3>(n);
        case 4:
            return splitDecimalsBy<4>(n);
        case 5:
            return splitDecimalsBy<5>(n);
        case 6:
            return splitDecimalsBy<6>(n);
        default: {
            const auto scale = static_cast<std::uint64_t>(kPowersOfTen[k]);
            return {n / scale, n % scale};
        }
    }
}

constexpr std::size_t kFixedPictureRoom = 96;

template <typename T>
std::optional<std::size_t> fixedPicture(T value, const Picture& p, int significant,
                                        char (&text)[kFixedPictureRoom]) {
    const int fractionDigits = static_cast<int>(p.fractionPart.size());
    const std::size_t minimumInteger = p.minimumInteger;
    constexpr std::size_t kRoom = kFixedPictureRoom;
    if (fractionDigits > 18 || p.prefix.size() + p.suffix.size() + minimumInteger > kRoom - 44) {
        return std::nullopt;
    }
    std::uint64_t rounded = 0;  // the value * 10^fractionDigits, rounded
    if (const auto clearly = clearlyRounded(value, fractionDigits, significant)) {
        rounded = *clearly;
    } else if (value != 0) {
        const auto d = fastDecimal(value, significant);
        if (!d) {
            return std::nullopt;
        }
        const int shift = d->exponent - significant + 1 + fractionDigits;
        if (shift >= 0) {
            if (significant + shift > 19) {
                return std::nullopt;
            }
            rounded = d->n * static_cast<std::uint64_t>(kPowersOfTen[shift]);
        } else if (-shift <= 19) {
            const auto divisor = static_cast<std::uint64_t>(kPowersOfTen[-shift]);
            rounded = (d->n + divisor / 2) / divisor;
        }
    }
    auto [integer, fraction] = splitDecimals(rounded, fractionDigits);
    char* out = std::copy(p.prefix.begin(), p.prefix.end(), text);
    if (rounded != 0 && std::signbit(value)) {
        *out++ = '-';
    }
    char digits[24];
    std::size_t count = 0;
    if (integer != 0) {
        count = static_cast<std::size_t>(
            std::to_chars(digits, digits + sizeof digits, integer).ptr - digits);
    }
    if (count < minimumInteger) {
        out = std::fill_n(out, minimumInteger - count, '0');
    }
    out = std::copy(digits, digits + count, out);
    if (p.hasPoint) {
        *out++ = '.';
    }
    // The decimals, trailing zeros dropped down to the picture's '0's.
    auto shown = static_cast<std::size_t>(fractionDigits);
    while (shown > p.minimumFraction && fraction % 10 == 0) {
        fraction /= 10;
        --shown;
    }
    writeDigits(out, fraction, static_cast<int>(shown));
    out += shown;
    out = std::copy(p.suffix.begin(), p.suffix.end(), out);
    return static_cast<std::size_t>(out - text);
}

// The value in a picture already read into its parts, appended to the text.
template <typename T>
void appendParsed(std::string& out, T value, std::string_view picture, const Picture& p,
                  int significant, bool fast) {
    if (!std::isfinite(value)) {
        out += kNotFinite;
        return;
    }
    if (picture.empty()) {
        NumberBuffer buffer;
        out += shortestForm(value, significant, fast, buffer);
        return;
    }
    if (!p.hasPlaceholders) {
        out += picture;
        return;
    }
    if (fast && !p.hasExponent) {
        char text[kFixedPictureRoom];
        if (const auto length = fixedPicture(value, p, significant, text)) {
            out.append(text, *length);
            return;
        }
    }
    out += formatWith(toDecimal(value, significant, fast), p);
}

template <typename T>
std::string formatParsed(T value, std::string_view picture, const Picture& p, int significant,
                         bool fast) {
    std::string out;
    appendParsed(out, value, picture, p, significant, fast);
    return out;
}

template <typename T>
std::string formatPictureOf(T value, std::string_view picture, int significant, bool fast) {
    if (!std::isfinite(value)) {
        return kNotFinite;
    }
    return formatParsed(value, picture, parsePicture(picture), significant, fast);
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
    return shortForm(value, kFloatDigits, true);
}

std::string shortNumber(double value) {
    return shortForm(value, kDoubleDigits, true);
}

std::string shortestNumber(float value) {
    NumberBuffer buffer;
    return std::string(shortestNumber(value, buffer));
}

std::string shortestNumber(double value) {
    NumberBuffer buffer;
    return std::string(shortestNumber(value, buffer));
}

std::string_view shortestNumber(float value, NumberBuffer& buffer) {
    return shortestForm(value, kFloatDigits, true, buffer);
}

std::string_view shortestNumber(double value, NumberBuffer& buffer) {
    return shortestForm(value, kDoubleDigits, true, buffer);
}

std::string formatPicture(double value, std::string_view picture) {
    return formatPictureOf(value, picture, kDoubleDigits, true);
}

std::string formatPicture(float value, std::string_view picture) {
    return formatPictureOf(value, picture, kFloatDigits, true);
}

NumberPicture::NumberPicture(std::string_view picture)
    : picture_(picture), parts_(parsePicture(picture)) {}

std::string NumberPicture::format(double value) const {
    return formatParsed(value, picture_, parts_, kDoubleDigits, true);
}

std::string NumberPicture::format(float value) const {
    return formatParsed(value, picture_, parts_, kFloatDigits, true);
}

void NumberPicture::appendTo(std::string& out, double value) const {
    appendParsed(out, value, picture_, parts_, kDoubleDigits, true);
}

namespace number_text_general {

std::string shortNumber(float value) {
    return shortForm(value, kFloatDigits, false);
}

std::string shortNumber(double value) {
    return shortForm(value, kDoubleDigits, false);
}

std::string formatPicture(double value, std::string_view picture) {
    return formatPictureOf(value, picture, kDoubleDigits, false);
}

std::string formatPicture(float value, std::string_view picture) {
    return formatPictureOf(value, picture, kFloatDigits, false);
}

}  // namespace number_text_general

double readLeadingNumber(std::string_view text) {
    const NumberSyntax s = scanNumber(text);
    return s.found ? convertNumber(s) : 0.0;
}

bool hasLeadingNumber(std::string_view text) {
    return scanNumber(text).found;
}

std::optional<double> readStrictNumberBySyntax(std::string_view text) {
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

}  // namespace zavi
