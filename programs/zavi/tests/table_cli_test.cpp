// --table of the analysis commands: the calculation table's rows are the analysis's own values,
// in every format.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

std::string fixture(const char* name) {
    // ZAVI_FIXTURES is a macro supplied at compile time with the fixture folder.
    return std::string(ZAVI_FIXTURES) + "/" + name;
}

TEST(ZaviTable, PaperTableHoldsTheAnalysisPoints) {
    for (const char* paper : {"weibull", "normal", "lognormal", "extreme"}) {
        SCOPED_TRACE(paper);
        const ZaviRun plain =
            runZavi({paper, fixture("censored.DAT"), "--confidence", "90", "--format", "json"});
        const ZaviRun table = runZavi(
            {paper, fixture("censored.DAT"), "--confidence", "90", "--table", "--format", "json"});
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        ASSERT_EQ(table.exitCode, 0) << table.err;
        const QJsonArray points = parseJson(plain.out)["points"].toArray();
        const QJsonArray records = parseJson(table.out)["records"].toArray();
        // The table can hold more records than the plot has points, since censored records appear
        // with a null F.
        ASSERT_GE(records.size(), points.size());
        // k walks the plot's points in step with the table's uncensored records, so order is
        // checked as well as value.
        qsizetype k = 0;
        for (const auto& record : records) {
            const QJsonObject r = record.toObject();
            if (r["F"].isNull()) {
                continue;  // a censored record of the hazard ranking
            }
            ASSERT_LT(k, points.size());
            const QJsonObject p = points[k++].toObject();
            EXPECT_EQ(r["time"].toDouble(), p["time"].toDouble());
            // The points print F as the single-precision fraction; the table in percent.
            EXPECT_FLOAT_EQ(float(r["F"].toDouble() / 100), float(p["F"].toDouble()));
            // Some points have no lower bound; those are skipped.
            if (!p["lower"].isNull()) {
                EXPECT_FLOAT_EQ(float(r["lower"].toDouble() / 100), float(p["lower"].toDouble()));
            }
        }
        // Every point must have been matched by a record.
        EXPECT_EQ(k, points.size());
    }
}

