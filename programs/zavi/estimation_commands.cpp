// The estimation commands: the maximum-likelihood estimates of ZAVI1001 with their intervals and
// B-life, the chi-square test of fit of ZAVI1102 and the Kolmogorov-Smirnov table of ZAVI1103.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "common/core/number_text.h"
#include "estimation/core/chi_square_report.h"
#include "estimation/core/chi_square_test.h"
#include "estimation/core/estimation_working_tables.h"
#include "estimation/core/ks_table.h"
#include "estimation/core/maximum_likelihood.h"
#include "estimation/core/mle_report.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/data_input.h"
#include "programs/zavi/option_values.h"
#include "programs/zavi/working_table_output.h"
#include "workbench/core/data_status.h"

namespace zavi::cli {

namespace {

// The data options shared by both maximum-likelihood commands; only the exponential command adds
// --censoring, as the joins below show.
constexpr auto kMleDataOptions = std::to_array<OptionSpec>({
    {"form", "1..4", "data form (default: a DAT file's own; 3 for CSV and standard input)"},
    {"censor-mark", "TEXT", "censor mark (default o)"},
    {"cl", "PERCENT", "confidence level of the intervals, above 0 and below 100 (default 90)"},
    {"b", "PERCENT", "also the B-life: the time by which this % have failed, with its limits"},
    {"dsize", "999..3000", "record capacity, as the program's Dsize (default 3000)"},
});

constexpr auto kCensoringOptions = std::to_array<OptionSpec>({
    {"censoring", "1|2|3",
     "censored data: 1 time-terminated (default), 2 failure-terminated, 3 multiply censored; "
     "complete data are always 2"},
});

constexpr auto kWeibullMleOptions = joinOptions(kMleDataOptions, kTableOptions, kFormatOptions);
constexpr auto kExponentialMleOptions =
    joinOptions(kMleDataOptions, kCensoringOptions, kTableOptions, kFormatOptions);

// What readInput hands to the estimators: the prepared records, the source as typed (a path or
// "-") for the heading, the confidence level in percent and, only when --b was given, the B-life
// percentage.
struct MleInput {
    ReliabilityDataSet data;
    std::string source;
    float confidence = 90;
    std::optional<float> percent;
};

// A percentage option (--cl, --b): the dialogs' check, strictly between 0 and 100.
std::optional<float> percentOption(const Arguments& args, std::string_view name,
                                   CommandResult& result) {
    // Text that is not a number is a usage error. A number that fails toFloat32 or checkPercent is
    // a data error with the range message instead.
    const auto value = numberOption(args, name, result);
    if (!value) {
        result.exitCode = kExitUsageError;
        return std::nullopt;
    }
    const auto single = toFloat32(*value);
    if (!single || checkPercent(*single) != EstimationStatus::Ok) {
        result.error("--" + std::string(name) + ": " +
                     std::string(estimationMessage(EstimationStatus::PercentRange)));
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    return single;
}

// Reads the options and the data, prepared as the program prepares them; nullopt after the
// messages and exit code of the failure in the result.
std::optional<MleInput> readInput(const Arguments& args, std::istream& standardInput,
                                  CommandResult& result) {
    // The usage-error code is set first so that every early return on a bad option carries it.
    // Data failures replace it with kExitDataError, and success resets it to kExitOk at the end.
    result.exitCode = kExitUsageError;
    if (args.positional.size() != 1) {
        result.error("give one data file (a .DAT or .csv file, or - for standard input)");
        return std::nullopt;
    }
    // Both whole-number options are read before either is checked. --dsize defaults to
    // kMleDsizeLimit within kMinimumDsize..kMleDsizeLimit. The default 0 for --form lies outside
    // 1..4 and is used only when --form was given.
    const auto capacity =
        wholeNumberOption(args, "dsize", kMleDsizeLimit, kMinimumDsize, kMleDsizeLimit, result);
    const auto formNumber = wholeNumberOption(args, "form", 0, 1, 4, result);
    if (!capacity || !formNumber) {
        return std::nullopt;
    }
    // The capacity from --dsize sizes both the data set and the load.
    MleInput input{ReliabilityDataSet(*capacity), args.positional.front(), 90, std::nullopt};
    if (args.has("cl")) {
        const auto level = percentOption(args, "cl", result);
        if (!level) {
            return std::nullopt;
        }
        input.confidence = *level;
    }
    if (args.has("b")) {
        input.percent = percentOption(args, "b", result);
        if (!input.percent) {
            return std::nullopt;
        }
    }

    // Without --form, loadData decides the form from the source, as the option's help describes.
    std::optional<DataForm> form;
    if (args.has("form")) {
        form = dataFormFromNumber(*formNumber);
    }
    LoadedData loaded = loadData(input.source, form, *capacity, standardInput);
    if (!loaded.ok) {
        result.error(input.source + ": " + loaded.message);
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    // The form loadData settled on and the censor mark are set before the records go in, so
    // prepareForEstimation sees a complete data set.
    input.data.dataForm = loaded.form;
    input.data.censorMark =
        args.value("censor-mark").value_or(std::string(ReliabilityDataSet::defaultCensorMark));
    input.data.assign(std::move(loaded.records));
    // Preparation can still reject records that loaded; its status is reported with its message as
    // a data error, like a load failure.
    if (const DataStatus status = prepareForEstimation(input.data); status != DataStatus::Ok) {
        result.error(dataStatusMessage(status));
        result.exitCode = kExitDataError;
        return std::nullopt;
    }
    result.exitCode = kExitOk;
    return input;
}

// A limit as the windows show it, and JSON null (text "∞") where there is none.
Cell limitCell(float value) {
    // Used only for the exponential λ upper limit, the one limit here that goes through this
    // check.
    return std::isinf(value) ? Cell::none("∞") : Cell::number(value);
}

void addHeading(const MleInput& input, const char* model, std::int64_t failures,
                CommandResult& result) {
    // The source appears only in text and JSON. The record and failure counts then share one text
    // line below the heading.
    result.value("source", Cell::text(input.source))
        .line(std::string(model) + " maximum likelihood of ")
        .only(kText | kJson);
    result.value("records", Cell::number(input.data.size())).linePart("", " records");
    result.value("failures", Cell::number(failures)).line(", r = ");
}

void addLife(const MleInput& input, const BLife& life, CommandResult& result) {
    // The label comes from the shortest text of the percentage: --b 10 gives "B10 life = ". Call
    // only when input.percent is set. bPercent is kept out of the text because the label already
    // shows it.
    const std::string name = "B" + shortestNumber(*input.percent);
    result.value("bPercent", Cell::number(*input.percent)).only(kJson | kCsv);
    result.value("bLife", Cell::number(life.life)).linePart(name + " life = ");
    result.value("bLower", Cell::number(life.lower)).linePart("  limits ");
    result.value("bUpper", Cell::number(life.upper)).line(" .. ");
}

void addLevel(const MleInput& input, CommandResult& result) {
    result.value("confidence", Cell::number(input.confidence)).line("confidence level = ", " %");
}

// --censoring is read before the data, so a bad value fails without reading the file; its default
// is 1.
CommandResult runExponentialMle(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    const auto censoring = wholeNumberOption(args, "censoring", 1, 1, 3, result);
    if (!censoring) {
        return result.fail(kExitUsageError);
    }
    auto input = readInput(args, standardInput, result);
    if (!input) {
        // readInput has already left its message and exit code in result.
        return result;
    }
    const ExponentialEstimate e = estimateExponential(input->data);
    if (e.status != EstimationStatus::Ok) {
        return result.fail(kExitDataError, estimationMessage(e.status));
    }
    // As the program: complete data are failure-terminated without asking.
    const auto type =
        e.complete ? CensoringType::FailureTerminated : static_cast<CensoringType>(*censoring);
    // --table replaces the summary with the working table, built with the same censoring type and
    // confidence as the limits.
    if (args.has("table")) {
        const ExponentialInterval limits = exponentialInterval(e, type, input->confidence);
        addWorkingTable(
            exponentialMleWorkingTable(input->data, e, type, input->confidence, &limits), result);
        return result;
    }
    addHeading(*input, "Exponential", e.failures, result);
    result.value("totalTime", Cell::number(e.totalTime)).line("T     = ");
    result.value("mttf", Cell::number(e.mttf)).line("MTTF  = ");
    result.value("lambda", Cell::number(e.lambda)).line("λ     = ");
    // The censoring type goes out as its number, so with complete data it is the
    // failure-terminated type whatever --censoring said; the text line notes this.
    result.value("censoringType", Cell::number(static_cast<int>(type)))
        .line("censoring type ", e.complete ? " (complete data)" : "");
    addLevel(*input, result);
    const ExponentialInterval interval = exponentialInterval(e, type, input->confidence);
    result.value("mttfLower", Cell::number(interval.mttfLower)).linePart("MTTF limits ");
    result.value("mttfUpper", Cell::number(interval.mttfUpper)).line(" .. ");
    result.value("lambdaLower", Cell::number(interval.lambdaLower)).linePart("λ    limits ");
    result.value("lambdaUpper", limitCell(interval.lambdaUpper)).line(" .. ");
    // The B-life lines appear only when --b was given and use the same censoring type and
    // confidence as the limits.
    if (input->percent) {
        addLife(*input, exponentialBLife(e, type, *input->percent, input->confidence), result);
    }
    return result;
}

// Has no censoring choice; otherwise the steps are the same as for the exponential: read,
// estimate, then working table or summary, then the optional B-life.
CommandResult runWeibullMle(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    auto input = readInput(args, standardInput, result);
    if (!input) {
        return result;
    }
    const WeibullEstimate e = estimateWeibull(input->data);
    if (e.status != EstimationStatus::Ok) {
        return result.fail(kExitDataError, estimationMessage(e.status));
    }
    if (args.has("table")) {
        const WeibullInterval limits = weibullInterval(e, input->confidence);
        addWorkingTable(weibullMleWorkingTable(e, input->confidence, &limits), result);
        return result;
    }
    addHeading(*input, "Weibull", e.failures, result);
    // The windows show m and eta in single precision; the machine forms keep the double.
    result.value("m", Cell::number(e.m, shortestNumber(float(e.m)))).line("m     = ");
    result.value("eta", Cell::number(e.eta, shortestNumber(float(e.eta)))).line("η     = ");
    result.value("mttf", Cell::number(e.mttf)).line("MTTF  = ");
    // The variances and covariance of the estimates come before the limits from weibullInterval at
    // the chosen level.
    result.value("varM", Cell::number(e.varM)).line("Var(m)     = ");
    result.value("varEta", Cell::number(e.varEta)).line("Var(η)     = ");
    result.value("covMEta", Cell::number(e.covMEta)).line("Cov(m, η)  = ");
    addLevel(*input, result);
    const WeibullInterval interval = weibullInterval(e, input->confidence);
    result.value("mLower", Cell::number(interval.mLower)).linePart("m limits ");
    result.value("mUpper", Cell::number(interval.mUpper)).line(" .. ");
    result.value("etaLower", Cell::number(interval.etaLower)).linePart("η limits ");
    result.value("etaUpper", Cell::number(interval.etaUpper)).line(" .. ");
    if (input->percent) {
        // S_LIFE gives the B-life and its limits for the --b percentage at the chosen confidence.
        addLife(*input, S_LIFE(e, *input->percent, input->confidence), result);
    }
    return result;
}

// --alpha takes one-sided levels; the two-sided levels in the heading table are their doubles.
constexpr auto kKsTableOwnOptions = std::to_array<OptionSpec>({
    {"from", "1..81", "smallest sample size n0 of the table (default 1)"},
    {"alpha", "P[,P...]", "one to six one-sided risk levels in per cent, 0 < P < 100 (required)"},
});
constexpr auto kKsTableOptions = joinOptions(kKsTableOwnOptions, kFormatOptions);

CommandResult runKsTable(const Arguments& args, std::istream&) {
    CommandResult result;
    // Without --from, the table starts at n = 1.
    std::int16_t lowerBound = 1;
    if (args.has("from")) {
        // --from must first parse as a number, or it is a usage error. checkKsLowerBound then
        // judges the raw text and supplies the value; its failures are data errors.
        if (!numberOption(args, "from", result)) {
            return result.fail(kExitUsageError);
        }
        const KsLowerBoundCheck check = checkKsLowerBound(*args.value("from"));
        if (check.status != EstimationStatus::Ok) {
            return result.fail(kExitDataError,
                               "--from: " + std::string(estimationMessage(check.status)));
        }
        lowerBound = check.value;
    }
    const auto list = args.value("alpha");
    if (!list || list->empty()) {
        return result.fail(kExitUsageError, "--alpha: give one to six risk levels in per cent");
    }
    std::vector<double> levels;
    std::size_t start = 0;
    // The <= keeps the text after the last comma: "5,10" gives "5" then "10", and a trailing comma
    // gives an empty last item that must pass readStrictNumber like any other.
    while (start <= list->size()) {
        // A missing comma gives npos, which is clamped to the end of the list so that the last
        // item runs to the end.
        const std::size_t comma = std::min(list->find(',', start), list->size());
        const std::string item = list->substr(start, comma - start);
        start = comma + 1;
        // Each item is checked for form first, as a usage error, and then for range by
        // checkKsLevel, as a data error; checkKsLevel also returns the level as a double.
        if (!readStrictNumber(item)) {
            return result.fail(kExitUsageError, "--alpha: \"" + item + "\" is no number");
        }
        const KsLevelCheck check = checkKsLevel(item);
        if (check.status != EstimationStatus::Ok) {
            return result.fail(kExitDataError,
                               "--alpha: " + std::string(estimationMessage(check.status)));
        }
        levels.push_back(check.alpha);
    }
    // The count is checked only after every item has passed, so a bad seventh item reports its own
    // fault rather than the count.
    if (levels.size() > std::size_t(kKsMostLevels)) {
        return result.fail(kExitUsageError, "--alpha: at most six risk levels");
    }

    const KsTable table = computeKsTable(lowerBound, levels);
    result.value("from", Cell::number(lowerBound)).only(kJson | kCsv);
    // Each heading row names its grid column d1, d2 and so on, and shows a one-sided level beside
    // its two-sided double, e.g. 2.5 beside 5.
    Table heading{"levels",
                  {{"column", "", 6}, {"oneSided", "one-sided", 10}, {"twoSided", "two-sided", 10}},
                  {}};
    Table grid{"table", {{"n", "n", 4}}, {}};
    for (std::size_t j = 0; j < levels.size(); ++j) {
        const std::string column = "d" + std::to_string(j + 1);
        heading.rows.push_back({Cell::text(column), Cell::number(levels[j], ksLevelText(levels[j])),
                                Cell::number(2 * levels[j], ksLevelText(2 * levels[j]))});
        grid.columns.push_back({column, column, 10});
    }
    // One grid row per sample size, from the lower bound up to kKsLargestN; table.value is indexed
    // by level position, then n.
    for (int n = lowerBound; n <= kKsLargestN; ++n) {
        std::vector<Cell>& row = grid.rows.emplace_back();
        row.push_back(Cell::number(n, ksSizeText(n)));
        for (std::size_t j = 0; j < levels.size(); ++j) {
            const double d = table.value(int(j), n);
            row.push_back(Cell::number(d, ksValueText(d)));
        }
    }
    result.add(std::move(heading));
    result.add(std::move(grid));
    return result;
}

// The chi-square options: --m and --eta together replace the fitted parameters.
constexpr auto kChiSquareOwnOptions = std::to_array<OptionSpec>({
    {"risk", "1|5|10", "risk level in per cent (default 5)"},
    {"classes", "sturges|eda|N|width=W",
     "class division: Sturges' rule (default), the EDA rule, N classes or classes of width W"},
    {"m", "M", "given shape parameter, above 0 (with --eta; default: fitted to mean ranks)"},
    {"eta", "E", "given scale parameter, above 1 (with --m)"},
    {"form", "1..4", "data form (default: a DAT file's own; 3 for CSV and standard input)"},
});
constexpr auto kChiSquareOptions = joinOptions(kChiSquareOwnOptions, kTableOptions, kFormatOptions);

CommandResult runChiSquare(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    if (args.positional.size() != 1) {
        return result.fail(kExitUsageError,
                           "give one data file (a .DAT or .csv file, or - for standard input)");
    }
    // --risk is range-checked as 1..10 first and then narrowed to the three allowed levels, so 7
    // passes the first check and fails the second.
    const auto risk = wholeNumberOption(args, "risk", 5, 1, 10, result);
    const auto formNumber = wholeNumberOption(args, "form", 0, 1, 4, result);
    if (!risk || !formNumber) {
        return result.fail(kExitUsageError);
    }
    if (*risk != 1 && *risk != 5 && *risk != 10) {
        return result.fail(kExitUsageError, "--risk: give 1, 5 or 10");
    }
    ClassRule rule = ClassRule::Sturges;
    double ruleValue = 0;
    // "eda", "width=W" and a count choose the rule; anything other than "sturges" must then be a
    // count.
    const std::string classes = args.value("classes").value_or("sturges");
    if (classes == "eda") {
        rule = ClassRule::Eda;
    } else if (classes.starts_with("width=")) {
        const auto w = readStrictNumber(classes.substr(6));
        // The negated comparison also rejects NaN, because any comparison with NaN is false;
        // infinity is refused separately.
        if (!w || !(*w > 0) || !std::isfinite(*w)) {
            return result.fail(kExitUsageError, "--classes: the width must be a number above 0");
        }
        rule = ClassRule::Width;
        ruleValue = *w;
    } else if (classes != "sturges") {
        const auto count = readStrictNumber(classes);
        // The count is judged after rounding to nearest: "2.6" becomes 3 and passes, "0.4" becomes
        // 0 and fails, and NaN fails the >= test. The unrounded value goes on to divideClasses.
        if (!count || !(std::nearbyint(*count) >= 1) || std::nearbyint(*count) > 2147483647.0) {
            return result.fail(kExitUsageError,
                               "--classes: give sturges, eda, a class count of 1 or more, or "
                               "width=W");
        }
        rule = ClassRule::Count;
        ruleValue = *count;
    }
    // One without the other is a usage error; with neither, the parameters are fitted to mean
    // ranks.
    if (args.has("m") != args.has("eta")) {
        return result.fail(kExitUsageError, "give both --m and --eta, or neither");
    }
    WeibullParameters given;
    const bool estimated = !args.has("m");
    if (!estimated) {
        const auto m = numberOption(args, "m", result);
        const auto eta = numberOption(args, "eta", result);
        if (!m || !eta) {
            return result.fail(kExitUsageError);
        }
        // The values are narrowed to float before the checks, so a number beyond float's range
        // becomes infinite and fails isfinite; the negated comparisons also reject NaN.
        given.m = float(*m);
        given.eta = float(*eta);
        if (!(given.m > 0) || !std::isfinite(given.m)) {
            return result.fail(kExitUsageError, "--m: the shape must be above 0");
        }
        if (!(given.eta > 1) || !std::isfinite(given.eta)) {
            return result.fail(kExitUsageError, "--eta: the scale must be above 1");
        }
    }

    const std::string source = args.positional.front();
    std::optional<DataForm> form;
    if (args.has("form")) {
        form = dataFormFromNumber(*formNumber);
    }
    // This command has no --dsize or --censor-mark: the capacity is always kMleDsizeLimit and the
    // mark is the data set's default.
    LoadedData loaded = loadData(source, form, kMleDsizeLimit, standardInput);
    if (!loaded.ok) {
        return result.fail(kExitDataError, source + ": " + loaded.message);
    }
    ReliabilityDataSet records(kMleDsizeLimit);
    records.dataForm = loaded.form;
    records.censorMark = std::string(ReliabilityDataSet::defaultCensorMark);
    records.assign(std::move(loaded.records));
    // The steps run in order, and each stops with a data error and its chiSquareMessage: prepare
    // the data, divide the classes, fix the parameters, run the test.
    const ChiSquareData data = prepareChiSquareData(records);
    if (data.status != ChiSquareStatus::Ok) {
        return result.fail(kExitDataError, chiSquareMessage(data.status));
    }
    const ClassDivision division = divideClasses(data, rule, ruleValue);
    if (division.status != ChiSquareStatus::Ok) {
        return result.fail(kExitDataError, chiSquareMessage(division.status));
    }
    const WeibullParameters parameters = estimated ? fitWeibullByMeanRanks(data) : given;
    // Given parameters pass through the same status check as fitted ones.
    if (parameters.status != ChiSquareStatus::Ok) {
        return result.fail(kExitDataError, chiSquareMessage(parameters.status));
    }
    // estimated tells the test whether the parameters came from the data.
    const ChiSquareResult test = chiSquareTest(data, division, parameters, estimated, *risk);
    if (test.status != ChiSquareStatus::Ok) {
        return result.fail(kExitDataError, chiSquareMessage(test.status));
    }
    // --table replaces the summary with the working table of the same division, parameters and
    // test result.
    if (args.has("table")) {
        addWorkingTable(chiSquareWorkingTable(data, division, parameters, estimated, test, *risk),
                        result);
        return result;
    }

    result.value("records", Cell::number(std::int64_t(data.times.size()))).line("records      : ");
    result.value("items", Cell::number(data.n)).line("items        : ");
    result.value("failures", Cell::number(data.r)).line("failures     : ");
    result.value("m", Cell::number(parameters.m, formatPicture(parameters.m, "#0.00")))
        .linePart(estimated ? "Weibull (fitted)  m = " : "Weibull (given)  m = ");
    result.value("eta", Cell::number(parameters.eta, formatPicture(parameters.eta, "0.000E+#0")))
        .line("  η = ");
    // test.last is the index of the final class, so the count is one more, and the class rows
    // below run from 0 to last inclusive.
    result.value("classCount", Cell::number(test.last + 1)).line("classes      : ");
    result.value("width", Cell::number(division.w, formatPicture(division.w, "0.000E+#0")))
        .line("class width  : ");
    result.value("nu", Cell::number(test.nu)).line("degrees of freedom : ");
    result
        .value("statistic", Cell::number(test.statistic, formatPicture(test.statistic, "##0.0000")))
        .line("chi-square   : ");
    result.value("critical", Cell::number(test.critical, formatPicture(test.critical, "##0.0000")))
        .line("critical (" + std::to_string(*risk) + " %): ");
    // The risk goes to the machine forms only, because the text shows it in the critical line.
    result.value("risk", Cell::number(*risk)).only(kJson | kCsv);
    result
        .value("accepted", Cell::text(test.accepted ? "yes" : "no",
                                      std::string(chiSquareDecisionText(test.accepted))))
        .line("");
    Table table{"classes",
                {{"class", "class", 5},
                 {"from", "from", 12},
                 {"expected", "expected", 10},
                 {"observed", "observed", 9}},
                {}};
    const double n = double(data.n);
    for (int j = 0; j <= test.last; ++j) {
        // The expected frequency is the item count times the class probability: 20 items and 0.15
        // give 3.00.
        const double expected = n * double(test.probabilities[std::size_t(j)]);
        table.rows.push_back({Cell::number(j), Cell::number(division.bounds[std::size_t(j)]),
                              Cell::number(expected, formatPicture(expected, "##0.00")),
                              Cell::number(test.frequencies[std::size_t(j)])});
    }
    result.add(std::move(table));
    return result;
}

}  // namespace

// The "FILE" argument text makes the generated completion offer file names after the command.
const Command kChiSquareCommand{
    {"chisq"},
    "FILE",
    "chi-square test of fit of a two-parameter Weibull distribution (as ZAVI1102)",
    kChiSquareOptions,
    runChiSquare};

const Command kKsTableCommand{
    {"ks-table"},
    "",
    "critical values of the one-sided Kolmogorov-Smirnov statistic, n = n0..81 (as ZAVI1103)",
    kKsTableOptions,
    runKsTable};

// Both MLE commands share the first word "mle", so completion offers exp and weibull after it.
const Command kExponentialMleCommand{
    {"mle", "exp"},
    "FILE",
    "exponential MTTF by maximum likelihood with its chi-square limits (as ZAVI1001, F8)",
    kExponentialMleOptions,
    runExponentialMle};
const Command kWeibullMleCommand{
    {"mle", "weibull"},
    "FILE",
    "Weibull m and η by maximum likelihood with their normal limits (as ZAVI1001, F9)",
    kWeibullMleOptions,
    runWeibullMle};

}  // namespace zavi::cli
