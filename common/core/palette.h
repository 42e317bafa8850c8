#pragma once
// Colours of the charts: RGB triples, the 16-colour palette and the colour values of DRAW strings.

#include <cstdint>
#include <optional>

namespace zavi {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;

    // The classic packed colour value: red + 256 * green + 65536 * blue.
    constexpr std::uint32_t colorValue() const {
        return std::uint32_t{r} | (std::uint32_t{g} << 8) | (std::uint32_t{b} << 16);
    }
    // The colour of a packed value (rounded to an integer); nullopt when not finite or outside
    // 0..0xFFFFFF.
    static std::optional<Rgb> fromColorValue(double value);
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};

// The fixed 16-colour palette of the text-mode screens (n = 0..15); any other n gives black.
Rgb PaletteColor(int n);

// The second colour numbering of some charts: 1 blue, 2 red, 3 magenta, 4 green, 5 cyan,
// 6 yellow, 7 white; any other number black.
Rgb N88Color(int n);

}  // namespace zavi
