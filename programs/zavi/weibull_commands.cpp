// The Weibull commands: the analysis of ZAVI0801 as text, JSON or CSV, its charts as files, and
// the percent point and median-rank calculators.
#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "common/core/distributions.h"
#include "common/core/number_text.h"
#include "common/core/special_functions.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/paper_axes.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_chart.h"
#include "programs/zavi/chart_output.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/data_input.h"

namespace zavi::cli {

namespace {

// ---- Options --------------------------------------------------------------------------------

#define ZAVI_ANALYSIS_OPTIONS                                                                 \
    {"form", "1..4", "data form (default: a DAT file's own; 3 for CSV and standard input)"},  \
        {"censor-mark", "TEXT", "censor mark (default o)"},                                   \
        {"tie", "pessimistic|optimistic", "tie rule (default pessimistic)"},                  \
        {"weighted", "", "weighted least squares"},                                           \
        {"gamma", "auto|VALUE", "location parameter: searched, or fixed (default 0)"},        \
        {"xmin", "VALUE", "time axis minimum (default 0.1)"},                                 \
        {"xmax", "VALUE", "time axis maximum (default 500)"},                                 \
        {"yrange", "1..5", "probability axis range (default 4: 0.1% .. 99.9%)"},              \
        {"unit", "TEXT", "time unit (default hr)"},                                           \
        {"confidence", "PERCENT", "confidence level of the limits and band (default: none)"}, \
        {"title", "TEXT", "title (default: the file's, or ＺＡＶＩ．０８０１)"}, {            \
        "dsize", "999..7000", "record capacity, as the programs' Dsize (default 7000)"        \
    }

constexpr OptionSpec kAnalysisOptions[] = {
    ZAVI_ANALYSIS_OPTIONS,
    {"format", "text|json|csv", "output format (default text)"},
};

constexpr OptionSpec kRenderOptions[] = {
    ZAVI_ANALYSIS_OPTIONS,
    {"out", "FILE", "chart file: .png, .svg or .pdf (required)"},
    {"chart", "paper|data", "the Weibull paper or the reliability data chart (default paper)"},
    {"size", "WxH", "picture size in pixels (default 1280x960)"},
    {"scale", "log|linear", "time scale of the data chart (default log)"},
    {"label", "0..2", "result panel: 0 hidden, 1 top left, 2 bottom right (default 1)"},
};

#undef ZAVI_ANALYSIS_OPTIONS

constexpr OptionSpec kPercentOptions[] = {
    {"m", "VALUE", "shape parameter m (required)"},
    {"eta", "VALUE", "scale parameter η (required)"},
    {"gamma", "VALUE", "location parameter γ (default 0)"},
    {"p", "PERCENT", "cumulative probability F(t) in percent: gives t"},
    {"t", "TIME", "time: gives F(t) in percent"},
};

constexpr OptionSpec kMedianRankOptions[] = {
    {"confidence", "PERCENT", "also the confidence limits of each rank"},
    {"format", "text|json|csv", "output format (default text)"},
};

// ---- Number texts of the output -------------------------------------------------------------

// Numbers for programs: the shortest text that reads back to the same value, with a zero before
// the point (JSON and CSV need it); null where no number exists.
template <typename T>
std::string machineNumber(T value) {
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string csvNumber(double value) {
    return std::isfinite(value) ? machineNumber(value) : std::string();
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string percentText(double fraction) {
    return formatPicture(fraction * 100, "##0.0000");
}

std::string rightAligned(std::string text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// ---- Settings from options ------------------------------------------------------------------

enum class OutputFormat { Text, Json, Csv };

std::optional<OutputFormat> outputFormat(const Arguments& args, std::ostream& err) {
    const std::string format = args.value("format").value_or("text");
    if (format == "text")
        return OutputFormat::Text;
    if (format == "json")
        return OutputFormat::Json;
    if (format == "csv")
        return OutputFormat::Csv;
    err << "zavi: --format takes text, json or csv\n";
    return std::nullopt;
}

// A whole number option within a range; nullopt (after saying so) when it is not.
std::optional<int> intOption(const Arguments& args, std::string_view name, int fallback, int low,
                             int high, std::ostream& err) {
    const auto text = args.value(name);
    if (!text) {
        return fallback;
    }
    const double value = readLeadingNumber(*text);
    if (!hasLeadingNumber(*text) || value != std::floor(value) || value < low || value > high) {
        err << "zavi: --" << name << " takes a whole number from " << low << " to " << high << "\n";
        return std::nullopt;
    }
    return static_cast<int>(value);
}

struct AnalysisInput {
    AnalysisSettings settings;
    ReliabilityDataSet data;
    std::string source;
};

// Reads the data and the settings as the settings screen would take them; nullopt after a
// message on standard error. The exit code of the failure is in exitCode.
std::optional<AnalysisInput> prepareInput(const Arguments& args, CommandIo io, int& exitCode) {
    exitCode = kExitUsageError;
    if (args.positional.size() != 1) {
        io.err << "zavi: give one data file (a .DAT or .csv file, or - for standard input)\n";
        return std::nullopt;
    }
    const auto capacity = intOption(args, "dsize", kChapterMenuMaximumDsize, kMinimumDsize,
                                    kChapterMenuMaximumDsize, io.err);
    const auto formNumber = intOption(args, "form", 0, 1, 4, io.err);
    const auto yRange = intOption(args, "yrange", 4, 1, 5, io.err);
    const auto label = intOption(args, "label", 1, 0, 2, io.err);
    if (!capacity || !formNumber || !yRange || !label) {
        return std::nullopt;
    }
    const std::string tie = args.value("tie").value_or("pessimistic");
    if (tie != "pessimistic" && tie != "optimistic") {
        io.err << "zavi: --tie takes pessimistic or optimistic\n";
        return std::nullopt;
    }

    const std::string& source = args.positional.front();
    std::optional<DataForm> form;
    if (args.has("form")) {
        form = dataFormFromNumber(*formNumber);
    }
    LoadedData loaded = loadData(source, form, *capacity, io.in);
    if (!loaded.ok) {
        io.err << "zavi: " << source << ": " << loaded.message << "\n";
        exitCode = kExitDataError;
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
    const std::string gamma = args.value("gamma").value_or("0");
    screen.gammaAutomatic = gammaTextMeansAutomatic(gamma) || gamma == "auto";
    screen.gamma = gamma;
    screen.pessimistic = tie == "pessimistic";
    screen.noWeighting = !args.has("weighted");
    screen.confidence = args.value("confidence").value_or("0");
    screen.censorMark = args.value("censor-mark").value_or(screen.censorMark);
    const SettingsConfirmation confirmed = confirmSettings(screen, input.settings, true);
    if (!confirmed.ok) {
        io.err << "zavi: " << confirmed.message << "\n";
        return std::nullopt;
    }

    // As ZAVI0801 prepares its data set: 16-bit counts, the settings' form, mark and tie rule.
    input.data.countWidth = CountWidth::Bits16;
    applyToDataSet(input.settings, input.data);
    input.data.assign(std::move(loaded.records));
    exitCode = kExitOk;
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
PointLimits limitsOf(const WeibullAnalysis& analysis, std::size_t k) {
    if (!analysis.band || analysis.band->perPointLower.size() != analysis.ranked.points.size()) {
        return {};
    }
    const auto& lower = analysis.band->perPointLower;
    return {lower[k], 1.0 - lower[lower.size() - 1 - k]};
}

void writeText(const AnalysisInput& input, const WeibullAnalysis& analysis, std::ostream& out) {
    const WeibullParameters& p = analysis.parameters;
    const std::string unit = input.settings.unit;
    out << "Weibull plot of " << input.source << "\n"
        << "title: " << input.settings.title << "\n"
        << "data form " << static_cast<int>(input.settings.dataForm) << ", "
        << analysis.ranked.recordCount << " records, n = " << analysis.ranked.totals.totalCount
        << ", failures = " << analysis.ranked.totals.failureCount << "\n"
        << "ranking: " << methodName(analysis.ranked.method) << " ("
        << static_cast<char>(analysis.ranked.method) << ")\n\n";
    const bool band = analysis.band.has_value();
    out << "     k" << rightAligned("time", 14) << rightAligned("F[%]", 12);
    if (band) {
        out << rightAligned("lower[%]", 12) << rightAligned("upper[%]", 12);
    }
    out << "\n";
    for (std::size_t k = 0; k < analysis.ranked.points.size(); ++k) {
        const PlotPoint& point = analysis.ranked.points[k];
        out << rightAligned(std::to_string(k + 1), 6)
            << rightAligned(shortestNumber(point.time), 14)
            << rightAligned(percentText(point.F), 12);
        if (band) {
            const PointLimits limits = limitsOf(analysis, k);
            out << rightAligned(percentText(limits.lower), 12)
                << rightAligned(percentText(limits.upper), 12);
        }
        out << "\n";
    }
    out << "\n"
        << "m     = " << shortestNumber(p.m) << "\n"
        << "eta   = " << shortestNumber(p.eta) << " " << unit << "\n"
        << "gamma = " << shortestNumber(p.gamma) << " " << unit
        << (input.settings.gammaMode == GammaMode::Automatic ? " (searched)" : "") << "\n"
        << "r     = " << shortestNumber(p.r) << "\n"
        << "mu    = " << shortestNumber(static_cast<float>(p.mu)) << " " << unit << "\n"
        << "sigma = " << shortestNumber(static_cast<float>(p.sigma)) << " " << unit << "\n";
    if (band) {
        out << "confidence level = " << shortestNumber(input.settings.confidence) << " %\n";
    }
}

void writeJson(const AnalysisInput& input, const WeibullAnalysis& analysis, std::ostream& out) {
    const WeibullParameters& p = analysis.parameters;
    out << "{\n  \"source\": " << jsonString(input.source)
        << ",\n  \"title\": " << jsonString(input.settings.title)
        << ",\n  \"dataForm\": " << static_cast<int>(input.settings.dataForm)
        << ",\n  \"records\": " << analysis.ranked.recordCount
        << ",\n  \"n\": " << analysis.ranked.totals.totalCount
        << ",\n  \"failures\": " << analysis.ranked.totals.failureCount
        << ",\n  \"rankingMethod\": \"" << static_cast<char>(analysis.ranked.method) << "\""
        << ",\n  \"points\": [";
    for (std::size_t k = 0; k < analysis.ranked.points.size(); ++k) {
        const PlotPoint& point = analysis.ranked.points[k];
        out << (k == 0 ? "\n" : ",\n") << "    {\"time\": " << machineNumber(point.time)
            << ", \"F\": " << machineNumber(point.F);
        if (analysis.band) {
            const PointLimits limits = limitsOf(analysis, k);
            out << ", \"lower\": " << machineNumber(limits.lower)
                << ", \"upper\": " << machineNumber(limits.upper);
        }
        out << "}";
    }
    out << "\n  ],\n  \"m\": " << machineNumber(p.m) << ",\n  \"eta\": " << machineNumber(p.eta)
        << ",\n  \"gamma\": " << machineNumber(p.gamma) << ",\n  \"r\": " << machineNumber(p.r)
        << ",\n  \"mu\": " << machineNumber(p.mu) << ",\n  \"sigma\": " << machineNumber(p.sigma)
        << ",\n  \"unit\": " << jsonString(input.settings.unit) << ",\n  \"confidence\": "
        << (analysis.band ? machineNumber(input.settings.confidence) : "null") << "\n}\n";
}

// Two tables, separated by an empty line: the results as name,value rows, then the points.
void writeCsv(const AnalysisInput& input, const WeibullAnalysis& analysis, std::ostream& out) {
    const WeibullParameters& p = analysis.parameters;
    out << "name,value\n"
        << "rankingMethod," << static_cast<char>(analysis.ranked.method) << "\n"
        << "records," << analysis.ranked.recordCount << "\n"
        << "n," << analysis.ranked.totals.totalCount << "\n"
        << "failures," << analysis.ranked.totals.failureCount << "\n"
        << "m," << csvNumber(p.m) << "\neta," << csvNumber(p.eta) << "\ngamma,"
        << csvNumber(p.gamma) << "\nr," << csvNumber(p.r) << "\nmu," << csvNumber(p.mu)
        << "\nsigma," << csvNumber(p.sigma) << "\nconfidence,"
        << (analysis.band ? csvNumber(input.settings.confidence) : "") << "\n\n"
        << "k,time,F,lower,upper\n";
    for (std::size_t k = 0; k < analysis.ranked.points.size(); ++k) {
        const PlotPoint& point = analysis.ranked.points[k];
        const PointLimits limits = limitsOf(analysis, k);
        out << k + 1 << "," << csvNumber(point.time) << "," << csvNumber(point.F) << ","
            << csvNumber(limits.lower) << "," << csvNumber(limits.upper) << "\n";
    }
}

// The paper needs three records, as F9 does in the program.
constexpr int kMinimumRecords = kMinimumPlotRecords;

int runWeibull(const Arguments& args, CommandIo io) {
    const auto format = outputFormat(args, io.err);
    if (!format) {
        return kExitUsageError;
    }
    int exitCode = kExitOk;
    auto input = prepareInput(args, io, exitCode);
    if (!input) {
        return exitCode;
    }
    if (input->data.size() < kMinimumRecords) {
        io.err << "zavi: " << analysisErrorText(AnalysisError::InsufficientData) << "\n";
        return kExitDataError;
    }
    const WeibullAnalysis analysis = analyzeWeibull(input->data, input->settings, {});
    if (analysis.error != AnalysisError::None) {
        io.err << "zavi: " << analysisErrorText(analysis.error) << "\n";
        return kExitDataError;
    }
    switch (*format) {
        case OutputFormat::Text:
            writeText(*input, analysis, io.out);
            break;
        case OutputFormat::Json:
            writeJson(*input, analysis, io.out);
            break;
        case OutputFormat::Csv:
            writeCsv(*input, analysis, io.out);
            break;
    }
    return kExitOk;
}

// ---- render weibull -------------------------------------------------------------------------

std::optional<std::pair<int, int>> pictureSize(const Arguments& args, std::ostream& err) {
    const std::string text = args.value("size").value_or("1280x960");
    const auto x = text.find('x');
    int width = 0;
    int height = 0;
    if (x != std::string::npos) {
        std::from_chars(text.data(), text.data() + x, width);
        std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    }
    if (width < 16 || height < 16 || width > 10000 || height > 10000) {
        err << "zavi: --size takes WIDTHxHEIGHT, each 16 to 10000 pixels\n";
        return std::nullopt;
    }
    return std::pair{width, height};
}

int runRenderWeibull(const Arguments& args, CommandIo io) {
    const auto out = args.value("out");
    if (!out || out->empty()) {
        io.err << "zavi: render needs --out FILE (.png, .svg or .pdf)\n";
        return kExitUsageError;
    }
    const auto size = pictureSize(args, io.err);
    const std::string chart = args.value("chart").value_or("paper");
    const std::string scale = args.value("scale").value_or("log");
    if (chart != "paper" && chart != "data") {
        io.err << "zavi: --chart takes paper or data\n";
        return kExitUsageError;
    }
    if (scale != "log" && scale != "linear") {
        io.err << "zavi: --scale takes log or linear\n";
        return kExitUsageError;
    }
    if (!size) {
        return kExitUsageError;
    }
    int exitCode = kExitOk;
    auto input = prepareInput(args, io, exitCode);
    if (!input) {
        return exitCode;
    }
    const ChartKind kind = chart == "paper" ? ChartKind::ProbabilityPaper : ChartKind::DataChart;
    if (kind == ChartKind::ProbabilityPaper && input->data.size() < kMinimumRecords) {
        io.err << "zavi: " << analysisErrorText(AnalysisError::InsufficientData) << "\n";
        return kExitDataError;
    }
    // The chart window's routine on the chart window's surface.
    RecordedSurface& surface = chartSurface();
    setChartScale(surface);
    DrawInterpreter draw;
    WeibullChartState state;
    openChartWindow(state, kind,
                    scale == "log" ? DataChartScale::Logarithmic : DataChartScale::Linear);
    surface.clear();
    const AnalysisError error =
        drawWeibullChart(surface, draw, input->settings, input->data, state);
    if (error != AnalysisError::None) {
        io.err << "zavi: " << analysisErrorText(error) << "\n";
        return kExitDataError;
    }
    if (const std::string failure = writeChart(surface, *out, size->first, size->second);
        !failure.empty()) {
        io.err << "zavi: " << failure << "\n";
        return kExitDataError;
    }
    return kExitOk;
}

// ---- percent weibull ------------------------------------------------------------------------

std::optional<double> numberOption(const Arguments& args, std::string_view name,
                                   std::ostream& err) {
    const auto text = args.value(name);
    if (!text || !hasLeadingNumber(*text)) {
        err << "zavi: --" << name << " needs a number\n";
        return std::nullopt;
    }
    return readLeadingNumber(*text);
}

int runPercentWeibull(const Arguments& args, CommandIo io) {
    if (args.has("p") == args.has("t")) {
        io.err << "zavi: give either --p PERCENT or --t TIME\n";
        return kExitUsageError;
    }
    const auto m = numberOption(args, "m", io.err);
    const auto eta = numberOption(args, "eta", io.err);
    const auto gamma = args.has("gamma") ? numberOption(args, "gamma", io.err) : 0.0;
    if (!m || !eta || !gamma) {
        return kExitUsageError;
    }
    if (!(*m > 0) || !(*eta > 0) || !std::isfinite(*m) || !std::isfinite(*eta) ||
        !std::isfinite(*gamma)) {
        io.err << "zavi: " << analysisErrorText(AnalysisError::InvalidData) << "\n";
        return kExitDataError;
    }
    if (args.has("p")) {
        // The percent-point dialog's check and formula, then the location.
        const PercentPointResult result = weibullPercentPointResult(
            *args.value("p"), "", static_cast<float>(*m), static_cast<float>(*eta));
        if (!result.ok) {
            io.err << "zavi: " << result.message << "\n";
            return kExitDataError;
        }
        io.out << shortestNumber(static_cast<float>(result.time + *gamma)) << "\n";
        return kExitOk;
    }
    const auto t = numberOption(args, "t", io.err);
    if (!t) {
        return kExitUsageError;
    }
    const double F = cdf(Weibull{*m, *eta, *gamma}, *t);
    io.out << shortestNumber(F * 100) << "\n";
    return kExitOk;
}

// ---- median-ranks ---------------------------------------------------------------------------

int runMedianRanks(const Arguments& args, CommandIo io) {
    const auto format = outputFormat(args, io.err);
    if (!format) {
        return kExitUsageError;
    }
    constexpr int kLargest = 1000;
    if (args.positional.size() != 1 || !hasLeadingNumber(args.positional[0]) ||
        readLeadingNumber(args.positional[0]) !=
            std::floor(readLeadingNumber(args.positional[0])) ||
        readLeadingNumber(args.positional[0]) < 1 ||
        readLeadingNumber(args.positional[0]) > kLargest) {
        io.err << "zavi: give the sample size N, a whole number from 1 to " << kLargest << "\n";
        return kExitUsageError;
    }
    const int n = static_cast<int>(readLeadingNumber(args.positional[0]));
    std::optional<double> level;
    if (args.has("confidence")) {
        level = numberOption(args, "confidence", io.err);
        if (!level || !(*level > 0 && *level < 100)) {
            io.err << "zavi: --confidence takes a level strictly between 0 and 100\n";
            return kExitUsageError;
        }
    }
    const double halfAlpha = level ? (1 - *level / 100) / 2 : 0;
    std::ostringstream rows;
    if (*format == OutputFormat::Json) {
        rows << "{\n  \"n\": " << n
             << ",\n  \"confidence\": " << (level ? machineNumber(*level) : "null")
             << ",\n  \"ranks\": [";
    } else if (*format == OutputFormat::Csv) {
        rows << "i,median" << (level ? ",lower,upper" : "") << "\n";
    }
    for (int i = 1; i <= n; ++i) {
        // The median and the limits of the i-th of n: quantiles of beta(i, n - i + 1).
        const float median = exactMedianRank(n, i);
        const float lower = level ? rankConfidenceLimit(n, i, halfAlpha) : NAN;
        const float upper = level ? rankConfidenceLimit(n, i, 1 - halfAlpha) : NAN;
        switch (*format) {
            case OutputFormat::Text:
                rows << rightAligned(std::to_string(i), 6) << rightAligned(percentText(median), 12);
                if (level) {
                    rows << rightAligned(percentText(lower), 12)
                         << rightAligned(percentText(upper), 12);
                }
                rows << "\n";
                break;
            case OutputFormat::Json:
                rows << (i == 1 ? "\n" : ",\n") << "    {\"i\": " << i
                     << ", \"median\": " << machineNumber(median);
                if (level) {
                    rows << ", \"lower\": " << machineNumber(lower)
                         << ", \"upper\": " << machineNumber(upper);
                }
                rows << "}";
                break;
            case OutputFormat::Csv:
                rows << i << "," << csvNumber(median);
                if (level) {
                    rows << "," << csvNumber(lower) << "," << csvNumber(upper);
                }
                rows << "\n";
                break;
        }
    }
    if (*format == OutputFormat::Json) {
        rows << "\n  ]\n}\n";
    } else if (*format == OutputFormat::Text) {
        io.out << "     i   median[%]" << (level ? "    lower[%]    upper[%]" : "") << "\n";
    }
    io.out << rows.str();
    return kExitOk;
}

}  // namespace

const Command kWeibullCommand{
    {"weibull"},
    "FILE",
    "Weibull probability plot analysis: plotting positions, m, η, γ, r, μ, σ (as ZAVI0801)",
    kAnalysisOptions,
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