TEST(ZaviTable, TwoSampleTableHasBothLevels) {
    const ZaviRun run = runZavi({"weibull2", fixture("complete.DAT"), fixture("censored.DAT"),
                                 "--table", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject object = parseJson(run.out);
    // Sections of a two-sample run are keyed with a level1. or level2. prefix.
    EXPECT_FALSE(object["level1.records"].toArray().isEmpty()) << run.out;
    EXPECT_FALSE(object["level2.results"].toArray().isEmpty()) << run.out;
}

TEST(ZaviTable, EstimationTablesInEveryForm) {
    struct Row {
        std::vector<std::string> args;
        const char* section;
    };
    // Each row pairs a command with the JSON section that --table must fill.
    for (const Row& row :
         {Row{{"mle", "weibull", fixture("nist_weibull.csv")}, "information"},
          Row{{"mle", "exp", fixture("nist_weibull.csv")}, "records"},
          Row{{"chisq", fixture("chisq_ten.csv"), "--classes", "3", "--m", "2", "--eta", "6"},
              "classes"}}) {
        SCOPED_TRACE(row.args[0] + " " + row.args[1]);
        std::vector<std::string> args = row.args;
        args.push_back("--table");
        const ZaviRun text = runZavi(args);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        // The text form must contain the table heading string.
        EXPECT_NE(text.out.find("計算表"), std::string::npos) << text.out;
        // --format json is appended after --table, so the second run keeps every earlier argument.
        args.insert(args.end(), {"--format", "json"});
        const ZaviRun json = runZavi(args);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        EXPECT_FALSE(parseJson(json.out)[row.section].toArray().isEmpty()) << json.out;
    }
}

// The pairs as fitted: the points of the report, in their order, and the same m.
TEST(ZaviTable, PairTableHoldsThePlottedPairs) {
    const ZaviRun plain = runZavi({"pairs", fixture("pairs.zv2"), "--format", "json"});
    const ZaviRun table = runZavi({"pairs", fixture("pairs.zv2"), "--table", "--format", "json"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    ASSERT_EQ(table.exitCode, 0) << table.err;
    const QJsonArray points = parseJson(plain.out)["points"].toArray();
    const QJsonObject object = parseJson(table.out);
    const QJsonArray records = object["records"].toArray();
    ASSERT_EQ(points.size(), 5);
    // Unlike the paper plots, the pairs table has one record per plotted point with no extra rows.
    ASSERT_EQ(records.size(), points.size()) << table.out;
    for (qsizetype k = 0; k < points.size(); ++k) {
        const QJsonObject r = records[k].toObject();
        const QJsonObject p = points[k].toObject();
        EXPECT_EQ(r["time"].toDouble(), p["time"].toDouble()) << k;
        EXPECT_FLOAT_EQ(float(r["F"].toDouble() / 100), float(p["F"].toDouble())) << k;
        EXPECT_FALSE(r["x"].isNull()) << k;
    }
    const QJsonArray results = object["results"].toArray();
    ASSERT_FALSE(results.isEmpty());
    // The first result must equal the report's m exactly, not within a tolerance.
    EXPECT_EQ(results[0].toObject()["value"].toDouble(), parseJson(plain.out)["m"].toDouble());
}

// The Arrhenius tables end in the fit the report prints, and list the lives it fitted.
TEST(ZaviTable, ArrheniusTablesEndInTheReportedFit) {
    std::vector<std::string> weibullArrhenius{"weibull-arrhenius", "--p", "10"};
    for (const char* level : {"150C", "175C", "200C"}) {
        // One fixture file per temperature level, fitted at --p 10.
        weibullArrhenius.push_back(fixture((std::string("accelerated_") + level + ".csv").c_str()));
    }
    for (const auto& command :
         {std::vector<std::string>{"arrhenius", "--temp", "120,160", "--life", "900,80"},
          std::vector<std::string>{"arrhenius", "--temp", "150,175,200", "--life", "50,35,20"},
          weibullArrhenius}) {
        // command[2] is the temperature list for the typed runs and the first file for
        // weibull-arrhenius.
        SCOPED_TRACE(command[0] + " " + command[2]);
        std::vector<std::string> args = command;
        args.insert(args.end(), {"--format", "json"});
        const ZaviRun plain = runZavi(args);
        args.push_back("--table");
        const ZaviRun table = runZavi(args);
        ASSERT_EQ(plain.exitCode, 0) << plain.err;
        ASSERT_EQ(table.exitCode, 0) << table.err;
        const QJsonObject report = parseJson(plain.out);
        const QJsonObject object = parseJson(table.out);
        const QJsonArray results = object["arrhenius.results"].toArray();
        // Results are b, a, E and the model text in that order, each equal to the report's own
        // value.
        ASSERT_EQ(results.size(), 4) << table.out;
        EXPECT_EQ(results[0].toObject()["value"].toDouble(), report["b"].toDouble());
        EXPECT_EQ(results[1].toObject()["value"].toDouble(), report["a"].toDouble());
        EXPECT_EQ(results[2].toObject()["value"].toDouble(), report["E"].toDouble());
        EXPECT_EQ(results[3].toObject()["value"].toString(), report["model"].toString());
        // The lives fitted: those typed, or the levels' B lives.
        const QJsonArray levels = object["arrhenius.levels"].toArray();
        const QJsonArray reported =
            report["levels"].isArray() ? report["levels"].toArray() : report["points"].toArray();
        ASSERT_EQ(levels.size(), reported.size());
        for (qsizetype i = 0; i < levels.size(); ++i) {
            const QJsonObject r = reported[i].toObject();
            EXPECT_EQ(levels[i].toObject()["life"].toDouble(),
                      (r.contains("bLife") ? r["bLife"] : r["life"]).toDouble())
                << i;
        }
    }
}

}  // namespace
}  // namespace zavi
