// The Weibull commands: the analysis of ZAVI0801 as text, JSON or CSV, its charts as files, and
// the percent point and median-rank calculators.
#include <array>
#include <cmath>
#include <optional>

#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/special_functions.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"
#include "programs/zavi/chart_output.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/data_input.h"
#include "programs/zavi/option_values.h"

namespace zavi::cli {

namespace {

// ---- Options --------------------------------------------------------------------------------

// The settings screen's controls, shared by the analysis and its charts.
constexpr auto kAnalysisOptions = std::to_array<OptionSpec>({
    {"form", "1..4", "data form (default: a DAT file's own; 3 for CSV and standard input)"},
    {"censor-mark", "TEXT", "censor mark (default o)"},
    {"tie", "pessimistic|optimistic", "tie rule (default pessimistic)"},
    {"weighted", "", "weighted least squares"},
    {"gamma", "auto|VALUE", "location parameter: searched, or fixed (default 0)"},
    {"xmin", "VALUE", "time axis minimum (default 0.1)"},
    {"xmax", "VALUE", "time axis maximum (default 500)"},
    {"yrange", "1..5", "probability axis range (default 4: 0.1% .. 99.9%)"},
    {"unit", "TEXT", "time unit (default hr)"},
    {"confidence", "PERCENT", "confidence level of the limits and band (default: none)"},
    {"title", "TEXT", "title (default: the file's, or ＺＡＶＩ．０８０１)"},
    {"dsize", "999..7000", "record capacity, as the programs' Dsize (default 7000)"},
});

constexpr auto kWeibullOptions = joinOptions(kAnalysisOptions, kFormatOptions);

// The chart file's options.
constexpr auto kChartOptions = std::to_array<OptionSpec>({
    {"out", "FILE", "chart file: .png, .svg or .pdf (required)"},
    {"chart", "paper|data", "the Weibull paper or the reliability data chart (default paper)"},
    {"size", "WxH", "picture size in pixels (default 1280x960)"},
    {"scale", "log|linear", "time scale of the data chart (default log)"},
    {"label", "0..2", "result panel: 0 hidden, 1 top left, 2 bottom right (default 1)"},
});

constexpr auto kRenderOptions = joinOptions(kAnalysisOptions, kChartOptions);

constexpr auto kPercentOptions = std::to_array<OptionSpec>({
    {"m", "VALUE", "shape parameter m (required)"},
    {"eta", "VALUE", "scale parameter η (required)"},
    {"gamma", "VALUE", "location parameter γ (default 0)"},
    {"p", "PERCENT", "cumulative probability F(t) in percent: gives t"},
    {"t", "TIME", "time: gives F(t) in percent"},
});

constexpr auto kMedianRankLimitOptions = std::to_array<OptionSpec>({
    {"confidence", "PERCENT", "also the confidence limits of each rank"},
});

constexpr auto kMedianRankOptions = joinOptions(kMedianRankLimitOptions, kFormatOptions);

// ---- Settings from options ------------------------------------------------------------------

struct AnalysisInput {
    AnalysisSettings settings;
    ReliabilityDataSet data;
    std::string source;
};

// Reads the data and the settings as the settings screen would take them; nullopt after the
// messages and exit code of the failure in the result.
std::optional<AnalysisInput> prepareInput(const Arguments& args, std::istream& standardInput,
                                          CommandResult& result) {
    result.exitCode = kExitUsageError;  // a failure is the user's, unless the data cannot be read
    if (args.positional.size() != 1) {
        result.error("give one data file (a .DAT or .csv file, or - for standard input)");
        return std::nullopt;
    }
    const auto capacity = wholeNumberOption(args, "dsize", kChapterMenuMaximumDsize, kMinimumDsize,
                                            kChapterMenuMaximumDsize, result);
    const auto formNumber = wholeNumberOption(args, "form", 0, 1, 4, result);
    const auto yRange = wholeNumberOption(args, "yrange", 4, 1, 5, result);
    const auto label = wholeNumberOption(args, "label", 1, 0, 2, result);
    if (!capacity || !formNumber || !yRange || !label) {
        return std::nullopt;
    }
    const auto tie = choiceOption(args, "tie", {"pessimistic", "optimistic"}, result);
    const std::string gamma = args.value("gamma").value_or("0");
    const bool gammaAutomatic = gammaTextMeansAutomatic(gamma) || gamma == "auto";
    const bool numbers = checkNumberOption(args, "xmin", result) &
                         checkNumberOption(args, "xmax", result) &
                         (gammaAutomatic || checkNumberOption(args, "gamma", result));
    const auto confidence = confidenceOption(args, 0, result);
    if (!tie || !numbers || !confidence) {
        return std::nullopt;
    }

    const std::string& source = args.positional.front();
    std::optional<DataForm> form;
    if (args.has("form")) {
        form = dataFormFromNumber(*formNumber);
    }
    LoadedData loaded = loadData(source, form, *capacity, standardInput);
    if (!loaded.ok) {
        result.error(source + ": " + loaded.message);
        result.exitCode = kExitDataError;
        return std::nullopt;
    }

    AnalysisInput input{AnalysisSettings::weibullDefaults(), ReliabilityDataSet(*capacity), source};
    // The settings screen's controls as the user would fill them in.
    SettingsForm screen = settingsForm(input.settings);
    screen.title =
        args.value("title").value_or(loaded.title.empty() ? input.settings.title : loaded.title);
    screen.dataForm = std::to_string(static_cast<int>(loaded.form));
    screen.xMin = args.value("xmin").value_or(screen.xMin);
    screen.xMax = args.value("xmax").value_or(screen.xMax);
    screen.unit = args.value("unit").value_or(screen.unit);
    screen.yRangeIndex = *yRange - 1;
    screen.labelPositionIndex = *label;
    screen.gammaAutomatic = gammaAutomatic;
    screen.gamma = gamma;
    screen.pessimistic = *tie == "pessimistic";
    screen.noWeighting = !args.has("weighted");
    screen.confidence = args.value("confidence").value_or("0");
    screen.censorMark = args.value("censor-mark").value_or(screen.censorMark);
    const SettingsConfirmation confirmed = confirmSettings(screen, input.settings, true);
    if (!confirmed.ok()) {
        result.error(inputErrorText(confirmed.error));
        return std::nullopt;
    }

    // As ZAVI0801 prepares its data set: 16-bit counts, the settings' form, mark and tie rule.
    input.data.countWidth = CountWidth::Bits16;
    applyToDataSet(input.settings, input.data);
    input.data.assign(std::move(loaded.records));
    result.exitCode = kExitOk;
    return input;
}

// ---- weibull --------------------------------------------------------------------------------

std::string methodName(RankingMethod method) {
    return method == RankingMethod::MedianRank ? "median ranks" : "cumulative hazard";
}

struct PointLimits {
    double lower = NAN;
    double upper = NAN;
};

// The confidence limits of point k (0-based): L(k), and 1 - L(K - 1 - k) above it.
PointLimits limitsOf(const PaperAnalysis& analysis, std::size_t k) {
    if (!analysis.band || analysis.band->perPointLower.size() != analysis.ranked.points.size()) {
        return {};
    }
    const auto& lower = analysis.band->perPointLower;
    return {lower[k], 1.0 - lower[lower.size() - 1 - k]};
}

// The analysis as a result: the data and its ranking, the points with their limits, then the
// parameters.
void addAnalysis(const AnalysisInput& input, const PaperAnalysis& analysis, CommandResult& result) {
    const WeibullParameters p = weibullParameters(analysis.parameters);
    const RankedData& ranked = analysis.ranked;
    const std::string unit = " " + input.settings.unit;
    const std::string method(1, static_cast<char>(ranked.method));
    result.value("source", Cell::text(input.source)).line("Weibull plot of ").only(kText | kJson);
    result.value("title", Cell::text(input.settings.title)).line("title: ").only(kText | kJson);
    result.value("dataForm", Cell::number(static_cast<int>(input.settings.dataForm)))
        .linePart("data form ")
        .only(kText | kJson);
    // The CSV rows give the ranking method first.
    result.value("rankingMethod", Cell::text(method)).only(kCsv);
    result.value("records", Cell::number(ranked.recordCount)).linePart(", ", " records");
    result.value("n", Cell::number(ranked.totals.totalCount)).linePart(", n = ");
    result.value("failures", Cell::number(ranked.totals.failureCount)).line(", failures = ");
    const std::string methodText = methodName(ranked.method) + " (" + method + ")";
    result.value("rankingMethod", Cell::text(method, methodText))
        .line("ranking: ")
        .only(kText | kJson);

    // The limits' columns are always in the CSV table, empty without a band.
    const bool band = analysis.band.has_value();
    const FormSet limitForms = band ? kAllForms : kCsv;
    Table points{"points",
                 {{"k", "k", 6, kText | kCsv},
                  {"time", "time", 14},
                  {"F", "F[%]", 12},
                  {"lower", "lower[%]", 12, limitForms},
                  {"upper", "upper[%]", 12, limitForms}},
                 {}};
    for (std::size_t k = 0; k < ranked.points.size(); ++k) {
        const PlotPoint& point = ranked.points[k];
        const PointLimits limits = limitsOf(analysis, k);
        points.rows.push_back({Cell::number(k + 1), Cell::number(point.time),
                               Cell::number(point.F, percentText(point.F)),
                               Cell::number(limits.lower, percentText(limits.lower)),
                               Cell::number(limits.upper, percentText(limits.upper))});
    }
    result.add(std::move(points));

    const std::string searched =
        input.settings.gammaMode == GammaMode::Automatic ? " (searched)" : "";
    result.value("m", Cell::number(p.m)).line("m     = ");
    result.value("eta", Cell::number(p.eta)).line("eta   = ", unit);
    result.value("gamma", Cell::number(p.gamma)).line("gamma = ", unit + searched);
    result.value("r", Cell::number(p.r)).line("r     = ");
    // The windows show mu and sigma in single precision; the machine forms keep the double.
    result.value("mu", Cell::number(p.mu, shortestNumber(static_cast<float>(p.mu))))
        .line("mu    = ", unit);
    result.value("sigma", Cell::number(p.sigma, shortestNumber(static_cast<float>(p.sigma))))
        .line("sigma = ", unit);
    result.value("unit", Cell::text(input.settings.unit)).only(kJson);
    result.value("confidence", band ? Cell::number(input.settings.confidence) : Cell::none())
        .line("confidence level = ", " %")
        .only(band ? kAllForms : kJson | kCsv);
}

// The paper needs three records, as F9 does in the program.
constexpr int kMinimumRecords = kMinimumPlotRecords;

// " (record k: time t)" for the first record whose time is 0 or less, in the order read; empty
// when every time is positive.
std::string firstRecordWithoutLogarithm(const ReliabilityDataSet& data) {
    for (int k = 1; k <= data.size(); ++k) {
        if (!(data.record(k).time > 0.0F)) {
            return " (record " + std::to_string(k) + ": time " +
                   shortestNumber(data.record(k).time) + ")";
        }
    }
    return {};
}

CommandResult runWeibull(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    auto input = prepareInput(args, standardInput, result);
    if (!input) {
        return result;
    }
    if (input->data.size() < kMinimumRecords) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InsufficientData));
    }
    const std::string badRecord = firstRecordWithoutLogarithm(input->data);
    const PaperAnalysis analysis = analyzeWeibull(input->data, input->settings, {});
    if (analysis.error != AnalysisError::None) {
        std::string message(analysisErrorText(analysis.error));
        if (analysis.error == AnalysisError::InvalidData) {
            message += badRecord;
        }
        return result.fail(kExitDataError, message);
    }
    addAnalysis(*input, analysis, result);
    return result;
}

