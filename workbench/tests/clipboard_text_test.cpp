/*
 * Tests the tab-and-line-break text passed between the grid and the clipboard. readClipboardText
 * splits text into rows of exactly three cells. It stops once the rows left in the grid are
 * filled, and it refuses text that is not UTF-8. formatClipboardText writes the first one, two or
 * three columns of each row back with CR LF line ends, and its text reads back to the same rows.
 */
#include "workbench/core/clipboard_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zavi {
namespace {

using Rows = std::vector<ClipboardRow>;

// Each case gives room for 100 rows, so none is cut short. The expected rows show that CR LF, CR
// or LF alone ends a line, and that a last line without an end is still read. Short rows are
// padded and long ones cut to three cells, and blanks inside cells are kept. Empty text still
// gives one row of empty cells.
TEST(ClipboardText, SplitsLinesAndCells) {
    struct Case {
        const char* name;
        std::string text;
        Rows expected;
    };
    const std::vector<Case> cases = {
        {"two lines of three cells",
         "100\t1\tx\r\n250.5\t3\to\r\n",
         {{"100", "1", "x"}, {"250.5", "3", "o"}}},
        {"empty text is one empty row", "", {{"", "", ""}}},
        {"no end after the last line", "1\tx\r\n2\to", {{"1", "x", ""}, {"2", "o", ""}}},
        {"CR alone", "1\r2\r", {{"1", "", ""}, {"2", "", ""}}},
        {"LF alone", "1\t2\n3\t4\n", {{"1", "2", ""}, {"3", "4", ""}}},
        {"empty line kept", "1\r\n\r\n2\r\n", {{"1", "", ""}, {"", "", ""}, {"2", "", ""}}},
        {"cells beyond the third dropped", "1\t2\t3\t4\t5\r\n", {{"1", "2", "3"}}},
        {"empty cells", "\t\tx\r\n", {{"", "", "x"}}},
        {"text kept as it is", " 1 \t故障 A\r\n", {{" 1 ", "故障 A", ""}}},
    };
    for (const Case& c : cases) {
        const ClipboardReadResult read = readClipboardText(c.text, 100);
        EXPECT_EQ(read.status, DataStatus::Ok) << c.name;
        EXPECT_EQ(read.rows, c.expected) << c.name;
        EXPECT_FALSE(read.truncated) << c.name;
    }
}

// The second argument is the number of grid rows still free. With 2, the third line is dropped and
// truncated is set. With 0, even one line sets it. Text that fills the room exactly is not
// truncated.
TEST(ClipboardText, StopsAtTheRowsLeftInTheGrid) {
    const ClipboardReadResult two = readClipboardText("1\r\n2\r\n3\r\n", 2);
    EXPECT_EQ(two.rows, (Rows{{"1", "", ""}, {"2", "", ""}}));
    EXPECT_TRUE(two.truncated);

    const ClipboardReadResult full = readClipboardText("1\r\n", 0);
    EXPECT_TRUE(full.rows.empty());
    EXPECT_TRUE(full.truncated);

    EXPECT_FALSE(readClipboardText("1\r\n2\r\n", 2).truncated);
}

// 0xFF never occurs in UTF-8, so the whole text is refused and no row is returned, not even the
// one before the bad byte.
TEST(ClipboardText, RefusesTextThatIsNotUtf8) {
    const ClipboardReadResult read = readClipboardText("1\t\xFF\r\n", 10);
    EXPECT_EQ(read.status, DataStatus::InvalidText);
    EXPECT_TRUE(read.rows.empty());
}

// The column count picks how many cells of each row are written, separated by TABs. Every line,
// the last included, ends in CR LF, and an empty row list gives empty text.
TEST(ClipboardText, WritesTheGridsColumnsAndReadsThemBack) {
    const Rows rows = {{"100", "1", "x"}, {".5", "3", "o(A)"}};
    EXPECT_EQ(formatClipboardText(rows, 1), "100\r\n.5\r\n");
    EXPECT_EQ(formatClipboardText(rows, 2), "100\t1\r\n.5\t3\r\n");
    const std::string text = formatClipboardText(rows, 3);
    EXPECT_EQ(text, "100\t1\tx\r\n.5\t3\to(A)\r\n");
    EXPECT_EQ(readClipboardText(text, 10).rows, rows);
    EXPECT_EQ(formatClipboardText({}, 3), "");
}

}  // namespace
}  // namespace zavi
