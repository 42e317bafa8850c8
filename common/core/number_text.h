#pragma once
// The suite's number texts: every number that is shown, written to a file or read from the user
// or a file goes through this module.

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zavi {

// Short number form (also called the general numeric text).
//  - 7 significant digits for a single-precision value, 15 for a double-precision value;
//  - fixed notation when the value rounded to those digits has 1e-4 <= |x| < 10^digits,
//    otherwise E notation with a sign and at least two exponent digits ("1E-05", "1.5E+08");
//  - no zero before the decimal point (" .0017", "-.5"), no trailing zeros, no trailing point;
//  - a leading blank for values >= 0 (including zero: " 0"), a minus sign for negative ones.
// Non-finite values (never produced by checked data) give "*****".
std::string shortNumber(float value);
std::string shortNumber(double value);

// The short number form without its leading blank (the shortest decimal text).
std::string shortestNumber(float value);
std::string shortestNumber(double value);

// Room for every short number text.
inline constexpr std::size_t kNumberBufferSize = 32;
using NumberBuffer = std::array<char, kNumberBufferSize>;

// shortestNumber written into the buffer, for writers that put many numbers into one text
// without a string each; the view points into the buffer.
std::string_view shortestNumber(float value, NumberBuffer& buffer);
std::string_view shortestNumber(double value, NumberBuffer& buffer);

// Picture format: "0" a digit always shown, "#" a digit shown only when significant, "." the
// decimal point, "E+"/"E-"/"e+"/"e-" an exponent ("E+" always shows its sign, "E-" only a minus),
// followed by its own 0/# digits; any other character is copied. Integer digits beyond the
// picture are all shown; the value is rounded half away from zero to the digits shown, from its
// 7 (float) or 15 (double) significant-digit decimal text. A mantissa that rounds up to 10 is
// renormalised (9.9996 in "0.000E+#0" gives "1.000E+1"). Negative results get a leading "-".
// Examples: 123.4 in "0.000E-#0" -> "1.234E2"; 0.005 in "0.000E+#0" -> "5.000E-3";
// 1.5 in "#####0.000" -> "1.500"; 0.25 in "#.##" -> ".25".
std::string formatPicture(double value, std::string_view picture);
std::string formatPicture(float value, std::string_view picture);

// A picture read once, to format many numbers exactly as formatPicture does (which reads its
// picture on every call). The picture's text must outlive it, as a literal does.
class NumberPicture {
  public:
    // The picture's parts: literal prefix, digits [. digits] [E+/E- digits], literal suffix.
    struct Parts {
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
        std::size_t minimumInteger = 0;   // integer digits always shown (from the first '0')
        std::size_t minimumFraction = 0;  // decimals always shown (up to the last '0')
    };

    explicit NumberPicture(std::string_view picture);
    [[nodiscard]] std::string format(double value) const;
    [[nodiscard]] std::string format(float value) const;
    // format(value) appended to the text, for writers of many numbers.
    void appendTo(std::string& out, double value) const;

  private:
    std::string_view picture_;
    Parts parts_;
};

// Lenient reading of the leading number of a text: leading blanks (space, tab) are skipped, then
// [sign] digits [. digits] [E|e [sign] digits] is read in the C locale; whatever follows is
// ignored. An empty or non-numeric text reads as 0. "inf", "nan" and "0x10" are not numbers
// ("0x10" reads as 0). A number too large for a double reads as +/-infinity.
double readLeadingNumber(std::string_view text);

// True when the text starts (after blanks) with something readLeadingNumber takes as a number.
bool hasLeadingNumber(std::string_view text);

namespace number_text_detail {

// 10^0 .. 10^(Count - 1) in the type.
template <typename T, std::size_t Count>
constexpr std::array<T, Count> powersOfTen() {
    std::array<T, Count> powers{};
    T p = 1;
    for (auto& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}

}  // namespace number_text_detail

// 10^k as doubles, exact for k = 0..22.
inline constexpr auto kExactPowersOfTen = number_text_detail::powersOfTen<double, 23>();

// The value of a text of plain digits with at most one point ("120", "12.5", ".5"), as nearly
// every number of a data file is written, when its digits make an integer below 2^53 and it has
// at most 22 decimals: the quotient of two exact doubles is then the nearest double. NaN for any
// other text (a plain decimal is never NaN). Inline and without an optional, as readers call it
// for every number.
inline double plainDecimalOrNan(std::string_view text) {
    constexpr std::uint64_t kLimit = (std::uint64_t{1} << 53) / 10;
    constexpr double kNotPlain = std::numeric_limits<double>::quiet_NaN();
    std::uint64_t digits = 0;
    bool anyDigit = false;
    bool point = false;
    std::size_t decimals = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (digits >= kLimit) {
                return kNotPlain;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            anyDigit = true;
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return kNotPlain;
        }
    }
    if (!anyDigit || decimals >= kExactPowersOfTen.size()) {
        return kNotPlain;
    }
    return static_cast<double>(digits) / kExactPowersOfTen[decimals];
}

// readStrictNumber for any text, by its syntax.
std::optional<double> readStrictNumberBySyntax(std::string_view text);

// Strict reading, for files and options: the text is the number of readLeadingNumber and nothing
// else but blanks around it ("5abc", "1e", "" and "inf" are no numbers), and the number is
// finite (not "1e400"). nullopt otherwise.
inline std::optional<double> readStrictNumber(std::string_view text) {
    const double plain = plainDecimalOrNan(text);
    return std::isnan(plain) ? readStrictNumberBySyntax(text) : std::optional<double>(plain);
}

// Round to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// Integer conversions with rounding half to even. Out of range or non-finite gives nullopt.
std::optional<std::int16_t> toInt16(double value);
std::optional<std::int32_t> toInt32(double value);

// A 32-bit float from a double; nullopt when the value is not finite or beyond the float range.
// Inline: an optional float returned from a call goes through memory, which stalls a reader of
// many numbers.
inline std::optional<float> toFloat32(double value) {
    if (!std::isfinite(value) || std::fabs(value) > static_cast<double>(FLT_MAX)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

}  // namespace zavi
