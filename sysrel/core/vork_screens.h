#pragma once
// The texts of the screens of ZAVI0304 that are drawn on the character grid (a logical scale of
// 640 by 480), and the list of relations on the configuration screen.

#include <string>
#include <string_view>
#include <vector>

#include "common/core/drawing_surface.h"
#include "sysrel/core/vork.h"

namespace zavi {

inline constexpr double kVorkScreenHeight = 480;

// The header of the configuration screen and the three result screens: program code, date
// (mm-dd-yyyy), frame and title.
void drawVorkHeader(DrawingSurface& surface, std::string_view date);

// The configuration screen: header, its heading and the line between input and help.
void drawVorkInputScreen(DrawingSurface& surface, std::string_view date);
// The help shown once the unit count is known.
void drawVorkInputHelp(DrawingSurface& surface, int unitCount);
// "ユニットとして A--E が使えます。"
std::string vorkUnitHelp(int unitCount);

// The result screens: header and heading, then the screen's own table.
void drawVorkOutputScreen(DrawingSurface& surface, std::string_view date);
void drawVorkUnitList(DrawingSurface& surface, const VorkModel& model);
void drawVorkStructure(DrawingSurface& surface, const VorkModel& model);
void drawVorkReliability(DrawingSurface& surface, const VorkModel& model,
                         const VorkResultTable& results, float systemMttf);

// Enter in the relation box: the relation (already upper-cased, not empty) takes the place of
// the entry of its name, or goes where its first letter sorts; S always stays first.
void enterRelation(std::vector<std::string>& list, std::string relation);

}  // namespace zavi
