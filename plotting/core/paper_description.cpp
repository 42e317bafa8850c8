/*
 * Builds the axes of a drawn paper and maps between times and screen x in both directions, picks
 * which of a description's papers the settings select, and forms a screen's name from the caption.
 * PaperAxes::make checks the time range first; xOf and timeAt then use the logarithmic axis
 * whenever one was built, else the linear one.
 */
#include "plotting/core/paper_description.h"

#include <algorithm>
#include <cmath>

namespace zavi {

std::optional<PaperAxes> PaperAxes::make(TimeAxisKind kind, float xMin, float xMax,
                                         const ProbabilityScale& scale) {
    PaperAxes axes;
    axes.kind = kind;
    axes.scale = scale;
    if (kind == TimeAxisKind::Logarithmic) {
        // A logarithmic axis that cannot be built for this range leaves no axes at all.
        axes.logarithmic = LogTimeAxis::make(xMin, xMax, scale.area);
        if (!axes.logarithmic) {
            return std::nullopt;
        }
    } else if (!(std::isfinite(xMin) && std::isfinite(xMax) && xMin < xMax)) {
        return std::nullopt;
    }
    // Filled for both kinds, but xOf and timeAt read it only when no logarithmic axis exists.
    axes.linear = LinearTimeAxis{xMin, xMax, scale.area};
    return axes;
}

double PaperAxes::xOf(double t) const {
    return logarithmic ? logarithmic->xOf(t) : linear.xOf(t);
}

double PaperAxes::timeAt(double x) const {
    if (logarithmic) {
        return logarithmic->timeAt(x);
    }
    const PlotArea& area = linear.area;
    // Inverse of the linear axis: for xMin 0, xMax 100, left 50 and width 200, x = 150 gives 50.
    return double(linear.xMin) +
           (x - area.left) * (double(linear.xMax) - double(linear.xMin)) / area.width;
}

const PaperDescription& paperFor(const PaperDescription& paper, const AnalysisSettings& settings) {
    // Choice 2 falls back to the description itself when it has no second paper.
    return settings.choice == 2 && paper.second ? *paper.second : paper;
}

std::string screenName(const PaperDescription& paper, int screen) {
    std::string name = "ZV";
    // Drops the first four characters, so "ZAVI0801" adds "0801"; a shorter caption adds nothing.
    name += paper.caption.substr(std::min<std::size_t>(4, paper.caption.size()));
    // Only the last two decimal digits of the screen number are kept, so 3 gives "03".
    name += char('0' + screen / 10 % 10);
    name += char('0' + screen % 10);
    return name;
}

}  // namespace zavi
