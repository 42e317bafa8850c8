#include "programs/zavi/validation.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

#include "common/core/special_functions.h"
#include "estimation/core/chi_square_test.h"
#include "estimation/core/ks_table.h"
#include "estimation/core/maximum_likelihood.h"
#include "estimation/core/mle_report.h"
#include "programs/zavi/validation_papers.h"
#include "testdesign/core/arrhenius_plot.h"
#include "testdesign/core/ltfr_table.h"
#include "testdesign/core/oc_plans.h"

namespace zavi::cli {

namespace {

// Decimals stated after the point ("76.08": 2; "100": 0).
int statedDecimals(std::string_view expected) {
    const std::size_t point = expected.find('.');
    return point == std::string_view::npos ? 0 : int(expected.size() - point - 1);
}

// ---- The computations, each as its program runs it ----------------------------------------

ReliabilityDataSet nistSample() {
    ReliabilityDataSet data(kMleDsizeLimit);
    data.dataForm = DataForm::CensoredWithCounts;
    for (const float t :
         {54.0F, 187.0F, 216.0F, 240.0F, 244.0F, 335.0F, 361.0F, 373.0F, 375.0F, 386.0F}) {
        data.append({t, 1, "x"});
    }
    data.append({500.0F, 10, std::string(ReliabilityDataSet::defaultCensorMark)});
    return data;
}

std::vector<double> nistWeibullMle() {
    ReliabilityDataSet data = nistSample();
    if (prepareForEstimation(data) != DataStatus::Ok) {
        return {};
    }
    const WeibullEstimate e = estimateWeibull(data);
    if (e.status != EstimationStatus::Ok) {
        return {};
    }
    return {e.m, e.eta};
}

// Ten failures with a total time on test of 1000, limits at a confidence level of 90 %.
std::vector<double> exponentialWorkedExample() {
    ReliabilityDataSet data(kMleDsizeLimit);
    data.dataForm = DataForm::Complete;
    for (int k = 0; k < 10; ++k) {
        data.append({100.0F, 1, "x"});
    }
    if (prepareForEstimation(data) != DataStatus::Ok) {
        return {};
    }
    const ExponentialEstimate e = estimateExponential(data);
    if (e.status != EstimationStatus::Ok) {
        return {};
    }
    const ExponentialInterval limits =
        exponentialInterval(e, CensoringType::FailureTerminated, 90.0F);
    return {e.mttf, limits.mttfLower, limits.mttfUpper};
}

std::vector<double> chiSquarePoints() {
    return {KAI_PT(1, 0.05F), KAI_PT(10, 0.05F), KAI_PT(20, 0.05F), KAI_PT(20, 0.95F),
            KAI_PT(30, 0.01F)};
}

std::vector<double> chiSquareTestTable() {
    return {chiSquareCriticalValue(1, riskColumn(1)), chiSquareCriticalValue(2, riskColumn(5)),
            chiSquareCriticalValue(10, riskColumn(10)), chiSquareCriticalValue(100, riskColumn(5)),
            chiSquareCriticalValue(0, riskColumn(5))};
}

std::vector<double> ksCriticalValues() {
    return {D_(5, 0.05), D_(10, 0.05), D_(10, 0.025), D_(20, 0.05), D_(10, 0.01)};
}

std::vector<double> manualSpecialFunctions() {
    return {S_GAMMA(1.5), S_GAMMA(5.5), NOM_PT(0.025F), UP_NOM(-1.0F)};
}

std::vector<double> variablesPlanExample() {
    const OcPlans found = variablesPlans({10, 0.05F, 0.1F, 0.01F, true});
    std::vector<double> out;
    for (const OcPlan& plan : found.plans) {
        out.push_back(plan.c);
        out.push_back(plan.t);
    }
    return out;
}

std::vector<double> ltfrExample() {
    const LtfrCell cell = ltfrCell({0.1F, 1.0F, LtfrKind::BLife, 10.0F}, 2, 0);
    if (cell.failed) {
        return {};
    }
    return {cell.value};
}

// b, a and E of the Arrhenius fit of lives at temperatures in ℃, as both Arrhenius programs
// fit them.
std::vector<double> arrheniusFit(std::span<const float> temperatures,
                                 std::span<const float> lives) {
    const auto fit = fitArrhenius(temperatures, lives);
    if (!fit) {
        return {};
    }
    return {fit->a, fit->b, fit->activationEnergy};
}

// The Arrhenius plot's start-up values: lives 50, 35, 20 at 150, 175, 200 ℃.
std::vector<double> arrheniusPlotDefaults() {
    const ArrheniusPlotSettings settings;
    const auto n = std::size_t(settings.levels);
    return arrheniusFit(std::span(settings.temperatures.data(), n),
                        std::span(settings.lives.data(), n));
}

std::vector<double> weibullArrheniusExample() {
    const std::array<float, 3> temperatures{150, 175, 200};
    const std::array<float, 3> lives{10000, 3000, 1000};
    return arrheniusFit(temperatures, lives);
}

}  // namespace

const std::vector<ReferenceCase>& referenceCases() {
    static const std::vector<ReferenceCase> cases{
        // The six-failure example used across the rank-regression literature (for instance the
        // rank regression on X of ReliaSoft's Life Data Analysis Reference): m = 1.4429,
        // eta = 76.08. Confirmed by an independent double-precision computation: exact median
        // ranks by bisection on the binomial sum, least squares of ln t on ln ln 1/(1 - F):
        // m = 1.44287, eta = 76.0821.
        {"weibull-rank-regression",
         "six failures 16 34 53 75 93 120, exact median ranks, rank regression on x",
         {{"m", "1.4429"}, {"eta", "76.08"}},
         sixFailureRankRegression},
        // NIST/SEMATECH e-Handbook of Statistical Methods, 8.4.1.2: 20 units, ten failures and
        // ten running at 500 hours; beta = 1.7208, alpha = 606.5. Confirmed by solving the
        // likelihood equation independently (1.72080, 606.528).
        {"weibull-mle-nist",
         "NIST/SEMATECH e-Handbook 8.4.1.2: 10 failures 54 .. 386, 10 suspended at 500",
         {{"m", "1.7208"}, {"eta", "606.5"}},
         nistWeibullMle},
        // The manual of the maximum-likelihood program: r = 10, T = 1000, CL 90 %.
        {"exponential-mle-manual",
         "manual of ZAVI1001: r = 10, T = 1000, MTTF = 100, 90 % limits 2000/31.410 and "
         "2000/10.851",
         {{"MTTF", "100"}, {"MTTF lower", "63.67"}, {"MTTF upper", "184.3"}},
         exponentialWorkedExample},
        // Upper points of the chi-square distribution: NIST/SEMATECH e-Handbook 1.3.6.7.4
        // (critical values of the chi-square distribution), three decimals.
        {"chi-square-points",
         "NIST/SEMATECH e-Handbook 1.3.6.7.4, upper critical values of chi-square",
         {{"chi2(1, 0.05)", "3.841"},
          {"chi2(10, 0.05)", "18.307"},
          {"chi2(20, 0.05)", "31.410"},
          {"chi2(20, 0.95)", "10.851"},
          {"chi2(30, 0.01)", "50.892"}},
         chiSquarePoints},
        // The table of the chi-square test of fit: four significant digits of the same points;
        // for 0 degrees of freedom the upper point of the standard normal distribution.
        {"chi-square-test-table",
         "chi-square table (NIST/SEMATECH e-Handbook 1.3.6.7.4) to four digits; z(0.05)",
         {{"chi2(1, 1%)", "6.635"},
          {"chi2(2, 5%)", "5.991"},
          {"chi2(10, 10%)", "15.99"},
          {"chi2(100, 5%)", "124.3"},
          {"z(5%)", "1.645"}},
         chiSquareTestTable},
        // One-sided Kolmogorov-Smirnov points: L. H. Miller, "Table of percentage points of
        // Kolmogorov statistics", J. Amer. Statist. Assoc. 51 (1956) 111-121; confirmed by the
        // Birnbaum-Tingey formula solved independently (0.50945, 0.36866, 0.40925, 0.26473,
        // 0.45662). Four decimals, and three for n = 10 at 0.025: the table's cells are the
        // bisection's trials within 1e-5 of the level, not the roots (there 0.40927).
        {"ks-one-sided",
         "Miller (1956), JASA 51, one-sided Kolmogorov-Smirnov percentage points",
         {{"D+(5, 0.05)", "0.5094"},
          {"D+(10, 0.05)", "0.3687"},
          {"D+(10, 0.025)", "0.409"},
          {"D+(20, 0.05)", "0.2647"},
          {"D+(10, 0.01)", "0.4566"}},
         ksCriticalValues},
        // Median ranks of a sample of six in percent: L. G. Johnson, The Statistical Treatment
        // of Fatigue Experiments (1964), median rank table; independently 10.9101, 42.1407,
        // 89.0899.
        {"median-ranks",
         "Johnson (1964) median rank table, sample size 6, ranks 1, 3 and 6 in percent",
         {{"MR(1 of 6) %", "10.91"}, {"MR(3 of 6) %", "42.14"}, {"MR(6 of 6) %", "89.09"}},
         sixMedianRanks},
        // The numerical routines' values stated in the manuals of the probability papers and
        // of the maximum-likelihood program.
        {"special-functions-manual",
         "manuals of ZAVI0801, ZAVI0802 and ZAVI1001: S_GAMMA, NOM_PT, UP_NOM",
         {{"S_GAMMA(1.5)", "0.886227"},
          {"S_GAMMA(5.5)", "52.34278"},
          {"NOM_PT(0.025)", "1.95996"},
          {"UP_NOM(-1)", "0.8413"}},
         manualSpecialFunctions},
        // The manual of the single sampling plan: with replacement, n = 10, alpha = 0.05,
        // beta = 0.1, lambda1 = 0.01.
        {"oc-variables-manual",
         "manual of ZAVI1201: n = 10, alpha .05, beta .1, lambda1 .01, with replacement",
         {{"c (d = 2)", "18"},
          {"t (d = 2)", "247.56"},
          {"c (d = 3)", "7"},
          {"t (d = 3)", "117.71"},
          {"c (d = 5)", "3"},
          {"t (d = 5)", "66.81"},
          {"c (d = 10)", "2"},
          {"t (d = 10)", "53.22"}},
         variablesPlanExample},
        // The manual of the Weibull LTFR table: kind 3, m = 1, beta = 0.1, x = 10 at n = 2,
        // c = 0 (1.151 / -ln 0.9).
        {"ltfr-manual",
         "manual of ZAVI1203: T/B(10) at n = 2, c = 0, m = 1, beta = 0.1",
         {{"T/B(10)", "10.927"}},
         ltfrExample},
        // The worked example of the Arrhenius plot's manual, its start-up values: the model
        // "Ln(t)=-4.671484 +3647.719/T" and E = .3137 eV. Confirmed by an independent least
        // squares of ln t on 1/(T + 273) in double precision: a = -4.6714841, b = 3647.7186,
        // E = 0.313704.
        {"arrhenius-plot-manual",
         "manual of ZAVI1205: lives 50, 35, 20 hr at 150, 175, 200 ℃",
         {{"a", "-4.671484"}, {"b", "3647.719"}, {"E [eV]", "0.3137"}},
         arrheniusPlotDefaults},
        // The worked example of the Weibull-Arrhenius manual: B lives 10000, 3000, 1000 h at
        // 150, 175, 200 ℃ give b = 9212, a = -12.56, E = 0.792 eV (the fit its B lives go
        // through). Independently: a = -12.56441, b = 9212.258, E = 0.792254.
        {"weibull-arrhenius-manual",
         "manual of ZAVI1204: lives 10000, 3000, 1000 h at 150, 175, 200 ℃",
         {{"a", "-12.56"}, {"b", "9212"}, {"E [eV]", "0.792"}},
         weibullArrheniusExample},
    };
    return cases;
}

double statedTolerance(std::string_view expected) {
    return 0.5 * std::pow(10.0, -statedDecimals(expected));
}

std::vector<ReferenceOutcome> runReferenceCase(const ReferenceCase& reference) {
    const std::vector<double> computed =
        reference.compute ? reference.compute() : std::vector<double>{};
    std::vector<ReferenceOutcome> out;
    for (std::size_t k = 0; k < reference.values.size(); ++k) {
        const ReferenceValue& value = reference.values[k];
        ReferenceOutcome outcome;
        outcome.caseName = reference.name;
        outcome.quantity = value.quantity;
        outcome.expected = value.expected;
        outcome.expectedValue = std::stod(value.expected);
        outcome.computed = k < computed.size() ? computed[k] : NAN;
        outcome.tolerance = statedTolerance(value.expected);
        outcome.passed = std::isfinite(outcome.computed) &&
                         std::fabs(outcome.computed - outcome.expectedValue) <= outcome.tolerance;
        out.push_back(outcome);
    }
    return out;
}

std::string shiftedByLastDigit(std::string_view expected, int units) {
    // Whole units of the last digit, so that no binary fraction creeps into the text.
    const int decimals = statedDecimals(expected);
    std::string digits(expected);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) {
        digits.erase(0, 1);
    }
    if (decimals > 0) {
        digits.erase(digits.find('.'), 1);
    }
    long long scaled = std::stoll(digits) * (negative ? -1 : 1) + units;
    const bool below = scaled < 0;
    std::string text = std::to_string(below ? -scaled : scaled);
    if (decimals > 0) {
        if (text.size() <= std::size_t(decimals)) {
            text.insert(0, std::size_t(decimals) + 1 - text.size(), '0');
        }
        text.insert(text.size() - std::size_t(decimals), ".");
    }
    return below ? "-" + text : text;
}

}  // namespace zavi::cli
