// The goodness-of-fit commands run as a user runs them: the K-S table in every format, and the
// windows' refusals for a bad lower bound or risk level.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

TEST(ZaviKsTable, PrintsTheTableInEveryFormat) {
    // The worked row for n = 10 at 10, 5, 2.5, 1 and 0.5 %: 0.32260 0.36867 0.40927 0.45664
    // 0.48889.
    const ZaviRun text = runZavi({"ks-table", "--from", "10", "--alpha", "10,5,2.5,1,0.5"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("  10   0.32260   0.36867   0.40927   0.45664   0.48889\n"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("    d5     0.005     0.010\n"), std::string::npos) << text.out;

    const ZaviRun json =
        runZavi({"ks-table", "--from", "81.4", "--alpha", "5", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = parseJson(json.out);
    EXPECT_EQ(object["from"].toInt(), 81);
    const QJsonArray rows = object["table"].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()["n"].toInt(), 81);
    EXPECT_EQ(object["levels"].toArray()[0].toObject()["twoSided"].toDouble(), 0.1);

    // n = 1: the cell is 1 - alpha to within the search's tolerance of 1e-5.
    const ZaviRun csv = runZavi({"ks-table", "--alpha", "5", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const std::size_t first = csv.out.find("\nn,d1\n1,");
    ASSERT_NE(first, std::string::npos) << csv.out;
    EXPECT_NEAR(std::stod(csv.out.substr(first + 9)), 0.95, 1e-5);
}

TEST(ZaviKsTable, RefusesBadOptions) {
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"ks-table", "--from", "0", "--alpha", "5"}, 1, "指定できるのは1～81です。"},
        {{"ks-table", "--from", "82", "--alpha", "5"}, 1, "指定できるのは1～81です。"},
        {{"ks-table", "--from", "x", "--alpha", "5"}, 2, "--from"},
        {{"ks-table", "--alpha", "5,100"}, 1, "0以下または100以上は指定できません。"},
        {{"ks-table", "--alpha", "0"}, 1, "0以下または100以上は指定できません。"},
        {{"ks-table", "--alpha", "5,"}, 2, "is no number"},
        {{"ks-table"}, 2, "--alpha"},
        {{"ks-table", "--alpha", "1,2,3,4,5,6,7"}, 2, "at most six"},
    };
    for (const auto& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace zavi
