/*
 * Steps the congruential recurrences in double precision and turns a uniform into an exponential
 * interval. congruentialStep serves any model, while ZvRnd::UnRn repeats the same three operations
 * for model B and keeps the product.
 */
#include "simulation/core/congruential.h"

#include <cmath>

namespace zavi {

float congruentialStep(const CongruentialModel& model, double& g) {
    const double x = model.multiplier * g;
    const double q = std::floor(x / model.modulus);
    const double mq = model.modulus * q;
    g = x - mq;
    return static_cast<float>(g / model.modulus);
}

float ZvRnd::UnRn() {
    // Same operation order as congruentialStep, so ZvRnd and a model B generator started from the
    // same state produce the same numbers.
    lastProduct_ = kModelB.multiplier * state_;
    const double q = std::floor(lastProduct_ / kModelB.modulus);
    const double mq = kModelB.modulus * q;
    state_ = lastProduct_ - mq;
    return static_cast<float>(state_ / kModelB.modulus);
}

float exponentialInterval(float u, double lambda) {
    return static_cast<float>(-std::log(static_cast<double>(u)) / lambda);
}

}  // namespace zavi
