#pragma once
// The straight line of a probability paper through its plotted points. A paper straightens its
// distribution by two transforms, the ordinate of a plotting position and the abscissa of a
// time; the fit regresses the abscissa on the ordinate (line_fit.h).

#include <span>
#include <vector>

#include "plotting/core/analysis_settings.h"
#include "plotting/core/line_fit.h"
#include "plotting/core/plotting_positions.h"

namespace zavi {

struct PaperTransform {
    double (*ordinate)(double F);                 // y of a plotting position F
    double (*abscissa)(float t, float location);  // x of a time (location: gamma or 0)
};

// The working of a paper's fit: each point's abscissa x at the location fitted and ordinate y,
// as the fit took them (single precision), the band and weight of each point (empty for the
// unweighted fit), and the line with its sums.
struct FitWorking {
    float location = 0;
    std::vector<float> x;
    std::vector<float> y;
    std::vector<int> bands;
    std::vector<float> weights;
    LineFit line;
};

// The parts of a fit that do not change with the location parameter (the ordinates and the
// weights, single precision) are computed once; fit() takes the abscissae at a location.
class PaperFitter {
  public:
    PaperFitter(std::span<const PlotPoint> points, const PaperTransform& transform,
                Weighting weighting);

    LineFit fit(float location);
    std::span<const float> ordinates() const { return y_; }
    // The working of the last fit, which gave line at location.
    FitWorking working(const LineFit& line, float location) const;

  private:
    std::span<const PlotPoint> points_;
    PaperTransform transform_;
    std::vector<float> x_;
    std::vector<float> y_;
    std::vector<float> w_;
    std::vector<int> bands_;
};

}  // namespace zavi
