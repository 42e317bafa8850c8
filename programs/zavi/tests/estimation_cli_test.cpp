// The goodness-of-fit commands run as a user runs them: the chi-square test and the K-S table in
// every format, and the windows' refusals for bad options and data.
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

// chisq_ten.csv: the failure times 1, 2, ..., 10. Three classes of width 3 from 1 hold 3, 3 and
// 4 failures (the last class takes t = 10). With the given m = 2, eta = 6, F(t) = 1 -
// exp(-(t/6)^2) gives the expected counts 10 F(4) = 3.5882, 10 (F(7) - F(4)) = 3.8480 and
// 10 (1 - F(7)) = 2.5638, and chi-square 1.08791 (computed independently in Python, doubles; the
// program keeps the probabilities in single precision, hence the tolerance 1e-5). Two degrees of
// freedom at 5 %: the table's 5.991.
TEST(ZaviChiSquare, TestsGivenParametersInEveryFormat) {
    const ZaviRun json = runZavi({"chisq", fixture("chisq_ten.csv"), "--classes", "3", "--m", "2",
                                  "--eta", "6", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = parseJson(json.out);
    EXPECT_EQ(object["classCount"].toInt(), 3);
    EXPECT_EQ(object["nu"].toInt(), 2);
    EXPECT_NEAR(object["statistic"].toDouble(), 1.0879130, 1e-5);
    EXPECT_DOUBLE_EQ(object["critical"].toDouble(), 5.991);
    EXPECT_EQ(object["accepted"].toString(), "yes");
    const QJsonArray classes = object["classes"].toArray();
    ASSERT_EQ(classes.size(), 3);
    const double expected[] = {3.5881960, 3.8480464, 2.5637576};
    const int observed[] = {3, 3, 4};
    for (int j = 0; j < 3; ++j) {
        const QJsonObject row = classes[j].toObject();
        EXPECT_NEAR(row["expected"].toDouble(), expected[j], 1e-5) << j;
        EXPECT_EQ(row["observed"].toInt(), observed[j]) << j;
        EXPECT_EQ(row["from"].toDouble(), 1 + 3 * j) << j;
    }

    // A width of 3 gives floor(9/3) + 1 = 4 classes, the fourth from 10 to 13 holding t = 10:
    // chi-square over 3, 3, 3, 1 failures is 1.08976 (Python, as above); nu = 3, 1 %: 11.34.
    const ZaviRun text = runZavi({"chisq", fixture("chisq_ten.csv"), "--classes", "width=3", "--m",
                                  "2", "--eta", "6", "--risk", "1"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("chi-square   : 1.0898\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("critical (1 %): 11.3400\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("＞想定した分布にあてはめてもよい"), std::string::npos) << text.out;

    const ZaviRun csv = runZavi({"chisq", fixture("chisq_ten.csv"), "--classes", "3", "--m", "2",
                                 "--eta", "6", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("class,from,expected,observed\n0,1,"), std::string::npos) << csv.out;
}

TEST(ZaviChiSquare, RefusesBadOptionsAndData) {
    const std::string ten = fixture("chisq_ten.csv");
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        {{"chisq", ten, "--risk", "2"}, 2, "--risk"},
        {{"chisq", ten, "--classes", "0"}, 2, "--classes"},
        {{"chisq", ten, "--classes", "width=-1"}, 2, "--classes"},
        {{"chisq", ten, "--classes", "many"}, 2, "--classes"},
        {{"chisq", ten, "--m", "2"}, 2, "--eta"},
        {{"chisq", ten, "--m", "0", "--eta", "6"}, 2, "--m"},
        {{"chisq", ten, "--m", "2", "--eta", "1"}, 2, "--eta"},
        {{"chisq"}, 2, "data file"},
        // Parameters far from the data leave classes with no expected count.
        {{"chisq", ten, "--m", "50", "--eta", "1000"}, 1, "エラーが発生しました"},
        // A class count far beyond the records must neither allocate nor loop that often.
        {{"chisq", ten, "--classes", "2000000000"}, 0, ""},
        {{"chisq", fixture("censored.DAT")}, 1, "データの型が違います。"},
        {{"chisq", fixture("complete.DAT")}, 1, "数が少なすぎます。"},
        {{"chisq", fixture("missing.csv")}, 1, "missing.csv"},
    };
    for (const auto& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        if (c.exitCode != 0) {
            EXPECT_TRUE(run.out.empty()) << run.out;
        }
    }
}

TEST(ZaviKsTable, PrintsTheTableInEveryFormat) {
    // The worked row for n = 10 at 10, 5, 2.5, 1 and 0.5 %: 0.32260 0.36867 0.40927 0.45664
    // 0.48889.
    // A width of 3 gives floor(9/3) + 1 = 4 classes, the fourth from 10 to 13 holding t = 10:
    // chi-square over 3, 3, 3, 1 failures is 1.08976 (Python, as above); nu = 3, 1 %: 11.34.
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
