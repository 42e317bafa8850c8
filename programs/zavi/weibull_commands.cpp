// The Weibull calculators: the percent point of ZAVI0801's dialog and the exact median ranks.
#include <array>
#include <cmath>
#include <optional>

#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/special_functions.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"

namespace zavi::cli {

namespace {

// ---- Options --------------------------------------------------------------------------------

constexpr auto kPercentOptions = std::to_array<OptionSpec>({
    {"m", "VALUE", "shape parameter m (required)"},
    {"eta", "VALUE", "scale parameter η (required)"},
    {"gamma", "VALUE", "location parameter γ (default 0)"},
    {"p", "PERCENT", "cumulative probability F(t) in percent: gives t"},
    {"t", "TIME", "time: gives F(t) in percent"},
});

// The confidence option on its own, joined with the shared format options below to form the
// median-ranks option list.
constexpr auto kMedianRankLimitOptions = std::to_array<OptionSpec>({
    {"confidence", "PERCENT", "also the confidence limits of each rank"},
});

// The median-ranks option list: --confidence together with the shared format options.
constexpr auto kMedianRankOptions = joinOptions(kMedianRankLimitOptions, kFormatOptions);

// ---- percent weibull ------------------------------------------------------------------------

CommandResult runPercentWeibull(const Arguments& args, std::istream&) {
    CommandResult result;
    // The equality holds both when both options are given and when neither is, so exactly one of
    // --p and --t must be present.
    if (args.has("p") == args.has("t")) {
        return result.fail(kExitUsageError, "give either --p PERCENT or --t TIME");
    }
    const auto m = numberOption(args, "m", result);
    const auto eta = numberOption(args, "eta", result);
    // Without --gamma the location is 0.0, so the !gamma check below fails only on a --gamma value
    // that could not be read.
    const auto gamma = args.has("gamma") ? numberOption(args, "gamma", result) : 0.0;
    // Reads whichever of --p and --t was given; the check above ensures there is exactly one.
    const auto at = numberOption(args, args.has("p") ? "p" : "t", result);
    // No message is added here; numberOption was handed the result for each option it read.
    if (!m || !eta || !gamma || !at) {
        return result.fail(kExitUsageError);
    }
    // Written as !(x > 0) so that NaN fails along with zero and negative values. For example, m =
    // NaN gives false for NaN > 0 and ends as a data error. The location may be zero or negative
    // but must be finite.
    if (!(*m > 0) || !(*eta > 0) || !std::isfinite(*m) || !std::isfinite(*eta) ||
        !std::isfinite(*gamma)) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InvalidData));
    }
    if (args.has("p")) {
        // The percent-point dialog's check and formula, then the location.
        const WeibullParameters parameters{static_cast<float>(*m), static_cast<float>(*eta)};
        // The percent goes in as the option's text rather than the parsed number, and
        // percentPointResult applies its own check to it. The location is left out here and added
        // to the returned time afterwards.
        const PercentPointResult point =
            percentPointResult(*args.value("p"), "", weibullPaper(), paperParameters(parameters));
        if (!point.ok()) {
            return result.fail(kExitDataError, inputErrorText(point.error));
        }
        // The dialog computes in single precision: parameters or a time beyond its range give
        // no percent point.
        const auto t = static_cast<float>(point.time + *gamma);
        // For example, a sum of 1e39 overflows to +infinity when narrowed to float and is rejected
        // here.
        if (!std::isfinite(t)) {
            return result.fail(kExitDataError, analysisErrorText(AnalysisError::InvalidData));
        }
        result.value("t", Cell::number(t));
        return result;
    }
    // The --t path computes in double throughout, location included, with no narrowing to float.
    const double F = cdf(Weibull{*m, *eta, *gamma}, *at);
    if (!std::isfinite(F)) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InvalidData));
    }
    // The CDF is a fraction, so it is scaled to percent: F = 0.632 is reported as 63.2.
    result.value("F", Cell::number(F * 100));
    return result;
}

// ---- median-ranks ---------------------------------------------------------------------------

CommandResult runMedianRanks(const Arguments& args, std::istream&) {
    CommandResult result;
    constexpr int kLargest = 1000;
    // Exactly one positional argument is accepted, a whole number from 1 to kLargest; anything
    // else leaves size empty.
    const auto size =
        args.positional.size() == 1 ? wholeNumberIn(args.positional[0], 1, kLargest) : std::nullopt;
    if (!size) {
        return result.fail(kExitUsageError, "give the sample size N, a whole number from 1 to " +
                                                std::to_string(kLargest));
    }
    const int n = *size;
    // The limits are computed in double precision from the level; beyond 99.9999999 % the
    // tail 1 - level/200 would lose digits of its own.
    constexpr double kHighestLevel = 99.9999999;
    std::optional<double> level;
    if (args.has("confidence")) {
        level = numberOption(args, "confidence", result);
        // The range test is false for NaN, so NaN is rejected as well. For example, 100 and 0 both
        // fail, while 95 and 99.9999999 pass.
        if (!level || !(*level > 0 && *level <= kHighestLevel)) {
            return result.fail(kExitUsageError,
                               "--confidence takes a level above 0 and at most 99.9999999");
        }
    }
    // For a level of 95, halfAlpha = (1 - 0.95) / 2 = 0.025, so the limits are the 0.025 and 0.975
    // quantiles. Without a level it stays 0 and is never used.
    const double halfAlpha = level ? (1 - *level / 100) / 2 : 0;
    // n and the level appear only in the JSON form; the level is an empty cell when none was asked
    // for.
    result.value("n", Cell::number(n)).only(kJson);
    result.value("confidence", level ? Cell::number(*level) : Cell::none()).only(kJson);
    Table ranks{"ranks", {{"i", "i", 6}, {"median", "median[%]", 12}}, {}};
    if (level) {
        // The limit columns are added only together with the limit cells in each row, so every row
        // has as many cells as there are columns.
        ranks.columns.push_back({"lower", "lower[%]", 12});
        ranks.columns.push_back({"upper", "upper[%]", 12});
    }
    for (int i = 1; i <= n; ++i) {
        // The median and the limits of the i-th of n: quantiles of beta(i, n - i + 1).
        const float median = exactMedianRank(n, i);
        // NAN only fills the variable when no limits were asked for; it never reaches a row.
        const float lower = level ? rankConfidenceLimit(n, i, halfAlpha) : NAN;
        const float upper = level ? rankConfidenceLimit(n, i, 1 - halfAlpha) : NAN;
        std::vector<Cell>& row = ranks.rows.emplace_back();
        row.push_back(Cell::number(i));
        row.push_back(Cell::percent(median));
        if (level) {
            row.push_back(Cell::percent(lower));
            row.push_back(Cell::percent(upper));
        }
    }
    result.add(std::move(ranks));
    return result;
}

}  // namespace

// Registered under the words "percent weibull" and takes no positional argument.
const Command kPercentWeibullCommand{
    {"percent", "weibull"},
    "",
    "time t at which F(t) reaches P percent (--p), or F(t) in percent at a time (--t)",
    kPercentOptions,
    runPercentWeibull};
// The "N" is the one positional argument that runMedianRanks reads.
const Command kMedianRanksCommand{
    {"median-ranks"},
    "N",
    "exact median ranks of a sample of N, with confidence limits if asked",
    kMedianRankOptions,
    runMedianRanks};

}  // namespace zavi::cli
