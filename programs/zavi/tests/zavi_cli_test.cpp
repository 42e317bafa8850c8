// The command-line tool run as a user runs it, on fixture files: its numbers must be those of
// the analysis core on the same data.
#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "plotting/core/extreme_value_paper.h"
#include "plotting/core/normal_paper.h"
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

// Fixture paths are built on the ZAVI_FIXTURES macro, a string naming the folder of data files.
std::string fixture(const char* name) {
    return std::string(ZAVI_FIXTURES) + "/" + name;
}

// The core's analysis of a fixture, as the tool must compute it.
struct CoreAnalysis {
    // Callers assert this is AnalysisError::None before they use the other two fields.
    AnalysisError error;
    RankedData ranked;
    // The paper's fitted parameters after weibullParameters. They are compared as floats with the
    // numbers the tool prints.
    WeibullParameters parameters;
};

// Repeats the tool's Weibull path in this process. It reads the DAT file, takes the data form from
// its header, and sizes a data set for 7000 records with 16-bit counts. It then applies the
// settings, assigns the records and analyses them. Any step that differed from the tool's would
// break the exact float comparisons in the tests.
CoreAnalysis coreAnalysis(const char* name, AnalysisSettings settings) {
    const DatReadResult file = readDatFile(fixture(name));
    // EXPECT and not ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value. A bad fixture still fails the test here.
    EXPECT_EQ(file.status, DataStatus::Ok);
    // The data form is taken from the file header, overriding whatever the caller's settings held.
    settings.dataForm = file.file.header.dataForm;
    ReliabilityDataSet data(7000);
    data.countWidth = CountWidth::Bits16;
    applyToDataSet(settings, data);
    data.assign(file.file.records);
    const PaperAnalysis analysis = analyzeWeibull(data, settings, {});
    return {analysis.error, analysis.ranked, weibullParameters(analysis.parameters)};
}

// complete.DAT holds six uncensored times. Its JSON must match the core value for value, and also
// the worked regression values.
TEST(ZaviWeibull, JsonEqualsTheCoreOnCompleteData) {
    const ZaviRun run = runZavi({"weibull", fixture("complete.DAT"), "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    const CoreAnalysis expected = coreAnalysis("complete.DAT", AnalysisSettings::weibullDefaults());
    ASSERT_EQ(expected.error, AnalysisError::None);
    // Complete data are ranked by the method reported as "F". The censored test below expects "H"
    // instead.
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
    // Points are compared by index, so the tool must list them in the core's order.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(static_cast<float>(points[k]["F"].toDouble()), expected.ranked.points[k].F);
    }
    // Without --confidence the key must be present with a JSON null. A missing key reads as
    // undefined in Qt, and isNull rejects undefined.
    EXPECT_TRUE(json["confidence"].isNull());
}

// censored.DAT is run with automatic gamma, weighted regression and a 90 % band, in all three
// formats. JSON is compared with the core; CSV and text are checked only for markers.
TEST(ZaviWeibull, CensoredDataWithSearchWeightsAndConfidenceInEveryFormat) {
    AnalysisSettings settings = AnalysisSettings::weibullDefaults();
    settings.gammaMode = GammaMode::Automatic;
    settings.weighting = Weighting::Weighted;
    settings.confidence = 90;
    const CoreAnalysis expected = coreAnalysis("censored.DAT", settings);
    ASSERT_EQ(expected.error, AnalysisError::None);
    // Censored records switch the core to cumulative-hazard ranking, which the tool must report as
    // "H".
    EXPECT_EQ(expected.ranked.method, RankingMethod::CumulativeHazard);

    const std::vector<std::string> options = {"--gamma", "auto", "--weighted", "--confidence",
                                              "90"};
    // The format value sits at index 3, so later runs can swap it in place while the appended
    // options stay the same.
    std::vector<std::string> args = {"weibull", fixture("censored.DAT"), "--format", "json"};
    args.insert(args.end(), options.begin(), options.end());
    const ZaviRun json = runZavi(args);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonObject object = parseJson(json.out);
    EXPECT_EQ(object["rankingMethod"].toString(), "H");
    EXPECT_EQ(static_cast<float>(object["gamma"].toDouble()), expected.parameters.gamma);
    EXPECT_EQ(static_cast<float>(object["m"].toDouble()), expected.parameters.m);
    EXPECT_EQ(object["points"].toArray().size(), static_cast<int>(expected.ranked.points.size()));

    // args[3] is the value after "--format". The options were appended after it, so they are
    // untouched.
    args[3] = "csv";
    const ZaviRun csv = runZavi(args);
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("rankingMethod,H\n"), std::string::npos);
    // A blank line separates the summary from the point table. The table's first row is the
    // failure at time 35.
    EXPECT_NE(csv.out.find("\n\nk,time,F,lower,upper\n1,35,"), std::string::npos);

    args[3] = "text";
    const ZaviRun text = runZavi(args);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    // The text form names the ranking method in words, where the other forms give its letter.
    EXPECT_NE(text.out.find("cumulative hazard (H)"), std::string::npos);
    // Marks a gamma found by the automatic search, as opposed to a given one.
    EXPECT_NE(text.out.find("(searched)"), std::string::npos);
}

