// The pair-data Weibull plot commands run as a user runs them.
#include <gtest/gtest.h>
#include <unistd.h>
#include <QJsonArray>
#include <QJsonObject>

#include <filesystem>
#include <string>
#include <vector>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::readText;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

// Fixture files live in the folder the build passes as ZAVI_FIXTURES.
std::string fixture(const char* name) {
    return std::string(ZAVI_FIXTURES) + "/" + name;
}

// pairs.zv2: five pairs made from m = 2, eta = 300 (t = 300 sqrt(-ln(1 - F)), 7 digits) in an
// order that is not that of time, and a pair at t = 1 whose F is open.
TEST(ZaviPairs, FitsThePairsWithAnFInEveryFormat) {
    const ZaviRun json = runZavi({"pairs", fixture("pairs.zv2"), "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject result = parseJson(json.out);
    // Six pairs are read but the one with an open F is not plotted, leaving five points for the
    // fit.
    EXPECT_EQ(result["pairs"].toInt(), 6);
    EXPECT_EQ(result["plotted"].toInt(), 5);
    EXPECT_NEAR(result["m"].toDouble(), 2.0, 1e-4);
    EXPECT_NEAR(result["eta"].toDouble(), 300.0, 1e-2);
    EXPECT_NEAR(result["r"].toDouble(), 1.0, 1e-6);
    // The title is the program's; the file's is not taken over.
    EXPECT_EQ(result["title"].toString().toStdString(), "ＺＡＶＩ．０８０６");
    const QJsonArray points = result["points"].toArray();
    ASSERT_EQ(points.size(), 5);
    EXPECT_NEAR(points[0]["time"].toDouble(), 97.37, 0.01);  // in increasing time
    EXPECT_NEAR(points[0]["F"].toDouble(), 0.1, 1e-7);

    const ZaviRun csv = runZavi({"pairs", fixture("pairs.zv2"), "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // rfind with position 0 matches only at the start, so the CSV must begin with the name,value
    // block.
    EXPECT_EQ(csv.out.rfind("name,value\npairs,6\nplotted,5\n", 0), 0u) << csv.out;
    EXPECT_NE(csv.out.find("\nk,time,F\n"), std::string::npos) << csv.out;
    const ZaviRun text = runZavi({"pairs", fixture("pairs.zv2"), "--gamma", "auto"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("(searched)"), std::string::npos) << text.out;

    // The process id keeps concurrent runs from writing the same chart files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-pairs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* chart : {"paper", "data"}) {
        const std::string png = (folder / (std::string(chart) + ".png")).string();
        const ZaviRun render =
            runZavi({"render", "pairs", fixture("pairs.zv2"), "--chart", chart, "--out", png});
        ASSERT_EQ(render.exitCode, 0) << chart << ": " << render.err;
        // Bytes 1 to 3 of the PNG signature spell "PNG", so this checks that each chart is a PNG
        // file.
        EXPECT_EQ(readText(png).substr(1, 3), "PNG") << chart;
    }
    std::filesystem::remove_all(folder);
}

TEST(ZaviPairs, RefusesBadOptionsAndFiles) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::string pairs = fixture("pairs.zv2");
    // Exit 2 for command-line mistakes, including --confidence, which pairs does not accept, and
    // exit 1 for refused files and a γ the data do not allow.
    const std::vector<Case> cases{
        {"no file", {"pairs"}, 2, "give one pair-data file"},
        {"data file", {"pairs", fixture("complete.DAT")}, 1, "入力形式が違います。"},
        {"missing file", {"pairs", fixture("none.zv2")}, 1, "none.zv2"},
        {"gamma above t1", {"pairs", pairs, "--gamma", "100"}, 1, "γの設定が間違っています。"},
        {"bad yrange", {"pairs", pairs, "--yrange", "6"}, 2, "--yrange"},
        {"no band here", {"pairs", pairs, "--confidence", "90"}, 2, "unknown option"},
        {"render without out", {"render", "pairs", pairs}, 2, "--out"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.name;
    }
}

}  // namespace
}  // namespace zavi
