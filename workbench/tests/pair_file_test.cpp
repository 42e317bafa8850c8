/*
 * Tests the pair file format: a header line with a quoted time heading, a quoted title, the number
 * of pairs and a form number, then one "time,F" line per pair, with CRLF line ends. parsePairFile
 * turns bytes into a PairReadResult whose status and errorLine say whether and where reading
 * stopped, and formatPairFile turns a title and pairs back into bytes. writePairFile and
 * readPairFile do the same through the file system, and the last test moves pairs between a
 * pair-layout EditorGrid and DataPair lists.
 */
#include "workbench/core/pair_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zavi {
namespace {

using Pairs = std::vector<DataPair>;

// The example pair file, title "ＺＡＶＩ．０８０６" in CP932 (from Python's cp932 codec).
const std::string kExampleFile =
    "\"t(i) \",\"\x82\x79\x82\x60\x82\x75\x82\x68\x81\x44\x82\x4F\x82\x57\x82\x4F\x82\x55\",3,5\r\n"
    "120,.12\r\n"
    "250,.35\r\n"
    "400,.61\r\n";

// Reading and then formatting the example must give back exactly the same bytes, including the
// CP932 title and F written without its leading zero.
TEST(PairFile, ReadsAndWritesTheExampleFile) {
    const PairReadResult read = parsePairFile(kExampleFile);
    ASSERT_EQ(read.status, DataStatus::Ok);
    EXPECT_EQ(read.file.timeHeading, "t(i) ");
    EXPECT_EQ(read.file.title, "ＺＡＶＩ．０８０６");
    EXPECT_EQ(read.file.pairs, (Pairs{{120, 0.12F}, {250, 0.35F}, {400, 0.61F}}));

    // The time heading is not passed in; the written header always carries "t(i) ", the pair count
    // and form 5, as the expected bytes show.
    const DatWriteResult written = formatPairFile(read.file.title, read.file.pairs);
    ASSERT_EQ(written.status, DataStatus::Ok);
    EXPECT_EQ(written.bytes, kExampleFile);
}

TEST(PairFile, AnOpenFIsWrittenEmptyAndReadsBackOpen) {
    const Pairs pairs{{120, std::nullopt}, {250.5F, 0.35F}, {1.5e8F, 1e-5F}};
    const DatWriteResult written = formatPairFile("T", pairs);
    ASSERT_EQ(written.status, DataStatus::Ok);
    // An open F is written as nothing after the comma, 250.5 keeps its decimals, .35 loses its
    // leading zero, and 1.5e8 and 1e-5 take exponent form with a two-digit exponent.
    EXPECT_EQ(written.bytes, "\"t(i) \",\"T\",3,5\r\n120,\r\n250.5,.35\r\n1.5E+08,1E-05\r\n");
    const PairReadResult read = parsePairFile(written.bytes);
    ASSERT_EQ(read.status, DataStatus::Ok);
    // Reading back must restore the same floats and the open F as nullopt.
    EXPECT_EQ(read.file.pairs, pairs);
}

TEST(PairFile, RefusesWhatIsNoPairFile) {
    const struct {
        const char* name;
        std::string bytes;
        DataStatus status;
        int line;
    } cases[] = {
        {"data file of form 3", "\"t(i) \",\"T\",1,3\r\n120,1,\"x\"\r\n", DataStatus::FormMismatch,
         1},
        {"form not a number", "\"t(i) \",\"T\",1,x\r\n120,.1\r\n", DataStatus::BadHeader, 1},
        {"negative N", "\"t(i) \",\"T\",-1,5\r\n", DataStatus::BadHeader, 1},
        {"three fields", "\"t(i) \",\"T\",1,5\r\n120,.1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"time missing", "\"t(i) \",\"T\",1,5\r\n,.1\r\n", DataStatus::BadRecord, 2},
        {"F not a number", "\"t(i) \",\"T\",1,5\r\n120,abc\r\n", DataStatus::BadRecord, 2},
        {"F beyond float", "\"t(i) \",\"T\",1,5\r\n120,1e39\r\n", DataStatus::BadRecord, 2},
        {"too few lines", "\"t(i) \",\"T\",3,5\r\n120,.1\r\n", DataStatus::MissingRecords, 3},
        {"extra lines", "\"t(i) \",\"T\",1,5\r\n120,.1\r\n130,.2\r\n", DataStatus::ExtraRecords, 3},
        {"empty", "", DataStatus::EmptyFile, 0},
    };
    for (const auto& c : cases) {
        const PairReadResult read = parsePairFile(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.errorLine, c.line) << c.name;
        // Every refusal leaves no pairs behind, even when some lines were read before the error.
        EXPECT_TRUE(read.file.pairs.empty()) << c.name;
    }
    EXPECT_EQ(dataStatusMessage(DataStatus::FormMismatch), "入力形式が違います。");
    // Blank lines and spreadsheet commas after the pairs are no pairs.
    EXPECT_EQ(parsePairFile("\"t(i) \",\"T\",1,5\n120,.1\n,\n\n").status, DataStatus::Ok);
}

// A quote in the title and an infinite or NaN number cannot be written in a form that reads back,
// so formatting refuses them.
TEST(PairFile, RefusesToWriteWhatWouldNotReadBack) {
    EXPECT_EQ(formatPairFile("a\"b", Pairs{}).status, DataStatus::UnsavableText);
    EXPECT_EQ(formatPairFile("T", Pairs{{HUGE_VALF, 0.5F}}).status, DataStatus::UnsavableNumber);
    EXPECT_EQ(formatPairFile("T", Pairs{{1, std::nanf("")}}).status, DataStatus::UnsavableNumber);
    // A path without an extension gets ".zv2", while one with an extension keeps it.
    EXPECT_EQ(pairSavePath("/data/life"), "/data/life.zv2");
    EXPECT_EQ(pairSavePath("/data/life.txt"), "/data/life.txt");
}

TEST(PairFile, SavesThroughATemporaryFile) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zavi-pairs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path path = dir / "a.zv2";
    ASSERT_EQ(writePairFile(path, "T", Pairs{{10, 0.5F}}), DataStatus::Ok);
    // A failed save leaves the file as it was.
    EXPECT_EQ(writePairFile(path, "T", Pairs{{HUGE_VALF, 0.5F}}), DataStatus::UnsavableNumber);
    // Reading back shows the pair from the first save, untouched by the refused second one.
    const PairReadResult read = readPairFile(path);
    ASSERT_EQ(read.status, DataStatus::Ok);
    EXPECT_EQ(read.file.pairs, (Pairs{{10, 0.5F}}));
    EXPECT_EQ(readPairFile(dir / "missing.zv2").status, DataStatus::FileNotFound);
    std::filesystem::remove_all(dir);
}