// ---- render weibull -------------------------------------------------------------------------

// Writes the chart file; the result holds only messages.
CommandResult runRenderWeibull(const Arguments& args, std::istream& standardInput) {
    CommandResult result;
    const auto out = args.value("out");
    if (!out || out->empty()) {
        return result.fail(kExitUsageError, "render needs --out FILE (.png, .svg or .pdf)");
    }
    if (const std::string problem = chartPathProblem(*out); !problem.empty()) {
        return result.fail(kExitUsageError, problem);
    }
    const auto size = pictureSizeOption(args, "size", {1280, 960}, result);
    const auto chart = choiceOption(args, "chart", {"paper", "data"}, result);
    if (!chart) {
        return result.fail(kExitUsageError);
    }
    const auto scale = choiceOption(args, "scale", {"log", "linear"}, result);
    if (!scale || !size) {
        return result.fail(kExitUsageError);
    }
    auto input = prepareInput(args, standardInput, result);
    if (!input) {
        return result;
    }
    const ChartKind kind = *chart == "paper" ? ChartKind::ProbabilityPaper : ChartKind::DataChart;
    if (kind == ChartKind::ProbabilityPaper && input->data.size() < kMinimumRecords) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InsufficientData));
    }
    // The chart window's routine on the chart window's surface.
    RecordedSurface& surface = chartSurface();
    setChartScale(surface);
    DrawInterpreter draw;
    ChartState state;
    openChartWindow(state, kind,
                    *scale == "log" ? DataChartScale::Logarithmic : DataChartScale::Linear);
    surface.clear();
    const AnalysisError error =
        drawChart(surface, draw, weibullPaper(), input->settings, input->data, state);
    if (error != AnalysisError::None) {
        return result.fail(kExitDataError, analysisErrorText(error));
    }
    if (const std::string failure = writeChart(surface, *out, size->width, size->height);
        !failure.empty()) {
        return result.fail(kExitDataError, failure);
    }
    return result;
}

