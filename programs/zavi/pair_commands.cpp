// The pair-data Weibull plot commands: the analysis of a pair-data file as ZAVI0806 makes it,
// as text, JSON or CSV, and its paper or data chart as a file.
#include <array>
#include <optional>
#include <string>

#include "common/core/number_text.h"
#include "plotting/core/analysis_settings.h"
#include "plotting/core/pair_plot.h"
#include "plotting/core/paper_chart.h"
#include "plotting/core/paper_working_table.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"
#include "programs/zavi/chart_output.h"
#include "programs/zavi/commands.h"
#include "programs/zavi/option_values.h"
#include "programs/zavi/paper_output.h"
#include "programs/zavi/working_table_output.h"
#include "workbench/core/pair_file.h"

namespace zavi::cli {

namespace {

// These are the analysis options shared by the text command and the render command. The title is
// taken only from --title or the paper's defaults, never from the file.
constexpr auto kPairAnalysisOptions = joinOptions(
    kWeibullTimeAxisOptions, kProbabilityAxisOptions,
    std::to_array<OptionSpec>({
        {"unweighted", "", "unweighted least squares (default: weighted)"},
        {"title", "TEXT", "title (default ＺＡＶＩ．０８０６; the file's is not taken over)"},
        {"dsize", "999..3000", "pair capacity, as the program's Dsize (default 3000)"},
    }));
// The analysis options plus the working-table and output-format options of the text command.
constexpr auto kPairOptions = joinOptions(kPairAnalysisOptions, kTableOptions, kFormatOptions);
// The analysis options plus the chart file, picture size, chart kind, time scale and result panel
// options of the render command.
constexpr auto kPairRenderOptions =
    joinOptions(kPairAnalysisOptions, kPaperChartOptions, kLabelOptions);

// Holds the pairs twice: as read and checked in pairs, and as records in data, which are assigned
// from pairRecords after the settings have been applied to the data set.
struct PairInput {
    AnalysisSettings settings;
    ReliabilityDataSet data;  // the pairs as the pair grid reads them
    std::vector<DataPair> pairs;
};

// A line of 0 or below means no line is known, so only the status text is returned; otherwise the
// line number is appended in parentheses.
std::string lineMessage(DataStatus status, int line) {
    std::string message(dataStatusMessage(status));
    if (line > 0) {
        message += " (" + std::to_string(line) + "行目)";
    }
    return message;
}

// Reads the pair file and the settings as the settings screen would take them, then checks the
// pairs as F9 does; nullopt after the messages and exit code of the failure in the result.
std::optional<PairInput> preparePairs(const Arguments& args, CommandResult& result) {
    const PaperDescription& paper = pairPaper();
    // The exit code starts as a usage error and becomes a data error once the options are
    // accepted, so each early return reports the right kind of failure. Only a run that prepares
    // everything sets kExitOk.
    result.exitCode = kExitUsageError;
    if (args.positional.size() != 1) {
        result.error("give one pair-data file (.zv2)");
        return std::nullopt;
    }
    // The paper's own limit is both the default and the ceiling of --dsize here.
    const auto capacity =
        wholeNumberOption(args, "dsize", paper.dsizeLimit, kMinimumDsize, paper.dsizeLimit, result);
    const auto yRange = wholeNumberOption(args, "yrange", 4, 1, 5, result);
    const auto label = wholeNumberOption(args, "label", 1, 0, 2, result);
    // Gamma is kept as text. "auto", or any text that gammaTextMeansAutomatic accepts, turns on
    // the search; any other gamma must read as a number.
    const std::string gamma = args.value("gamma").value_or("0");
    const bool gammaAutomatic = gammaTextMeansAutomatic(gamma) || gamma == "auto";
    // The bitwise & instead of && makes every check run, so each bad option gets its message in a
    // single run.
    const bool numbers = checkNumberOption(args, "xmin", result) &
                         checkNumberOption(args, "xmax", result) &
                         (gammaAutomatic || checkNumberOption(args, "gamma", result));
    if (!capacity || !yRange || !label || !numbers) {
        return std::nullopt;
    }

    // The data set is sized by the accepted capacity before any pair is read.
    PairInput input{paper.defaults, ReliabilityDataSet(*capacity), {}};
    SettingsForm screen = settingsForm(input.settings);
    screen.title = args.value("title").value_or(screen.title);
    screen.xMin = args.value("xmin").value_or(screen.xMin);
    screen.xMax = args.value("xmax").value_or(screen.xMax);
    screen.unit = args.value("unit").value_or(screen.unit);
    // --yrange 1..5 becomes the zero-based index 0..4.
    screen.yRangeIndex = *yRange - 1;
    screen.labelPositionIndex = *label;
    screen.gammaAutomatic = gammaAutomatic;
    screen.gamma = gamma;
    screen.noWeighting = args.has("unweighted");
    // The filled form goes through the same confirmation as the settings screen, which writes the
    // accepted values into input.settings; its error code is turned into text.
    const SettingsConfirmation confirmed =
        confirmSettings(screen, input.settings, true, paper.screen, paper.timeAxis);
    if (!confirmed.ok()) {
        result.error(inputErrorText(confirmed.error));
        return std::nullopt;
    }

    const std::string& path = args.positional.front();
    PairReadResult read = readPairFile(path);
    result.exitCode = kExitDataError;
    if (read.status != DataStatus::Ok) {
        result.error(path + ": " + lineMessage(read.status, read.errorLine));
        return std::nullopt;
    }
    // As a load in the editor: at most Dsize pairs.
    input.pairs = std::move(read.file.pairs);
    // Pairs beyond the capacity are dropped without a message, keeping the first ones in file
    // order. For example, a file of 3500 pairs with the default 3000 keeps pairs 1 to 3000.
    if (input.pairs.size() > std::size_t(*capacity)) {
        input.pairs.resize(std::size_t(*capacity));
    }
    const PairCheckResult check = checkPairs(input.pairs);
    if (!check.ok()) {
        std::string message(pairCheckText(check.status));
        // Only InvalidData adds a pair index to the message; any other check status is reported
        // without one.
        if (check.status == PairCheck::InvalidData) {
            message += " (pair " + std::to_string(check.index) + ")";
        }
        result.error(path + ": " + message);
        return std::nullopt;
    }
    // As in prepareInput, the settings are applied to the data set first, and only then are the
    // records assigned.
    applyToDataSet(input.settings, input.data);
    input.data.assign(pairRecords(input.pairs));
    result.exitCode = kExitOk;
    return input;
}

// When preparation fails, preparePairs has already put the messages and exit code into result, so
// result is returned as it stands. Otherwise the command writes either the working table (--table)
// and stops, or the summary values, the plotted points and the Weibull parameters.
CommandResult runPairAnalysis(const Arguments& args, std::istream&) {
    CommandResult result;
    auto input = preparePairs(args, result);
    if (!input) {
        return result;
    }
    const PaperAnalysis analysis = pairPaper().analyze(input->data, input->settings, {});
    if (analysis.error != AnalysisError::None) {
        return result.fail(kExitDataError, analysisErrorText(analysis.error));
    }
    if (args.has("table")) {
        addWorkingTable(paperWorkingTable(pairPaper(), input->settings, input->data, analysis),
                        result);
        return result;
    }
    result.value("source", Cell::text(args.positional.front()))
        .line("pair-data Weibull plot of ")
        .only(kText | kJson);
    result.value("title", Cell::text(input->settings.title)).line("title: ").only(kText | kJson);
    // linePart followed by line puts pairs and plotted on one text line, such as "pairs = 12,
    // plotted = 12".
    result.value("pairs", Cell::number(input->data.size())).linePart("pairs = ");
    result.value("plotted", Cell::number(analysis.ranked.points.size())).line(", plotted = ");
    Table points{
        "points", {{"k", "k", 6, kText | kCsv}, {"time", "time", 14}, {"F", "F[%]", 12}}, {}};
    for (std::size_t k = 0; k < analysis.ranked.points.size(); ++k) {
        const PlotPoint& point = analysis.ranked.points[k];
        points.rows.push_back(
            {Cell::number(k + 1), Cell::number(point.time), Cell::percent(point.F)});
    }
    result.add(std::move(points));
    addWeibullParameters(input->settings, analysis, result);
    result.value("unit", Cell::text(input->settings.unit)).only(kJson);
    return result;
}

// --out is checked first and on its own, so without a chart file nothing else is read. Size, chart
// and scale are all read before the combined test, so a bad value in each is reported. The pair
// file is read only after every render option has been accepted.
CommandResult runPairRender(const Arguments& args, std::istream&) {
    CommandResult result;
    const auto out = chartFileOption(args, result);
    if (!out) {
        return result.fail(kExitUsageError);
    }
    const auto size = pictureSizeOption(args, "size", {1280, 960}, result);
    const auto chart = choiceOption(args, "chart", {"paper", "data"}, result);
    const auto scale = choiceOption(args, "scale", {"log", "linear"}, result);
    if (!size || !chart || !scale) {
        return result.fail(kExitUsageError);
    }
    auto input = preparePairs(args, result);
    if (!input) {
        return result;
    }
    // result is moved in with its messages and exit code, and renderPaperChart returns it.
    return renderPaperChart(pairPaper(), input->settings, input->data,
                            *chart == "paper" ? ChartKind::ProbabilityPaper : ChartKind::DataChart,
                            *scale, *out, *size, std::move(result));
}

}  // namespace

// The text command. Its run function reads one .zv2 file named on the command line and never reads
// standard input.
const Command kPairCommand{{"pairs"},
                           "FILE.zv2",
                           "pair-data Weibull plot of (t, F(t)) pairs: points, m, η, γ, r, μ, σ "
                           "(as ZAVI0806)",
                           kPairOptions,
                           runPairAnalysis};
// The render counterpart of the pairs command, under the words "render pairs".
const Command kRenderPairCommand{
    {"render", "pairs"},
    "FILE.zv2",
    "the pair-data Weibull paper or the reliability data chart of ZAVI0806 as a PNG, SVG or PDF "
    "file",
    kPairRenderOptions,
    runPairRender};

}  // namespace zavi::cli
