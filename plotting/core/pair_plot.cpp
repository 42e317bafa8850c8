/*
 * Checks pair data, each pair being a time with an optional cumulative fraction F, and plots it on
 * the Weibull paper. Grid input goes through checkPairGrid, which reads each cell strictly and
 * passes the pairs to checkPairs. A redraw goes through analyzePairs: pairPoints takes F from each
 * record's mark and sorts the points by time, then fitWeibullPoints fits them. pairPaper copies
 * the Weibull paper's description and replaces only the texts, defaults, screen, analysis, panel
 * and style.
 */
#include "plotting/core/pair_plot.h"

#include <algorithm>
#include <cmath>

#include "common/core/number_text.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"

namespace zavi {

namespace {

bool plottableTime(float t) {
    // NaN fails the finite test. Times at or below 0 are refused because the paper plots ln t.
    return std::isfinite(t) && t > 0.0F;
}

bool plottableFraction(float F) {
    // Every comparison with NaN is false, so NaN is refused along with 0, 1 and anything outside
    // them.
    return F > 0.0F && F < 1.0F;
}

std::optional<float> strictFloat(std::string_view text) {
    const std::optional<double> value = readStrictNumber(text);
    // Returns nullopt both for text that is not wholly a number and for a number that toFloat32
    // cannot hold.
    return value ? toFloat32(*value) : std::nullopt;
}

void drawPanel(DrawingSurface& surface, LabelPosition position, const PaperParameters& parameters) {
    drawResultPanel(surface, position, weibullParameters(parameters), false);
}

const SettingsScreen& pairScreen() {
    static const SettingsScreen screen{
        .confidenceLevel = false,
        .dataForm = false,
        .censorMark = false,
    };
    return screen;
}

AnalysisSettings pairDefaults() {
    AnalysisSettings settings = AnalysisSettings::weibullDefaults();
    settings.title = "ＺＡＶＩ．０８０６";
    settings.weighting = Weighting::Weighted;
    // There is no band, and so no level beside the counts.
    settings.confidence = 0.0F;
    return settings;
}

}  // namespace

std::string_view pairCheckText(PairCheck check) {
    switch (check) {
        case PairCheck::Ok:
            return {};
        case PairCheck::TooFewPairs:
            return "データの数は３以上必要です。";
        case PairCheck::InvalidData:
            return "入力データにエラーがあります。";
    }
    return {};
}

PairCheckResult checkPairs(std::span<const DataPair> pairs) {
    PairCheckResult result;
    // The pair count is tested first, so fewer than three pairs give TooFewPairs even when some of
    // them are invalid.
    if (pairs.size() < std::size_t(kMinimumPairs)) {
        result.status = PairCheck::TooFewPairs;
        return result;
    }
    int withF = 0;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const DataPair& pair = pairs[i];
        // The first refused pair wins and is reported counting from 1. An open F is allowed here.
        if (!plottableTime(pair.time) || (pair.F && !plottableFraction(*pair.F))) {
            result.status = PairCheck::InvalidData;
            result.index = int(i) + 1;
            return result;
        }
        withF += pair.F ? 1 : 0;
    }
    // Example: five valid pairs of which only two have an F give TooFewPairs.
    if (withF < kMinimumPairs) {
        result.status = PairCheck::TooFewPairs;
    }
    return result;
}

PairGridCheck checkPairGrid(const EditorGrid& grid) {
    PairGridCheck check;
    const int n = grid.recordCount();
    std::vector<DataPair> pairs;
    pairs.reserve(std::size_t(std::max(n, 0)));
    for (int row = 1; row <= n; ++row) {
        DataPair pair;
        const std::optional<float> time = strictFloat(grid.cell(row, 1));
        const std::string& fText = grid.cell(row, 2);
        if (!fText.empty()) {
            pair.F = strictFloat(fText);
        }
        // With fewer than three rows nothing is refused here: an unreadable time is kept as 0, and
        // checkPairs then returns TooFewPairs. The refused cell is the time column when the time
        // is unreadable, otherwise the F column.
        if (n >= kMinimumPairs && (!time || (!fText.empty() && !pair.F))) {
            check.result.status = PairCheck::InvalidData;
            check.result.index = row;
            check.cell = {row, time ? 2 : 1};
            return check;
        }
        pair.time = time.value_or(0.0F);
        pairs.push_back(pair);
    }
    check.result = checkPairs(pairs);
    if (check.result.status == PairCheck::InvalidData) {
        // For InvalidData, index is at least 1, so this picks the refused pair. Its cell is the
        // time column when the time cannot be plotted, otherwise the F column.
        const DataPair& bad = pairs[std::size_t(check.result.index - 1)];
        check.cell = {check.result.index, plottableTime(bad.time) ? 2 : 1};
    }
    return check;
}

std::optional<std::vector<PlotPoint>> pairPoints(std::span<const ReliabilityRecord> records) {
    std::vector<PlotPoint> points;
    points.reserve(records.size());
    for (const ReliabilityRecord& record : records) {
        // An empty mark is an open F, so the pair is left out rather than refused.
        if (record.mark.empty()) {
            continue;
        }
        const std::optional<float> F = strictFloat(record.mark);
        if (!F || !plottableFraction(*F) || !std::isfinite(record.time)) {
            return std::nullopt;
        }
        // Points are numbered from 1 in record order among the kept pairs, before sorting; the
        // stable sort keeps equal times in that order.
        points.push_back({record.time, *F, std::int64_t(points.size()) + 1});
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const PlotPoint& a, const PlotPoint& b) { return a.time < b.time; });
    return points;
}

PaperAnalysis analyzePairs(ReliabilityDataSet& data, const AnalysisSettings& settings,
                           const AnalysisContext& context) {
    PaperAnalysis out;
    const int n = data.size();
    out.ranked.method = RankingMethod::MedianRank;
    // Each count is the record count n, including pairs with an open F.
    out.ranked.recordCount = n;
    out.ranked.totals.totalCount = n;
    out.ranked.totals.failureCount = n;
    out.ranked.totals.expandedSize = n;
    std::optional<std::vector<PlotPoint>> points = pairPoints(data.records());
    if (!points) {
        out.error = AnalysisError::InvalidData;
        return out;
    }
    out.ranked.points = std::move(*points);
    if (out.ranked.points.size() < std::size_t(kMinimumPairs)) {
        out.error = AnalysisError::InsufficientData;
        return out;
    }
    fitWeibullPoints(out, settings, context);
    return out;
}

const PaperDescription& pairPaper() {
    static const PaperDescription paper = [] {
        // The copy starts from the full Weibull description, so the axes, the ordinate and every
        // field not set below stay the Weibull paper's. The lambda runs only once, to initialise
        // the static.
        PaperDescription p = weibullPaper();
        p.caption = "ZAVI0806";
        p.settingsHeading = "【ワイブル確率プロット　(t, F(t))入力バージョン　パラメータ一覧】";
        p.defaults = pairDefaults();
        p.dsizeLimit = 3000;
        p.screen = pairScreen();
        p.analyze = analyzePairs;
        p.drawPanel = drawPanel;
        p.style = {.doubleFrame = false,
                   .hazardNote = false,
                   .probabilityCaptionY = 13,
                   .marker = PointMarker::RedSquare};
        p.pairData = true;
        return p;
    }();
    return paper;
}

}  // namespace zavi
