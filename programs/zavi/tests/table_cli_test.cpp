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
        ASSERT_GE(records.size(), points.size());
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
            if (!p["lower"].isNull()) {
                EXPECT_FLOAT_EQ(float(r["lower"].toDouble() / 100), float(p["lower"].toDouble()));
            }
        }
        EXPECT_EQ(k, points.size());
    }
}

TEST(ZaviTable, TwoSampleTableHasBothLevels) {
    const ZaviRun run = runZavi({"weibull2", fixture("complete.DAT"), fixture("censored.DAT"),
                                 "--table", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject object = parseJson(run.out);
    EXPECT_FALSE(object["level1.records"].toArray().isEmpty()) << run.out;
    EXPECT_FALSE(object["level2.results"].toArray().isEmpty()) << run.out;
}

TEST(ZaviTable, EstimationTablesInEveryForm) {
    struct Row {
        std::vector<std::string> args;
        const char* section;
    };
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
        EXPECT_NE(text.out.find("計算表"), std::string::npos) << text.out;
        args.insert(args.end(), {"--format", "json"});
        const ZaviRun json = runZavi(args);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        EXPECT_FALSE(parseJson(json.out)[row.section].toArray().isEmpty()) << json.out;
    }
}

}  // namespace
}  // namespace zavi
