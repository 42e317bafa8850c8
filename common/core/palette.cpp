/*
 * Turns colour numbers into RGB triples: a packed value is split into its bytes with red in the
 * low byte, and the two numbered colour schemes are fixed tables that give black for any number
 * outside them.
 */
#include "common/core/palette.h"

#include <array>
#include <cmath>

namespace zavi {

std::optional<Rgb> Rgb::fromColorValue(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    // Rounding comes before the range check, so -0.4 rounds to zero and passes as black.
    const double rounded = std::nearbyint(value);
    if (rounded < 0 || rounded > 0xFFFFFF) {
        return std::nullopt;
    }
    const auto packed = static_cast<std::uint32_t>(rounded);
    // For example 16711680 (0xFF0000) gives {0, 0, 255}, pure blue.
    return Rgb{static_cast<std::uint8_t>(packed & 0xFF),
               static_cast<std::uint8_t>((packed >> 8) & 0xFF),
               static_cast<std::uint8_t>((packed >> 16) & 0xFF)};
}

Rgb PaletteColor(int n) {
    static constexpr std::array<Rgb, 16> palette{{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    if (n < 0 || n >= static_cast<int>(palette.size())) {
        return kBlack;
    }
    return palette[static_cast<std::size_t>(n)];
}

Rgb N88Color(int n) {
    // The numbers follow bits: 1 adds blue, 2 red and 4 green, so 6 is red plus green, which is
    // yellow.
    switch (n) {
        case 1:
            return {0, 0, 255};
        case 2:
            return {255, 0, 0};
        case 3:
            return {255, 0, 255};
        case 4:
            return {0, 255, 0};
        case 5:
            return {0, 255, 255};
        case 6:
            return {255, 255, 0};
        case 7:
            return {255, 255, 255};
        default:
            return kBlack;
    }
}

}  // namespace zavi
