// zavi mc stress-strength: the simulated and the exact probability in every format, and the
// refusals of the input window. zavi mc electromigration: the lifetimes in every format, a saved
// lifetime file that the Weibull analysis reads, and the refusals and run errors.
#include <gtest/gtest.h>

#include <QJsonArray>

#include <unistd.h>
#include <cmath>
#include <filesystem>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

TEST(ZaviStressStrength, SimulatedBesideExactInEveryFormat) {
    // Strength N(50, 8^2), stress N(30, 6^2): Phi(-2) = 0.0227501 (truncation at 0 negligible).
    ZaviRun run = runZavi({"mc", "stress-strength", "--strength-p2", "8", "--stress-p2", "6",
                           "--pairs", "10000", "--seed", "11", "--format", "json"});
    // ASSERT rather than EXPECT, so parseJson never runs on the output of a failed run; stderr is
    // streamed as the failure message.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    EXPECT_NEAR(json["exactProbability"].toDouble(), 0.0227501, 1e-5);
    // Four standard errors of a binomial proportion: sqrt(0.02275 × 0.97725 / 10000) ≈ 0.00149, so
    // the simulated value may lie within about ±0.0060 of the exact one.
    EXPECT_NEAR(json["probability"].toDouble(), 0.0227501, 4 * std::sqrt(0.02275 * 0.97725 / 1e4));
    EXPECT_EQ(json["pairs"].toInt(), 10000);
    // With no --strength given, the label is compared as UTF-8 text, so the JSON must carry the
    // Japanese name unchanged.
    EXPECT_EQ(json["strength"].toString(), QString::fromUtf8("正規分布"));

    // Weibull strength with p1 = 1 and p2 = 100 against the default normal stress with p2 = 5;
    // without --format the text form is printed.
    run = runZavi({"mc", "stress-strength", "--strength", "weibull", "--strength-p1", "1",
                   "--strength-p2", "100", "--stress-p2", "5", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 1 - exp(-30/100 + 25/(2 * 100^2)) = 25.83 %.
    EXPECT_NE(run.out.find("exact         25.83 %"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ワイブル分布"), std::string::npos);

    // With no --pairs, the CSV row shows the default pair count of 1000.
    run = runZavi({"mc", "stress-strength", "--seed", "3", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("pairs,1000"), std::string::npos) << run.out;
}

TEST(ZaviStressStrength, Refusals) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // Exit code 1 comes with a Japanese refusal from the value checks; exit code 2 comes with
    // English option-parsing text. The values 499 and 10001 each lie one step outside the accepted
    // 500..10000.
    const Case cases[] = {
        {{"mc", "stress-strength", "--stress-p2", "0"}, 1, "０以下は指定できません"},
        {{"mc", "stress-strength", "--strength", "weibull", "--strength-p1", "-2"},
         1,
         "０以下は指定できません"},
        {{"mc", "stress-strength", "--pairs", "499"}, 1, "500未満は指定できません"},
        {{"mc", "stress-strength", "--pairs", "10001"}, 1, "10000を越える値は指定できません"},
        {{"mc", "stress-strength", "--strength-p1", "-100", "--strength-p2", "1"},
         1,
         "負の値しか発生しないため"},
        {{"mc", "stress-strength", "--stress", "gamma"}, 2, "--stress takes"},
        {{"mc", "stress-strength", "--seed", "-1"}, 2, "--seed"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        // The last argument is enough to tell the cases apart in a failure message.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A refused run writes nothing to stdout, so a partial result can never be mistaken for
        // output.
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST(ZaviElectromigration, LifetimesSavedForTheWeibullAnalysis) {
    // The process id in the folder name keeps concurrent test processes from sharing one folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-em-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "wires.DAT").string();
    // 34 is the largest wire count accepted; --wires 35 is refused in RefusalsAndRunErrors.
    ZaviRun run = runZavi({"mc", "electromigration", "--wires", "34", "--seed", "9", "--save", path,
                           "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    EXPECT_EQ(json["segments"].toInt(), 50);  // L / d = 100 / 2
    EXPECT_EQ(json["capacity"].toInt(), 25);  // 5 W / d
    EXPECT_GT(json["constant"].toDouble(), 0);
    const QJsonArray lifetimes = json["lifetimes"].toArray();
    ASSERT_EQ(lifetimes.size(), 34);
    double sum = 0;
    for (const auto& row : lifetimes) {
        const int t = row.toObject()["lifetime"].toInt();
        // Each lifetime is an integer from 1 to 999.
        EXPECT_GE(t, 1);
        EXPECT_LE(t, 999);
        sum += t;
    }
    // The mean is recomputed from the integer lifetimes, so it must equal their plain sum divided
    // by 34.
    EXPECT_DOUBLE_EQ(json["meanLifetime"].toDouble(), sum / 34);

    // The same seed gives the same wires; the saved file is a complete data set of 34 failures
    // that the Weibull analysis fits.
    run = runZavi({"mc", "electromigration", "--wires", "34", "--seed", "9", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The CSV row is the 1-based wire number and its lifetime; wire 34 is lifetimes[33]. A match
    // shows that the second run with seed 9 reproduced the first.
    EXPECT_NE(run.out.find("34," + std::to_string(lifetimes[33].toObject()["lifetime"].toInt())),
              std::string::npos)
        << run.out;
    // The file written by --save is given straight to the weibull command as its data file.
    run = runZavi({"weibull", path, "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject fit = parseJson(run.out);
    EXPECT_EQ(fit["n"].toInt(), 34);
    EXPECT_GT(fit["m"].toDouble(), 0);
    EXPECT_GT(fit["eta"].toDouble(), 0);
    // Only the fit's sign and r > 0.5 are checked, because the values depend on the simulated
    // lifetimes.
    EXPECT_GT(fit["r"].toDouble(), 0.5);

    // The text form is checked only for its labels.
    run = runZavi({"mc", "electromigration", "--wires", "3", "--seed", "9"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("constant A"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("t(i)"), std::string::npos) << run.out;
    std::filesystem::remove_all(folder);
}

TEST(ZaviElectromigration, RefusalsAndRunErrors) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // Only the options differ between cases; the loop prefixes the command words. The last four
    // cases cover run errors raised after input checks, which still exit with 1 and print nothing
    // to stdout.
    const Case cases[] = {
        {{"--width", "0"}, 1, "配線幅に０，負の数は指定できません。"},
        {{"--grain", "-1"}, 1, "結晶粒径に０，負の数は指定できません。"},
        {{"--wires", "35"}, 1, "配線数は34以下です。"},
        {{"--wires", "0"}, 1, "配線数は1以上です。"},
        {{"--length", "3", "--grain", "2"}, 1, "@:エラーです。( 11)"},
        {{"--length", "40000", "--grain", "1"}, 1, "@:オーバーフローしました。( 6)"},
        {{"--save", "/nonexistent-folder/wires.DAT"}, 1, "ファイルを保存できません"},
        {{"--seed", "-1"}, 2, "--seed"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"mc", "electromigration"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ZaviRun run = runZavi(args);
        // The first option names the case in a failure message.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.front() << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace zavi
