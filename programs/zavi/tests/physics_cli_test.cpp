// zavi mc stress-strength: the simulated and the exact probability in every format, and the
// refusals of the input window.
#include <gtest/gtest.h>

#include <cmath>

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
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    EXPECT_NEAR(json["exactProbability"].toDouble(), 0.0227501, 1e-5);
    EXPECT_NEAR(json["probability"].toDouble(), 0.0227501, 4 * std::sqrt(0.02275 * 0.97725 / 1e4));
    EXPECT_EQ(json["pairs"].toInt(), 10000);
    EXPECT_EQ(json["strength"].toString(), QString::fromUtf8("正規分布"));

    run = runZavi({"mc", "stress-strength", "--strength", "weibull", "--strength-p1", "1",
                   "--strength-p2", "100", "--stress-p2", "5", "--seed", "3"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 1 - exp(-30/100 + 25/(2 * 100^2)) = 25.83 %.
    EXPECT_NE(run.out.find("exact         25.83 %"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ワイブル分布"), std::string::npos);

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
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.back() << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace zavi
