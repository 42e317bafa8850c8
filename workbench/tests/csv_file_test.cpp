// CSV files of reliability data: read whole by the data file's rules, or refused with the line.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "workbench/core/csv_file.h"
#include "workbench/core/data_text.h"

namespace zavi {
namespace {

using Records = std::vector<ReliabilityRecord>;

// Each case must parse to Ok. A heading line is skipped, and the separator (comma, semicolon or
// TAB) is taken from the first data line. A missing count reads as 1 and a missing mark as the
// failure mark x. Quoted fields may hold the separator and doubled quotation marks. Marks in CP932
// or UTF-8 both come back as the same text, and empty-field lines and a ^Z after the records are
// ignored.
TEST(CsvFile, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* name;
        std::string bytes;
        Records expected;
    };
    const std::vector<Case> cases = {
        {"heading, commas, CR LF",
         "time,count,mark\r\n10,1,x\r\n20,2,o\r\n",
         {{10, 1, "x"}, {20, 2, "o"}}},
        // The byte-order mark belongs to no field: the first row is data.
        {"UTF-8 byte-order mark before the first record",
         "\xEF\xBB\xBF"
         "10,1,x\n20,1,o\n",
         {{10, 1, "x"}, {20, 1, "o"}}},
        {"semicolons", "10;1;x\n20;3;o\n", {{10, 1, "x"}, {20, 3, "o"}}},
        {"TABs", "t\tn\tm\n10\t1\tx\n", {{10, 1, "x"}}},
        {"the separator comes from the first data line", "time\n10;1;x\n", {{10, 1, "x"}}},
        {"times only: count 1 and the failure mark", "10\n20\n", {{10, 1, "x"}, {20, 1, "x"}}},
        {"empty count and mark", "10,,\n20,2\n", {{10, 1, "x"}, {20, 2, "x"}}},
        {"quoted fields, a doubled quotation mark, a separator inside quotes",
         "\"10\" , \"2\" ,\"a\"\"b;c\"\n",
         {{10, 2, "a\"b;c"}}},
        {"whole count written with a point", "10,2.0,x\n", {{10, 2, "x"}}},
        {"blanks around fields", " 10 , 2 , o\n30,1,x\n", {{10, 2, "o"}, {30, 1, "x"}}},
        // 打切 in CP932, as a Japanese spreadsheet writes it.
        {"CP932", "10,1,\x91\xC5\x90\xD8\r\n", {{10, 1, "打切"}}},
        {"UTF-8 without a byte-order mark", "10,1,打切\n", {{10, 1, "打切"}}},
        {"empty fields and a ^Z after the records",
         "10,1,x\r\n,,\r\n\r\n , \r\n\x1A",
         {{10, 1, "x"}}},
    };
    for (const Case& c : cases) {
        const CsvReadResult read = parseCsvFile(c.bytes);
        // ASSERT ends the test at the first refused case, printing errorLine so that the refusal
        // can be traced to its line.
        ASSERT_EQ(read.status, DataStatus::Ok) << c.name << ", line " << read.errorLine;
        EXPECT_EQ(read.records, c.expected) << c.name;
    }
}

TEST(CsvFile, RefusesJunkWithItsLine) {
    struct Case {
        const char* name;
        std::string bytes;
        DataStatus status;
        int line;
    };
    const std::vector<Case> cases = {
        {"letters O for zeros", "10,1,x\n1OO,1,x\n", DataStatus::BadRecord, 2},
        {"letters O in the first line", "1OO,1,x\n10,1,x\n", DataStatus::BadRecord, 1},
        {"NUL inside a time", "10,1,x\n2" + std::string(1, '\0') + "00,1,x\n",
         DataStatus::BadRecord, 2},
        {"count not whole", "time,count,mark\n10,1.5,x\n", DataStatus::BadRecord, 2},
        {"count 0", "10,0,x\n", DataStatus::BadRecord, 1},
        {"count with junk", "10,2x,x\n", DataStatus::BadRecord, 1},
        {"semicolon file with a decimal comma", "10,5;1;x\n", DataStatus::BadRecord, 1},
        {"four fields", "10,1,x,9\n", DataStatus::BadRecord, 1},
        {"five fields", "10,1,x\n20,1,x,9,8\n", DataStatus::BadRecord, 2},
        {"DEL in a mark", "10,1,x\x7F\n", DataStatus::BadRecord, 1},
        {"time beyond single precision", "1e39,1,x\n", DataStatus::BadRecord, 1},
        {"time inf", "10,1,x\ninf,1,x\n", DataStatus::BadRecord, 2},
        {"empty time", "10,1,x\n,1,x\n20,1,x\n", DataStatus::BadRecord, 2},
        {"blank line among the records", "10,1,x\n\n20,1,x\n", DataStatus::BadRecord, 2},
        {"blank first line", "\n10,1,x\n", DataStatus::BadRecord, 1},
        {"quotation mark never closes", "10,1,\"x\n", DataStatus::BadRecord, 1},
        {"text after a closing quotation mark", "10,1,\"x\"y\n", DataStatus::BadRecord, 1},
        {"invalid CP932", "10,1,x\n20,1,\x81\x20\n", DataStatus::InvalidEncoding, 2},
        {"invalid UTF-8 after a byte-order mark",
         "\xEF\xBB\xBF"
         "10,1,\xC3\n",
         DataStatus::InvalidEncoding, 1},
        {"heading only", "time,count,mark\r\n", DataStatus::EmptyFile, 0},
        {"empty", "", DataStatus::EmptyFile, 0},
        {"long line", "10,1," + std::string(5000, 'x') + "\n", DataStatus::LineTooLong, 1},
    };
    // A file is taken whole or not at all, so each refusal must leave records empty.
    for (const Case& c : cases) {
        const CsvReadResult read = parseCsvFile(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.errorLine, c.line) << c.name;
        EXPECT_TRUE(read.records.empty()) << c.name << ": nothing is read in part";
    }
}

TEST(WholeNumberText, PlainDigitsAndOtherWholeNumbers) {
    // Plain digits take a short way; every other text is read as a number that must be whole.
    const struct {
        const char* text;
        std::optional<std::int32_t> expected;
    } cases[] = {
        {"1", 1},           {"007", 7},         {"999999999", 999999999},
        {"2147483647", 2147483647},             {"2147483648", std::nullopt},
        {"0", 0},           {"3.0", 3},         {"1e3", 1000},
        {"-3", -3},         {" 5 ", 5},         {"2.5", std::nullopt},
        {"3x", std::nullopt}, {"", std::nullopt}, {"0000000012", 12},
    };
    // The text is streamed on failure so that the failing case is named.
    for (const auto& c : cases) {
        EXPECT_EQ(wholeNumberText(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace zavi