TEST(PairFile, GridRowsAndPairs) {
    EditorGrid grid(5, DataForm::Censored);
    grid.setPairLayout(true);
    const Pairs pairs{{120, 0.12F}, {250, std::nullopt}, {400, 0.61F}};
    // The grid has 5 rows, so starting at row 4 leaves room for only rows 4 and 5: the first two
    // pairs are written and the third is dropped.
    EXPECT_EQ(writePairs(grid, 4, pairs), 2) << "written only within the grid";
    EXPECT_EQ(grid.cell(5, 1), "250");
    // An open F leaves the F cell empty.
    EXPECT_EQ(grid.cell(5, 2), "");
    grid.reset(5, DataForm::Censored);
    EXPECT_EQ(writePairs(grid, 1, pairs), 3);
    grid.setCell(3, 2, "0.61abc");  // pasted: read by its leading number
    // The record count has to cover the 3 written rows before pairsOfGrid takes them as data.
    grid.setRecordCount(3);
    EXPECT_EQ(pairsOfGrid(grid), pairs);
    grid.setCell(1, 1, "1e39");
    // A time too large for a float is read as infinity instead of being refused.
    EXPECT_TRUE(std::isinf(pairsOfGrid(grid)[0].time));
    // Each pair becomes a record with count 1 and its F as text, written the same way as in the
    // file: ".12", or empty when F is open.
    EXPECT_EQ(pairRecords(pairs),
              (std::vector<ReliabilityRecord>{{120, 1, ".12"}, {250, 1, ""}, {400, 1, ".61"}}));
}

}  // namespace
}  // namespace zavi
