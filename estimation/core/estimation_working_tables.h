#pragma once
// The calculation tables of the estimation programs: the maximum-likelihood estimates (each
// record's terms of the likelihood equations and the information matrix) and the chi-square
// test of fit (the classes with their observed and expected counts and terms).

#include "common/core/working_table.h"
#include "estimation/core/chi_square_test.h"
#include "estimation/core/maximum_likelihood.h"

namespace zavi {

// data: the records as estimated (prepared by prepareForEstimation). The limits at the
// confidence level are listed when given (nullptr: none asked for yet).
WorkingTable exponentialMleWorkingTable(const ReliabilityDataSet& data,
                                        const ExponentialEstimate& estimate, CensoringType type,
                                        float confidence, const ExponentialInterval* interval);
WorkingTable weibullMleWorkingTable(const WeibullEstimate& estimate, float confidence,
                                    const WeibullInterval* interval);

WorkingTable chiSquareWorkingTable(const ChiSquareData& data, const ClassDivision& classes,
                                   const WeibullParameters& parameters, bool estimated,
                                   const ChiSquareResult& test, int riskPercent);

}  // namespace zavi
