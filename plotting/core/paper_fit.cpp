/*
 * Computes the paper's single-precision ordinates, and for a weighted fit the band of each point
 * and its weight, once from the points, along with their sums. After that, fit() can be called
 * again and again at different locations. Each call transforms only the distinct times to
 * abscissae and regresses them on the fixed ordinates. working() expands the abscissae of the
 * latest fit back to one per point, so it belongs after the fit() whose line it is given.
 */
#include "plotting/core/paper_fit.h"

#include <utility>

namespace zavi {

PaperFitter::PaperFitter(std::span<const PlotPoint> points, const PaperTransform& transform,
                         Weighting weighting)
    : transform_(transform) {
    if (transform.ordinates != nullptr) {
        // The batch ordinate transform takes a contiguous span of F and writes into an output
        // already sized, hence the copy of F and the resize of y_.
        std::vector<float> F;
        F.reserve(points.size());
        for (const PlotPoint& p : points) {
            F.push_back(p.F);
        }
        y_.resize(points.size());
        transform.ordinates(F, y_);
    } else {
        y_.reserve(points.size());
        for (const PlotPoint& p : points) {
            y_.push_back(float(transform.ordinate(p.F)));
        }
    }
    if (weighting == Weighting::Weighted) {
        // A point's band is found on the paper's own ordinate.
        const WeightBands& bands = WeightBands::standard();
        const auto limits = bands.limitsOn(transform.ordinate);
        w_.reserve(points.size());
        for (float y : y_) {
            w_.push_back(bands.weightOf(y, limits));
            bands_.push_back(WeightBands::bandOf(y, limits));
        }
    }
    ordinateSums_ = sumOrdinates(y_, w_);
    // Equal times are neighbours (the points are sorted) and have equal abscissae: each is
    // transformed once.
    distinctTimes_.reserve(points.size());
    timeOf_.reserve(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The negated equality keeps NaN times apart: NaN never equals itself, so each NaN starts
        // a distinct time of its own.
        if (k == 0 || !(points[k].time == points[k - 1].time)) {
            distinctTimes_.push_back(points[k].time);
        }
        // E.g. times 1, 1, 3 give distinctTimes_ {1, 3} and timeOf_ {0, 0, 1}.
        timeOf_.push_back(static_cast<std::uint32_t>(distinctTimes_.size() - 1));
    }
    // Sized once here so that every fit() writes its abscissae in place.
    distinctX_.resize(distinctTimes_.size());
}

LineFit PaperFitter::fit(float location) {
    if (transform_.abscissae != nullptr) {
        transform_.abscissae(distinctTimes_, location, distinctX_);
    } else {
        for (std::size_t k = 0; k < distinctTimes_.size(); ++k) {
            distinctX_[k] = float(transform_.abscissa(distinctTimes_[k], location));
        }
    }
    return regressXOnY(distinctX_, timeOf_, y_, w_, ordinateSums_);
}

FitWorking PaperFitter::working(const LineFit& line, float location) const {
    std::vector<float> x;
    x.reserve(timeOf_.size());
    for (const std::uint32_t time : timeOf_) {
        x.push_back(distinctX_[time]);
    }
    return {location, std::move(x), y_, bands_, w_, line};
}

}  // namespace zavi
