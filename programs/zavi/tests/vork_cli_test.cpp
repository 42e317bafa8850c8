// The design of redundant systems run as a user runs it: the reliabilities and MTTF in every
// format, the formulas' messages, and the chart file.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonObject>

#include <cmath>
#include <filesystem>

#include "programs/zavi/tests/zavi_run.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::readText;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

// The vork command is run with a system S built on a subsystem p, and three units that each have
// upper, central and lower MTTFs. Each set's system and subsystem reliability at t = 3 is checked
// against the closed forms, in percent.
TEST(ZaviVork, SystemSubsystemsAndMttfInEveryFormat) {
    const ZaviRun json =
        runZavi({"vork", "--formula", "S=P*C", "--formula", "p=a+b", "--mttf", "A=20,10,5",
                 "--mttf", "B=10,5,2", "--mttf", "C=40,20,10", "--t", "3", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = parseJson(json.out);
    // Independent: R_P = 1 - (1 - e^(-3/a))(1 - e^(-3/b)), R_S = R_P e^(-3/c) per set.
    const double mttf[3][3] = {{20, 10, 40}, {10, 5, 20}, {5, 2, 10}};
    const char* sets[] = {"upper", "central", "lower"};
    const QJsonArray relations = object["relations"].toArray();
    ASSERT_EQ(relations.size(), 2);
    // Evaluation order: P before the system that uses it.
    EXPECT_EQ(relations[0].toObject()["relation"].toString(), "P=A+B");
    EXPECT_EQ(relations[1].toObject()["name"].toString(), "S");
    for (int k = 0; k < 3; ++k) {
        // For the central set, p = 1 - (1 - e^-0.3)(1 - e^-0.6) = 1 - 0.259182 × 0.451188 =
        // 0.883059. Then s = p e^-0.15 = 0.760054. These are printed as 88.3059 and 76.0054
        // percent.
        const double p = 1 - (1 - std::exp(-3 / mttf[k][0])) * (1 - std::exp(-3 / mttf[k][1]));
        const double s = p * std::exp(-3 / mttf[k][2]);
        // Results are reported in percent, hence the factor 100 on the probabilities computed
        // here.
        EXPECT_NEAR(object[sets[k]].toDouble(), 100 * s, 1e-4) << sets[k];
        EXPECT_NEAR(relations[0].toObject()[sets[k]].toDouble(), 100 * p, 1e-4) << sets[k];
    }
    // MTTF of (A+B)*C with 10, 5, 20: ∫ (e^-t/10 + e^-t/5 - e^-0.3t) e^-t/20 dt
    // = 1/0.15 + 1/0.25 - 1/0.35 = 7.8095.
    EXPECT_NEAR(object["mttf"].toDouble(), 7.8095, 0.02);

    // One unit with MTTF 10 at t = 10 gives e^-1 = 0.367879, which the text form prints as
    // 36.7879.
    const ZaviRun text = runZavi({"vork", "--formula", "S=A", "--mttf", "A=10", "--t", "10"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("36.7879"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("system MTTF (central) ="), std::string::npos) << text.out;
    // Two units of MTTF 4 in parallel at t = 1 would give 1 - (1 - e^-0.25)^2 = 95.1071 %. Only
    // the CSV heading and the start of S's row are checked here.
    const ZaviRun csv = runZavi({"vork", "--formula", "S=A+B", "--mttf", "A=4", "--mttf", "B=4",
                                 "--t", "1", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("name,relation,upper,central,lower\nS,S=A+B,"), std::string::npos)
        << csv.out;
}

// Each bad formula or value is paired with one valid unit (A = 10 at t = 1), so only the part
// under test is at fault. Formula and value errors exit 1 with the expected message. Command-line
// errors exit 2. Standard output stays empty in every case.
TEST(ZaviVork, RefusalsGiveTheWindowsMessagesAndExitCodes) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const std::vector<std::string> unitA{"--mttf", "A=10", "--t", "1"};
    // Builds "vork", then the given options, then unit A. For every case here, args[2] is the
    // formula text, which the failure output prints.
    const auto with = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "vork");
        args.insert(args.end(), unitA.begin(), unitA.end());
        return args;
    };
    // "A=5,6,4" gives an upper value below the central one. "--units 2" asks for A and B, so
    // giving only A is refused with a message naming B. A repeated unit, a non-numeric value and
    // an unused unit name are command-line errors.
    const std::vector<Case> cases{
        {with({"--formula", "S=A+"}), 1, "式の構成が規則に外れています"},
        {with({"--formula", "S=P"}), 1, "名前の使い方が間違っています"},
        {with({"--formula", "S=A+F"}), 1, "名前の使い方が間違っています"},
        {with({"--formula", "S=A*B+C"}), 1, "式の中に＋と＊が混在しています"},
        {{"vork", "--formula", "S=A", "--mttf", "A=5,6,4", "--t", "1"},
         1,
         "上限値≧中央値となる値を指定して下さい"},
        {{"vork", "--formula", "S=A", "--mttf", "A=0", "--t", "1"}, 1, "０以下は指定できません"},
        {{"vork", "--formula", "S=A", "--mttf", "A=1e39", "--t", "1"},
         1,
         "範囲外の値は指定できません。"},
        {{"vork", "--formula", "S=A", "--mttf", "A=10", "--t", "-1"}, 1, "０以下は指定できません"},
        {{"vork", "--formula", "S=A", "--mttf", "A=10"}, 2, "--t"},
        {{"vork", "--formula", "S=A", "--mttf", "A=1,2", "--t", "1"}, 2, "UNIT=UPPER"},
        {{"vork", "--formula", "S=A", "--mttf", "B=1", "--t", "1"}, 2, "UNIT=UPPER"},
        {{"vork", "--formula", "S=A", "--mttf", "A=1", "--mttf", "A=2", "--t", "1"}, 2, "twice"},
        {{"vork", "--formula", "S=A", "--mttf", "A=x", "--t", "1"}, 2, "numbers"},
        {{"vork", "--formula", "S=A", "--mttf", "A=1", "--units", "2", "--t", "1"},
         2,
         "missing for unit B"},
        {{"vork", "--formula", "S=A", "--mttf", "A=1", "--units", "16", "--t", "1"}, 2, "--units"},
        {with({"--formula", "S=A", "extra"}), 2, "no file"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[2];
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args[2] << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// A two-unit parallel system is rendered to SVG and checked for an SVG tag and the MTTF label. A
// ".txt" output path is refused with exit 2 and the list of accepted suffixes.
TEST(ZaviVork, RendersTheChartAndRefusesABadPath) {
    const auto path = std::filesystem::temp_directory_path() / "zavi-vork-chart.svg";
    // Any file from an earlier run is removed, so readText can only see what this run wrote.
    std::filesystem::remove(path);
    const ZaviRun run = runZavi({"render", "vork", "--formula", "S=A+B", "--mttf", "A=10", "--mttf",
                                 "B=10", "--t", "5", "--out", path.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string svg = readText(path);
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("MTTF"), std::string::npos);
    std::filesystem::remove(path);
    const ZaviRun bad = runZavi(
        {"render", "vork", "--formula", "S=A", "--mttf", "A=10", "--t", "5", "--out", "chart.txt"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find(".png, .svg or .pdf"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace zavi