// ---- percent weibull ------------------------------------------------------------------------

CommandResult runPercentWeibull(const Arguments& args, std::istream&) {
    CommandResult result;
    if (args.has("p") == args.has("t")) {
        return result.fail(kExitUsageError, "give either --p PERCENT or --t TIME");
    }
    const auto m = numberOption(args, "m", result);
    const auto eta = numberOption(args, "eta", result);
    const auto gamma = args.has("gamma") ? numberOption(args, "gamma", result) : 0.0;
    const auto at = numberOption(args, args.has("p") ? "p" : "t", result);
    if (!m || !eta || !gamma || !at) {
        return result.fail(kExitUsageError);
    }
    if (!(*m > 0) || !(*eta > 0) || !std::isfinite(*m) || !std::isfinite(*eta) ||
        !std::isfinite(*gamma)) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InvalidData));
    }
    if (args.has("p")) {
        // The percent-point dialog's check and formula, then the location.
        const WeibullParameters parameters{static_cast<float>(*m), static_cast<float>(*eta)};
        const PercentPointResult point =
            percentPointResult(*args.value("p"), "", weibullPaper(), paperParameters(parameters));
        if (!point.ok()) {
            return result.fail(kExitDataError, inputErrorText(point.error));
        }
        // The dialog computes in single precision: parameters or a time beyond its range give
        // no percent point.
        const auto t = static_cast<float>(point.time + *gamma);
        if (!std::isfinite(t)) {
            return result.fail(kExitDataError, analysisErrorText(AnalysisError::InvalidData));
        }
        result.value("t", Cell::number(t));
        return result;
    }
    const double F = cdf(Weibull{*m, *eta, *gamma}, *at);
    if (!std::isfinite(F)) {
        return result.fail(kExitDataError, analysisErrorText(AnalysisError::InvalidData));
    }
    result.value("F", Cell::number(F * 100));
    return result;
}

