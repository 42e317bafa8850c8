/*
 * Checks the Vork core from relation text through to the chart. Siki_IN validates a relation set
 * and returns it reordered, and modelOf wraps that result with one MTTF list copied into all three
 * estimate sets. EvalRelations and EvalAtTime turn a model into reliabilities indexed by estimate
 * set and by letter. SystemMTTF derives the system MTTF and the end of its time grid, and that
 * result feeds drawVorkReliability and buildVorkChart. The unit-count, positive-value and
 * estimate-order checks and enterRelation's list ordering are tested separately. Expected figures
 * come from closed forms for independent units whose reliability is e^(-t/MTTF).
 */
#include "sysrel/core/vork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/core/recorded_surface.h"
#include "sysrel/core/vork_screens.h"
#include "sysrel/tests/chart_reading.h"

namespace zavi {
namespace {

using sysrel_testing::runsOf;
using Relations = std::vector<std::string>;

// One set of metrics is shared by every RecordedSurface in this file, so text rows and positions
// compare alike across tests.
const FixedPitchMetrics metrics;

// A model of N units whose three estimate sets are all the given MTTFs.
VorkModel modelOf(const Relations& relations, std::vector<float> mttfs) {
    // The unit count is taken from the number of MTTFs, so {10, 10} means units A and B only, and
    // any later letter counts as beyond N.
    VorkModel model;
    model.unitCount = static_cast<int>(mttfs.size());
    const SikiResult checked = Siki_IN(relations, model.unitCount);
    // EXPECT rather than ASSERT, so a rejected set still returns a model; its relations are then
    // empty, because Siki_IN leaves ordered empty on every failure.
    EXPECT_EQ(checked.status, VorkStatus::Ok);
    model.relations = checked.ordered;
    // std::copy writes mttfs.size() values into each of the three sets, so every set must have at
    // least that many slots; the three sets come out identical.
    for (auto& set : model.mttf) {
        std::copy(mttfs.begin(), mttfs.end(), set.begin());
    }
    return model;
}

double systemAt(const VorkModel& model, int k, double t) {
    // Letters index the result from A = 0, so 'S' - 'A' picks the system. With modelOf's identical
    // sets, the choice of k does not change the value.
    return EvalRelations(model, k, t)['S' - 'A'];
}

// Every case uses five units, so A to E are units and F or G lie beyond N; each case must give its
// own status and an empty ordering.
TEST(VorkFormulas, MalformedRelationSetsGiveTheirMessage) {
    struct Case {
        const char* name;
        Relations relations;
        VorkStatus status;
    };
    // Twelve relations fail with the same status as none at all, so the accepted count lies
    // between the two.
    const Relations twelve{"S=A", "P=B", "Q=C", "R=D", "T=E", "U=F",
                           "V=G", "W=H", "X=I", "Y=J", "Z=K", "P=L"};
    // Both 40000-character strings check that very long input ends in a status instead of being
    // accepted.
    const std::string longPlus = "S=" + std::string(40000, '+');
    const std::string longLetters = "S=A" + std::string(40000, 'B');
    const std::vector<Case> cases{
        {"empty list", {}, VorkStatus::RelationCount},
        {"twelve relations", twelve, VorkStatus::RelationCount},
        {"name alone", {"S"}, VorkStatus::EqualsPosition},
        {"no equals", {"SA+B"}, VorkStatus::EqualsPosition},
        {"blank before equals", {"S =A"}, VorkStatus::EqualsPosition},
        {"no left name", {"=A"}, VorkStatus::EqualsPosition},
        {"equals before names, over all", {"S=A*B+C", "P"}, VorkStatus::EqualsPosition},
        {"unit as left name", {"A=B"}, VorkStatus::NameMisuse},
        {"digit as left name", {"1=A"}, VorkStatus::NameMisuse},
        {"no system", {"P=A"}, VorkStatus::NameMisuse},
        {"left name twice", {"S=P", "P=A", "P=B"}, VorkStatus::NameTwice},
        {"blank", {"S=A B"}, VorkStatus::NameMisuse},
        {"minus", {"S=A-B"}, VorkStatus::NameMisuse},
        {"second equals", {"S=A=B"}, VorkStatus::NameMisuse},
        {"full-width letters", {"S=Ａ+Ｂ"}, VorkStatus::NameMisuse},
        {"lower case not upper-cased", {"S=a+b"}, VorkStatus::NameMisuse},
        {"control character", {"S=A\t+B"}, VorkStatus::NameMisuse},
        {"NUL", {std::string("S=A\0B", 5)}, VorkStatus::NameMisuse},
        {"emoji", {"S=A+\xF0\x9F\x98\x80"}, VorkStatus::NameMisuse},
        {"letter twice", {"S=A+A"}, VorkStatus::NameTwice},
        {"letter twice across", {"S=P*A", "P=A+B"}, VorkStatus::NameTwice},
        {"long run of one letter", {longLetters}, VorkStatus::NameTwice},
        {"system on its right side", {"S=S*A"}, VorkStatus::NameMisuse},
        {"system used by a subsystem", {"S=P", "P=S"}, VorkStatus::NameMisuse},
        {"mixed operators", {"S=A*B+C"}, VorkStatus::MixedOperators},
        {"empty right side", {"S="}, VorkStatus::Malformed},
        {"ends with operator", {"S=A+"}, VorkStatus::Malformed},
        {"starts with operator", {"S=+A"}, VorkStatus::Malformed},
        {"two operators", {"S=A++B"}, VorkStatus::Malformed},
        {"two letters", {"S=AB"}, VorkStatus::Malformed},
        {"forty thousand operators", {longPlus}, VorkStatus::Malformed},
        {"undefined subsystem, last", {"S=P"}, VorkStatus::NameMisuse},
        {"undefined subsystem after the system", {"S=A", "P=Q"}, VorkStatus::NameMisuse},
        {"undefined in the middle", {"S=P", "P=A", "Q=R"}, VorkStatus::NameMisuse},
        {"cycle", {"S=A", "P=Q*B", "Q=P*C"}, VorkStatus::NameMisuse},
        {"self reference", {"S=A", "P=P*B"}, VorkStatus::NameMisuse},
        // P is met twice on right sides before the ordering could see the cycle.
        {"mutual reference", {"P=Q*A", "Q=P*B", "S=P"}, VorkStatus::NameTwice},
        {"never fails: unit beyond N", {"S=A+F"}, VorkStatus::NameMisuse},
        {"never fails: only a unit beyond N", {"S=F"}, VorkStatus::NameMisuse},
        {"never fails through a subsystem", {"S=P+A", "P=G"}, VorkStatus::NameMisuse},
    };
    // The name is streamed with each expectation so a failing row identifies itself.
    for (const Case& c : cases) {
        const SikiResult result = Siki_IN(c.relations, 5);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_TRUE(result.ordered.empty()) << c.name;
    }
    // The messages are compared including their trailing blanks, which pad them to one width;
    // trimming them would fail these checks.
    EXPECT_EQ(vorkMessageText(VorkStatus::RelationCount), "関係式の数が範囲外です        ");
    EXPECT_EQ(vorkMessageText(VorkStatus::EqualsPosition), "等号が所定の位置にありません  ");
    EXPECT_EQ(vorkMessageText(VorkStatus::NameMisuse), "名前の使い方が間違っています  ");
    EXPECT_EQ(vorkMessageText(VorkStatus::NameTwice), "式の名前がダブっています      ");
    EXPECT_EQ(vorkMessageText(VorkStatus::MixedOperators), "式の中に＋と＊が混在しています");
    EXPECT_EQ(vorkMessageText(VorkStatus::Malformed), "式の構成が規則に外れています  ");
}

// The order puts each subsystem before any relation that uses it. Tracing the fifth case, Q=B and
// R=C+D need no subsystem, P=A+R follows R, and S=P*Q comes last. The fourth case shows that an
// unused subsystem keeps its place after S.
TEST(VorkFormulas, AcceptedSetsAreOrderedSoThatSubsystemsComeFirst) {
    struct Case {
        Relations relations;
        int unitCount;
        Relations ordered;
    };
    const std::vector<Case> cases{
        {{"S=P+C", "P=A*B"}, 3, {"P=A*B", "S=P+C"}},
        {{"S=A"}, 1, {"S=A"}},
        // A unit beyond N in a path that still needs unit A.
        {{"S=A*F"}, 5, {"S=A*F"}},
        // A subsystem defined and never used is kept and evaluated.
        {{"S=A", "P=B"}, 2, {"S=A", "P=B"}},
        {{"S=P*Q", "P=A+R", "Q=B", "R=C+D"}, 4, {"Q=B", "R=C+D", "P=A+R", "S=P*Q"}},
        {{"S=Z", "Z=Y", "Y=X", "X=A"}, 1, {"X=A", "Y=X", "Z=Y", "S=Z"}},
    };
    for (const Case& c : cases) {
        const SikiResult result = Siki_IN(c.relations, c.unitCount);
        ASSERT_EQ(result.status, VorkStatus::Ok) << c.relations.front();
        EXPECT_EQ(result.ordered, c.ordered) << c.relations.front();
    }
    // Siki_IN does not change case itself (see "lower case not upper-cased" above), so text must
    // pass through vorkUpperCase before it is checked.
    EXPECT_EQ(vorkUpperCase("s=a+b"), "S=A+B");
    EXPECT_EQ(Siki_IN(Relations{vorkUpperCase("s=a+b")}, 2).status, VorkStatus::Ok);
    // Only ASCII letters change: "ß" and full-width letters stay as they are.
    EXPECT_EQ(vorkUpperCase("s=\xC3\x9F+ａ"), "S=\xC3\x9F+ａ");
}

TEST(VorkInput, UnitCountAndPositiveValues) {
    // The accepted range is 1 to 15. "15.5" is rejected because it rounds to 16, and fractions,
    // exponents, letters, negatives and empty text all fail.
    for (const char* text : {"0", "16", "15.5", "0.5", "1e10", "abc", "-3", ""}) {
        EXPECT_EQ(checkUnitCount(text).status, VorkStatus::UnitCount) << text;
    }
    EXPECT_EQ(checkUnitCount("14.5").count, 14);  // halves to even
    EXPECT_EQ(checkUnitCount(" 15").count, 15);
    EXPECT_EQ(checkUnitCount("1").count, 1);

    struct Case {
        const char* text;
        VorkStatus status;
    };
    // "0x10" counts as not positive, while 1e-39 and 1e39 fall outside the normal float range and
    // get their own status.
    for (const Case& c :
         {Case{"0", VorkStatus::NotPositive}, Case{"-1", VorkStatus::NotPositive},
          Case{"inf", VorkStatus::NotPositive}, Case{"nan", VorkStatus::NotPositive},
          Case{"0x10", VorkStatus::NotPositive}, Case{"1e-39", VorkStatus::NotRepresentable},
          Case{"1e39", VorkStatus::NotRepresentable}, Case{"2.5", VorkStatus::Ok}}) {
        EXPECT_EQ(checkPositiveValue(c.text).status, c.status) << c.text;
    }
    // Only the value is checked here: trailing text after a number still yields 2.5.
    EXPECT_EQ(checkPositiveValue("2.5x").value, 2.5f);
}

TEST(VorkInput, EstimatesMustFallFromUpperToLower) {
    VorkModel model;
    model.unitCount = 2;
    // The layout is mttf[set][unit], with set 0 the upper estimate, set 1 the central and set 2
    // the lower. Unit 2's upper 5 lies below its central 6, so the failure reports unit 2 and set
    // 2, both counted from 1.
    model.mttf = {{{10, 5}, {10, 6}, {10, 4}}};
    const EstimateCheck upper = checkEstimates(model);
    EXPECT_EQ(upper.status, VorkStatus::UpperBelowCentral);
    EXPECT_EQ(upper.unit, 2);
    EXPECT_EQ(upper.set, 2);
    // Raising the upper value clears that fault, and a lower 7 above the central 6 then fails in
    // set 3.
    model.mttf[0][1] = 6;
    model.mttf[2][1] = 7;
    const EstimateCheck lower = checkEstimates(model);
    EXPECT_EQ(lower.status, VorkStatus::CentralBelowLower);
    EXPECT_EQ(lower.set, 3);
    model.mttf[2][1] = 6;  // equal estimates are allowed
    EXPECT_EQ(checkEstimates(model).status, VorkStatus::Ok);
    // A central value of 0 would also lie below the lower 10, but NotPositive is reported instead,
    // so the positivity check wins.
    model.mttf[1][0] = 0;
    EXPECT_EQ(checkEstimates(model).status, VorkStatus::NotPositive);
}

TEST(VorkEvaluation, ReliabilityOfSystemAndSubsystemsForEachEstimateSet) {
    // S=A, MTTF 10, t = 10: e^-1 = 36.7879 %.
    const VorkModel single = modelOf({"S=A"}, {10});
    EXPECT_NEAR(100 * EvalAtTime(single, 10)[1]['S' - 'A'], 36.7879, 5e-4);

    // S=P*C with P=A+B; the sets differ. Independent: R_P = 1-(1-a)(1-b), R_S = R_P c.
    VorkModel model = modelOf({"S=P*C", "P=A+B"}, {1, 1, 1});
    // The sets are overwritten after modelOf so that the three estimate sets differ. The table
    // rows are indexed by set in the same order.
    model.mttf = {{{20, 10, 40}, {10, 5, 20}, {5, 2, 10}}};
    const VorkResultTable table = EvalAtTime(model, 3);
    for (int k = 0; k < 3; ++k) {
        const auto& m = model.mttf[static_cast<std::size_t>(k)];
        const double a = std::exp(-3.0 / m[0]), b = std::exp(-3.0 / m[1]),
                     c = std::exp(-3.0 / m[2]);
        const double p = 1 - (1 - a) * (1 - b);
        EXPECT_NEAR(table[static_cast<std::size_t>(k)]['P' - 'A'], p, 1e-6) << k;
        EXPECT_NEAR(table[static_cast<std::size_t>(k)]['S' - 'A'], p * c, 1e-6) << k;
    }
    // A unit beyond the count works for ever; an unused letter reads 1.
    const VorkModel beyond = modelOf({"S=A*F"}, {10, 10, 10, 10, 10});
    // Unit F lies beyond five units and reads 1, so S=A*F equals A alone: e^(-10/10) = e^-1.
    EXPECT_NEAR(systemAt(beyond, 2, 10), std::exp(-1.0), 1e-12);
    EXPECT_EQ(EvalRelations(beyond, 2, 10)['Z' - 'A'], 1);
}

TEST(VorkMttf, MatchesTheClosedFormsOfSeriesAndParallelSystems) {
    struct Case {
        const char* name;
        Relations relations;
        std::vector<float> mttfs;
        double expected;  // closed form
    };
    const std::vector<Case> cases{
        {"one unit", {"S=A"}, {10}, 10},
        {"two in parallel", {"S=A+B"}, {4, 4}, 6},             // 1.5 m
        {"two in series", {"S=A*B"}, {4, 4}, 2},               // m / 2
        {"unequal parallel", {"S=A+B"}, {2, 8}, 2 + 8 - 1.6},  // a + b - ab/(a+b)
        // A unit counted in the rate sum but not used moves the end, not the MTTF.
        {"unused unit", {"S=A"}, {3, 0.01f}, 3},
    };
    for (const Case& c : cases) {
        // chartRange must be exactly 0.4 of the end of the grid. Worked value for unequal parallel
        // units: 2 + 8 - 16/10 = 8.4. The unused unit's MTTF of 0.01 adds 100 to the rate sum,
        // which moves the end but leaves the MTTF at 3.
        const auto result = SystemMTTF(modelOf(c.relations, c.mttfs), kVorkCentral);
        ASSERT_TRUE(result) << c.name;
        EXPECT_NEAR(result->mttf, c.expected, 0.002 * c.expected) << c.name;
        EXPECT_DOUBLE_EQ(result->chartRange, 0.4 * result->end) << c.name;
    }
}

TEST(VorkMttf, TheEndIsTheFirstGridPointBelowTheLimit) {
    // c = T0 + j d is the first point of the grid with R(S) <= 0.0001, also when the MTTFs are
    // seven orders apart (millions of grid steps) or thirty (beyond any step count).
    struct Case {
        Relations relations;
        std::vector<float> mttfs;
    };
    for (const Case& c :
         {Case{{"S=A+B", "P=C"}, {2, 8, 1}}, Case{{"S=A+B"}, {1e-3f, 1e4f}},
          Case{{"S=P*C", "P=A+B"}, {1e-20f, 1e10f, 1e12f}}, Case{{"S=A*B"}, {10, 10}}}) {
        const VorkModel model = modelOf(c.relations, c.mttfs);
        const auto result = SystemMTTF(model, kVorkCentral);
        ASSERT_TRUE(result);
        // T0 uses the summed rates of all units, each one in series. For S=A*B with MTTFs 10 and
        // 10: rate 0.2, T0 = 9.2103/0.2 = 46.05, d = 2.878.
        double rate = 0;
        for (float m : c.mttfs) {
            rate += 1.0 / m;
        }
        const double t0 = -std::log(0.0001) / rate;
        const double d = t0 / 16;
        const double j = (result->end - t0) / d;
        EXPECT_LE(systemAt(model, 2, result->end), 0.0001) << c.relations.front();
        // Past about 1e12 steps a double can no longer show that j is a whole number, so only the
        // limit itself is checked there.
        if (j < 1e12) {
            EXPECT_NEAR(j, std::round(j), 1e-6 * std::max(1.0, j));
            // One step earlier the system must still be above the limit, which makes end the first
            // grid point at or below it.
            EXPECT_GT(systemAt(model, 2, result->end - d), 0.0001) << c.relations.front();
        }
    }
    // A pure series system reaches the limit at T0 itself, give or take one step of rounding.
    const auto series = SystemMTTF(modelOf({"S=A"}, {10}), kVorkCentral);
    // For S=A with MTTF 10, T0 = 92.103. Series reliability reaches 1e-4 exactly at T0, so
    // rounding allows end to be T0 or T0 + d.
    const double t0 = -std::log(0.0001) / 0.1;
    EXPECT_TRUE(std::fabs(series->end - t0) < 1e-9 || std::fabs(series->end - t0 - t0 / 16) < 1e-9)
        << series->end;
    // Thirty orders apart, the parallel pair lives as long as its longer unit.
    const auto wide = SystemMTTF(modelOf({"S=A+B"}, {1e-20f, 1e10f}), kVorkCentral);
    ASSERT_TRUE(wide);
    EXPECT_NEAR(wide->mttf, 1e10, 0.005e10);
}

TEST(VorkScreens, RelationsEnteredKeepSystemFirstAndOthersByName) {
    // "S=" starts as a placeholder that S=P+C replaces. The other relations are sorted by name, so
    // Q lands before R, and a name entered again overwrites its entry.
    std::vector<std::string> list{"S="};
    enterRelation(list, "P=A*B");
    enterRelation(list, "S=P+C");
    enterRelation(list, "R=D");
    enterRelation(list, "Q=E");
    EXPECT_EQ(list, (std::vector<std::string>{"S=P+C", "P=A*B", "Q=E", "R=D"}));
    enterRelation(list, "Q=F+G");  // replaced in place
    EXPECT_EQ(list[2], "Q=F+G");
    EXPECT_EQ(list.size(), 4u);
    // S removed for editing and entered again goes first.
    list.erase(list.begin());
    enterRelation(list, "S=P");
    EXPECT_EQ(list.front(), "S=P");
    std::vector<std::string> empty;
    enterRelation(empty, "P=A");
    EXPECT_EQ(empty, (std::vector<std::string>{"P=A"}));
}

TEST(VorkScreens, ReliabilityScreenShowsSystemMttfAndSubsystems) {
    VorkModel model = modelOf({"S=P*C", "P=A+B"}, {10, 10, 10});
    model.operatingTime = 5;
    RecordedSurface surface(640, 480, metrics);
    surface.setScale(0, 0, 640, 480);
    const VorkResultTable results = EvalAtTime(model, 5);
    // With MTTF 10 at t = 5, each unit has e^-0.5 = 0.606531. The 12.5 passed in is shown as
    // "12.50" and the operating time as "5.00".
    drawVorkReliability(surface, model, results, 12.5f);
    // Independent: R_P = 1 - (1 - e^-0.5)^2 = 0.845182; R_S = R_P e^-0.5 = 0.512629.
    EXPECT_EQ(runsOf(surface, "中央値：51.2629 (%)").size(), 1u);
    EXPECT_EQ(runsOf(surface, "12.50").size(), 1u);
    EXPECT_EQ(runsOf(surface, "5.00").size(), 1u);
    // One subsystem line, P, at row 14.
    const auto p = runsOf(surface, "P   ");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].row, 14);
    // The P value appears three times, once for each estimate set, because modelOf makes the sets
    // equal.
    EXPECT_EQ(runsOf(surface, "84.5182  ").size(), 3u);
}

