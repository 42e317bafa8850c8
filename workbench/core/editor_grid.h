#pragma once
// The editor grid: the rows of reliability records that the user types into, kept as cell texts.
// Rows are numbered 1..rows() (the capacity, "Dsize"); the data columns after the row number
// follow the data form: time; time and mark; or time, count and mark. N (recordCount) is the
// number of rows that hold data, rows 1..N. Rows beyond N may hold text (a row being typed,
// pasted cells) that becomes data only when N grows over it.
//
// The grid, not the data set, is the lasting copy of the data between analyses: every analysis
// and bulk operation reads the grid into a data set (readGrid) and writes its result back.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/core/clipboard_text.h"
#include "workbench/core/data_status.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

// Fraction: the F(t) column of a pair grid.
enum class GridColumn { Time, Count, Mark, Fraction };

// Data columns of a form: 1 for complete data, 2 for censored data, 3 for the forms with counts.
int dataColumnCount(DataForm form);

struct GridPosition {
    int row = 1;
    int column = 1;
    friend bool operator==(const GridPosition&, const GridPosition&) = default;
};

class EditorGrid {
  public:
    static constexpr std::string_view defaultTimeHeading = "t(i) ";
    static constexpr std::string_view countHeading = "件数";
    static constexpr std::string_view markHeading = "故障モード";
    static constexpr std::string_view pairTimeHeading = "t";
    static constexpr std::string_view fractionHeading = "F(t)";

    explicit EditorGrid(int rows = kDefaultDsize, DataForm form = DataForm::CensoredWithCounts);

    // Heading of the time column; a loaded file may replace it.
    std::string timeHeading{defaultTimeHeading};

    int rows() const { return rows_; }
    DataForm dataForm() const { return form_; }
    int columns() const { return pairs_ ? 2 : dataColumnCount(form_); }

    // A pair grid holds pairs of a time and its cumulative failure probability: the columns "t"
    // and "F(t)" whatever the data form. Read as records (readGrid), a pair's F text is the
    // record's mark. The layout survives reset and changeForm.
    bool pairLayout() const { return pairs_; }
    void setPairLayout(bool pairs) { pairs_ = pairs; }
    // column 1..columns().
    GridColumn columnKind(int column) const;
    std::string heading(int column) const;

    // Cells outside the grid read as empty; writes outside it are ignored.
    const std::string& cell(int row, int column) const;
    void setCell(int row, int column, std::string text);

    int recordCount() const { return recordCount_; }
    // Limited to 0..rows().
    void setRecordCount(int n);
    // The last row the cursor may reach: N + 1, or the last row of a full grid.
    int lastReachableRow() const;

    // Empties every cell of rows first..last (limited to the grid).
    void clearRows(int first, int last);
    // Empties every cell and sets N to 0; the capacity and the columns may change. The time
    // heading stays.
    void reset(int rows, DataForm form);
    // Changes the columns to those of another data form and converts the rows that hold text:
    // to form 2 the mark goes to the second column (the failure mark when there was none); to
    // forms 3 and 4 the count column gets "1" and the mark goes to the third column; to form 1
    // only the time stays.
    void changeForm(DataForm form);

  private:
    using Row = std::array<std::string, 3>;
    // Rows are allocated up to the last row that was written, so that a large empty grid costs
    // nothing.
    Row* mutableRow(int row);

    int rows_;
    DataForm form_;
    bool pairs_ = false;
    int recordCount_ = 0;
    std::vector<Row> cells_;
};

// ---- Typing into the grid -------------------------------------------------------------------

// The largest count the editor accepts.
inline constexpr int kEditorMaxCount = 32767;

struct CellInput {
    CellInputStatus status = CellInputStatus::Accepted;
    std::string text;  // the cell's new text when accepted
};

// The cell text that the input makes in a column. An empty input gives "1" in the count
// column and the failure mark in the mark column; a time becomes the general numeric text of
// its leading number as a 32-bit float; a count is rounded half to even and must lie in
// 1..32767; a mark is taken as typed. A fraction is read like a time, but may be left empty.
CellInput cellTextForInput(GridColumn kind, std::string_view input);

