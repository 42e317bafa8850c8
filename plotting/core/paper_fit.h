#pragma once
// The straight line of a probability paper through its plotted points. A paper straightens its
// distribution by two transforms, the ordinate of a plotting position and the abscissa of a
// time; the fit regresses the abscissa on the ordinate (line_fit.h).

#include <cstdint>
#include <span>
#include <vector>

#include "plotting/core/analysis_settings.h"
#include "plotting/core/line_fit.h"
#include "plotting/core/plotting_positions.h"

namespace zavi {

struct PaperTransform {
    double (*ordinate)(double F);                 // y of a plotting position F
    double (*abscissa)(float t, float location);  // x of a time (location: gamma or 0)
    // Optional: float(abscissa(times[k], location)) for all times at once, bit for bit the same,
    // for papers whose fit is repeated at many locations.
    void (*abscissae)(std::span<const float> times, float location, std::span<float> out) = nullptr;
    // Optional: float(ordinate(F[k])) for all points at once, bit for bit the same.
    void (*ordinates)(std::span<const float> F, std::span<float> out) = nullptr;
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
// weights, single precision, and their sums) are computed once; fit() takes the abscissae at a
// location, once for each distinct time.
class PaperFitter {
  public:
    PaperFitter(std::span<const PlotPoint> points, const PaperTransform& transform,
                Weighting weighting);

    LineFit fit(float location);
    std::span<const float> ordinates() const { return y_; }
    // The working of the last fit, which gave line at location.
    FitWorking working(const LineFit& line, float location) const;

  private:
    PaperTransform transform_;
    std::vector<float> distinctTimes_;   // the points' times with runs of equal times taken once
    std::vector<std::uint32_t> timeOf_;  // the distinct time of each point
    std::vector<float> distinctX_;
    std::vector<float> y_;
    std::vector<float> w_;
    OrdinateSums ordinateSums_;
    std::vector<int> bands_;
};

}  // namespace zavi
