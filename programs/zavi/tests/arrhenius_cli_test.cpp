// zavi arrhenius and weibull-arrhenius, and their charts: the fits in every format, the chart
// files, and the refusals of the programs' windows.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <cmath>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

// One set of inputs is run as text, JSON and a chart; a second set with a known fit is checked in
// CSV.
TEST(ZaviArrhenius, FitInEveryFormat) {
    const std::vector<std::string> defaults{"arrhenius", "--temp", "150,175,200", "--life",
                                            "50,35,20"};
    ZaviRun run = runZavi(defaults);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The text form prints the fitted model as Ln(t) = a + b/T with T in kelvin.
    EXPECT_NE(run.out.find("Ln(t)=-4.671484 +3647.719/T"), std::string::npos) << run.out;

    std::vector<std::string> args = defaults;
    args.insert(args.end(), {"--format", "json"});
    run = runZavi(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    // The tolerance covers E's last printed digit; three points should give three rows in
    // "points".
    EXPECT_NEAR(json["E"].toDouble(), 0.3137, 5e-5);
    EXPECT_EQ(json["points"].toArray().size(), 3);

    // Lives 10000, 3000, 1000 h: b ≈ 9212, a ≈ -12.56, E ≈ 0.792 eV.
    run = runZavi(
        {"arrhenius", "--temp", "150,175,200", "--life", "10000,3000,1000", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("b,9212."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("a,-12.56"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("E,0.792"), std::string::npos) << run.out;

    // QTemporaryDir deletes the folder and the chart when the test ends.
    QTemporaryDir dir;
    const std::string chart = dir.filePath("arrhenius.svg").toStdString();
    args = defaults;
    // render goes before the command name, turning the same analysis into a chart written to
    // --out.
    args.insert(args.begin(), "render");
    args.insert(args.end(), {"--out", chart});
    run = runZavi(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Only that a non-empty file was written is checked, not what it shows.
    EXPECT_GT(QFileInfo(QString::fromStdString(chart)).size(), 0);
}

// Exit 2 marks command-line mistakes found before any fitting; exit 1 marks refusals that carry
// the program windows' own Japanese messages.
TEST(ZaviArrhenius, Refusals) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"--temp", "150,175", "--life", "50,35,20"}, 2, "as many values"},
        {{"--temp", "150", "--life", "50"}, 2, "2 to 3 values"},
        {{"--temp", "150,175,1e99", "--life", "50,35,20"}, 2, "finite numbers"},
        {{"--life", "50,35"}, 2, "--temp is required"},
        {{"--temp", "150,150", "--life", "50,35"}, 1, "水準の温度には異なる値を指定してください"},
        {{"--temp", "150,175", "--life", "50,0"}, 1, "--life: ０より大きな値を指定してください"},
        {{"--temp", "-273,175", "--life", "50,35"}, 1, "－２７３より大きな値を指定してください"},
        {{"--temp", "150,175", "--life", "50,35", "--p", "100"},
         1,
         "０より大きく１００より小さな値を指定してください"},
        {{"--temp", "150,175", "--life", "50,35", "--tmin", "300"},
         1,
         "--tmax: ［最大値＞最小値］"},
        {{"--temp", "150,175", "--life", "50,35", "--lmin", "0.5"},
         1,
         "１以上の値を指定してください"},
        {{"--temp", "150,175", "--life", "50,35", "file.DAT"}, 2, "no file"},
    };
    // Each case is prefixed with the command name, and no refusal may print anything to standard
    // output.
    for (const Case& c : cases) {
        std::vector<std::string> args{"arrhenius"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ZaviRun run = runZavi(args);
        // The last argument is printed with a failure because it usually names the case.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // A render with no --out is a usage error even when the data are valid.
    const ZaviRun noFile = runZavi({"render", "arrhenius", "--temp", "150,175", "--life", "50,35"});
    EXPECT_EQ(noFile.exitCode, 2);
    EXPECT_NE(noFile.err.find("--out"), std::string::npos) << noFile.err;
}

// Appends the 150, 175 and 200 ℃ fixture files in that order; tests rely on it, since levels[0] is
// the 150 ℃ level and withLevel3 replaces the 200 ℃ file.
std::vector<std::string> threeLevels(std::vector<std::string> command) {
    for (const char* level : {"150C", "175C", "200C"}) {
        command.push_back(std::string(ZAVI_FIXTURES) + "/accelerated_" + level + ".csv");
    }
    return command;
}

TEST(ZaviWeibullArrhenius, LevelsAndTheirArrheniusFit) {
    // Five failures on m = 2 at eta = 10000, 3000 and 1000 h: with p = 63.2 every B life is
    // about eta, and the lives 10000, 3000, 1000 h at 150, 175, 200 ℃ give b ≈ 9212,
    // a ≈ -12.56 and E ≈ 0.792 eV.
    auto args = threeLevels({"weibull-arrhenius"});
    args.insert(args.end(), {"--p", "63.2", "--format", "json"});
    ZaviRun run = runZavi(args);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    EXPECT_NEAR(json["b"].toDouble(), 9212, 1);
    EXPECT_NEAR(json["a"].toDouble(), -12.56, 0.01);
    EXPECT_NEAR(json["E"].toDouble(), 0.792, 0.0005);
    const QJsonArray levels = json["levels"].toArray();
    ASSERT_EQ(levels.size(), 3);
    // The 150 ℃ level, eta 10000, so its B life at p = 63.2 is about 10000 within the tolerance of
    // a five-failure fit.
    EXPECT_NEAR(levels[0].toObject()["bLife"].toDouble(), 10000, 15);
    EXPECT_NEAR(levels[2].toObject()["m"].toDouble(), 2, 0.01);

    // Without --p the B life is a different percentile, so the model's intercept differs (-12.74
    // rather than -12.56) and the text names a B50 life.
    run = runZavi(threeLevels({"weibull-arrhenius", "--format", "csv"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("model,Ln(t)=-12.74"), std::string::npos) << run.out;
    run = runZavi(threeLevels({"weibull-arrhenius"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("B50 life"), std::string::npos) << run.out;

    QTemporaryDir dir;
    const std::string chart = dir.filePath("accelerated.png").toStdString();
    run = runZavi(threeLevels({"render", "weibull-arrhenius", "--out", chart}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GT(QFileInfo(QString::fromStdString(chart)).size(), 0);
}

TEST(ZaviWeibullArrhenius, Refusals) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const std::string fixtures(ZAVI_FIXTURES);
    // Swaps only the third, 200 ℃, file, so the refusal is reported for level 3.
    auto withLevel3 = [&](const std::string& file) {
        auto args = threeLevels({"weibull-arrhenius"});
        args.back() = fixtures + "/" + file;
        return args;
    };
    // Options go after the three files; --temp with two values is a usage error, three equal
    // values a window refusal.
    auto withOptions = [](std::initializer_list<const char*> options) {
        auto args = threeLevels({"weibull-arrhenius"});
        args.insert(args.end(), options.begin(), options.end());
        return args;
    };
    const Case cases[] = {
        {withLevel3("one_failure.DAT"), 1, "データの数が不足しています。水準3"},
        {withLevel3("missing.csv"), 1, "ファイルがありません"},
        {withOptions({"--temp", "150,150,150"}), 1, "水準の温度には異なる値を指定してください"},
        {withOptions({"--temp", "150,175"}), 2, "--temp takes 3 values"},
        {withOptions({"--p", "0"}), 1, "０より大きく１００より小さな値を指定してください"},
        {withOptions({"--tmin", "-300"}), 1, "--tmin: －２７３より大きな値を指定してください"},
        {withOptions({"--xmin", "0"}), 2, "Ｘ軸の最小値"},
        {{"weibull-arrhenius", fixtures + "/complete.csv"}, 2, "give 3 data files"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace zavi