// CSV files as spreadsheets write them give the result of the same records in a DAT file; junk
// in any field refuses the file with its line, and nothing is analysed.
TEST(ZaviWeibull, CsvFilesAreReadWholeOrRefusedWithTheLine) {
    // A folder per process id, so concurrent runs of the test binary do not share files.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-csv-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Writes the bytes verbatim in binary mode, so byte-order marks, CR LF and non-UTF-8 bytes
    // reach the tool unchanged.
    const auto csvFile = [&](const char* name, const std::string& bytes) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    // The reference output: the same records from the DAT fixture, read with --form 3. Every
    // accepted CSV file must reproduce it byte for byte.
    const ZaviRun dat =
        runZavi({"weibull", fixture("censored.DAT"), "--form", "3", "--format", "csv"});
    ASSERT_EQ(dat.exitCode, 0) << dat.err;

    struct Good {
        const char* name;
        std::string bytes;
        std::vector<std::string> options;
    };
    // All three files hold censored.DAT's rows. The first two need no options: one starts with a
    // byte-order mark, the other separates fields with semicolons. The third has a heading row, CR
    // LF line ends, and its own censor mark given by --censor-mark in place of "o".
    const Good good[] = {
        {"bom.csv",
         "\xEF\xBB\xBF"
         "35,1,x\n52,1,x\n60,1,o\n78,2,x\n90,1,x\n104,1,o\n120,1,x\n",
         {}},
        {"semicolons.csv", "35;1;x\n52;1;x\n60;1;o\n78;2;x\n90;1;x\n104;1;o\n120;1;x\n", {}},
        // 打切 in CP932.
        {"cp932.csv",
         "t,n,m\r\n35,1,x\r\n52,1,x\r\n60,1,\x91\xC5\x90\xD8\r\n78,2,x\r\n90,1,x\r\n"
         "104,1,\x91\xC5\x90\xD8\r\n120,1,x\r\n",
         {"--censor-mark", "打切"}},
    };
    for (const Good& c : good) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"weibull", csvFile(c.name, c.bytes), "--format", "csv"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const ZaviRun run = runZavi(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Byte equality with the DAT run also proves the heading row of the third file is skipped
        // and not read as data.
        EXPECT_EQ(run.out, dat.out);
    }

    struct Bad {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Bad bad[] = {
        {"letters.csv", "16,1,x\n1OO,1,x\n53,1,x\n", "ファイルのデータが不正です (2行目)"},
        {"nul.csv", "16,1,x\n34,1,x\n2" + std::string(1, '\0') + "00,1,x\n",
         "ファイルのデータが不正です (3行目)"},
        {"half.csv", "time,count,mark\n16,1,x\n34,1.5,x\n53,1,x\n",
         "ファイルのデータが不正です (3行目)"},
        {"encoding.csv", "16,1,x\n34,1,\x81\x20\n", "ファイルの文字コードが不正です (2行目)"},
    };
    for (const Bad& c : bad) {
        SCOPED_TRACE(c.name);
        // The default text format is used here. The empty standard output shows that nothing was
        // analysed before the refusal.
        const ZaviRun run = runZavi({"weibull", csvFile(c.name, c.bytes)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    std::filesystem::remove_all(folder);
}

// Standard input has the limit of a data file: 8 MiB.
TEST(ZaviWeibull, StandardInputBeyondTheFileLimitIsRefused) {
    // One byte past 8 MiB (8,388,609 newlines). The content is only blank lines, so the refusal
    // can only come from the size.
    const ZaviRun run = runZavi({"weibull", "-"}, std::string(8 * 1024 * 1024 + 1, '\n'));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("ファイルが大きすぎます"), std::string::npos) << run.err;
}

// Beyond the windows' 7000 records: --dsize takes up to ten million records, and the file limit
// grows with it (128 bytes a record), for this command only.
TEST(ZaviWeibull, ALargeCapacityTakesLargerDataAndLargerFiles) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-large-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = folder / "fleet.csv";
    // Ten times the default capacity of 7000 records.
    constexpr int kRecords = 70'000;
    {
        // Each line padded with blanks to 125 bytes: 8.75 MB, beyond the 8 MiB of a data file.
        std::ofstream out(path, std::ios::binary);
        for (int i = 1; i <= kRecords; ++i) {
            // Every fourth record is marked "o", so 17,500 are censored and 52,500 failures remain
            // as plotted points.
            std::string line = std::to_string(i) + (i % 4 == 0 ? ",1,o" : ",1,x");
            // Blanks pad each line to 123 characters, and CR LF makes 125 bytes. So 70,000 lines
            // are 8,750,000 bytes, over the 8,388,608 of 8 MiB. With --dsize 70000 the limit
            // becomes 70,000 × 128 = 8,960,000 bytes, so the same file fits. The leading blanks
            // must also be accepted by the reader.
            out << std::string(123 - line.size(), ' ') << line << "\r\n";
        }
    }
    // Without --dsize the default limit applies, so the file is refused as too large before any
    // record is read.
    const ZaviRun refused = runZavi({"weibull", path.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("ファイルが大きすぎます"), std::string::npos) << refused.err;

    const ZaviRun run = runZavi(
        {"weibull", path.string(), "--dsize", std::to_string(kRecords), "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    EXPECT_EQ(json["n"].toInt(), kRecords);
    // Only failures become points: 70,000 - 17,500 = 52,500.
    EXPECT_EQ(json["points"].toArray().size(), kRecords - kRecords / 4);

    // One past ten million is refused. So is 998, which shows a lower bound above it. Both are
    // command-line errors that name the option.
    for (const char* dsize : {"10000001", "998"}) {
        const ZaviRun beyond = runZavi({"weibull", path.string(), "--dsize", dsize});
        EXPECT_EQ(beyond.exitCode, 2) << dsize;
        EXPECT_NE(beyond.err.find("--dsize"), std::string::npos) << beyond.err;
    }
    // The other papers keep their programs' limits.
    EXPECT_EQ(runZavi({"normal", path.string(), "--dsize", "8000"}).exitCode, 2);
    std::filesystem::remove_all(folder);
}

// Three sources hold the same six records: the DAT file read with --form 3, a CSV fixture, and
// tab-separated CR LF rows on standard input ("-"). Their CSV outputs must be identical.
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

// Exit 1 is for data and analysis refusals with the program's own messages. Exit 2 is for
// command-line errors. In every case standard output must stay empty, so no partial result is
// printed before the error.
TEST(ZaviWeibull, BadDataAndBadOptionsGiveTheWindowsMessagesAndExitCodes) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // In "gamma above t1", --gamma 16 equals complete.DAT's smallest time, 16, and that is refused
    // too. "--xmin 0" fails because the axis minimum must be positive. The junk cases show that a
    // number followed by letters is not read up to its last digit.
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
        // Options are whole finite numbers: no leading-number reading, no inf or nan.
        {"confidence nan",
         {"weibull", fixture("complete.DAT"), "--confidence", "nan"},
         2,
         "--confidence needs a finite number"},
        {"confidence abc",
         {"weibull", fixture("complete.DAT"), "--confidence", "abc"},
         2,
         "--confidence needs a finite number"},
        // 99.9999999 is 100 in single precision, where the band is off.
        {"confidence 100 in single precision",
         {"weibull", fixture("complete.DAT"), "--confidence", "99.9999999"},
         2,
         "--confidence 99.9999999 is too close to 0 or 100"},
        // The rank limits are computed in double precision, up to 99.9999999 %.
        {"median-ranks confidence beyond 99.9999999",
         {"median-ranks", "5", "--confidence", "99.99999999"},
         2,
         "at most 99.9999999"},
        {"median-ranks confidence nan",
         {"median-ranks", "5", "--confidence", "nan"},
         2,
         "--confidence needs a finite number"},
        {"gamma inf",
         {"weibull", fixture("complete.DAT"), "--gamma", "inf"},
         2,
         "--gamma needs a finite number"},
        {"gamma nan",
         {"weibull", fixture("complete.DAT"), "--gamma", "nan"},
         2,
         "--gamma needs a finite number"},
        {"gamma abc",
         {"weibull", fixture("complete.DAT"), "--gamma", "abc"},
         2,
         "--gamma needs a finite number"},
        {"x minimum with junk",
         {"weibull", fixture("complete.DAT"), "--xmin", "5abc"},
         2,
         "--xmin needs a finite number"},
        {"percent with junk",
         {"percent", "weibull", "--m", "2", "--eta", "100", "--p", "50abc"},
         2,
         "--p needs a finite number"},
        {"sample size with junk", {"median-ranks", "5abc"}, 2, "give the sample size N"},
        {"size with junk",
         {"render", "weibull", fixture("complete.DAT"), "--out", "/nonexistent/x.png", "--size",
          "200x200junk"},
         2,
         "--size takes WIDTHxHEIGHT"},
        // eta beyond single precision, where the percent-point dialog computes: no number.
        {"eta 1e300",
         {"percent", "weibull", "--m", "1", "--eta", "1e300", "--p", "50"},
         1,
         "入力データが不正です。"},
        // The suffix is checked before the data is read (the file does not exist).
        {"chart suffix",
         {"render", "weibull", fixture("nothing.DAT"), "--out", "/nonexistent/x.bmp"},
         2,
         ".png, .svg or .pdf"},
    };
    // SCOPED_TRACE puts the case name on every failure inside this iteration.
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
// Rows of censored.DAT, with "o" marking the two censored records, 60 and 104.
constexpr const char* kCensoredRows =
    "35\t1\tx\r\n52\t1\tx\r\n60\t1\to\r\n78\t2\tx\r\n90\t1\tx\r\n104\t1\to\r\n120\t1\tx\r\n";

// The layouts people and scripts read, byte for byte. The expected files are what the tool has
// printed since its first version; the numbers in them are checked against the core above.
TEST(ZaviOutput, EveryFormatKeepsItsLayout) {
    // Standard input, automatic gamma, a 90 % band, a unit, and a title holding a comma and double
    // quotes. The title exercises CSV quoting and JSON escaping. The list ends with "--format" so
    // that `with` supplies the format.
    const std::vector<std::string> band = {"weibull",      "-",        "--gamma", "auto",
                                           "--confidence", "90",       "--unit",  "h",
                                           "--title",      "a, \"b\"", "--format"};
    struct Case {
        const char* expected;
        std::vector<std::string> args;
        const char* input;
    };
    // Appends one value to a copy of the list, leaving band itself unchanged for the next case.
    const auto with = [](std::vector<std::string> args, const char* last) {
        args.emplace_back(last);
        return args;
    };
    // The median-ranks cases take no data, so their standard input is the empty string.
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
        // Compares byte for byte with the file under expected/. Any change in spacing, digits,
        // field order or line ends fails here.
        EXPECT_EQ(run.out, readText(fixture((std::string("expected/") + c.expected).c_str())));
    }
}

// A title typed in another encoding and a file name that is not UTF-8 still give JSON that a
// strict parser takes, with U+FFFD for each stray byte.
TEST(ZaviJson, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-utf8-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The data file's name holds bytes that are not UTF-8. They reach the tool through its path
    // argument and come back in the "source" field.
    const std::string data = (folder / "d\xff\xfe.DAT").string();
    std::filesystem::copy_file(fixture("complete.DAT"), data);
    // "日" in CP932, a cut-off "あ" and a control character.
    const ZaviRun run = runZavi({"weibull", data, "--format", "json", "--title",
                                 "\x93\xfa \xe3\x81 \x01", "--unit", "\xe6\x97\xa5"});
    // The folder is removed before any assertion, so a fatal ASSERT below cannot leave it behind.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    // Each stray byte becomes one U+FFFD, while the control character stays as itself. JSON
    // requires control characters to be escaped, so the tool must escape it for parseJson to
    // accept the output.
    EXPECT_EQ(json["title"].toString(), QString::fromUtf8("\uFFFD\uFFFD \uFFFD\uFFFD \x01"));
    // These unit bytes are valid UTF-8 and pass through unchanged.
    EXPECT_EQ(json["unit"].toString(), QString::fromUtf8("日"));
    // endsWith, because the source holds the full temporary path.
    EXPECT_TRUE(json["source"].toString().endsWith(QString::fromUtf8("d\uFFFD\uFFFD.DAT")))
        << json["source"].toString().toStdString();
}

// The normal, lognormal and extreme value papers are run on complete.DAT; extreme is run both with
// and without --minima. Every value the core's result panel shows must appear in the tool's JSON
// under the same name.
TEST(ZaviPapers, EveryPaperEqualsTheCoreInEveryFormat) {
    struct Case {
        const char* command;
        // A function that returns the paper's description. Its defaults and dsizeLimit seed the
        // core run below.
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
        // Choice 2 goes with --minima and 1 without, matching the command line of this case.
        settings.choice = c.minima ? 2 : 1;
        const DatReadResult file = readDatFile(fixture("complete.DAT"));
        settings.dataForm = file.file.header.dataForm;
        // Confidence 0, because the command runs without --confidence.
        settings.confidence = 0;
        // Each paper's own dsizeLimit is the capacity here, not the 7000 of the Weibull helper.
        ReliabilityDataSet data(c.paper().dsizeLimit);
        applyToDataSet(settings, data);
        data.assign(file.file.records);
        // paperFor picks the description that fits these settings. That description does both the
        // analysis and the panel listing, so minima use their own panel.
        const PaperDescription& paper = paperFor(c.paper(), settings);
        const PaperAnalysis analysis = paper.analyze(data, settings, {});
        ASSERT_EQ(analysis.error, AnalysisError::None);
        // Each panel value must equal the JSON number within EXPECT_DOUBLE_EQ's few ulps. The
        // names are UTF-8 and are converted to match the JSON keys.
        for (const PanelValue& v : paper.panelValues(analysis.parameters)) {
            EXPECT_DOUBLE_EQ(object[QString::fromUtf8(v.name)].toDouble(), v.value) << v.name;
        }
        EXPECT_EQ(object["points"].toArray().size(), 6);

        args[3] = "text";
        const ZaviRun text = runZavi(args);
        ASSERT_EQ(text.exitCode, 0) << text.err;
        // Text and CSV are checked only for a row starting with "r", at the start of a line.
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
    // alpha must come out positive for minima, as the panel shows it.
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
    // Three equal times. The tests below expect these to be refused as bad data on every paper
    // they reach.
    const std::string equalTimes = "20\t1\tx\r\n20\t1\tx\r\n20\t1\tx\r\n";
    // Without --xmax, "--xmin 100" leaves a maximum not above the minimum, which is refused. The
    // normal paper takes no --gamma at all. Each of these option errors exits 2, while the data
    // errors exit 1.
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
    // Each case is also given its standard input, which is empty except for the equal-times cases.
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
        // The censored fixture, so the charts also have suspended records to draw.
        const ZaviRun run = runZavi({"render", paper, fixture("censored.DAT"), "--out", svg});
        ASSERT_EQ(run.exitCode, 0) << paper << ": " << run.err;
        EXPECT_NE(readText(svg).find("<svg"), std::string::npos) << paper;
    }
    const std::string minima = (folder / "minima.png").string();
    const ZaviRun run =
        runZavi({"render", "extreme", fixture("censored.DAT"), "--minima", "--out", minima});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Bytes 1 to 3 of a PNG file are "PNG"; byte 0 is the signature's non-ASCII lead byte.
    EXPECT_EQ(readText(minima).substr(1, 3), "PNG");
    std::filesystem::remove_all(folder);
}

// weibull2 fits each of two files as its own level. Each level must equal the one-file core
// analysis with default settings, and the points of both levels go into one list.
TEST(ZaviTwoSample, EachLevelEqualsItsOwnWeibullFitInEveryFormat) {
    const ZaviRun run =
        runZavi({"weibull2", fixture("complete.DAT"), fixture("censored.DAT"), "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    const QJsonArray levels = json["levels"].toArray();
    ASSERT_EQ(levels.size(), 2);
    // Each level is the Weibull plot's fit of its file with gamma 0 (the defaults' analysis).
    const char* files[] = {"complete.DAT", "censored.DAT"};
    for (int g = 0; g < 2; ++g) {
        const CoreAnalysis expected = coreAnalysis(files[g], AnalysisSettings::weibullDefaults());
        ASSERT_EQ(expected.error, AnalysisError::None);
        // Levels are numbered from 1 in the order the files were given.
        EXPECT_EQ(levels[g]["level"].toInt(), g + 1);
        EXPECT_EQ(static_cast<float>(levels[g]["m"].toDouble()), expected.parameters.m) << g;
        EXPECT_EQ(static_cast<float>(levels[g]["eta"].toDouble()), expected.parameters.eta) << g;
        EXPECT_EQ(static_cast<float>(levels[g]["r"].toDouble()), expected.parameters.r) << g;
    }
    // The complete file's worked values (as in JsonEqualsTheCoreOnCompleteData): m = 1.4429.
    EXPECT_NEAR(levels[0]["m"].toDouble(), 1.4429, 5e-4);
    // Six failures in each file: six points each.
    EXPECT_EQ(json["points"].toArray().size(), 6 + 6);

    const ZaviRun csv =
        runZavi({"weibull2", fixture("complete.DAT"), fixture("censored.DAT"), "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    // rfind from position 0 only matches at the start, so this is a prefix check on the CSV
    // heading.
    EXPECT_EQ(csv.out.rfind("level,records,n,failures,rankingMethod,m,eta,r,mu,sigma,b50", 0), 0u)
        << csv.out;
    const ZaviRun text = runZavi({"weibull2", fixture("complete.DAT"), fixture("censored.DAT")});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("B50 life"), std::string::npos);

    // The pid in the name keeps concurrent runs from overwriting each other's chart.
    const auto png = std::filesystem::temp_directory_path() /
                     ("zavi-weibull2-" + std::to_string(::getpid()) + ".png");
    const ZaviRun render = runZavi({"render", "weibull2", fixture("complete.DAT"),
                                    fixture("censored.DAT"), "--out", png.string()});
    ASSERT_EQ(render.exitCode, 0) << render.err;
    EXPECT_EQ(readText(png).substr(1, 3), "PNG");
    std::filesystem::remove(png);
}

TEST(ZaviTwoSample, RefusesBadOptionsAndLevelsWithoutALine) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int exitCode;
        std::string message;
    };
    const std::string complete = fixture("complete.DAT");
    // weibull2 takes no band, so "--confidence" is an unknown option there. A file error names the
    // file at fault, so the user knows which of the two files it was.
    const std::vector<Case> cases{
        {"one file", {"weibull2", complete}, 2, "give 2 data files"},
        {"no band here",
         {"weibull2", complete, complete, "--confidence", "90"},
         2,
         "unknown option --confidence"},
        {"one failure",
         {"weibull2", complete, fixture("one_failure.DAT")},
         1,
         "データが不足です。"},
        {"bad file", {"weibull2", fixture("bad_header.DAT"), complete}, 1, "bad_header.DAT"},
        {"render without out", {"render", "weibull2", complete, complete}, 2, "--out"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.name << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.name;
    }
}

// Batch use: standard error holds the tool's own messages only, also where Qt would warn (no
// runtime folder in the environment).
TEST(ZaviRender, WritesPngSvgAndPdfOfTheAskedSize) {
    ::unsetenv("XDG_RUNTIME_DIR");
    // This pid folder holds all three renders and is removed at the end.
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-render-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string png = (folder / "paper.png").string();
    ZaviRun run =
        runZavi({"render", "weibull", fixture("censored.DAT"), "--out", png, "--size", "800x600"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Standard error must be empty. Any Qt warning the render produces fails here.
    EXPECT_EQ(run.err, "");
    const std::string bytes = readText(png);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(1, 3), "PNG");
    // The PNG header's width and height, big-endian at offsets 16 and 20.
    auto be32 = [&](std::size_t at) {
        // The casts to unsigned char stop bytes above 0x7F from sign-extending before the shifts.
        return (static_cast<unsigned char>(bytes[at]) << 24) |
               (static_cast<unsigned char>(bytes[at + 1]) << 16) |
               (static_cast<unsigned char>(bytes[at + 2]) << 8) |
               static_cast<unsigned char>(bytes[at + 3]);
    };
    EXPECT_EQ(be32(16), 800u);
    EXPECT_EQ(be32(20), 600u);

    const std::string svg = (folder / "data.svg").string();
    // "--chart data" selects another chart of the same analysis. It is checked only as an SVG.
    run = runZavi({"render", "weibull", fixture("censored.DAT"), "--chart", "data", "--out", svg});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_NE(readText(svg).find("<svg"), std::string::npos);

    const std::string pdf = (folder / "paper.pdf").string();
    // A PDF of the plot with a 90 % band. PDF files begin with "%PDF".
    run =
        runZavi({"render", "weibull", fixture("complete.DAT"), "--out", pdf, "--confidence", "90"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(readText(pdf).substr(0, 4), "%PDF");

    std::filesystem::remove_all(folder);
}

// Runs zavi in a child process whose files may not grow beyond limitBytes (with the signal of
// that limit ignored, so that a write fails instead), standard error to a file.
ZaviRun runZaviUnderSizeLimit(const std::vector<std::string>& args, rlim_t limitBytes,
                              const std::filesystem::path& errPath) {
    // A child of this process runs the tool, so the file-size limit and signal setting touch only
    // the child. The parent waits and reads the captured error text.
    const pid_t child = ::fork();
    if (child == 0) {
        // With SIGXFSZ ignored, a write beyond RLIMIT_FSIZE returns an error instead of killing
        // the process. That lets the tool's own error handling run.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are equal, so the child cannot raise its own limit.
        const rlimit limit{limitBytes, limitBytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // O_TRUNC empties the error file for each run, so it holds only this run's messages after
        // dup2 puts it on descriptor 2.
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(err, 2);
        // execv takes char* arguments, hence the const_casts. The strings stay alive in the child
        // until execv replaces it.
        std::vector<char*> argv{const_cast<char*>(ZAVI_BINARY)};
        for (const std::string& arg : args) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        // execv needs a null pointer after the last argument.
        argv.push_back(nullptr);
        ::execv(ZAVI_BINARY, argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ZaviRun run;
    // A child killed by a signal gives -1, which fails every exit-code check. Standard output is
    // not captured, so run.out stays empty.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = readText(errPath);
    return run;
}

// A chart that cannot be written whole leaves the old file as it was, exits 1 and says why.
TEST(ZaviRender, AFailedWriteKeepsTheOldFileAndNamesTheReason) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("zavi-full-" + std::to_string(::getpid()));
    // A directory named like a chart, so that --out points at a folder.
    std::filesystem::create_directories(folder / "a folder.svg");
    const std::string old = "<svg>the old chart</svg>";
    struct Case {
        const char* name;
        std::string out;
        rlim_t limit;
        const char* reason;
    };
    // The 2000-byte limit is below the size of the rendered SVG or PDF, so the write fails partway
    // through. The other two cases fail at the path itself.
    const Case cases[] = {
        {"svg beyond the size limit", (folder / "chart.svg").string(), 2000,
         "file size limit exceeded"},
        {"pdf beyond the size limit", (folder / "chart.pdf").string(), 2000,
         "file size limit exceeded"},
        {"no such folder", (folder / "none" / "chart.svg").string(), RLIM_INFINITY,
         "no such folder"},
        {"a folder", (folder / "a folder.svg").string(), RLIM_INFINITY, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No old content can be written into a directory. Where the parent folder is missing, the
        // ofstream fails to open and writes nothing, so no old file exists for the check below.
        if (!std::filesystem::is_directory(c.out)) {
            std::ofstream(c.out) << old;
        }
        const ZaviRun run =
            runZaviUnderSizeLimit({"render", "weibull", fixture("censored.DAT"), "--out", c.out},
                                  c.limit, folder / "err");
        EXPECT_EQ(run.exitCode, 1);
        // Messages take the form "cannot write PATH: reason".
        EXPECT_NE(run.err.find(std::string("cannot write ") + c.out + ": " + c.reason),
                  std::string::npos)
            << run.err;
        // Only where an old chart existed must it still hold its exact old bytes.
        if (std::filesystem::is_regular_file(c.out)) {
            EXPECT_EQ(readText(c.out), old);
        }
    }
    // Nothing but the old files and the captured messages: no temporary file stays.
    std::size_t entries = 0;
    // directory_iterator does not descend, so "a folder.svg" counts once whatever it holds.
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 4u);  // chart.svg, chart.pdf, a folder.svg, err
    std::filesystem::remove_all(folder);
}

TEST(ZaviWeibull, ATimeOfZeroIsBadDataNamingItsRecord) {
    // With --form 1 each line is one time. The second line's 0 is refused, and the message names
    // record 2 and its time.
    const ZaviRun run = runZavi({"weibull", "-", "--form", "1"}, "10\r\n0\r\n30\r\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("入力データが不正です。 (record 2: time 0)"), std::string::npos)
        << run.err;
}

TEST(ZaviCalculators, PercentPointAndMedianRanks) {
    // The percent-point dialog's worked value: m = 2, eta = 100, 63.2 % gives 99.98;
    // 100 (ln(1 / 0.368))^(1/2) = 99.983616 (independent computation), 99.98361 in single
    // precision.
    ZaviRun run = runZavi({"percent", "weibull", "--m", "2", "--eta", "100", "--p", "63.2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "99.98361\n");
    // And back: F(99.98362) = 63.2 %.
    run = runZavi({"percent", "weibull", "--m", "2", "--eta", "100", "--t", "99.98362"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // stod reads the printed percentage back. F(t) = 1 - e^-(t/eta)^m must return 63.2 % within
    // 1e-4.
    EXPECT_NEAR(std::stod(run.out), 63.2, 1e-4);
    // Exact median ranks of 5: 12.94, 31.38, 50, 68.62, 87.06 %.
    run = runZavi({"median-ranks", "5", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray ranks = parseJson(run.out)["ranks"].toArray();
    ASSERT_EQ(ranks.size(), 5);
    const double expected[] = {0.1294, 0.3138, 0.5, 0.6862, 0.8706};
    for (int i = 0; i < 5; ++i) {
        // JSON gives ranks as fractions, so 12.94 % is 0.1294. A tolerance of 5e-5 is half a unit
        // of the last stated digit.
        EXPECT_NEAR(ranks[i]["median"].toDouble(), expected[i], 5e-5);
    }
    // A far tail: the first of 1000 at 99.999999 % has the limits 1 - (1 - p)^(1/1000) for
    // p = 5e-9 and 1 - 5e-9: 5.0e-12 and 0.0189323 (closed form of beta(1, 1000)), 1e-4 relative.
    run = runZavi({"median-ranks", "1000", "--confidence", "99.999999", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject first = parseJson(run.out)["ranks"].toArray()[0].toObject();
    // A relative tolerance of 1e-4, written as the value times 1e-4.
    EXPECT_NEAR(first["upper"].toDouble(), 0.0189323, 0.0189323e-4);
    EXPECT_NEAR(first["lower"].toDouble(), 5.0e-12, 5.0e-16);
}

TEST(ZaviHelp, DescribesEveryCommandAndOption) {
    ZaviRun run = runZavi({"--help"});
    // The general help lists every command, including mle, oc, ltfr and ks-table, which this list
    // also checks.
    ASSERT_EQ(run.exitCode, 0);
    for (const char* command :
         {"weibull FILE", "render weibull FILE", "normal FILE", "render lognormal FILE",
          "extreme FILE", "percent weibull", "median-ranks N", "mle exp FILE", "mle weibull FILE",
          "oc variables", "oc attributes", "ltfr", "ks-table"}) {
        EXPECT_NE(run.out.find(command), std::string::npos) << command;
    }
    // Help on a command lists that command's options and exits 0 as well.
    run = runZavi({"weibull", "--help"});
    ASSERT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--form", "--censor-mark", "--tie", "--weighted", "--gamma", "--xmin", "--xmax",
          "--yrange", "--unit", "--confidence", "--format"}) {
        EXPECT_NE(run.out.find(option), std::string::npos) << option;
    }
}

TEST(ZaviTestDesign, OcPlansInEveryFormat) {
    // The variables plans of n = 10, alpha = 0.05, beta = 0.1, lambda1 = 0.01: c = 18, 7, 3, 2
    // and t = 247.563, 117.709, 66.808, 53.223 (worked plans).
    ZaviRun run = runZavi({"oc", "variables", "--n", "10", "--alpha", "0.05", "--beta", "0.1",
                           "--lambda", "0.01", "--format", "json"});
    // Four plans are expected, in the order of the worked c and t values below.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray plans = parseJson(run.out)["plans"].toArray();
    ASSERT_EQ(plans.size(), 4);
    const int c[] = {18, 7, 3, 2};
    const double t[] = {247.563, 117.709, 66.808, 53.223};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(plans[i]["c"].toInt(), c[i]);
        EXPECT_NEAR(plans[i]["t"].toDouble(), t[i], 5e-4);
    }
    run = runZavi(
        {"oc", "variables", "--n", "10", "--alpha", "0.05", "--beta", "0.1", "--lambda", "0.01"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Checks the exact column spacing of the text row of the c = 18 plan.
    EXPECT_NE(run.out.find("     2   18     247.563\n"), std::string::npos) << run.out;

    // Attribute plans without replacement, n = 3: c = 0, 1, 2 with t(2) = 52.710 (closed form
    // 1 - (1 - x)^3 = 0.2, within the search's final bracket).
    run = runZavi({"oc", "attributes", "--n", "3", "--beta", "0.2", "--lambda", "0.05",
                   "--replacement", "no", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("replacement,no\n"), std::string::npos);
    // After the "c,t" heading, the first attribute plan starts at c = 0.
    EXPECT_NE(run.out.find("\nc,t\n0,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\n2,52.71"), std::string::npos) << run.out;
    // No row for c = 3: with n = 3 the attribute plans stop at c = 2.
    EXPECT_EQ(run.out.find("\n3,"), std::string::npos);
}

TEST(ZaviTestDesign, LtfrTableAsCsv) {
    ZaviRun run = runZavi(
        {"ltfr", "--m", "1", "--beta", "0.1", "--kind", "3", "--x", "10", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The table's heading row, then n = 2 with C=0 = 10.927 (1.151 / -ln 0.9) and C=1 only.
    const std::size_t heading = run.out.find("\nn,c0,c1,c2,");
    ASSERT_NE(heading, std::string::npos) << run.out.substr(0, 300);
    // rowStart is just past the heading's line end, so row is the first data row, the one for n =
    // 2.
    const std::size_t rowStart = run.out.find('\n', heading + 1) + 1;
    const std::string row = run.out.substr(rowStart, run.out.find('\n', rowStart) - rowStart);
    ASSERT_EQ(row.substr(0, 2), "2,") << row;
    EXPECT_NEAR(std::stod(row.substr(2)), 10.927, 5e-4) << row;
    // The row for n = 2 ends in empty cells, which appear as three trailing commas.
    EXPECT_EQ(row.substr(row.size() - 3), ",,,");
    std::size_t rows = 0;
    // Counts each line break after the heading that has more text after it. The expected count is
    // 90 rows below the heading.
    for (std::size_t at = heading + 1; (at = run.out.find('\n', at) + 1) < run.out.size();) {
        ++rows;
    }
    EXPECT_EQ(rows, 90U);
}

TEST(ZaviTestDesign, RefusalsGiveTheWindowsMessagesAndExitCodes) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // n = 1 and beta = 1 are refused as values (exit 1). So is a plan whose c passes 100. A
    // missing --lambda and a bad --replacement are command-line errors (exit 2).
    const Case cases[] = {
        {{"oc", "variables", "--n", "1", "--alpha", ".05", "--beta", ".1", "--lambda", ".01"},
         1,
         "サンプル数(n)に1以下は指定できません"},
        {{"oc", "variables", "--n", "10", "--alpha", ".05", "--beta", "1", "--lambda", ".01"},
         1,
         "消費者危険率(β)に１以上は指定できません"},
        {{"oc", "variables", "--n", "10", "--alpha", ".0001", "--beta", ".0001", "--lambda", ".01"},
         1,
         "処理中止(C > 100)"},
        {{"oc", "attributes", "--n", "10", "--beta", ".1"}, 2, "--lambda needs a finite number"},
        {{"oc", "attributes", "--n", "10", "--beta", ".1", "--lambda", ".01", "--replacement",
          "maybe"},
         2,
         "--replacement takes yes or no"},
        {{"ltfr", "--m", "0", "--beta", ".1"}, 1, "０以下は指定できません"},
        {{"ltfr", "--m", "1", "--beta", ".1", "--kind", "3", "--x", "100"},
         1,
         "100以上は指定できません"},
        {{"ltfr", "--m", "1", "--beta", ".1", "--kind", "4"}, 2, "--kind takes"},
        {{"ltfr", "--m", "1", "--beta", ".1", "--bogus", "1"}, 2, "bogus"},
    };
    for (const Case& k : cases) {
        const ZaviRun run = runZavi(k.args);
        EXPECT_EQ(run.exitCode, k.exitCode) << k.message;
        EXPECT_NE(run.err.find(k.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

// The generators' states and the frequency test of seed 1, N = 1000, K = 10, as a Python
// evaluation of the same double recurrence gives them (see the simulation core's tests).
TEST(ZaviSimulation, GeneratorSequencesAndFrequencyTest) {
    ZaviRun run = runZavi({"rng", "zvrnd", "--seed", "1", "--count", "3", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray numbers = parseJson(run.out)["numbers"].toArray();
    ASSERT_EQ(numbers.size(), 3);
    EXPECT_EQ(numbers[1]["state"].toDouble(), 2132447600.0);
    EXPECT_EQ(numbers[2]["state"].toDouble(), 1017437568.0);
    // EXPECT_FLOAT_EQ compares in single precision, where the tool computes u, within four float
    // ulps.
    EXPECT_FLOAT_EQ(float(numbers[0]["u"].toDouble()), 0.14629181f);
    run = runZavi({"rng", "model-a", "--seed", "1", "--count", "2", "--format", "csv"});
    // Model A's second state 2200365769 and number 2200365769 / 2^32 rounded to single.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A CSV row: index, number, state. The state is an exact integer and the number is its
    // quotient by 2^32 after rounding to single.
    EXPECT_NE(run.out.find("2,0.5123125910758972,2200365769"), std::string::npos) << run.out;

    run = runZavi({"freqtest", "--seed", "1", "--n", "1000", "--k", "10", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject test = parseJson(run.out);
    // The chi-square value is printed exactly as 14.36, so 1e-9 leaves no slack for another
    // rounding.
    EXPECT_NEAR(test["chiSquare"].toDouble(), 14.36, 1e-9);
    EXPECT_EQ(test["maxCount"].toInt(), 125);
    EXPECT_EQ(test["counts"].toArray()[4].toObject()["count"].toInt(), 125);
    EXPECT_EQ(test["verdict"].toString(), QString::fromUtf8("危険率５％で一様分布とみなされる"));
    run = runZavi({"freqtest", "--seed", "1", "--n", "99999", "--k", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // With 99,999 numbers the same seed gives 68.22, and the verdict flips to rejection.
    EXPECT_NE(run.out.find("chi-square     68.22"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("危険率５％で一様分布とはいえない"), std::string::npos);
    run = runZavi({"freqtest", "--seed", "1", "--n", "1000", "--k", "10", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("chiSquare,14.36"), std::string::npos) << run.out;
}

TEST(ZaviSimulation, SparesAndVariates) {
    ZaviRun run =
        runZavi({"spares", "--hours", "1000", "--parts", "1", "--fit", "1e6", "--stockout", "5",
                 "--trials", "1000", "--seed", "12345", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject spares = parseJson(run.out);
    // A fixed seed makes the simulation repeatable, so both the spare count and the first class's
    // trial count are exact.
    EXPECT_EQ(spares["spares"].toInt(), 3);
    EXPECT_EQ(spares["distribution"].toArray()[0].toObject()["trials"].toInt(), 348);

    run =
        runZavi({"variates", "--kind", "14", "--p1", "3", "--trials", "2000", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject variates = parseJson(run.out);
    EXPECT_EQ(variates["values"].toArray().size(), 2000);
    // P(X = 3) of Poisson(3) is 0.2240 (27 e^-3 / 6); the share of 2000 values is within 0.03.
    const QJsonObject three = variates["classes"].toArray()[3].toObject();
    EXPECT_NEAR(three["theory"].toDouble(), 0.224042, 1e-6);
    // A tolerance of 0.03 on a share of 2000 values. The binomial standard error is sqrt(0.224 ×
    // 0.776 / 2000) = 0.0093, so this is about three standard errors.
    EXPECT_NEAR(three["frequency"].toDouble(), 0.224, 0.03);
}

// The estimates beside the closed forms, in the three forms of the shared writers.
TEST(ZaviSimulation, MonteCarloBesideClosedForms) {
    // At least one of three units is a parallel system. Its exact MTTF comes from the closed form.
    ZaviRun run = runZavi({"mc", "kofn", "--units", "3", "--minimum", "1", "--mttf", "100,100,100",
                           "--trials", "100000", "--seed", "7", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonArray rows = parseJson(run.out)["estimates"].toArray();
    const QJsonObject mttf = rows[0].toObject();
    // Three equal units in parallel: 100 (1 + 1/2 + 1/3) = 183.33 h; the simulated value within
    // 4 standard errors (sd sqrt(1 + 1/4 + 1/9) theta = 116.7 h).
    EXPECT_NEAR(mttf["exact"].toDouble(), 183.3333, 1e-3);
    // 4 × 116.7 / sqrt(100,000) = 1.476 h either side of 183.33.
    EXPECT_NEAR(mttf["simulated"].toDouble(), 183.3333, 4 * 116.7 / std::sqrt(1e5));
    // The histogram has 66 classes for this run.
    EXPECT_EQ(parseJson(run.out)["histogram"].toArray().size(), 66);

    run =
        runZavi({"mc", "repairable", "--mttf1", "10", "--mttf2", "20", "--mttr1", "120", "--mttr2",
                 "300", "--trials", "200", "--failures", "50", "--seed", "3", "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // MDT = 2 h 5 h / 7 h = 85.714 minutes.
    EXPECT_NE(run.out.find("MDT (min),"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",85.714285"), std::string::npos) << run.out;

    run = runZavi({"mc", "standby", "--mttf1", "100", "--mttf2", "200", "--standby-mttf2", "100",
                   "--switch", "100", "--trials", "1000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("200.0000"), std::string::npos) << run.out;  // 100 + 200 / 2
}

TEST(ZaviSimulation, RefusalsGiveTheWindowsMessages) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // Value errors exit 1 with the program's own messages. Missing options, an unknown generator
    // or model, or a malformed --kind or --seed exit 2. A negative seed is not a whole number
    // here.
    const Case cases[] = {
        {{"freqtest", "--seed", "1E20", "--n", "1000", "--k", "10"},
         1,
         "10文字以上は指定できません。"},
        {{"freqtest", "--seed", "1", "--n", "49", "--k", "5"}, 1, "個数が少なすぎます。"},
        {{"freqtest", "--seed", "1", "--n", "100", "--k", "21"}, 1, "区間の数が適切でない。"},
        {{"freqtest", "--seed", "1", "--n", "1000"}, 2, "--k is required"},
        {{"rng", "zvrnd", "--seed", "0"}, 1, "0以下の値は指定できません。"},
        {{"rng", "other", "--seed", "1"}, 2, "unknown generator"},
        {{"spares", "--hours", "1", "--parts", "1", "--fit", "1", "--stockout", "5", "--trials",
          "40000", "--seed", "1"},
         1,
         "32767より大きな数は指定できません"},
        {{"spares", "--hours", "0", "--parts", "1", "--fit", "1", "--stockout", "5", "--trials",
          "10", "--seed", "1"},
         1,
         "０以下の値は指定できません"},
        {{"variates", "--kind", "11", "--p1", "5", "--p2", "1", "--trials", "100"},
         1,
         "μ＋４σ＜９であること。"},
        {{"variates", "--kind", "16", "--trials", "100"}, 2, "--kind takes a whole number"},
        {{"mc", "kofn", "--units", "3", "--minimum", "4", "--mttf", "1,2,3", "--trials", "10"},
         1,
         "接続総数より大きい値は指定できません"},
        {{"mc", "kofn", "--units", "3", "--minimum", "2", "--mttf", "1,2", "--trials", "10"},
         2,
         "--mttf needs one value"},
        {{"mc", "standby", "--mttf1", "1", "--mttf2", "1", "--standby-mttf2", "1", "--switch",
          "101", "--trials", "10"},
         1,
         "▼０～１００（％）の間"},
        {{"mc", "repairable", "--mttf1", "1e39", "--mttf2", "1", "--mttr1", "1", "--mttr2", "1",
          "--trials", "10", "--failures", "10"},
         1,
         "この値では計算できません"},
        {{"mc", "repairable", "--mttf1", "1"}, 2, "--mttf2 is required"},
        {{"mc", "kofn", "--seed", "-1"}, 2, "--seed takes a whole number"},
        {{"mc", "other"}, 2, "unknown model"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[0] << " " << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST(ZaviDist, SummaryAndConversionInEveryFormat) {
    // Weibull m = 2.5, eta = 5000: the mean with the eight-term gamma is 4436.318 (computed
    // independently in Python); R^-1(5 %) = 5000 (ln 20)^(1/2.5) = 7754.811.
    const ZaviRun text = runZavi({"dist", "weibull", "--params", "2.5,5000;1,100", "--R", "5%"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("4436.318"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("7754.811"), std::string::npos) << text.out;
    const ZaviRun json =
        runZavi({"dist", "weibull", "--params", "2.5,5000;1,100", "--R", "5", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonArray sets = parseJson(json.out)["sets"].toArray();
    ASSERT_EQ(sets.size(), 2);
    // Sets follow the order of --params, separated by ';'. Set 0 is m = 2.5, eta = 5000.
    EXPECT_NEAR(sets[0].toObject()["t"].toDouble(), 7754.8107, 1e-3);
    // The second set, m = 1 and eta = 100, is exponential with mean 100.
    EXPECT_NEAR(sets[1].toObject()["mean"].toDouble(), 100, 1e-4);
    const ZaviRun csv = runZavi({"dist", "exp", "--params", "1", "--t", "1", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("set,lambda,mean,sd,median,mode,t,R_percent"), std::string::npos)
        << csv.out;
}

TEST(ZaviDist, CountDistributionsInEveryFormat) {
    // Binomial p = 0.7, n = 9: mean 6.3, the modes 6 and 7 ((n + 1) p = 7); P(X >= 9) = 0.7^9 =
    // 4.035 %. p = 0.5, n = 150: the median 75 by symmetry.
    const ZaviRun text = runZavi({"dist", "binomial", "--params", "0.7,9;0.5,150", "--c", "9"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("6 と 7"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("4.035"), std::string::npos) << text.out;
    const ZaviRun json = runZavi(
        {"dist", "binomial", "--params", "0.7,9;0.5,150", "--P", "10%", "--format", "json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const QJsonArray sets = parseJson(json.out)["sets"].toArray();
    ASSERT_EQ(sets.size(), 2);
    // A tolerance of 0 demands the exact median.
    EXPECT_NEAR(sets[1].toObject()["median"].toDouble(), 75, 0);
    // P(X >= 9) = 4.04 % <= 10 % < P(X >= 8) = 19.6 %: c = 9 for p = 0.7, n = 9.
    EXPECT_NEAR(sets[0].toObject()["c"].toDouble(), 9, 0);
    // Poisson mu = 2: P(X >= 3) = 1 - 5 e^-2 = 32.3324 %, to the single-precision sum's 1e-4.
    const ZaviRun csv =
        runZavi({"dist", "poisson", "--params", "2", "--c", "3", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    EXPECT_NE(csv.out.find("set,mu,mean,sd,median,mode,c,P_percent"), std::string::npos) << csv.out;
    EXPECT_NE(csv.out.find(",3,32.332"), std::string::npos) << csv.out;
}

TEST(ZaviDist, RefusesBadOptionsAndValuesWithTheWindowsWords) {
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    // The first value after --params is refused above 85, so 85.1 fails. Values of --R outside 0
    // to 100 are refused, and 100 itself is refused as well. Giving both --t and --R, or both --c
    // and --P, is a command-line error.
    const Case cases[] = {
        {{"dist", "exp", "--params", "85.1"}, 1, "８５より大きい値は指定できません"},
        {{"dist", "normal", "--params", "0,1", "--R", "100"},
         1,
         "負の値または１００より大きい値は指定できません"},
        {{"dist", "gumbel-max", "--params", "0,1", "--R", "100"},
         1,
         "負の値または１００より大きい値は指定できません"},
        {{"dist", "weibull", "--params", "2,10,5", "--t", "4"}, 1, "γより小さな値は指定できません"},
        {{"dist", "normal", "--params", "0,inf"}, 2, "is not a number"},
        {{"dist", "normal", "--params", "0"}, 2, "needs 2 values"},
        {{"dist", "exp", "--params", "1;2;3;4;5"}, 2, "at most 4 sets"},
        {{"dist", "exp"}, 2, "--params is required"},
        {{"dist", "exp", "--params", "1", "--t", "1", "--R", "5"}, 2, "not both"},
        {{"dist", "exp", "--params", "1e-45"}, 1, "このパラメータでは計算できません"},
        {{"dist", "binomial", "--params", "0.5,40000"}, 1, "２００より大きい値は指定できません"},
        {{"dist", "binomial", "--params", "1,4"}, 1, "１以上は指定できません"},
        {{"dist", "binomial", "--params", "0.5,4", "--c", "5"},
         1,
         "Ｎより大きな値は指定できません"},
        {{"dist", "poisson", "--params", "2", "--P", "0"},
         1,
         "負の値または１００より大きい値は指定できません"},
        {{"dist", "poisson", "--params", "2", "--c", "x"}, 2, "--c"},
        {{"dist", "poisson", "--params", "2", "--c", "1", "--P", "5"}, 2, "not both"},
    };
    for (const Case& c : cases) {
        const ZaviRun run = runZavi(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args[1] << " " << c.args.back();
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

}  // namespace
}  // namespace zavi

namespace zavi {
namespace {

TEST(ZaviMle, WeibullEstimatesOfTheNistExampleInEveryFormat) {
    // NIST/SEMATECH e-Handbook 8.4.1.2: beta = 1.7208, alpha = 606.53. The limits at CL 90 and
    // the B10 life are the independent mpmath values of the core's tests.
    ZaviRun run =
        runZavi({"mle", "weibull", fixture("nist_weibull.csv"), "--b", "10", "--format", "json"});
    // Without --cl the confidence level is 90, as the exact check below shows. --b 10 asks for the
    // B10 life and its limits.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const QJsonObject json = parseJson(run.out);
    EXPECT_NEAR(json["m"].toDouble(), 1.7207972608, 1e-8);
    EXPECT_NEAR(json["eta"].toDouble(), 606.527558004, 1e-5);
    EXPECT_EQ(json["failures"].toInt(), 10);
    EXPECT_EQ(json["confidence"].toDouble(), 90);
    EXPECT_NEAR(json["mLower"].toDouble(), 0.8948328, 2e-6);
    EXPECT_NEAR(json["etaUpper"].toDouble(), 811.98735, 2e-3);
    EXPECT_NEAR(json["bLife"].toDouble(), 164.02244, 2e-4);
    EXPECT_NEAR(json["bLower"].toDouble(), 71.702807, 2e-3);

    run = runZavi({"mle", "weibull", fixture("nist_weibull.csv"), "--cl", "80"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("m     = 1.720797\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("confidence level = 80 %\n"), std::string::npos) << run.out;
    // Without --b no life is printed, so the word "life" must not appear anywhere.
    EXPECT_EQ(run.out.find("life"), std::string::npos) << run.out;

    run = runZavi({"mle", "weibull", fixture("nist_weibull.csv"), "--format", "csv"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("\nfailures,10\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nm,1.72079726"), std::string::npos) << run.out;
}

TEST(ZaviMle, ExponentialLimitsFollowTheCensoringType) {
    // complete.DAT: six failures, T = 391, MTTF = 65.16667; complete data are failure
    // terminated: 782 / chi2(12, .05) = 37.19192 and 782 / chi2(12, .95) = 149.63559 (mpmath).
    ZaviRun run =
        runZavi({"mle", "exp", fixture("complete.DAT"), "--censoring", "3", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    QJsonObject json = parseJson(run.out);
    // --censoring 3 was asked for, but complete data are reported as type 2.
    EXPECT_EQ(json["censoringType"].toInt(), 2);
    EXPECT_NEAR(json["mttf"].toDouble(), 391.0 / 6, 1e-5);
    EXPECT_NEAR(json["mttfLower"].toDouble(), 37.19192, 2e-3);
    EXPECT_NEAR(json["mttfUpper"].toDouble(), 149.63559, 5e-3);

    // One failure at 10 among four items: multiply censored, the normal lower limit is below 0,
    // so lambda has no upper limit (null, "∞" in the text form).
    run =
        runZavi({"mle", "exp", fixture("one_failure.DAT"), "--censoring", "3", "--format", "json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    json = parseJson(run.out);
    // One failure over 100 total hours gives an MTTF of exactly 100.
    EXPECT_EQ(json["mttf"].toDouble(), 100);
    EXPECT_EQ(json["mttfLower"].toDouble(), 0);
    EXPECT_TRUE(json["lambdaUpper"].isNull());
    run = runZavi({"mle", "exp", fixture("one_failure.DAT"), "--censoring", "3"});
    EXPECT_NE(run.out.find(" .. ∞\n"), std::string::npos) << run.out;
    // Type 1 by default for censored data: chi-square limits with 2r + 2 below.
    run = runZavi({"mle", "exp", fixture("one_failure.DAT"), "--format", "csv"});
    EXPECT_NE(run.out.find("\ncensoringType,1\n"), std::string::npos) << run.out;
}

TEST(ZaviMle, RefusalsGiveTheWindowsMessagesAndExitCodes) {
    const auto badTimes = std::filesystem::temp_directory_path() / "zavi-mle-equal.csv";
    // Two equal times with two failures. The Weibull fit refuses these as bad data.
    std::ofstream(badTimes) << "100,1,x\n100,1,x\n";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {{"mle", "weibull", badTimes.string()}, 1, "入力データが不正です。"},
        {{"mle", "weibull", fixture("bad_header.DAT")}, 1, "bad_header.DAT: "},
        {{"mle", "weibull", fixture("missing.DAT")}, 1, "missing.DAT: "},
        {{"mle", "weibull", fixture("complete.DAT"), "--cl", "100"},
         1,
         "０以下または１００以上は指定できません"},
        {{"mle", "exp", fixture("complete.DAT"), "--b", "0"},
         1,
         "０以下または１００以上は指定できません"},
        {{"mle", "exp", fixture("complete.DAT"), "--cl", "x"}, 2, "--cl"},
        {{"mle", "exp", fixture("complete.DAT"), "--censoring", "4"}, 2, "--censoring takes"},
        {{"mle", "weibull", fixture("complete.DAT"), "--censoring", "1"}, 2, "censoring"},
        {{"mle", "weibull"}, 2, "give one data file"},
    };
    for (const Case& k : cases) {
        const ZaviRun run = runZavi(k.args);
        EXPECT_EQ(run.exitCode, k.exitCode) << k.args[1] << " " << run.err;
        EXPECT_NE(run.err.find(k.message), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    std::filesystem::remove(badTimes);
    // One record: the window's message.
    const ZaviRun one = runZavi({"mle", "exp", "-"}, "100\t1\tx\n");
    EXPECT_EQ(one.exitCode, 1);
    EXPECT_NE(one.err.find("データ数が少なすぎます"), std::string::npos) << one.err;
}

}  // namespace
}  // namespace zavi
