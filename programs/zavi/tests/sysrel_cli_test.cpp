// The system-reliability commands run as a user runs them: the numbers the charts draw, in every
// format, and the windows' messages for refused values.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

TEST(ZaviKOutOfN, PrintsEveryKInEveryFormat) {
    const ZaviRun json =
        runZavi({"kofn", "--n", "3", "--ru", "0.5", "--rl", "0.9", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = parseJson(json.out);
    // Rs = 7/8, 1/2, 1/8 at Ru = 0.5; 0.9³ = 0.729 gives the Rs axis from 0.5.
    EXPECT_EQ(object["rlow"].toDouble(), 0.5);
    const QJsonArray systems = object["systems"].toArray();
    ASSERT_EQ(systems.size(), 3);
    // Index 0 is k = 1. For p = 0.5 and n = 3: 1 - 0.5³ = 0.875, 3 × 0.25 × 0.5 + 0.125 = 0.5, and
    // 0.5³ = 0.125.
    const double rs[] = {0.875, 0.5, 0.125};
    for (int k = 0; k < 3; ++k) {
        // 1e-15 allows only rounding error, since all three values are exact in binary.
        EXPECT_NEAR(systems[k].toObject()["rs"].toDouble(), rs[k], 1e-15);
    }
    EXPECT_EQ(systems[1].toObject()["legend"].toString(), QString::fromUtf8("(2/3)の場合"));

    const ZaviRun text = runZavi({"kofn", "--n", "2", "--ru", "0.9"});
    ASSERT_EQ(text.exitCode, 0);
    // For n = 2 at Ru = 0.9, k = 1 gives 1 - 0.1² = 0.99, printed in text without the leading
    // zero.
    EXPECT_NE(text.out.find(".99  2並列の場合"), std::string::npos) << text.out;
    const ZaviRun csv = runZavi({"kofn", "--n", "2", "--ru", "0.9", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0);
    // In CSV, k = 2 gives 0.9² = 0.81 and the legend is kept as UTF-8 text.
    EXPECT_NE(csv.out.find("k,rs,legend\n1,0.99,2並列の場合\n2,0.81,2直列の場合"),
              std::string::npos)
        << csv.out;
}

TEST(ZaviNonRepairable, WorkedValuesAndTheAxisTimes) {
    // MTTF 1000 h, p = 90 %, switch MTTF 10000 h at t = 1000 h: 0.3679, 0.6004, 0.7474,
    // 0.3064, 0.6659, 0.7013.
    const ZaviRun run = runZavi({"nonrepairable", "--mttf", "1000", "--p", "90", "--mttf-sw",
                                 "10000", "--t", "1000", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject object = parseJson(run.out);
    EXPECT_EQ(object["tmax"].toDouble(), 6000);
    const QJsonObject row = object["reliability"].toArray()[0].toObject();
    const char* keys[] = {"basic", "parallel2", "parallel3", "majority", "standbyA", "standbyB"};
    // R = exp(-1000/1000) = 0.3679, parallel pairs give 1 - 0.6321² = 0.6004, triples give 1 -
    // 0.6321³ = 0.7474, and the majority gives 3R² - 2R³ = 0.3064.
    const double expected[] = {0.3679, 0.6004, 0.7474, 0.3064, 0.6659, 0.7013};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(row[keys[i]].toDouble(), expected[i], 5e-5) << keys[i];
    }
    // Without --t, the six label times of a 200 h unit: the axis ends at 1100.
    const ZaviRun csv =
        runZavi({"nonrepairable", "--model", "1", "--mttf", "200", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // The newline anchors each match to the start of a row, so a number inside another field
    // cannot match.
    EXPECT_NE(csv.out.find("tmax,1100\n"), std::string::npos) << csv.out;
    // Rows at 220 and 1100 mark the label times up to the end of the axis.
    EXPECT_NE(csv.out.find("\n220,"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find("\n1100,"), std::string::npos) << csv.out;
}

TEST(ZaviRepairable, ValuesAtRhoAndTheAutomaticAxes) {
    const ZaviRun run = runZavi(
        {"repairable", "--config", "6,2", "--rho", "1", "--rho-max", "0.02", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject object = parseJson(run.out);
    const QJsonArray rows = object["configurations"].toArray();
    ASSERT_EQ(rows.size(), 2);
    // Configurations come out sorted, not in the order typed: 6,2 gives configuration 2 first.
    EXPECT_EQ(rows[0].toObject()["config"].toInt(), 2);
    // Configuration 2 at ρ = 1: availability (1 + 2)/(1 + 2 + 2) = 60 %.
    EXPECT_NEAR(rows[0].toObject()["availability"].toDouble(), 60, 1e-4);
    EXPECT_NEAR(rows[1].toObject()["mttff"].toDouble(), 3.33333, 1e-5);
    const QJsonArray axes = object["axes"].toArray();
    // Four axes; the first has the MTTFF top and the third has a fixed top of 2.5.
    ASSERT_EQ(axes.size(), 4);
    // The MTTFF top at ρmax = 0.02: FNc(6, 0.01, 1) = 3451.8005 (decimal constants as written).
    EXPECT_NEAR(axes[0].toObject()["top"].toDouble(), 3451.8005, 2e-4);
    EXPECT_EQ(axes[2].toObject()["top"].toDouble(), 2.5);

    const ZaviRun text = runZavi({"repairable", "--config", "7", "--rho", "2"});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_NE(text.out.find("（２／３）多数決システム"), std::string::npos) << text.out;
}

TEST(ZaviSysrel, RefusedValuesGiveTheMessagesAndExitCodes) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // Exit code 2 marks usage errors (a missing or unknown option, a value outside the option's
    // set, a stray file); exit code 1 marks values refused with a window's Japanese message.
    const Case cases[] = {
        {{"kofn", "--ru", "0.5"}, 2, "--n 2..7"},
        {{"kofn", "--n", "8", "--ru", "0.5"}, 2, "from 2 to 7"},
        {{"kofn", "--n", "3", "--ru", "1.5"}, 2, "from 0 to 1"},
        {{"kofn", "--n", "3", "--ru", "0.5", "--rl", "0.8"}, 2, "--rl takes"},
        {{"kofn", "--n", "3", "--ru", "0.5", "file.DAT"}, 2, "no file"},
        {{"nonrepairable", "--model", "1", "--mttf", "0"}, 1, "0以下の値は指定できません。"},
        {{"nonrepairable", "--model", "1", "--mttf", "3e38"}, 1, "範囲外の値は指定できません。"},
        {{"nonrepairable", "--model", "5", "--mttf", "10", "--p", "100.5"},
         1,
         "0以下、100を越えた値は指定できません。"},
        {{"nonrepairable", "--model", "5", "--mttf", "10"}, 2, "--p"},
        {{"nonrepairable", "--model", "1,7", "--mttf", "10"}, 2, "--model takes"},
        {{"repairable", "--rho", "0"}, 2, "above 0"},
        {{"repairable", "--rho", "1", "--rho-max", "0.01"}, 1, "0.02より小さい値は指定できません"},
        {{"repairable", "--rho", "1", "--config", "10"}, 2, "--config takes"},
        {{"repairable", "--rho", "1", "--unknown", "1"}, 2, "unknown option"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        // The command and the last argument identify the case.
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace zavi
