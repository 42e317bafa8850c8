#pragma once
// The DRAW interpreter: turtle-style commands that draw the frames, grids, ticks and arrows of
// the probability papers on a surface, starting at its current position.
//
//   U up, D down, L left, R right, E up-right, F up-left, G down-left, H down-right;
//   "B" before a letter moves without drawing; C sets foreColor to a packed colour value and S
//   sets the length multiplier, both taking their value as it is.
//
// F and H are the reverse of the usual turtle convention; the charts' macros are written for
// the directions above.

#include <string_view>

#include "common/core/drawing_surface.h"

namespace zavi {

class DrawInterpreter {
public:
    // command: one letter, or "B" and a letter. value: the length (or colour, or scale).
    void DrawCommand(DrawingSurface& surface, std::string_view command, float value);
    // A string of commands separated by single blanks, each a letter (or "B" and a letter)
    // followed by its number: "U20 G3 BE3 H3".
    void DrawMacro(DrawingSurface& surface, std::string_view text);

    // The length multiplier set by S; it stays until S sets another.
    float scale() const { return scale_; }

private:
    float scale_ = 1.0f;
};

// foreColor = PaletteColor(n).
void SetDrawColor(DrawingSurface& surface, int n);

}  // namespace zavi
