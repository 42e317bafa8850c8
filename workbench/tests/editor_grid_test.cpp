/*
 * Tests the editor grid, a fixed-size table of text cells whose columns follow the data form, and
 * the free functions around it that check typed input, move the cursor, read rows into reliability
 * records, show records back, delete, paste and convert rows. A test usually builds a grid, puts
 * text in with setCell, sets the record count N, then drives commitInput, moveCursor, readGrid and
 * the others and compares cell texts, N or records. N counts only complete rows: cells past N may
 * hold text but are not data, and the cursor may reach at most row N + 1. The two helpers below
 * are shared by most tests.
 */
#include "workbench/core/editor_grid.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "common/core/number_text.h"
#include "workbench/core/data_workbench.h"

namespace zavi {
namespace {

using Cells = std::vector<std::vector<std::string>>;

// Rows 1..count of the grid, every data column.
Cells rowsOf(const EditorGrid& grid, int count) {
    // Reads rows past recordCount as well, so tests can check that rows beyond the data are blank.
    Cells out;
    for (int row = 1; row <= count; ++row) {
        std::vector<std::string> cells;
        for (int column = 1; column <= grid.columns(); ++column) {
            cells.push_back(grid.cell(row, column));
        }
        out.push_back(cells);
    }
    return out;
}

// Writes the cells first and sets N last. Cells after rows.size() keep whatever text they already
// held.
void fill(EditorGrid& grid, const Cells& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.setCell(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
        }
    }
    grid.setRecordCount(static_cast<int>(rows.size()));
}

// Each form is paired with the headings it should show, in column order. The time heading keeps
// its trailing space.
TEST(EditorGridTest, ColumnsAndHeadingsFollowTheDataForm) {
    const struct {
        DataForm form;
        std::vector<std::string> headings;
    } cases[] = {
        {DataForm::Complete, {"t(i) "}},
        {DataForm::Censored, {"t(i) ", "故障モード"}},
        {DataForm::CensoredWithCounts, {"t(i) ", "件数", "故障モード"}},
        {DataForm::Interval, {"t(i) ", "件数", "故障モード"}},
    };
    for (const auto& c : cases) {
        EditorGrid grid(10, c.form);
        std::vector<std::string> headings;
        for (int column = 1; column <= grid.columns(); ++column) {
            headings.push_back(grid.heading(column));
        }
        // The form is printed as an int so a failing case can be identified.
        EXPECT_EQ(headings, c.headings) << static_cast<int>(c.form);
    }
}

// The grid has 3 rows and, in the Censored form, 2 columns. Row 4, column 3 and row 0 all fall
// outside it, so each of these writes should be dropped.
TEST(EditorGridTest, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
    EditorGrid grid(3, DataForm::Censored);
    grid.setCell(4, 1, "9");
    grid.setCell(1, 3, "9");
    grid.setCell(0, 1, "9");
    EXPECT_EQ(grid.cell(4, 1), "");
    EXPECT_EQ(grid.cell(1, 3), "");
    EXPECT_EQ(rowsOf(grid, 3), (Cells{{"", ""}, {"", ""}, {"", ""}}));
    // N is clamped to the number of rows: asking for 9 in a 3-row grid gives 3. With every row in
    // use there is no row N + 1 to reach, so the last reachable row is 3.
    grid.setRecordCount(9);
    EXPECT_EQ(grid.recordCount(), 3);
    EXPECT_EQ(grid.lastReachableRow(), 3);
}

// Time and fraction texts are rewritten as the stored float would print: the leading zero is
// dropped (".5"), large values take the "1.5E+08" form, and trailing letters are ignored. Counts
// round half to even, so 2.5 gives 2, 1.5 gives 2 and 32767.5 gives 32768, which is refused as too
// large. Text with no leading number reads as 0, so a count of "x" is below one. An empty count
// becomes "1" and an empty mark becomes "x".
TEST(EditorGridTest, CellInputRules) {
    const struct {
        const char* name;
        GridColumn kind;
        std::string input;
        CellInputStatus status;
        std::string text;
    } cases[] = {
        {"time", GridColumn::Time, "100", CellInputStatus::Accepted, "100"},
        {"time fraction", GridColumn::Time, "0.5", CellInputStatus::Accepted, ".5"},
        {"time leading number", GridColumn::Time, "12.5hr", CellInputStatus::Accepted, "12.5"},
        {"time letters", GridColumn::Time, "abc", CellInputStatus::Accepted, "0"},
        {"time blank", GridColumn::Time, " ", CellInputStatus::Accepted, "0"},
        {"time minus zero", GridColumn::Time, "-0", CellInputStatus::Accepted, "0"},
        {"time exponent", GridColumn::Time, "1.5e8", CellInputStatus::Accepted, "1.5E+08"},
        // 7 significant digits of the 32-bit value.
        {"time digits", GridColumn::Time, "123.456789", CellInputStatus::Accepted, "123.4568"},
        {"time empty", GridColumn::Time, "", CellInputStatus::EmptyNotAllowed, ""},
        {"time beyond float", GridColumn::Time, "1e39", CellInputStatus::TimeOutOfRange, ""},
        {"count", GridColumn::Count, "3", CellInputStatus::Accepted, "3"},
        {"count empty", GridColumn::Count, "", CellInputStatus::Accepted, "1"},
        {"count half to even down", GridColumn::Count, "2.5", CellInputStatus::Accepted, "2"},
        {"count half to even up", GridColumn::Count, "1.5", CellInputStatus::Accepted, "2"},
        {"count largest", GridColumn::Count, "32767", CellInputStatus::Accepted, "32767"},
        {"count zero", GridColumn::Count, "0", CellInputStatus::CountBelowOne, ""},
        {"count half rounds to zero", GridColumn::Count, "0.5", CellInputStatus::CountBelowOne, ""},
        {"count letters", GridColumn::Count, "x", CellInputStatus::CountBelowOne, ""},
        {"count negative huge", GridColumn::Count, "-1e20", CellInputStatus::CountBelowOne, ""},
        {"count 40000", GridColumn::Count, "40000", CellInputStatus::CountTooLarge, ""},
        {"count rounds above", GridColumn::Count, "32767.5", CellInputStatus::CountTooLarge, ""},
        {"count huge", GridColumn::Count, "1e20", CellInputStatus::CountTooLarge, ""},
        {"mark", GridColumn::Mark, " o(A) ", CellInputStatus::Accepted, " o(A) "},
        {"mark japanese", GridColumn::Mark, "断線", CellInputStatus::Accepted, "断線"},
        {"mark empty", GridColumn::Mark, "", CellInputStatus::Accepted, "x"},
        {"fraction", GridColumn::Fraction, "0.12", CellInputStatus::Accepted, ".12"},
        {"fraction leading number", GridColumn::Fraction, ".5F", CellInputStatus::Accepted, ".5"},
        {"fraction empty stays empty", GridColumn::Fraction, "", CellInputStatus::Accepted, ""},
        {"fraction beyond float", GridColumn::Fraction, "1e39", CellInputStatus::TimeOutOfRange,
         ""},
    };
    for (const auto& c : cases) {
        // A refused input must also come back with empty text, and both fields are checked.
        const CellInput result = cellTextForInput(c.kind, c.input);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_EQ(result.text, c.text) << c.name;
    }
    // Each refusal status maps to one fixed message text.
    EXPECT_EQ(cellInputMessage(CellInputStatus::EmptyNotAllowed), "入力を省略できません");
    EXPECT_EQ(cellInputMessage(CellInputStatus::CountBelowOne), "1未満は指定できません");
    EXPECT_EQ(cellInputMessage(CellInputStatus::CountTooLarge),
              "32767を越える数値は指定できません");
}

// The pair layout forces two columns, t and F(t), whatever the form. Four commits fill two rows:
// "120", an empty F(t), "250" and "0.35".
TEST(EditorGridTest, PairGridKeepsItsTwoColumnsAndReadsFAsTheMark) {
    EditorGrid grid(10, DataForm::CensoredWithCounts);
    grid.setPairLayout(true);
    EXPECT_EQ(grid.columns(), 2);
    EXPECT_EQ(grid.heading(1), "t");
    EXPECT_EQ(grid.heading(2), "F(t)");
    // An empty F(t) completes the row all the same.
    GridPosition at{1, 1};
    for (const char* input : {"120", "", "250", "0.35"}) {
        // Each commit returns the next position, which becomes the cursor for the next input.
        const CommitResult result = commitInput(grid, at, input);
        ASSERT_EQ(result.status, CellInputStatus::Accepted) << input;
        at = result.next;
    }
    EXPECT_EQ(grid.recordCount(), 2);
    // An empty time is still refused in the pair layout.
    EXPECT_EQ(commitInput(grid, at, "").status, CellInputStatus::EmptyNotAllowed);
    // The pair layout should survive both changeForm and reset, keeping its two columns.
    grid.changeForm(DataForm::Complete);
    grid.reset(10, DataForm::Interval);
    EXPECT_TRUE(grid.pairLayout());
    EXPECT_EQ(grid.columns(), 2);
    grid.setCell(1, 1, "120");
    grid.setCell(1, 2, ".12");
    grid.setRecordCount(1);
    const GridReadResult read = readGrid(grid);
    ASSERT_EQ(read.status, GridReadStatus::Ok);
    // In the pair layout the F(t) text is read as the record's mark, and the count is 1.
    EXPECT_EQ(read.records, (std::vector<ReliabilityRecord>{{120, 1, ".12"}}));
}

// "100" goes into the time, then the two empty inputs take the defaults "1" for the count and "x"
// for the mark.
TEST(EditorGridTest, TypingAFormThreeRowFillsDefaultsAndAddsTheRow) {
    EditorGrid grid(10, DataForm::CensoredWithCounts);
    GridPosition at{1, 1};
    for (const char* input : {"100", "", ""}) {
        const CommitResult result = commitInput(grid, at, input);
        ASSERT_EQ(result.status, CellInputStatus::Accepted);
        at = result.next;
        // While the cursor is still on row 1 the row is not finished, so N must still be 0.
        if (at.row == 1) {
            EXPECT_EQ(grid.recordCount(), 0) << "a row counts only when it is complete";
        }
    }
    EXPECT_EQ(rowsOf(grid, 1), (Cells{{"100", "1", "x"}}));
    EXPECT_EQ(at, (GridPosition{2, 1}));
    EXPECT_EQ(grid.recordCount(), 1);
}

// Each input is one that cellTextForInput refuses: an empty time, a count of 0, a count of 40000
// and a time above the float range.
TEST(EditorGridTest, RefusedInputChangesNothingAndDoesNotMove) {
    EditorGrid grid(10, DataForm::CensoredWithCounts);
    fill(grid, {{"5", "2", "x"}});
    for (const auto& [at, input] : std::vector<std::pair<GridPosition, std::string>>{
             {{1, 1}, ""}, {{1, 2}, "0"}, {{1, 2}, "40000"}, {{1, 1}, "1e39"}}) {
        const CommitResult result = commitInput(grid, at, input);
        EXPECT_NE(result.status, CellInputStatus::Accepted) << input;
        // After a refusal the cursor stays where it was.
        EXPECT_EQ(result.next, at);
    }
    EXPECT_EQ(rowsOf(grid, 1), (Cells{{"5", "2", "x"}}));
    EXPECT_EQ(grid.recordCount(), 1);
}

// The Complete form has a single column, so the time alone finishes the row, and the cursor wraps
// to the next row's first column.
TEST(EditorGridTest, FormOneRowsAreCompleteAfterTheTime) {
    EditorGrid grid(10, DataForm::Complete);
    CommitResult result = commitInput(grid, {1, 1}, "7");
    EXPECT_EQ(result.next, (GridPosition{2, 1}));
    EXPECT_EQ(grid.recordCount(), 1);
    // Retyping an earlier row does not shrink N.
    grid.setRecordCount(5);
    result = commitInput(grid, {2, 1}, "8");
    EXPECT_EQ(grid.recordCount(), 5);
    EXPECT_EQ(result.next, (GridPosition{3, 1}));
}

// The grid has 2 rows with row 1 filled. Completing row 2 raises N to 2, and since there is no row
// 3 the cursor stays on (2, 2).
TEST(EditorGridTest, CompletingTheLastRowOfAFullGridKeepsIt) {
    // Otherwise the last row could be typed but would never become data.
    EditorGrid grid(2, DataForm::Censored);
    fill(grid, {{"1", "x"}});
    CommitResult result = commitInput(grid, {2, 1}, "2");
    result = commitInput(grid, result.next, "o");
    EXPECT_EQ(grid.recordCount(), 2);
    EXPECT_EQ(result.next, (GridPosition{2, 2}));
}

// With N = 2 the cursor may reach row 3 but no further, and it stops at the first and last
// columns.
TEST(EditorGridTest, MovementStaysWithinTheDataAndTheColumns) {
    EditorGrid grid(10, DataForm::CensoredWithCounts);
    fill(grid, {{"1", "1", "x"}, {"2", "1", "x"}});
    EXPECT_EQ(moveCursor(grid, {3, 1}, CursorMove::Down), (GridPosition{3, 1})) << "row N + 1";
    EXPECT_EQ(moveCursor(grid, {2, 2}, CursorMove::Down), (GridPosition{3, 2}));
    EXPECT_EQ(moveCursor(grid, {1, 1}, CursorMove::Up), (GridPosition{1, 1}));
    EXPECT_EQ(moveCursor(grid, {2, 1}, CursorMove::Up), (GridPosition{1, 1}));
    EXPECT_EQ(moveCursor(grid, {1, 3}, CursorMove::Right), (GridPosition{1, 3}));
    EXPECT_EQ(moveCursor(grid, {1, 1}, CursorMove::Left), (GridPosition{1, 1}));
    EXPECT_EQ(moveCursor(grid, {1, 2}, CursorMove::Right), (GridPosition{1, 3}));
    // A click on row 9 is clamped to row 3, which is N + 1.
    EXPECT_EQ(clickedCell(grid, 9, 2), (GridPosition{3, 2}));
    // A click on column 0 is clamped to column 1.
    EXPECT_EQ(clickedCell(grid, 2, 0), (GridPosition{2, 1}));

    EditorGrid full(2, DataForm::Complete);
    fill(full, {{"1"}, {"2"}});
    // When the grid is full, Down from its last row stays put.
    EXPECT_EQ(moveCursor(full, {2, 1}, CursorMove::Down), (GridPosition{2, 1}));
    EditorGrid empty(5, DataForm::Complete);
    // With N = 0 the only reachable row is row 1.
    EXPECT_EQ(clickedCell(empty, 4, 1), (GridPosition{1, 1}));
}

// A one-column grid reads every row with count 1 and mark "x". "2.5h" is read leniently as 2.5.
TEST(EditorGridTest, ReadGridByColumnCount) {
    EditorGrid one(5, DataForm::Complete);
    fill(one, {{"10"}, {"2.5h"}});
    GridReadResult read = readGrid(one);
    ASSERT_EQ(read.status, GridReadStatus::Ok);
    EXPECT_EQ(read.records, (std::vector<ReliabilityRecord>{{10.0F, 1, "x"}, {2.5F, 1, "x"}}));

    EditorGrid two(5, DataForm::Censored);
    // An empty time in a data row is read as 0.
    fill(two, {{"10", "o"}, {"", "A"}});
    read = readGrid(two);
    EXPECT_EQ(read.records, (std::vector<ReliabilityRecord>{{10.0F, 1, "o"}, {0.0F, 1, "A"}}));

    EditorGrid three(5, DataForm::Interval);
    // Pasted cells are read leniently; counts are rounded half to even and may be below 1
    // (the analyses refuse those).
    fill(three, {{"10", "2.5", "x"}, {"20", "abc", ""}, {"30", "-3", "o"}});
    three.setCell(4, 1, "99");  // beyond N: not data
    // Counts in this grid read as 2.5 → 2 (half to even), "abc" → 0 and "-3" → -3. An empty mark
    // stays empty.
    read = readGrid(three);
    EXPECT_EQ(read.records,
              (std::vector<ReliabilityRecord>{{10.0F, 2, "x"}, {20.0F, 0, ""}, {30.0F, -3, "o"}}));
}

// A time of 1e39 is above the float range. readGrid should refuse it, return no records and point
// at that cell, row 2 column 1.
TEST(EditorGridTest, ReadGridRefusesNumbersThatDoNotFitAndPointsAtTheCell) {
    EditorGrid grid(5, DataForm::CensoredWithCounts);
    fill(grid, {{"1", "1", "x"}, {"1e39", "1", "x"}});
    GridReadResult read = readGrid(grid);
    EXPECT_EQ(read.status, GridReadStatus::TimeOutOfRange);
    EXPECT_EQ(read.cell, (GridPosition{2, 1}));
    EXPECT_TRUE(read.records.empty());

    // This fill covers all three rows, so the bad time above is replaced. Now the count 1e20 at
    // row 3 is out of range.
    fill(grid, {{"1", "1", "x"}, {"2", "1", "x"}, {"3", "1e20", "x"}});
    read = readGrid(grid);
    EXPECT_EQ(read.status, GridReadStatus::CountOutOfRange);
    EXPECT_EQ(read.cell, (GridPosition{3, 2}));

    ReliabilityDataSet data(5);
    data.assign({{7.0F, 1, "x"}});
    // When readGridInto fails, the data set should keep the record it had before.
    EXPECT_EQ(readGridInto(grid, data), GridReadStatus::CountOutOfRange);
    EXPECT_EQ(data.records()[0], (ReliabilityRecord{7.0F, 1, "x"})) << "data set unchanged";
}

TEST(EditorGridTest, ShowAndReloadRecords) {
    EditorGrid grid(6, DataForm::CensoredWithCounts);
    fill(grid, {{"1", "1", "x"}, {"2", "1", "x"}, {"3", "1", "x"}, {"4", "1", "x"}});
    // Row 5 is beyond N but holds text, and showRecords is expected to blank it.
    grid.setCell(5, 1, "half typed");
    const std::vector<ReliabilityRecord> records{
        {120.0F, 1, "x"}, {250.5F, 3, "o"}, {0.0F, 1, "x"}, {300.0F, 2, "A"}};
    // showRecords writes every record, including one with time 0, and sets N to 4. Times print
    // with as many digits as they need, so 120.0 shows as "120" and 250.5 as "250.5".
    showRecords(grid, records);
    EXPECT_EQ(grid.recordCount(), 4);
    EXPECT_EQ(rowsOf(grid, 5), (Cells{{"120", "1", "x"},
                                      {"250.5", "3", "o"},
                                      {"0", "1", "x"},
                                      {"300", "2", "A"},
                                      {"", "", ""}}));
    // Reopening the editor: a time of 0 ends the data.
    reloadRecords(grid, records);
    EXPECT_EQ(grid.recordCount(), 2);
    EXPECT_EQ(rowsOf(grid, 4),
              (Cells{{"120", "1", "x"}, {"250.5", "3", "o"}, {"", "", ""}, {"", "", ""}}));

    // A 2-row grid can show only the first two records. The Censored form drops the count column.
    EditorGrid small(2, DataForm::Censored);
    showRecords(small, records);
    EXPECT_EQ(small.recordCount(), 2);
    EXPECT_EQ(rowsOf(small, 2), (Cells{{"120", "x"}, {"250.5", "o"}}));
}

TEST(EditorGridTest, RecordsAsShownAreWhatTheGridGivesBack) {
    // Random float bit patterns (every magnitude, subnormals, negative zero), counts and marks:
    // the direct computation against showing the records in a grid and reading them back, bit
    // for bit, in each form.
    std::mt19937 random(8);
    std::uniform_int_distribution<std::uint32_t> bits;
    std::vector<ReliabilityRecord> records;
    for (int i = 0; i < 20000; ++i) {
        float time = std::bit_cast<float>(bits(random));
        // Infinities and NaNs are swapped for i * 0.1 so that every record is finite and can be
        // shown.
        if (!std::isfinite(time)) {
            time = static_cast<float>(i) * 0.1F;
        }
        records.push_back({time, 1 + i % 7, i % 3 == 0 ? "o" : "x(A)"});
    }
    // Negative zero, the largest float, the smallest subnormal and a value with more than seven
    // digits are added as edge cases.
    records.push_back({-0.0F, 2, "o"});
    records.push_back({std::numeric_limits<float>::max(), 1, "x"});
    records.push_back({std::numeric_limits<float>::denorm_min(), 1, "x"});
    records.push_back({123.45678F, 1, "x"});
    // The Interval form is not in this loop. Each grid has exactly one row per record, so every
    // record is shown.
    for (DataForm form : {DataForm::Complete, DataForm::Censored, DataForm::CensoredWithCounts}) {
        EditorGrid grid(static_cast<int>(records.size()), form);
        showRecords(grid, records);
        const GridReadResult read = readGrid(grid);
        ASSERT_EQ(read.status, GridReadStatus::Ok);
        const auto shown = recordsAsShown(records, form);
        ASSERT_TRUE(shown.has_value());
        ASSERT_EQ(shown->size(), read.records.size());
        for (std::size_t k = 0; k < shown->size(); ++k) {
            // The comparison uses bit patterns because == treats -0.0 and +0.0 as equal. The bit
            // test also catches a sign that is lost.
            ASSERT_EQ(std::bit_cast<std::uint32_t>((*shown)[k].time),
                      std::bit_cast<std::uint32_t>(read.records[k].time))
                << "record " << k << " time " << records[k].time;
            ASSERT_EQ((*shown)[k], read.records[k]) << "record " << k;
        }
    }
    // A time that is not finite cannot be shown and read back.
    const std::vector<ReliabilityRecord> infinite{{std::numeric_limits<float>::infinity(), 1, "x"}};
    EXPECT_FALSE(recordsAsShown(infinite, DataForm::Complete).has_value());
}

TEST(EditorGridTest, RecordsAsShownMatchTheirCellTextsOnManyFloats) {
    // The time's seven digits as a text read back (the definition) against recordsAsShown, which
    // computes them without a text where that is exact: random bit patterns of every magnitude,
    // and every float of [10^6, 10^6 + 2^17) and of [0.5, 0.5 + 2^-6), where seventh digits
    // end in exact halves.
    auto byText = [](float t) {
        char digits[32];
        const auto written =
            std::to_chars(digits, digits + sizeof digits, t, std::chars_format::scientific, 6);
        double shown = 0.0;
        std::from_chars(digits, written.ptr, shown, std::chars_format::scientific);
        return toFloat32(shown);
    };
    std::vector<ReliabilityRecord> records;
    std::mt19937 random(80);
    std::uniform_int_distribution<std::uint32_t> bits;
    while (records.size() < 1'000'000) {
        const float t = std::bit_cast<float>(bits(random));
        // Zero is left out of the random set, which is filled to one million records.
        if (std::isfinite(t) && t != 0.0F) {
            records.push_back({t, 1, "x"});
        }
    }
    // nextafter steps through every float in the range: 1/16 apart below 2^20 and 1/8 apart above
    // it.
    for (float t = 1e6F; t < 1e6F + 131072.0F; t = std::nextafter(t, 2e6F)) {
        records.push_back({t, 1, "x"});
    }
    for (float t = 0.5F; t < 0.515625F; t = std::nextafter(t, 1.0F)) {
        records.push_back({t, 1, "x"});
    }
    const auto shown = recordsAsShown(records, DataForm::Complete);
    ASSERT_TRUE(shown.has_value());
    int mismatches = 0;
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::optional<float> expected = byText(records[k].time);
        ASSERT_TRUE(expected.has_value()) << records[k].time;
        // The && operator short-circuits, so mismatches only grows when the bits differ. Only the
        // first five mismatches are reported one by one, while the total is still counted for the
        // final check.
        if (std::bit_cast<std::uint32_t>((*shown)[k].time) !=
                std::bit_cast<std::uint32_t>(*expected) &&
            ++mismatches <= 5) {
            ADD_FAILURE() << records[k].time << " shows as " << (*shown)[k].time << ", not "
                          << *expected;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// Row numbers round half to even, so 2.5 gives 2 and 4.5 gives 4. Zero, numbers above the last
// row, text and numbers too large give no row. "ALL" is matched only in capitals and only when
// allowAll is set, and it yields the last row. When the last row is 0, no text is valid.
TEST(EditorGridTest, RowNumbersTypedIntoDialogs) {
    const struct {
        const char* text;
        int last;
        bool allowAll;
        std::optional<int> expected;
    } cases[] = {
        {"3", 5, false, 3},   {"2.5", 5, false, 2},  {"4.5", 5, false, 4},  {"5", 5, false, 5},
        {"6", 5, false, {}},  {"0", 5, false, {}},   {"abc", 5, false, {}}, {"1e20", 5, false, {}},
        {"ALL", 5, true, 5},  {"ALL", 5, false, {}}, {"all", 5, true, {}},  {"1", 0, true, {}},
        {"ALL", 0, true, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readRowNumber(c.text, c.last, c.allowAll), c.expected) << c.text << " " << c.last;
    }
}

TEST(EditorGridTest, DeletingARangeMovesTheLaterRowsUp) {
    EditorGrid grid(10, DataForm::Censored);
    const Cells seven{{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"},
                      {"5", "e"}, {"6", "f"}, {"7", "g"}};
    fill(grid, seven);
    // Rows 6 and 7 move up into rows 3 and 4, so N drops from 7 to 4 and the freed rows at the end
    // are blanked.
    deleteRows(grid, 5, 3);  // the bounds are exchanged: rows 3, 4 and 5 go
    EXPECT_EQ(grid.recordCount(), 4);
    EXPECT_EQ(
        rowsOf(grid, 7),
        (Cells{{"1", "a"}, {"2", "b"}, {"6", "f"}, {"7", "g"}, {"", ""}, {"", ""}, {"", ""}}));

    // Each part starts again from the same seven rows.
    fill(grid, seven);
    // Deleting only the last row leaves the earlier rows where they are.
    deleteRows(grid, 7, 7);
    EXPECT_EQ(grid.recordCount(), 6);
    EXPECT_EQ(grid.cell(7, 1), "");
    EXPECT_EQ(grid.cell(6, 1), "6");

    fill(grid, seven);
    // deleteAllRows should clear both N and every cell.
    deleteAllRows(grid);
    EXPECT_EQ(grid.recordCount(), 0);
    EXPECT_EQ(rowsOf(grid, 7), Cells(7, {"", ""}));
}

TEST(EditorGridTest, PastedRowsGoAfterTheDataUntilTheGridIsFull) {
    EditorGrid grid(3, DataForm::Censored);
    // N = 1 in a 3-row grid leaves room for two pasted rows.
    fill(grid, {{"1", "x"}});
    const std::vector<ClipboardRow> rows{{"10", "o", "extra"}, {"20", "", ""}, {"30", "x", ""}};
    // Pasted rows go after the data. The third clipboard field is dropped because the grid has
    // only two columns, and the third row does not fit. The return value counts the rows actually
    // pasted.
    EXPECT_EQ(pasteRows(grid, rows), 2);
    EXPECT_EQ(grid.recordCount(), 3);
    EXPECT_EQ(rowsOf(grid, 3), (Cells{{"1", "x"}, {"10", "o"}, {"20", ""}}));
    // With the grid full, nothing more is pasted.
    EXPECT_EQ(pasteRows(grid, rows), 0);

    // One clipboard row comes back per data row, and columns the grid lacks are padded with "".
    const std::vector<ClipboardRow> back = clipboardRows(grid);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[1], (ClipboardRow{"10", "o", ""}));
}

// A column that the new form adds takes its default, "1" for the count or "x" for the mark. A
// dropped column loses its text.
TEST(EditorGridTest, ChangingTheFormConvertsTheRowsThatHoldText) {
    const struct {
        const char* name;
        DataForm from;
        Cells before;
        DataForm to;
        Cells after;
    } cases[] = {
        {"1 to 2", DataForm::Complete, {{"5"}}, DataForm::Censored, {{"5", "x"}}},
        {"1 to 3", DataForm::Complete, {{"5"}}, DataForm::CensoredWithCounts, {{"5", "1", "x"}}},
        {"2 to 4", DataForm::Censored, {{"5", "o"}}, DataForm::Interval, {{"5", "1", "o"}}},
        {"3 to 2",
         DataForm::CensoredWithCounts,
         {{"5", "3", "A"}},
         DataForm::Censored,
         {{"5", "A"}}},
        {"3 to 1", DataForm::CensoredWithCounts, {{"5", "3", "A"}}, DataForm::Complete, {{"5"}}},
        {"3 to 4",
         DataForm::CensoredWithCounts,
         {{"5", "3", "A"}},
         DataForm::Interval,
         {{"5", "3", "A"}}},
    };
    for (const auto& c : cases) {
        EditorGrid grid(4, c.from);
        fill(grid, c.before);
        grid.changeForm(c.to);
        EXPECT_EQ(grid.dataForm(), c.to) << c.name;
        // Only row 1 holds text. Row 2 must stay blank at the new form's width, and N must stay 1.
        EXPECT_EQ(rowsOf(grid, 2), (Cells{c.after[0], std::vector<std::string>(c.after[0].size())}))
            << c.name;
        EXPECT_EQ(grid.recordCount(), 1) << c.name;
    }
}

TEST(EditorGridTest, WorkbenchGroupsShareTheCapacity) {
    // Three groups share a capacity of 1200: the data set holds 1200 records, and each group's
    // grid has 1200 rows.
    DataWorkbench workbench(1200, 3);
    EXPECT_EQ(workbench.groupCount(), 3);
    EXPECT_EQ(workbench.data.capacity(), 1200);
    // Group 7 does not exist, so the choice is clamped to index 2, the last group.
    workbench.setCurrentGroup(7);
    EXPECT_EQ(workbench.currentGroup(), 2);
    // grid() refers to the current group's grid, so the write shows up in grids[2] and not in
    // grids[0].
    workbench.grid().setCell(1, 1, "4");
    EXPECT_EQ(workbench.grids[2].cell(1, 1), "4");
    EXPECT_EQ(workbench.grids[0].cell(1, 1), "");
    EXPECT_EQ(workbench.grids[0].rows(), 1200);
}

}  // namespace
}  // namespace zavi