// ---- median-ranks ---------------------------------------------------------------------------

CommandResult runMedianRanks(const Arguments& args, std::istream&) {
    CommandResult result;
    constexpr int kLargest = 1000;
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
        if (!level || !(*level > 0 && *level <= kHighestLevel)) {
            return result.fail(kExitUsageError,
                               "--confidence takes a level above 0 and at most 99.9999999");
        }
    }
    const double halfAlpha = level ? (1 - *level / 100) / 2 : 0;
    result.value("n", Cell::number(n)).only(kJson);
    result.value("confidence", level ? Cell::number(*level) : Cell::none()).only(kJson);
    Table ranks{"ranks", {{"i", "i", 6}, {"median", "median[%]", 12}}, {}};
    if (level) {
        ranks.columns.push_back({"lower", "lower[%]", 12});
        ranks.columns.push_back({"upper", "upper[%]", 12});
    }
    for (int i = 1; i <= n; ++i) {
        // The median and the limits of the i-th of n: quantiles of beta(i, n - i + 1).
        const float median = exactMedianRank(n, i);
        const float lower = level ? rankConfidenceLimit(n, i, halfAlpha) : NAN;
        const float upper = level ? rankConfidenceLimit(n, i, 1 - halfAlpha) : NAN;
        std::vector<Cell>& row = ranks.rows.emplace_back();
        row.push_back(Cell::number(i));
        row.push_back(Cell::number(median, percentText(median)));
        if (level) {
            row.push_back(Cell::number(lower, percentText(lower)));
            row.push_back(Cell::number(upper, percentText(upper)));
        }
    }
    result.add(std::move(ranks));
    return result;
}

}  // namespace

const Command kWeibullCommand{
    {"weibull"},
    "FILE",
    "Weibull probability plot analysis: plotting positions, m, η, γ, r, μ, σ (as ZAVI0801)",
    kWeibullOptions,
    runWeibull};
const Command kRenderWeibullCommand{
    {"render", "weibull"},
    "FILE",
    "the Weibull paper or the reliability data chart of ZAVI0801 as a PNG, SVG or PDF file",
    kRenderOptions,
    runRenderWeibull};
const Command kPercentWeibullCommand{
    {"percent", "weibull"},
    "",
    "time t at which F(t) reaches P percent (--p), or F(t) in percent at a time (--t)",
    kPercentOptions,
    runPercentWeibull};
const Command kMedianRanksCommand{
    {"median-ranks"},
    "N",
    "exact median ranks of a sample of N, with confidence limits if asked",
    kMedianRankOptions,
    runMedianRanks};

}  // namespace zavi::cli
