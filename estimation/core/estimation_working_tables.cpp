/*
 * Builds the calculation tables the estimation screens show beside their results. Each function
 * fills a titled WorkingTable with sections that are moved in, in the order they appear: a row
 * section with one row per record or class, then key-value sections made by namedValues and filled
 * by addNamedValue. The exponential table recomputes the running total time from the data set. The
 * Weibull table only lists the per-record terms, sums and matrix that estimateWeibull stored in
 * the estimate. The chi-square table joins the prepared data, the class division and the test
 * result.
 */
#include "estimation/core/estimation_working_tables.h"

#include "estimation/core/chi_square_report.h"

namespace zavi {

namespace {

// Marks a record in both maximum-likelihood tables: 故障 for a failure, 打切 for a censored record.
WorkingCell markCell(bool failure) {
    return WorkingCell::label(failure ? "故障" : "打切");
}

}  // namespace

WorkingTable exponentialMleWorkingTable(const ReliabilityDataSet& data,
                                        const ExponentialEstimate& estimate, CensoringType type,
                                        float confidence, const ExponentialInterval* interval) {
    WorkingTable table{"指数分布 最尤推定 計算表", {}};
    WorkingSection records{"records",
                           "データ（T = Σ c t）",
                           {{"i", "i"},
                            {"time", "t"},
                            {"count", "件数"},
                            {"kind", "区分"},
                            {"ct", "c t"},
                            {"T", "累積 T"}},
                           {}};
    // T sums c t in double over every record, censored ones included, so the last row's cumulative
    // T is the total time that MTTF = T/r divides. For example, records (t 10, c 2) and (t 20, c
    // 1) give c t values of 20 and 20, with T of 20 and then 40.
    double T = 0;
    // Records are numbered from 1, for record(i) and isCensored(i) alike.
    for (int i = 1; i <= data.size(); ++i) {
        const ReliabilityRecord& record = data.record(i);
        const double ct = double(record.count) * double(record.time);
        T += ct;
        records.rows.push_back({WorkingCell::of(i), WorkingCell::of(record.time),
                                WorkingCell::of(record.count), markCell(!data.isCensored(i)),
                                WorkingCell::of(ct), WorkingCell::of(T)});
    }
    table.sections.push_back(std::move(records));
    WorkingSection results = namedValues("results", "結果");
    addNamedValue(results, "r", WorkingCell::of(estimate.failures));
    addNamedValue(results, "T", WorkingCell::of(estimate.totalTime));
    addNamedValue(results, "MTTF = T/r", WorkingCell::of(estimate.mttf));
    addNamedValue(results, "λ = 1/MTTF", WorkingCell::of(estimate.lambda));
    // The censoring type appears as its integer value.
    addNamedValue(results, "censoring type", WorkingCell::of(static_cast<int>(type)));
    // Without an interval the table holds the point estimates only; the confidence is listed only
    // together with the limits it belongs to.
    if (interval != nullptr) {
        addNamedValue(results, "confidence [%]", WorkingCell::of(confidence));
        addNamedValue(results, "MTTF lower", WorkingCell::of(interval->mttfLower));
        addNamedValue(results, "MTTF upper", WorkingCell::of(interval->mttfUpper));
        addNamedValue(results, "λ lower", WorkingCell::of(interval->lambdaLower));
        addNamedValue(results, "λ upper", WorkingCell::of(interval->lambdaUpper));
    }
    table.sections.push_back(std::move(results));
    return table;
}

WorkingTable weibullMleWorkingTable(const WeibullEstimate& estimate, float confidence,
                                    const WeibullInterval* interval) {
    // estimateWeibull fills the information before its determinant and range checks, so a table
    // can also be built from an estimate rejected there; one rejected earlier has no terms and
    // gives an empty record section.
    const WeibullInformation& info = estimate.information;
    WorkingTable table{"ワイブル分布 最尤推定 計算表", {}};
    WorkingSection records{"records",
                           "データ（L = ln(t/η), u^m = (t/η)^m）",
                           {{"i", "i"},
                            {"time", "t"},
                            {"count", "件数"},
                            {"kind", "区分"},
                            {"L", "L"},
                            {"um", "u^m"},
                            {"cUm", "c u^m"},
                            {"cLUm", "c L u^m"},
                            {"cL2Um", "c L^2 u^m"}},
                           {}};
    int i = 0;
    for (const WeibullInformationTerm& term : info.terms) {
        const double c = term.count;
        // The three product columns are the summands of info.sumUm, sumLUm and sumL2Um, so each
        // column's total matches the sum listed below up to rounding.
        records.rows.push_back({WorkingCell::of(++i), WorkingCell::of(term.time),
                                WorkingCell::of(term.count), markCell(term.failure),
                                WorkingCell::of(term.L), WorkingCell::of(term.um),
                                WorkingCell::of(c * term.um), WorkingCell::of(c * term.L * term.um),
                                WorkingCell::of(c * term.L * term.L * term.um)});
    }
    table.sections.push_back(std::move(records));
    WorkingSection sums = namedValues("sums", "和");
    addNamedValue(sums, "r", WorkingCell::of(estimate.failures));
    addNamedValue(sums, "Σ c u^m", WorkingCell::of(info.sumUm));
    addNamedValue(sums, "Σ c L u^m", WorkingCell::of(info.sumLUm));
    addNamedValue(sums, "Σ c L^2 u^m", WorkingCell::of(info.sumL2Um));
    addNamedValue(sums, "iterations", WorkingCell::of(estimate.iterations));
    table.sections.push_back(std::move(sums));
    // The information matrix is symmetric, so Imeta fills both off-diagonal cells; the inverse
    // beside it is the variance matrix of (m, η) that estimateWeibull took as Ietaeta/D, -Imeta/D
    // and Imm/D.
    WorkingSection matrix{
        "information",
        "観測情報行列とその逆行列",
        {{"row", ""}, {"m", "m"}, {"eta", "η"}, {"inverse_m", "逆 m"}, {"inverse_eta", "逆 η"}},
        {}};
    matrix.rows.push_back({WorkingCell::label("m"), WorkingCell::of(info.Imm),
                           WorkingCell::of(info.Imeta), WorkingCell::of(estimate.varM),
                           WorkingCell::of(estimate.covMEta)});
    matrix.rows.push_back({WorkingCell::label("η"), WorkingCell::of(info.Imeta),
                           WorkingCell::of(info.Ietaeta), WorkingCell::of(estimate.covMEta),
                           WorkingCell::of(estimate.varEta)});
    table.sections.push_back(std::move(matrix));
    WorkingSection results = namedValues("results", "結果");
    // A determinant that is not positive, or not finite, makes estimateWeibull reject the
    // estimate.
    addNamedValue(results, "determinant", WorkingCell::of(info.determinant));
    addNamedValue(results, "m", WorkingCell::of(estimate.m));
    addNamedValue(results, "η", WorkingCell::of(estimate.eta));
    addNamedValue(results, "MTTF", WorkingCell::of(estimate.mttf));
    if (interval != nullptr) {
        addNamedValue(results, "confidence [%]", WorkingCell::of(confidence));
        addNamedValue(results, "m lower", WorkingCell::of(interval->mLower));
        addNamedValue(results, "m upper", WorkingCell::of(interval->mUpper));
        addNamedValue(results, "η lower", WorkingCell::of(interval->etaLower));
        addNamedValue(results, "η upper", WorkingCell::of(interval->etaUpper));
    }
    table.sections.push_back(std::move(results));
    return table;
}

WorkingTable chiSquareWorkingTable(const ChiSquareData& data, const ClassDivision& classes,
                                   const WeibullParameters& parameters, bool estimated,
                                   const ChiSquareResult& test, int riskPercent) {
    WorkingTable table{"χ2 適合度検定 計算表", {}};
    WorkingSection setup = namedValues("data", "データと級");
    // N counts records, n the items they stand for, r the failed items.
    addNamedValue(setup, "N", WorkingCell::of(std::int64_t(data.times.size())));
    addNamedValue(setup, "n", WorkingCell::of(data.n));
    addNamedValue(setup, "r", WorkingCell::of(data.r));
    addNamedValue(setup, "range from", WorkingCell::of(data.lower()));
    addNamedValue(setup, "range to", WorkingCell::of(data.upper()));
    addNamedValue(setup, "k", WorkingCell::of(classes.k));
    addNamedValue(setup, "w", WorkingCell::of(classes.w));
    // The label tells whether m and η were fitted by mean ranks (estimated) or given.
    addNamedValue(setup, estimated ? "m (mean ranks)" : "m (given)", WorkingCell::of(parameters.m));
    addNamedValue(setup, estimated ? "η (mean ranks)" : "η (given)",
                  WorkingCell::of(parameters.eta));
    table.sections.push_back(std::move(setup));
    WorkingSection rows{"classes",
                        "級（期待度数 n p, 項 (f - n p)^2 / (n p)）",
                        {{"class", "級"},
                         {"from", "下限"},
                         {"to", "上限"},
                         {"observed", "f"},
                         {"p", "p"},
                         {"expected", "n p"},
                         {"term", "項"}},
                        {}};
    // Rows run over classes 0 .. last but stop at the end of terms, so a result with fewer than
    // last + 1 terms, an empty one included, yields only the rows it has.
    for (int j = 0; j <= test.last && std::size_t(j) < test.terms.size(); ++j) {
        const auto at = std::size_t(j);
        // The last class summed runs to the end of the range.
        const bool open = j == test.last || at + 1 >= classes.bounds.size();
        // Example: with bounds b_0 .. b_3 and last = 2, the rows end at b_1, b_2 and ∞; otherwise
        // row j ends at b_{j+1}.
        rows.rows.push_back(
            {WorkingCell::of(j), WorkingCell::of(classes.bounds[at]),
             open ? WorkingCell::label("∞") : WorkingCell::of(classes.bounds[at + 1]),
             WorkingCell::of(test.frequencies[at]), WorkingCell::of(test.probabilities[at]),
             WorkingCell::of(test.expected[at]), WorkingCell::of(test.terms[at])});
    }
    table.sections.push_back(std::move(rows));
    WorkingSection results = namedValues("results", "結果");
    addNamedValue(results, "χ2", WorkingCell::of(test.statistic));
    addNamedValue(results, "ν", WorkingCell::of(test.nu));
    addNamedValue(results, "risk [%]", WorkingCell::of(riskPercent));
    addNamedValue(results, "critical", WorkingCell::of(test.critical));
    // The decision word is the one chiSquareDecisionText gives for accepted, copied into an owned
    // string for the label.
    addNamedValue(results, "decision",
                  WorkingCell::label(std::string(chiSquareDecisionText(test.accepted))));
    table.sections.push_back(std::move(results));
    return table;
}

}  // namespace zavi
