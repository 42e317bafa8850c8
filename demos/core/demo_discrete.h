#pragma once
// The failure-count distributions of the demonstrations, binomial and Poisson: their
// probabilities and the bounded searches behind the medians and the summary's conversions.
// Probabilities are computed in double precision (in logarithms for the binomial, so that large
// counts do not underflow); the running sums the windows show are kept in single precision.

#include <functional>

#include "demos/core/demo_description.h"

namespace zavi {

// p(k) of the binomial with parameters p and n; 0 outside 0..n.
double binomialProbability(float p, int k, int n);
// p(k) of the Poisson law with mean mu; 0 for k < 0.
double poissonProbability(float mu, int k);

// A failure-count law as the searches see it.
struct CountLaw {
    std::function<double(int)> probability;
    int last = -1;    // the largest possible count (n), or -1 for none
    double mode = 0;  // without a largest count the search ends past the mode once p(i) is 0
};
CountLaw binomialLaw(float p, int n);
CountLaw poissonLaw(float mu);

// The first count i at which the single-precision running sum p(0) + ... + p(i) reaches the
// target. When the sum cannot reach it, the last count with any probability: n for the
// binomial, the count before p(i) underflows for the Poisson law.
int firstCountReaching(const CountLaw& law, float target);

// P(X >= c) in percent, 100 - 100 (p(0) + ... + p(c - 1)) with the running sum in single
// precision, never below 0.
double percentAtLeast(const CountLaw& law, double c);

// The end K of the Poisson count axis for the largest mean: min(100, 10 floor((mu + 2 sqrt(mu))
// / 5 + 1)).
int poissonAxisEnd(float muMax);

}  // namespace zavi