struct CommitResult {
    CellInputStatus status = CellInputStatus::Accepted;
    GridPosition next;  // the cell made current afterwards (unchanged after a refusal)
};

// Enter in the input line: writes the accepted text into the cell and advances to the next
// column, or after the last column to column 1 of the next row. Completing a row makes it
// part of the data (N grows to it); completing the last row of the grid keeps the cursor there.
CommitResult commitInput(EditorGrid& grid, GridPosition at, std::string_view input);

// Cursor movement in the input line: Down never goes beyond row N + 1, Up not above row 1,
// Left and Right stay within the data columns.
enum class CursorMove { Up, Down, Left, Right };
GridPosition moveCursor(const EditorGrid& grid, GridPosition at, CursorMove move);

// The cell made current by a click: a row below N + 1 goes to N + 1; the row-number column
// counts as column 1.
GridPosition clickedCell(const EditorGrid& grid, int row, int column);

// ---- Grid and data set --------------------------------------------------------------------

enum class GridReadStatus {
    Ok,
    TimeOutOfRange,   // a time cell whose number does not fit a 32-bit float (pasted "1e39")
    CountOutOfRange,  // a count cell whose number does not fit a 32-bit count (pasted "1e20")
};

struct GridReadResult {
    GridReadStatus status = GridReadStatus::Ok;
    GridPosition cell;                       // the first cell that could not be read
    std::vector<ReliabilityRecord> records;  // rows 1..N when status is Ok
};

// readGrid: rows 1..N as records. Time: the leading number of column 1. With three data
// columns the count (rounded half to even) and the mark of columns 2 and 3; with two, count 1
// and the mark of column 2; with one, count 1 and the failure mark.
GridReadResult readGrid(const EditorGrid& grid);

// readGrid into the data set (its records are replaced); the data set is unchanged unless the
// status is Ok.
GridReadStatus readGridInto(const EditorGrid& grid, ReliabilityDataSet& data);

// The general numeric text of a time (no leading blank: "100", ".5", "1.5E+08").
std::string timeCellText(float time);

// Writes a record into a row in the grid's columns.
void writeRecord(EditorGrid& grid, int row, const ReliabilityRecord& record);

// Rows 1..n get the records (at most rows()), every later row is emptied, N = n.
void showRecords(EditorGrid& grid, std::span<const ReliabilityRecord> records);

// The records as the editor holds them after showRecords and readGrid in a grid of the form,
// computed without cell texts: each time rounded to the 7 significant digits its cell shows,
// count and mark as far as the form's columns hold them (count 1 beyond them, the failure mark
// without a mark column). Nullopt where readGrid fails (a time that is not finite).
std::optional<std::vector<ReliabilityRecord>> recordsAsShown(std::vector<ReliabilityRecord> records,
                                                             DataForm form);

// Reloading when the editor opens again: as showRecords, but the first record whose time is 0
// ends the data (the rows from it on are emptied).
void reloadRecords(EditorGrid& grid, std::span<const ReliabilityRecord> records);

// Writes records into rows first, first + 1, ... (within the grid) without touching N or other
// rows; returns the number written.
int writeRecords(EditorGrid& grid, int first, std::span<const ReliabilityRecord> records);

// ---- Ranges, numbers and the clipboard ------------------------------------------------------

// A row number typed into a dialog: the leading number rounded half to even, if it lies in
// 1..last. With allowAll the text "ALL" means last.
std::optional<int> readRowNumber(std::string_view text, int last, bool allowAll = false);

// Deletes rows from..to (exchanged when to < from; both within 1..N): the rows after them move
// up, the rows left over at the end of the data are emptied and N shrinks accordingly.
void deleteRows(EditorGrid& grid, int from, int to);

// Empties the data cells of rows 1..N and sets N to 0.
void deleteAllRows(EditorGrid& grid);

// Rows 1..N as clipboard rows (cells as shown).
std::vector<ClipboardRow> clipboardRows(const EditorGrid& grid);

// Writes clipboard rows as text into rows N + 1, N + 2, ... (cells beyond the grid's columns
// are dropped, missing cells are written empty), N growing by one per row, until the grid is
// full. Returns the number of rows written.
int pasteRows(EditorGrid& grid, std::span<const ClipboardRow> rows);

}  // namespace zavi
