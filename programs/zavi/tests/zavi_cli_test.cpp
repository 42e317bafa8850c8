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

#include "plotting/core/extreme_value_paper.h"
#include "plotting/core/normal_paper.h"
#include "plotting/core/weibull_analysis.h"
#include "plotting/core/weibull_paper.h"
#include "workbench/core/dat_file.h"

namespace zavi {
namespace {

struct ZaviRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string fixture(const char* name) {
    return std::string(ZAVI_FIXTURES) + "/" + name;
}

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs zavi with the arguments (each quoted for the shell), standard input from a file if any.
ZaviRun runZavi(const std::vector<std::string>& args, const std::string& input = {}) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-cli-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string command = std::string("'") + ZAVI_BINARY + "'";
    for (const std::string& arg : args) {
        command += " '" + arg + "'";
    }
    const auto inPath = folder / "stdin";
    std::ofstream(inPath, std::ios::binary) << input;
    command += " < '" + inPath.string() + "' > '" + (folder / "out").string() + "' 2> '" +
               (folder / "err").string() + "'";
    const int status = std::system(command.c_str());
    ZaviRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readText(folder / "out");
    run.err = readText(folder / "err");
    std::filesystem::remove_all(folder);
    return run;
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

QJsonObject parseJson(const std::string& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n"
                                                     << text;
    return document.object();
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

TEST(ZaviPapers, EveryPaperEqualsTheCoreInEveryFormat) {
    struct Case {
        const char* command;
        const PaperDescription& (*paper)();
        bool minima;
    };
    for (const Case& c :
         {Case{"normal", normalPaper, false}, Case{"lognormal", lognormalPaper, false},
          Case{"extreme", extremeValuePaper, false}, Case{"extreme", extremeValuePaper, true}}) {
        SCOPED_TRACE(std::string(c.command) + (c.minima ? " --minima" : ""));
        std::vector<std::string> args = {c.command, fixture("complete.DAT"), "--format", "json"};
        if (c.minima) {
            args.push_back("--minima");
        }
        const ZaviRun json = runZavi(args);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        const QJsonObject object = parseJson(json.out);

        // The core on the same file, with the program's defaults.
        AnalysisSettings settings = c.paper().defaults;
        settings.choice = c.minima ? 2 : 1;
        const DatReadResult file = readDatFile(fixture("complete.DAT"));
        settings.dataForm = file.file.header.dataForm;
        settings.confidence = 0;
        ReliabilityDataSet data(c.paper().dsizeLimit);
        applyToDataSet(settings, data);
        data.assign(file.file.records);
        const PaperDescription& paper = paperFor(c.paper(), settings);
        const PaperAnalysis analysis = paper.analyze(data, settings, {});
        ASSERT_EQ(analysis.error, AnalysisError::None);
        for (const PanelValue& v : paper.panelValues(analysis.parameters)) {
            EXPECT_DOUBLE_EQ(object[QString::fromUtf8(v.name)].toDouble(), v.value) << v.name;
        }
        EXPECT_EQ(object["points"].toArray().size(), 6);

        args[3] = "text";
        const ZaviRun text = runZavi(args);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        EXPECT_NE(text.out.find("\nr "), std::string::npos) << text.out;
        args[3] = "csv";
        const ZaviRun csv = runZavi(args);
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        EXPECT_NE(csv.out.find("\nr,"), std::string::npos) << csv.out;
    }
    // The median ranks of a complete sample are symmetric about 50 %, so the normal paper's mu
    // is the mean time: (16 + 34 + 53 + 75 + 93 + 120) / 6 = 65.1667.
    const ZaviRun normal = runZavi({"normal", fixture("complete.DAT"), "--format", "json"});
    EXPECT_NEAR(parseJson(normal.out)["mu"].toDouble(), 65.1667, 1e-3);
    // Minima: alpha comes out negative, the result (as the panel) gives |alpha|.
    const ZaviRun minima =
        runZavi({"extreme", fixture("complete.DAT"), "--minima", "--format", "json"});
    const QJsonObject object = parseJson(minima.out);
    EXPECT_GT(object["alpha"].toDouble(), 0.0);
    EXPECT_EQ(object["distribution"].toString(), QString::fromUtf8("最小値分布"));
}

TEST(ZaviPapers, RefuseBadOptionsAndBadData) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string input;
        int exitCode;
        const char* message;
    };
    const std::string equalTimes = "20\t1\tx\r\n20\t1\tx\r\n20\t1\tx\r\n";
    const Case cases[] = {
        {"lognormal xmin 0",
         {"lognormal", fixture("complete.DAT"), "--xmin", "0"},
         "",
         2,
         "Ｘ軸の最小値には正の数を指定してください"},
        {"normal xmax not above xmin",
         {"normal", fixture("complete.DAT"), "--xmin", "100"},
         "",
         2,
         "Ｘ軸の最大値には最小値より大きい数を指定してください"},
        {"no location on the normal paper",
         {"normal", fixture("complete.DAT"), "--gamma", "auto"},
         "",
         2,
         "--gamma"},
        {"dsize beyond the lognormal program's",
         {"lognormal", fixture("complete.DAT"), "--dsize", "5000"},
         "",
         2,
         "--dsize"},
        {"equal times", {"extreme", "-"}, equalTimes, 1, "入力データが不正です。"},
        {"missing file", {"normal", fixture("nothing.DAT")}, "", 1, "ファイルがありません"},
        {"render without out", {"render", "lognormal", fixture("complete.DAT")}, "", 2, "--out"},
        {"render equal times",
         {"render", "normal", "-", "--out", "/tmp/never.png"},
         equalTimes,
         1,
         "入力データが不正です。"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.name;
    }
}

TEST(ZaviRender, EveryPaperWritesItsChart) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-papers-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* paper : {"normal", "lognormal", "extreme"}) {
        const std::string svg = (folder / (std::string(paper) + ".svg")).string();
        const ZaviRun run = runZavi({"render", paper, fixture("censored.DAT"), "--out", svg});
        ASSERT_EQ(run.exitCode, 0) << paper << ": " << run.err;
        EXPECT_NE(readText(svg).find("<svg"), std::string::npos) << paper;
    }
    const std::string minima = (folder / "minima.png").string();
    const ZaviRun run =
        runZavi({"render", "extreme", fixture("censored.DAT"), "--minima", "--out", minima});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readText(minima).substr(1, 3), "PNG");
    std::filesystem::remove_all(folder);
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
         {"weibull FILE", "render weibull FILE", "normal FILE", "render lognormal FILE",
          "extreme FILE", "percent weibull", "median-ranks N"}) {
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
