#include "plotting/core/paper_fit.h"

namespace zavi {

PaperFitter::PaperFitter(std::span<const PlotPoint> points, const PaperTransform& transform,
                         Weighting weighting)
    : points_(points), transform_(transform) {
    y_.reserve(points.size());
    for (const PlotPoint& p : points) {
        y_.push_back(float(transform.ordinate(p.F)));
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
    x_.resize(points.size());
}

LineFit PaperFitter::fit(float location) {
    for (std::size_t k = 0; k < points_.size(); ++k) {
        x_[k] = float(transform_.abscissa(points_[k].time, location));
    }
    return regressXOnY(x_, y_, w_);
}

FitWorking PaperFitter::working(const LineFit& line, float location) const {
    return {location, x_, y_, bands_, w_, line};
}

}  // namespace zavi
