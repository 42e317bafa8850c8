/*
 * Tests the .DAT data file. Its first line holds a time heading, a title, the record count N and
 * the data form, and N record lines of time, count and mark follow. parseDatFile reads such bytes,
 * in CP932 or in UTF-8 after a byte-order mark, and formatDatFile writes them back in CP932 with
 * CR LF ends. checkFileForEditor decides whether a file's records fit the editor's form and count
 * width, and writeDatFile and readDatFile move the bytes to and from disk. Reading and writing
 * must round-trip, and every refusal must give a status and a line and return no records.
 */
#include "workbench/core/dat_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "workbench/core/data_preparation.h"

namespace zavi {
namespace {

using Records = std::vector<ReliabilityRecord>;

// The example file: title "ＺＡＶＩ．０８０１" in CP932 (82 79 82 60 82 75 82 68 81 44 82 4F 82 57
// 82 4F 82 50, from Python's cp932 codec).
const std::string kExampleFile =
    "\"t(i) \",\"\x82\x79\x82\x60\x82\x75\x82\x68\x81\x44\x82\x4F\x82\x57\x82\x4F\x82\x50\",2,3\r\n"
    "120,1,\"x\"\r\n"
    "250.5,3,\"o\"\r\n";

// The fourth header field 3 is read as CensoredWithCounts, and the third field, 2, matches the two
// records. Writing the parsed header and records gives back the exact bytes, with the heading,
// title and marks quoted and the numbers unquoted.
TEST(DatFile, ReadsAndWritesTheExampleFile) {
    const DatReadResult read = parseDatFile(kExampleFile);
    ASSERT_EQ(read.status, DataStatus::Ok);
    EXPECT_EQ(read.file.header.timeHeading, "t(i) ");
    EXPECT_EQ(read.file.header.title, "ＺＡＶＩ．０８０１");
    EXPECT_EQ(read.file.header.dataForm, DataForm::CensoredWithCounts);
    EXPECT_EQ(read.file.records, (Records{{120.0F, 1, "x"}, {250.5F, 3, "o"}}));

    const DatWriteResult written = formatDatFile(read.file.header, read.file.records);
    ASSERT_EQ(written.status, DataStatus::Ok);
    EXPECT_EQ(written.bytes, kExampleFile);
}

// Every form writes all three fields of a record. Form 1 (Complete) writes count 1 and mark x for
// each record, form 2 keeps the mark but writes count 1, and forms 3 and 4 keep both. Times drop a
// leading zero and use an exponent when large: 0.5 is written .5, 1.5e8 is written 1.5E+08 and
// 0.0017 is written .0017.
TEST(DatFile, WritesTimesInTheShortNumberFormAndAllThreeFieldsInEveryForm) {
    const Records records = {{0.5F, 4, "o"}, {1.5e8F, 2, "A"}, {0.0017F, 1, "x"}};
    struct Case {
        DataForm form;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {DataForm::Complete,
         "\"t(i) \",\"T\",3,1\r\n.5,1,\"x\"\r\n1.5E+08,1,\"x\"\r\n.0017,1,\"x\"\r\n"},
        {DataForm::Censored,
         "\"t(i) \",\"T\",3,2\r\n.5,1,\"o\"\r\n1.5E+08,1,\"A\"\r\n.0017,1,\"x\"\r\n"},
        {DataForm::CensoredWithCounts,
         "\"t(i) \",\"T\",3,3\r\n.5,4,\"o\"\r\n1.5E+08,2,\"A\"\r\n.0017,1,\"x\"\r\n"},
        {DataForm::Interval,
         "\"t(i) \",\"T\",3,4\r\n.5,4,\"o\"\r\n1.5E+08,2,\"A\"\r\n.0017,1,\"x\"\r\n"},
    };
    for (const Case& c : cases) {
        const DatWriteResult written = formatDatFile({"t(i) ", "T", c.form}, records);
        ASSERT_EQ(written.status, DataStatus::Ok);
        // The form is printed as its number so that the failing case is named.
        EXPECT_EQ(written.bytes, c.expected) << static_cast<int>(c.form);
    }
    // With no records only the header is written: N is 0 and the empty title is an empty quoted
    // field.
    EXPECT_EQ(formatDatFile({"t(i) ", "", DataForm::Complete}, {}).bytes, "\"t(i) \",\"\",0,1\r\n");
}

// Random data of each form and size is written, read and written again. The header must come back
// equal, and the records must equal the data as normalizeForForm leaves it for that form. The
// second write must give the same bytes as the first.
TEST(DatFile, RoundTripsGeneratedDataOfEveryForm) {
    // A fixed seed draws the same data on every run, so a failure can be repeated.
    std::mt19937 random(11);
    // The marks include Japanese text of full and half width, an empty mark, and a mark with a
    // comma that only survives if it is quoted.
    const std::vector<std::string> marks = {"x", "o", "o(A)", "故障モードＡ", "ｺﾈｸﾀ", "", "a,b"};
    for (DataForm form : {DataForm::Complete, DataForm::Censored, DataForm::CensoredWithCounts,
                          DataForm::Interval}) {
        // Sizes 0 and 1 cover the header-only and single-record files, and 1000 covers a long one.
        for (int n : {0, 1, 37, 1000}) {
            ReliabilityDataSet data(1000);
            data.dataForm = form;
            std::uniform_int_distribution<int> mantissa(-999999, 999999);
            std::uniform_int_distribution<int> exponent(-12, 12);
            // Counts reach 40000, above 32767, so counts wider than 16 bits must survive the file.
            std::uniform_int_distribution<int> count(1, 40000);
            std::uniform_int_distribution<std::size_t> mark(0, marks.size() - 1);
            for (int i = 0; i < n; ++i) {
                // At most 6 significant digits: such a decimal survives float and text exactly.
                const double time = mantissa(random) * std::pow(10.0, exponent(random));
                // The time is rounded once through the file's own number text before it is stored,
                // so the comparison after reading tests the file rather than float-to-text
                // rounding.
                data.append({static_cast<float>(
                                 readLeadingNumber(shortestNumber(static_cast<float>(time)))),
                             count(random), marks[mark(random)]});
            }
            // The title mixes CP932 text with ASCII, so it is encoded and decoded again on the
            // way.
            const DatHeader header{"t(i) ", "表題 ZAVI", form};
            const DatWriteResult written = formatDatFile(header, data.records());
            ASSERT_EQ(written.status, DataStatus::Ok);
            const DatReadResult read = parseDatFile(written.bytes);
            ASSERT_EQ(read.status, DataStatus::Ok) << "line " << read.errorLine;
            EXPECT_EQ(read.file.header, header);
            // Normalizing after writing leaves the written bytes untouched and brings the expected
            // records to what the file holds for its form.
            normalizeForForm(data);
            EXPECT_EQ(read.file.records, Records(data.records().begin(), data.records().end()))
                << static_cast<int>(form) << " " << n;
            // Writing what was read must be byte-identical to the first write.
            EXPECT_EQ(formatDatFile(read.file.header, read.file.records).bytes, written.bytes);
        }
    }
}

// Files from other writers are read leniently. Blanks around fields, a plus sign, a lower-case
// exponent, a quoted number, a count written 1.0 and an unquoted mark with blanks trimmed are all
// accepted. So are LF or CR line ends, a missing final line end, and blank lines, empty-field
// lines or an end-of-file mark after the N records.
TEST(DatFile, ReadsWhatOtherWritersProduce) {
    struct Case {
        const char* name;
        std::string bytes;
        Records expected;
    };
    const std::vector<Case> cases = {
        {"leading zero, blanks, sign, lower-case exponent, quoted number",
         " \"t\" , \"T\" , 3 , 3 \r\n 0.5 , 2 ,\"x\" \r\n+1.5e+08,\" 3 \",\"o\"\r\n5.,1.0, A B "
         "\r\n",
         {{0.5F, 2, "x"}, {1.5e8F, 3, "o"}, {5.0F, 1, "A B"}}},
        {"LF line ends and no final line end",
         "\"t\",\"T\",2,3\n1,1,\"x\"\n2,1,\"o\"",
         {{1, 1, "x"}, {2, 1, "o"}}},
        {"CR line ends", "\"t\",\"T\",1,3\r1,1,\"x\"\r", {{1, 1, "x"}}},
        {"blank lines after the records",
         "\"t\",\"T\",1,3\r\n1,1,\"x\"\r\n\r\n  \r\n",
         {{1, 1, "x"}}},
        {"UTF-8 with a byte-order mark",
         "\xEF\xBB\xBF\"t(i) \",\"T\",1,3\r\n1,1,\"故障\"\r\n",
         {{1, 1, "故障"}}},
        {"commas in a quoted mark", "\"t\",\"T\",1,3\r\n1,1,\"a,b\"\r\n", {{1, 1, "a,b"}}},
        {"header only", "\"t\",\"T\",0,1\r\n", {}},
        {"empty fields after the records, as spreadsheets write them",
         "\"t\",\"T\",1,3\r\n1,1,\"x\"\r\n,,\r\n , ,\"\"\r\n\r\n,,",
         {{1, 1, "x"}}},
        {"DOS end-of-file mark", "\"t\",\"T\",1,3\r\n1,1,\"x\"\r\n\x1A", {{1, 1, "x"}}},
        {"DOS end-of-file mark after empty fields",
         "\"t\",\"T\",1,3\r\n1,1,\"x\"\r\n,,\r\n\x1A",
         {{1, 1, "x"}}},
    };
    for (const Case& c : cases) {
        const DatReadResult read = parseDatFile(c.bytes);
        ASSERT_EQ(read.status, DataStatus::Ok) << c.name << ", line " << read.errorLine;
        EXPECT_EQ(read.file.records, c.expected) << c.name;
    }
}

TEST(DatFile, RefusesBrokenAndHostileFilesWithAStatus) {
    // The header declares two records of form 3 and is shared by the record cases below.
    const std::string header = "\"t(i) \",\"T\",2,3\r\n";
    struct Case {
        const char* name;
        std::string bytes;
        DataStatus status;
        int line;
    };
    const std::vector<Case> cases = {
        {"empty", "", DataStatus::EmptyFile, 0},
        {"blank lines only", "\r\n  \r\n", DataStatus::EmptyFile, 0},
        {"byte-order mark only", "\xEF\xBB\xBF", DataStatus::EmptyFile, 0},
        {"N negative", "\"t\",\"T\",-1,3\r\n", DataStatus::BadHeader, 1},
        {"N huge", "\"t\",\"T\",99999999999,3\r\n1,1,\"x\"\r\n", DataStatus::BadHeader, 1},
        {"N not a number", "\"t\",\"T\",two,3\r\n", DataStatus::BadHeader, 1},
        {"N not whole", "\"t\",\"T\",1.5,3\r\n1,1,\"x\"\r\n", DataStatus::BadHeader, 1},
        {"N empty", "\"t\",\"T\",,3\r\n", DataStatus::BadHeader, 1},
        {"form 0", "\"t\",\"T\",0,0\r\n", DataStatus::BadHeader, 1},
        {"form 6", "\"t\",\"T\",0,6\r\n", DataStatus::BadHeader, 1},
        {"three header fields", "\"t\",2,3\r\n1,1,\"x\"\r\n2,1,\"x\"\r\n", DataStatus::BadHeader,
         1},
        {"five header fields", "\"t\",\"T\",0,3,1\r\n", DataStatus::BadHeader, 1},
        {"header quote never closes", "\"t,\"T\",0,3\r\n", DataStatus::BadHeader, 1},
        {"blank first line", "\r\n\"t\",\"T\",0,3\r\n", DataStatus::BadHeader, 1},
        {"pair data", "\"t(i) \",\"T\",3,5\r\n120,.12\r\n250,.35\r\n400,.61\r\n",
         DataStatus::PairDataFile, 1},
        {"fewer lines than N", header + "1,1,\"x\"\r\n", DataStatus::MissingRecords, 3},
        {"fewer lines than N, blank after", header + "1,1,\"x\"\r\n\r\n",
         DataStatus::MissingRecords, 3},
        {"huge N, few lines", "\"t\",\"T\",2000000000,3\r\n1,1,\"x\"\r\n",
         DataStatus::MissingRecords, 3},
        {"more lines than N", header + "1,1,\"x\"\r\n2,1,\"x\"\r\n3,1,\"x\"\r\n",
         DataStatus::ExtraRecords, 4},
        {"blank line among the records", header + "\r\n1,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"blank line among the records, more lines than N",
         header + "1,1,\"x\"\r\n\r\n2,1,\"x\"\r\n3,1,\"x\"\r\n", DataStatus::BadRecord, 3},
        {"empty fields among the records", header + ",,\r\n1,1,\"x\"\r\n", DataStatus::BadRecord,
         2},
        {"a record after empty trailing lines",
         header + "1,1,\"x\"\r\n2,1,\"x\"\r\n,,\r\n\r\n3,1,\"x\"\r\n", DataStatus::ExtraRecords, 6},
        {"text after the records", header + "1,1,\"x\"\r\n2,1,\"x\"\r\n,,note\r\n",
         DataStatus::ExtraRecords, 4},
        {"end-of-file mark among the records", header + "1,1,\"x\"\r\n\x1A\r\n2,1,\"x\"\r\n",
         DataStatus::BadRecord, 3},
        {"missing field", header + "1,1\r\n2,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"extra field", header + "1,1,\"x\",4\r\n2,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"junk after time", header + "1,1,\"x\"\r\n12a,1,\"x\"\r\n", DataStatus::BadRecord, 3},
        {"empty time", header + ",1,\"x\"\r\n2,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"time beyond float", header + "1E39,1,\"x\"\r\n2,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"time inf", header + "inf,1,\"x\"\r\n2,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"exponent without digits", header + "1E,1,\"x\"\r\n2,1,\"x\"\r\n", DataStatus::BadRecord,
         2},
        {"count not whole", header + "1,1.5,\"x\"\r\n2,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"count beyond 32 bits", header + "1,3000000000,\"x\"\r\n2,1,\"x\"\r\n",
         DataStatus::BadRecord, 2},
        {"mark quote never closes", header + "1,1,\"x\r\n2,1,\"x\"\r\n", DataStatus::BadRecord, 2},
        {"text after closing quote", header + "1,1,\"x\"y\r\n2,1,\"x\"\r\n", DataStatus::BadRecord,
         2},
        {"quote inside unquoted mark", header + "1,1,x\"y\r\n2,1,\"x\"\r\n", DataStatus::BadRecord,
         2},
        {"control character", header + "1,1,\"x\"\r\n2,1,\"a" + std::string(1, '\0') + "\"\r\n",
         DataStatus::BadRecord, 3},
        {"invalid CP932 pair", header + "1,1,\"x\"\r\n2,1,\"\x81\x20\"\r\n",
         DataStatus::InvalidEncoding, 3},
        {"CP932 lead byte at the end", header + "1,1,\"x\"\r\n2,1,\"x\"\r\n\x82",
         DataStatus::InvalidEncoding, 4},
        {"invalid UTF-8 after a byte-order mark", "\xEF\xBB\xBF" + header + "1,1,\"\xC3\"\r\n",
         DataStatus::InvalidEncoding, 2},
        {"100 kB line", header + "1," + std::string(100'000, '1') + ",\"x\"\r\n2,1,\"x\"\r\n",
         DataStatus::LineTooLong, 2},
        {"10 MB line", header + "1,1,\"" + std::string(10'000'000, 'x') + "\"\r\n2,1,\"x\"\r\n",
         DataStatus::FileTooLarge, 0},
    };
    // Whatever the refusal, no record may be returned.
    for (const Case& c : cases) {
        const DatReadResult read = parseDatFile(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.name;
        EXPECT_EQ(read.errorLine, c.line) << c.name;
        EXPECT_TRUE(read.file.records.empty()) << c.name << ": nothing is read in part";
    }
    // A file one byte over kMaxDatFileBytes is refused by its size alone. Without that limit, a
    // file of only blanks would read as an empty file.
    EXPECT_EQ(parseDatFile(std::string(kMaxDatFileBytes + 1, ' ')).status,
              DataStatus::FileTooLarge);
}

// A file of a higher form fits a lower one only if its records need nothing the lower form drops.
// Form 3 goes into form 1 only when each record is a failure x with count 1, and into form 2 when
// counts are 1, whatever the marks. A lower form goes into a higher one, and form 4 goes into form
// 3. A count above 32767 is refused at 16-bit width wherever the editor's form has a count column.
TEST(DatFile, ChecksAFileAgainstTheEditorsForm) {
    // The heading and title are fixed, so the cases differ only in form and records.
    const auto fileOf = [](DataForm form, Records records) {
        return DatFile{DatHeader{"t(i) ", "T", form}, std::move(records)};
    };
    const Records failures = {{1, 1, "x"}, {2, 1, "x"}};
    const Records withCensor = {{1, 1, "x"}, {2, 1, "o"}};
    const Records withCount2 = {{1, 1, "x"}, {2, 2, "x"}};
    const Records withMode = {{1, 1, "A"}};
    const Records bigCount = {{1, 40000, "x"}};
    struct Case {
        const char* name;
        DatFile file;
        DataForm editor;
        CountWidth width;
        DataStatus expected;
    };
    const auto c3 = DataForm::CensoredWithCounts;
    const auto w16 = CountWidth::Bits16;
    const std::vector<Case> cases = {
        {"form 3 failures into 1", fileOf(c3, failures), DataForm::Complete, w16, DataStatus::Ok},
        {"form 3 censored into 1", fileOf(c3, withCensor), DataForm::Complete, w16,
         DataStatus::FormMismatch},
        {"form 3 censored into 2", fileOf(c3, withCensor), DataForm::Censored, w16, DataStatus::Ok},
        {"form 3 mode into 2", fileOf(c3, withMode), DataForm::Censored, w16, DataStatus::Ok},
        {"form 3 mode into 1", fileOf(c3, withMode), DataForm::Complete, w16,
         DataStatus::FormMismatch},
        {"form 3 count 2 into 1", fileOf(c3, withCount2), DataForm::Complete, w16,
         DataStatus::FormMismatch},
        {"form 3 count 2 into 2", fileOf(c3, withCount2), DataForm::Censored, w16,
         DataStatus::FormMismatch},
        {"form 2 censored into 2", fileOf(DataForm::Censored, withCensor), DataForm::Censored, w16,
         DataStatus::Ok},
        {"lower form always accepted", fileOf(DataForm::Complete, withCount2), c3, w16,
         DataStatus::Ok},
        {"form 4 into 3", fileOf(DataForm::Interval, withCount2), c3, w16, DataStatus::Ok},
        {"count above 32767, 16-bit", fileOf(c3, bigCount), c3, w16, DataStatus::CountTooLarge},
        {"count above 32767, 16-bit interval", fileOf(c3, bigCount), DataForm::Interval, w16,
         DataStatus::CountTooLarge},
        {"count above 32767, 32-bit", fileOf(c3, bigCount), c3, CountWidth::Bits32, DataStatus::Ok},
        {"count ignored without a count column", fileOf(DataForm::Complete, bigCount),
         DataForm::Complete, w16, DataStatus::Ok},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkFileForEditor(c.file, c.editor, c.width), c.expected) << c.name;
    }
}

// formatDatFile refuses what it could not write so that it reads back the same. That covers a
// quotation mark or line break in a mark or title, text with no CP932 form, and an infinite or NaN
// time.
TEST(DatFile, RefusesToWriteWhatWouldNotReadBack) {
    struct Case {
        const char* name;
        DatHeader header;
        Records records;
        DataStatus expected;
    };
    const DatHeader plain{"t(i) ", "T", DataForm::CensoredWithCounts};
    const std::vector<Case> cases = {
        {"quote in a mark", plain, {{1, 1, "a\"b"}}, DataStatus::UnsavableText},
        {"quote in the title",
         {"t(i) ", "\"T\"", DataForm::Censored},
         {},
         DataStatus::UnsavableText},
        {"line break in a mark", plain, {{1, 1, "a\r\nb"}}, DataStatus::UnsavableText},
        {"no CP932 form", plain, {{1, 1, "\xF0\x9F\x98\x80"}}, DataStatus::UnsavableText},
        {"not finite",
         plain,
         {{std::numeric_limits<float>::infinity(), 1, "x"}},
         DataStatus::UnsavableNumber},
        {"NaN",
         plain,
         {{std::numeric_limits<float>::quiet_NaN(), 1, "x"}},
         DataStatus::UnsavableNumber},
        // Form 1 writes the failure mark, whatever the record holds.
        {"form 1 ignores marks",
         {"t(i) ", "T", DataForm::Complete},
         {{1, 1, "a\"b"}},
         DataStatus::Ok},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatDatFile(c.header, c.records).status, c.expected) << c.name;
    }
}

// The extension is added only when the whole path has no period, folder names included, so
// /data/v1.2/run1 is left as it is.
TEST(DatFile, SavePathGetsTheExtensionOnlyWithoutAnyPeriod) {
    EXPECT_EQ(datSavePath("/data/run1"), "/data/run1.DAT");
    EXPECT_EQ(datSavePath("/data/run1.txt"), "/data/run1.txt");
    EXPECT_EQ(datSavePath("/data/v1.2/run1"), "/data/v1.2/run1");
}

// Each test gets a fresh folder named by process id, so test processes running side by side do not
// share it. The folder is emptied before each test and removed after it.
class DatFileOnDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("zavi_dat_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Reads the file as raw bytes, so CR LF and CP932 bytes compare exactly.
    std::string contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Every entry of the folder: a failed save must leave no temporary file.
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified, so the names are sorted before they are compared.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path folder;
    // This header with these records is written as exactly kExampleFile.
    const DatHeader header{"t(i) ", "ＺＡＶＩ．０８０１", DataForm::CensoredWithCounts};
    const Records records{{120.0F, 1, "x"}, {250.5F, 3, "o"}};
};

// The saved bytes must equal the example file and read back to the same records, and the folder
// must hold nothing but a.DAT afterwards.
TEST_F(DatFileOnDisk, SavesAndLoadsAFile) {
    const auto path = folder / "a.DAT";
    ASSERT_EQ(writeDatFile(path, header, records), DataStatus::Ok);
    EXPECT_EQ(contents(path), kExampleFile);
    const DatReadResult read = readDatFile(path);
    ASSERT_EQ(read.status, DataStatus::Ok);
    EXPECT_EQ(read.file.records, records);
    EXPECT_EQ(entries(), std::vector<std::string>{"a.DAT"});
}

// The old file is made owner read-write and group-read, and the replacement must keep those
// permission bits.
TEST_F(DatFileOnDisk, ReplacesAnExistingFileKeepingItsPermissions) {
    const auto path = folder / "a.DAT";
    std::ofstream(path) << "old";
    std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_EQ(writeDatFile(path, header, records), DataStatus::Ok);
    EXPECT_EQ(contents(path), kExampleFile);
    // Masking with perms::all compares only the permission bits.
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

// A save refused for a quote in a mark leaves the old contents. A target that is a folder, or a
// parent folder that does not exist, gives WriteFailed, and the folder listing shows that nothing
// is left behind.
TEST_F(DatFileOnDisk, AFailedSaveLeavesTheOldFileAndNoTemporaryFile) {
    const auto path = folder / "a.DAT";
    std::ofstream(path) << "old";
    EXPECT_EQ(writeDatFile(path, header, {{{1.0F, 1, "a\"b"}}}), DataStatus::UnsavableText);
    EXPECT_EQ(contents(path), "old");

    // A folder in the target's place cannot be replaced by a file.
    std::filesystem::create_directory(folder / "b.DAT");
    EXPECT_EQ(writeDatFile(folder / "b.DAT", header, records), DataStatus::WriteFailed);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "b.DAT"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.DAT", "b.DAT"}));

    EXPECT_EQ(writeDatFile(folder / "missing" / "c.DAT", header, records), DataStatus::WriteFailed);
}

// A missing file, a folder, an empty file and a file one byte over kMaxDatFileBytes each give
// their own status.
TEST_F(DatFileOnDisk, ReportsFilesThatCannotBeRead) {
    EXPECT_EQ(readDatFile(folder / "none.DAT").status, DataStatus::FileNotFound);
    EXPECT_EQ(readDatFile(folder).status, DataStatus::ReadFailed);
    // Constructing the stream creates the file with no contents.
    std::ofstream(folder / "empty.DAT");
    EXPECT_EQ(readDatFile(folder / "empty.DAT").status, DataStatus::EmptyFile);
    std::ofstream(folder / "big.DAT") << std::string(kMaxDatFileBytes + 1, ' ');
    EXPECT_EQ(readDatFile(folder / "big.DAT").status, DataStatus::FileTooLarge);
}

}  // namespace
}  // namespace zavi
