/*
 * Interprets DRAW macro text as turtle moves on a DrawingSurface. DrawMacro splits the text at
 * blanks and cuts each token into its command letters and the number after them. DrawCommand then
 * looks the letter up in the direction table and either moves the surface's current position or
 * draws a line from it in foreColor. The multiplier set by S stays in the interpreter and scales
 * every later length, so the order of commands in a macro matters.
 */
#include "common/core/draw_macro.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"

namespace zavi {

namespace {

struct Direction {
    char letter;
    int dx;
    int dy;  // y grows downwards
};

// Each entry is the step per unit length. A diagonal of length d moves d along both axes, not d
// along the slant.
constexpr Direction kDirections[] = {
    {'U', 0, -1}, {'D', 0, 1},  {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', -1, -1}, {'G', -1, 1}, {'H', 1, 1},
};

// A number beyond the float range becomes an infinite length, which draws nothing.
float narrowToFloat(double value) {
    if (const auto narrowed = toFloat32(value)) {
        return *narrowed;
    }
    // The sign is kept so that the resulting infinite length is rejected by DrawCommand's isfinite
    // check, whichever direction it points.
    return std::signbit(value) ? -HUGE_VALF : HUGE_VALF;
}

}  // namespace

void DrawInterpreter::DrawCommand(DrawingSurface& surface, std::string_view command,
                                  float value) {
    if (command.empty()) {
        return;
    }
    const bool penUp = command.front() == 'B';
    // A lone "B" has size 1, not 2, and is ignored, as is any token such as "UU" or "BUX".
    if (command.size() != (penUp ? 2u : 1u)) {
        return;
    }
    // The C and S branches below never look at penUp, so "BC" and "BS" act like C and S.
    const char letter = command.back();

    if (letter == 'C') {
        // A value that fromColorValue does not accept leaves foreColor unchanged.
        if (const auto color = Rgb::fromColorValue(value)) {
            surface.setForeColor(*color);
        }
        return;
    }
    if (letter == 'S') {
        // Zero makes later moves zero-length and a negative scale reverses them. An infinite scale
        // makes every later length non-finite, so those moves are dropped.
        scale_ = value;
        return;
    }
    for (const Direction& dir : kDirections) {
        if (dir.letter != letter) {
            continue;
        }
        // The length is a 32-bit product, as the charts' lengths always were.
        const float d = scale_ * value;
        // A product that overflows float, such as scale 1e30 times 1e30, draws nothing and leaves
        // the position where it was.
        if (!std::isfinite(d)) {
            return;
        }
        // Example: with scale 2, "R5" at (10, 20) gives d = 10 and the new point (20, 20).
        const double x = surface.currentX() + dir.dx * double(d);
        const double y = surface.currentY() + dir.dy * double(d);
        if (penUp) {
            surface.setCurrentX(x);
            surface.setCurrentY(y);
        } else {
            // line() itself moves the current position to (x, y), so drawn and pen-up moves both
            // end at the new point.
            surface.line(surface.currentX(), surface.currentY(), x, y, surface.foreColor());
        }
        return;
    }
}

void DrawInterpreter::DrawMacro(DrawingSurface& surface, std::string_view text) {
    while (true) {
        const std::size_t blank = text.find(' ');
        // With no blank, npos takes the whole remainder. Consecutive blanks yield empty tokens,
        // which are skipped.
        const std::string_view token = text.substr(0, blank);
        if (!token.empty()) {
            const std::size_t letters = token.front() == 'B' ? 2 : 1;
            const std::string_view command = token.substr(0, std::min(letters, token.size()));
            const std::string_view rest =
                token.size() > letters ? token.substr(letters) : std::string_view{};
            // For "BE3" the command is "BE" and rest is "3". For "U" with no digits, rest is empty
            // and readLeadingNumber gives 0, which draws a zero-length line.
            DrawCommand(surface, command, narrowToFloat(readLeadingNumber(rest)));
        }
        if (blank == std::string_view::npos) {
            break;
        }
        text.remove_prefix(blank + 1);
    }
}

void SetDrawColor(DrawingSurface& surface, int n) { surface.setForeColor(PaletteColor(n)); }

}  // namespace zavi
