// The command-line tool run as a user runs it, on fixture files: its numbers must be those of
// the analysis core on the same data.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"
#include "programs/zavi/tests/zavi_run.h"
#include "workbench/core/dat_file.h"

namespace zavi {
namespace {

using zavi_testing::parseJson;
using zavi_testing::readText;
using zavi_testing::runZavi;
using zavi_testing::ZaviRun;

std::string fixture(const char* name) {
    return std::string(ZAVI_FIXTURES) + "/" + name;
}

// The core's analysis of a fixture, as the tool must compute it.
struct CoreAnalysis {
    AnalysisError error;
    RankedData ranked;
    WeibullParameters parameters;
};

CoreAnalysis coreAnalysis(const char* name, AnalysisSettings settings) {
    const DatReadResult file = readDatFile(fixture(name));
    EXPECT_EQ(file.status, DataStatus::Ok);
    settings.dataForm = file.file.header.dataForm;
    ReliabilityDataSet data(7000);
    data.countWidth = CountWidth::Bits16;
    applyToDataSet(settings, data);
    data.assign(file.file.records);
    const PaperAnalysis analysis = analyzeWeibull(data, settings, {});
    return {analysis.error, analysis.ranked, weibullParameters(analysis.parameters)};
}

TEST(ZaviWeibull, JsonEqualsTheCoreOnCompleteData) {
    const ZaviRun run = runZavi({"weibull", fixture("complete.DAT"), "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    const CoreAnalysis expected = coreAnalysis("complete.DAT", AnalysisSettings::weibullDefaults());
    ASSERT_EQ(expected.error, AnalysisError::None);
    EXPECT_EQ(json["rankingMethod"].toString(), "F");
    EXPECT_EQ(json["n"].toInt(), 6);
    // The tool prints the float results' shortest round-trip texts: exact equality.
    EXPECT_EQ(static_cast<float>(json["m"].toDouble()), expected.parameters.m);
    EXPECT_EQ(static_cast<float>(json["eta"].toDouble()), expected.parameters.eta);
    EXPECT_EQ(static_cast<float>(json["r"].toDouble()), expected.parameters.r);
    // Regression of x on y with exact median ranks of 16, 34, 53, 75, 93, 120 (computed
    // independently): m = 1.4429, eta = 76.08.
    EXPECT_NEAR(json["m"].toDouble(), 1.4429, 5e-4);
    EXPECT_NEAR(json["eta"].toDouble(), 76.08, 5e-2);
    const QJsonArray points = json["points"].toArray();
    ASSERT_EQ(points.size(), 6);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(static_cast<float>(points[k]["F"].toDouble()), expected.ranked.points[k].F);
    }
    EXPECT_TRUE(json["confidence"].isNull());
}

TEST(ZaviWeibull, CensoredDataWithSearchWeightsAndConfidenceInEveryFormat) {
    AnalysisSettings settings = AnalysisSettings::weibullDefaults();
    settings.gammaMode = GammaMode::Automatic;
    settings.weighting = Weighting::Weighted;
    settings.confidence = 90;
    const CoreAnalysis expected = coreAnalysis("censored.DAT", settings);
    ASSERT_EQ(expected.error, AnalysisError::None);
    EXPECT_EQ(expected.ranked.method, RankingMethod::CumulativeHazard);

    const std::vector<std::string> options = {"--gamma", "auto", "--weighted", "--confidence",
                                              "90"};
    std::vector<std::string> args = {"weibull", fixture("censored.DAT"), "--format", "json"};
    args.insert(args.end(), options.begin(), options.end());
    const ZaviRun json = runZavi(args);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = parseJson(json.out);
    EXPECT_EQ(object["rankingMethod"].toString(), "H");
    EXPECT_EQ(static_cast<float>(object["gamma"].toDouble()), expected.parameters.gamma);
    EXPECT_EQ(static_cast<float>(object["m"].toDouble()), expected.parameters.m);
    EXPECT_EQ(object["points"].toArray().size(), static_cast<int>(expected.ranked.points.size()));

    args[3] = "csv";
    const ZaviRun csv = runZavi(args);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("rankingMethod,H\n"), std::string::npos);
    EXPECT_NE(csv.out.find("\n\nk,time,F,lower,upper\n1,35,"), std::string::npos);

    args[3] = "text";
    const ZaviRun text = runZavi(args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("cumulative hazard (H)"), std::string::npos);
    EXPECT_NE(text.out.find("(searched)"), std::string::npos);
}

TEST(ZaviWeibull, CsvAndStandardInputGiveTheSameResultAsTheDatFile) {
    const ZaviRun dat =
        runZavi({"weibull", fixture("complete.DAT"), "--form", "3", "--format", "csv"});
    const ZaviRun csv = runZavi({"weibull", fixture("complete.csv"), "--format", "csv"});
    const ZaviRun clipboard = runZavi({"weibull", "-", "--format", "csv"},
                                      "16\t1\tx\r\n34\t1\tx\r\n53\t1\tx\r\n75\t1\tx\r\n93\t1\tx\r\n"
                                      "120\t1\tx\r\n");
    ASSERT_EQ(dat.exitCode, 0) << dat.err;
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    ASSERT_EQ(clipboard.exitCode, 0) << clipboard.err;
    EXPECT_EQ(csv.out, dat.out);
    EXPECT_EQ(clipboard.out, dat.out);
}

TEST(ZaviWeibull, BadDataAndBadOptionsGiveTheWindowsMessagesAndExitCodes) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"missing file", {"weibull", fixture("nothing.DAT")}, 1, "ファイルがありません"},
        {"broken header", {"weibull", fixture("bad_header.DAT")}, 1, "入力形式が違います。"},
        {"one failure", {"weibull", fixture("one_failure.DAT")}, 1, "データが不足です。"},
        {"gamma above t1",
         {"weibull", fixture("complete.DAT"), "--gamma", "16"},
         1,
         "γの設定が間違っています。"},
        {"confidence 101",
         {"weibull", fixture("complete.DAT"), "--confidence", "101"},
         2,
         "０～１００までの値を指定してください"},
        {"x minimum 0",
         {"weibull", fixture("complete.DAT"), "--xmin", "0"},
         2,
         "Ｘ軸の最小値には正の数を指定してください"},
        {"unknown option",
         {"weibull", fixture("complete.DAT"), "--colour", "red"},
         2,
         "unknown option --colour"},
        {"form 5", {"weibull", fixture("complete.DAT"), "--form", "5"}, 2, "--form takes"},
        {"no file", {"weibull"}, 2, "give one data file"},
        {"unknown command", {"frobnicate"}, 2, "unknown command"},
        {"percent out of range",
         {"percent", "weibull", "--m", "2", "--eta", "100", "--p", "100"},
         1,
         "０以下、１００以上は指定できません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// The clipboard rows of complete.DAT and censored.DAT.
constexpr const char* kCompleteRows =
    "16\t1\tx\r\n34\t1\tx\r\n53\t1\tx\r\n75\t1\tx\r\n93\t1\tx\r\n120\t1\tx\r\n";
constexpr const char* kCensoredRows =
    "35\t1\tx\r\n52\t1\tx\r\n60\t1\to\r\n78\t2\tx\r\n90\t1\tx\r\n104\t1\to\r\n120\t1\tx\r\n";

// The layouts people and scripts read, byte for byte. The expected files are what the tool has
// printed since its first version; the numbers in them are checked against the core above.
TEST(ZaviOutput, EveryFormatKeepsItsLayout) {
    const std::vector<std::string> band = {"weibull",      "-",        "--gamma", "auto",
                                           "--confidence", "90",       "--unit",  "h",
                                           "--title",      "a, \"b\"", "--format"};
    struct Case {
        const char* expected;
        std::vector<std::string> args;
        const char* input;
    };
    const auto with = [](std::vector<std::string> args, const char* last) {
        args.emplace_back(last);
        return args;
    };
    const Case cases[] = {
        {"weibull_band.txt", with(band, "text"), kCompleteRows},
        {"weibull_band.json", with(band, "json"), kCompleteRows},
        {"weibull_band.csv", with(band, "csv"), kCompleteRows},
        {"weibull.csv", {"weibull", "-", "--format", "csv"}, kCensoredRows},
        {"median_ranks_band.txt", {"median-ranks", "4", "--confidence", "90"}, ""},
        {"median_ranks_band.json",
         {"median-ranks", "3", "--confidence", "90", "--format", "json"},
         ""},
        {"median_ranks.csv", {"median-ranks", "4", "--format", "csv"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        const ZaviRun run = runZavi(c.args, c.input);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, readText(fixture((std::string("expected/") + c.expected).c_str())));
    }
}

// A title typed in another encoding and a file name that is not UTF-8 still give JSON that a
// strict parser takes, with U+FFFD for each stray byte.
TEST(ZaviJson, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-utf8-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string data = (folder / "d\xff\xfe.DAT").string();
    std::filesystem::copy_file(fixture("complete.DAT"), data);
    // "日" in CP932, a cut-off "あ" and a control character.
    const ZaviRun run = runZavi({"weibull", data, "--format", "json", "--title",
                                 "\x93\xfa \xe3\x81 \x01", "--unit", "\xe6\x97\xa5"});
    std::filesystem::remove_all(folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    EXPECT_EQ(json["title"].toString(), QString::fromUtf8("\uFFFD\uFFFD \uFFFD\uFFFD \x01"));
    EXPECT_EQ(json["unit"].toString(), QString::fromUtf8("日"));
    EXPECT_TRUE(json["source"].toString().endsWith(QString::fromUtf8("d\uFFFD\uFFFD.DAT")))
        << json["source"].toString().toStdString();
}

TEST(ZaviRender, WritesPngSvgAndPdfOfTheAskedSize) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string png = (folder / "paper.png").string();
    ZaviRun run =
        runZavi({"render", "weibull", fixture("censored.DAT"), "--out", png, "--size", "800x600"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string bytes = readText(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The PNG header's width and height, big-endian at offsets 16 and 20.
    auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    EXPECT_EQ(be32(16), 800u);
    EXPECT_EQ(be32(20), 600u);

    const std::string svg = (folder / "data.svg").string();
    run = runZavi({"render", "weibull", fixture("censored.DAT"), "--chart", "data", "--out", svg});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(readText(svg).find("<svg"), std::string::npos);

    const std::string pdf = (folder / "paper.pdf").string();
    run =
        runZavi({"render", "weibull", fixture("complete.DAT"), "--out", pdf, "--confidence", "90"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readText(pdf).substr(0, 4), "%PDF");

    run = runZavi(
        {"render", "weibull", fixture("complete.DAT"), "--out", (folder / "x.bmp").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(".png, .svg or .pdf"), std::string::npos);
    std::filesystem::remove_all(folder);
}

TEST(ZaviCalculators, PercentPointAndMedianRanks) {
    // The percent-point dialog's worked value: m = 2, eta = 100, 63.2 % gives 99.98.
    ZaviRun run = runZavi({"percent", "weibull", "--m", "2", "--eta", "100", "--p", "63.2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "99.98362\n");
    // And back: F(99.98362) = 63.2 %.
    run = runZavi({"percent", "weibull", "--m", "2", "--eta", "100", "--t", "99.98362"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NEAR(std::stod(run.out), 63.2, 1e-4);
    // Exact median ranks of 5: 12.94, 31.38, 50, 68.62, 87.06 %.
    run = runZavi({"median-ranks", "5", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray ranks = parseJson(run.out)["ranks"].toArray();
    ASSERT_EQ(ranks.size(), 5);
    const double expected[] = {0.1294, 0.3138, 0.5, 0.6862, 0.8706};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ranks[i]["median"].toDouble(), expected[i], 5e-5);
    }
}

TEST(ZaviHelp, DescribesEveryCommandAndOption) {
    ZaviRun run = runZavi({"--help"});
    ASSERT_EQ(run.exitCode, 0);
    for (const char* command :
         {"weibull FILE", "render weibull FILE", "percent weibull", "median-ranks N"}) {
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
    run = runZavi({"weibull", "--help"});
    ASSERT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--form", "--censor-mark", "--tie", "--weighted", "--gamma", "--xmin", "--xmax",
          "--yrange", "--unit", "--confidence", "--format"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

}  // namespace
}  // namespace zavi