// Reads the items of the chart in one colour.
std::vector<GrLineItem> linesIn(const GrLib92& gr, std::uint32_t color) {
    // A copy is made, so later drawing on gr does not change the result.
    std::vector<GrLineItem> found;
    std::copy_if(gr.lines().begin(), gr.lines().end(), std::back_inserter(found),
                 [color](const GrLineItem& item) { return item.color == color; });
    return found;
}

// Magenta picks out the MTTF markers and blue the reliability curves in the checks below.
constexpr std::uint32_t kMagenta = grColor(255, 0, 255);
constexpr std::uint32_t kBlue = grColor(0, 0, 255);

TEST(VorkChart, FourPanelsOfTheCentralSystemWithTheMttfMarker) {
    const VorkModel model = modelOf({"S=A"}, {10});
    const auto mttf = SystemMTTF(model, kVorkCentral);
    ASSERT_TRUE(mttf);
    RecordedSurface target(632, 480, metrics);
    target.setTwipScale();
    // The chart size in twips. Panels start at 0.12 or 0.62 of sw (1138 or 5878) and are 0.32 sw =
    // 3034 wide; the top is at 0.12 sh = 864.
    const double sw = 9480, sh = 7200;
    GrLib92 gr;
    ASSERT_TRUE(buildVorkChart(gr, target, model, *mttf, sw, sh, "2026/12/13"));

    std::vector<std::string> titles;
    for (const GrTextItem& item : gr.texts()) {
        titles.push_back(item.text);
    }
    for (const char* expected : {"非修理系常用冗長システムの信頼度", "ZAVI0304", "2026/12/13",
                                 "  R(t)  (10^00)", "  H(t)  (10^00)", "t(10^00 千時間)"}) {
        EXPECT_NE(std::find(titles.begin(), titles.end(), expected), titles.end()) << expected;
    }
    // The chart range 0.4 c = 36.84 truncates to an axis of 30.
    EXPECT_DOUBLE_EQ(gr.GrXe, 30);
    // Four markers, each a vertical magenta line at 10/30 of its panel, and four labels.
    const auto markers = linesIn(gr, kMagenta);
    ASSERT_EQ(markers.size(), 4u);
    const std::int32_t width = static_cast<std::int32_t>(std::nearbyint(0.32 * sw));
    for (const GrLineItem& marker : markers) {
        EXPECT_EQ(marker.x1, marker.x2);
        const bool left = marker.x1 < sw / 2;
        const double panelLeft = std::nearbyint((left ? 0.12 : 0.62) * sw);
        // The marker sits at panel left + 3034 × 10/30, so 1138 + 1011 = 2149 in a left panel.
        EXPECT_NEAR(marker.x1, panelLeft + width * mttf->mttf / 30, 1);
    }
    EXPECT_EQ(std::count_if(gr.texts().begin(), gr.texts().end(),
                            [](const GrTextItem& t) { return t.text == "MTTF"; }),
              4);
    // The R(t) curve starts at the top left corner of its panel: R(0) = 1 at Ye = 1.
    const auto curves = linesIn(gr, kBlue);
    ASSERT_FALSE(curves.empty());
    EXPECT_EQ(curves.front().x1, static_cast<std::int32_t>(std::nearbyint(0.12 * sw)));
    EXPECT_EQ(curves.front().y1, static_cast<std::int32_t>(std::nearbyint(0.12 * sh)));
    // No curve leaves its panel sideways.
    for (const GrLineItem& line : curves) {
        // A panel is picked by which half of the chart a line starts in.
        const double left =
            line.x1 < sw / 2 ? std::nearbyint(0.12 * sw) : std::nearbyint(0.62 * sw);
        EXPECT_GE(std::min(line.x1, line.x2), left);
        EXPECT_LE(std::max(line.x1, line.x2), left + width);
    }
}

TEST(VorkChart, AnMttfBeyondTheTruncatedAxisDrawsNoMarker) {
    // Fifteen units of MTTF 0.4 in parallel: the axis ends at 1, the MTTF is 0.4 H15 = 1.327.
    const VorkModel model =
        modelOf({"S=A+B+C+D+E+F+G+H+I+J+K+L+M+N+O"}, std::vector<float>(15, 0.4f));
    const auto mttf = SystemMTTF(model, kVorkCentral);
    ASSERT_TRUE(mttf);
    // H15, the sum of 1/k for k = 1 to 15, is 3.318229, so the MTTF is 0.4 × 3.318 = 1.327 and
    // lies past the axis end of 1.
    EXPECT_NEAR(mttf->mttf, 0.4 * 3.318229, 0.005);
    RecordedSurface target(632, 480, metrics);
    target.setTwipScale();
    GrLib92 gr;
    ASSERT_TRUE(buildVorkChart(gr, target, model, *mttf, 9480, 7200, "d"));
    EXPECT_DOUBLE_EQ(gr.GrXe, 1);
    EXPECT_TRUE(linesIn(gr, kMagenta).empty());
    EXPECT_FALSE(linesIn(gr, kBlue).empty());
}

}  // namespace
}  // namespace zavi
