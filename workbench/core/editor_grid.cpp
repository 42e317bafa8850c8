/*
 * Edits reliability data as the text cells of a grid, and moves data between the grid and the data
 * set. Cells are stored only up to the last row written, and recordCount marks how many leading
 * rows are data. cellTextForInput normalizes typed input, and commitInput stores it, moves the
 * cursor and extends the record count when a row's last column is filled. readGrid parses the
 * counted rows by column layout. showRecords and writeRecords print records back through
 * timeCellText, and recordsAsShown predicts what such a round trip yields.
 */
#include "workbench/core/editor_grid.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/core/number_text.h"

namespace zavi {

namespace {

// A static empty string lets cell return a reference for cells that are not stored.
const std::string& emptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

int dataColumnCount(DataForm form) {
    switch (form) {
        case DataForm::Complete:
            return 1;
        case DataForm::Censored:
            return 2;
        case DataForm::CensoredWithCounts:
        case DataForm::Interval:
            return 3;
    }
    // A value outside the enumerators is given three columns.
    return 3;
}

EditorGrid::EditorGrid(int rows, DataForm form) : rows_(std::max(rows, 0)), form_(form) {}

GridColumn EditorGrid::columnKind(int column) const {
    // Column 1, and anything below it, is the time. In a pair grid every further column is a
    // fraction.
    if (column <= 1) {
        return GridColumn::Time;
    }
    if (pairs_) {
        return GridColumn::Fraction;
    }
    // Only the middle column of a three-column grid is a count; any other column is the mark.
    if (column == 2 && columns() == 3) {
        return GridColumn::Count;
    }
    return GridColumn::Mark;
}

std::string EditorGrid::heading(int column) const {
    switch (columnKind(column)) {
        case GridColumn::Time:
            return pairs_ ? std::string(pairTimeHeading) : timeHeading;
        case GridColumn::Fraction:
            return std::string(fractionHeading);
        case GridColumn::Count:
            return std::string(countHeading);
        case GridColumn::Mark:
            return std::string(markHeading);
    }
    return {};
}

const std::string& EditorGrid::cell(int row, int column) const {
    // Positions out of range and rows never stored read as empty text, so callers need not check
    // bounds.
    if (row < 1 || row > static_cast<int>(cells_.size()) || column < 1 || column > columns()) {
        return emptyText();
    }
    return cells_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
}

EditorGrid::Row* EditorGrid::mutableRow(int row) {
    if (row < 1 || row > rows_) {
        return nullptr;
    }
    // Rows are stored lazily: touching row r stores every row up to r, each one starting empty.
    if (static_cast<int>(cells_.size()) < row) {
        cells_.resize(static_cast<std::size_t>(row));
    }
    return &cells_[static_cast<std::size_t>(row - 1)];
}

void EditorGrid::setCell(int row, int column, std::string text) {
    if (column < 1 || column > columns()) {
        return;
    }
    // Empty text past the stored rows stores nothing, so clearing cells never grows the storage.
    if (text.empty() && row > static_cast<int>(cells_.size())) {
        return;  // already empty
    }
    if (Row* r = mutableRow(row)) {
        (*r)[static_cast<std::size_t>(column - 1)] = std::move(text);
    }
}

void EditorGrid::setRecordCount(int n) {
    recordCount_ = std::clamp(n, 0, rows_);
}

int EditorGrid::lastReachableRow() const {
    // One row past the records, limited to the grid. With 5 records in 10 rows the cursor can
    // reach row 6.
    return std::min(recordCount_ + 1, rows_);
}

void EditorGrid::clearRows(int first, int last) {
    first = std::max(first, 1);
    last = std::min(last, static_cast<int>(cells_.size()));
    if (first > last) {
        return;
    }
    // When the range reaches the last stored row, the rows are dropped rather than blanked, so
    // storage ends at the last written row.
    if (last == static_cast<int>(cells_.size())) {
        cells_.resize(static_cast<std::size_t>(first - 1));
        return;
    }
    for (int row = first; row <= last; ++row) {
        cells_[static_cast<std::size_t>(row - 1)] = Row{};
    }
}

void EditorGrid::reset(int rows, DataForm form) {
    rows_ = std::max(rows, 0);
    form_ = form;
    recordCount_ = 0;
    cells_.clear();
}

void EditorGrid::changeForm(DataForm form) {
    // A pair grid keeps its cells as they are; only the form changes.
    if (pairs_) {
        form_ = form;
        return;
    }
    const int from = dataColumnCount(form_);
    const int to = dataColumnCount(form);
    form_ = form;
    if (from == to) {
        return;
    }
    // Rows whose cells are all empty are skipped. Other rows keep their time and mark: coming from
    // one column the mark becomes the failure mark, going to three columns the count becomes 1,
    // and any old count is dropped.
    const std::string failureMark(ReliabilityDataSet::failureMark);
    for (Row& row : cells_) {
        if (std::all_of(row.begin(), row.end(), [](const std::string& c) { return c.empty(); })) {
            continue;
        }
        std::string time = std::move(row[0]);
        std::string mark =
            from == 1 ? failureMark : std::move(row[static_cast<std::size_t>(from - 1)]);
        row = Row{};
        row[0] = std::move(time);
        if (to == 2) {
            row[1] = std::move(mark);
        } else if (to == 3) {
            row[1] = "1";
            row[2] = std::move(mark);
        }
    }
}

// ---- Typing into the grid -------------------------------------------------------------------

CellInput cellTextForInput(GridColumn kind, std::string_view input) {
    CellInput result;
    switch (kind) {
        case GridColumn::Fraction:
        case GridColumn::Time: {
            if (input.empty()) {
                if (kind == GridColumn::Fraction) {
                    return result;  // an F(t) left open: the pair is not plotted
                }
                result.status = CellInputStatus::EmptyNotAllowed;
                return result;
            }
            // A time that toFloat32 refuses is TimeOutOfRange. The cell stores the float's own
            // text, not the typed text, so the cell shows what readGrid will read.
            const std::optional<float> time = toFloat32(readLeadingNumber(input));
            if (!time) {
                result.status = CellInputStatus::TimeOutOfRange;
                return result;
            }
            result.text = timeCellText(*time);
            return result;
        }
        case GridColumn::Count: {
            // An empty count means one record.
            if (input.empty()) {
                result.text = "1";
                return result;
            }
            // Compared as a double, before any conversion, so that "1e20" is refused rather
            // than wrapped.
            const double count = roundHalfEven(readLeadingNumber(input));
            // The count is rounded half to even first: "1.5" gives 2, while "0.5" gives 0 and is
            // refused.
            if (count < 1) {
                result.status = CellInputStatus::CountBelowOne;
            } else if (count > kEditorMaxCount) {
                result.status = CellInputStatus::CountTooLarge;
            } else {
                result.text = std::to_string(static_cast<int>(count));
            }
            return result;
        }
        case GridColumn::Mark:
            // An empty mark becomes the failure mark; any other text is stored as typed.
            result.text =
                input.empty() ? std::string(ReliabilityDataSet::failureMark) : std::string(input);
            return result;
    }
    return result;
}

CommitResult commitInput(EditorGrid& grid, GridPosition at, std::string_view input) {
    CommitResult result;
    result.next = at;
    // The column's kind decides the normalization, so the same input can be stored differently in
    // different columns.
    CellInput cell = cellTextForInput(grid.columnKind(at.column), input);
    if (cell.status != CellInputStatus::Accepted) {
        result.status = cell.status;
        return result;
    }
    grid.setCell(at.row, at.column, std::move(cell.text));
    // Before the last column, the cursor moves right in the same row and the record count stays.
    if (at.column < grid.columns()) {
        result.next.column = at.column + 1;
        return result;
    }
    // The row is complete and part of the data. (On the last row of the grid there is no next
    // row to move to; the row counts all the same.)
    grid.setRecordCount(std::max(grid.recordCount(), at.row));
    // The count never shrinks here. On the grid's last row, next stays at the committed cell.
    if (at.row < grid.rows()) {
        result.next = {at.row + 1, 1};
    }
    return result;
}

GridPosition moveCursor(const EditorGrid& grid, GridPosition at, CursorMove move) {
    switch (move) {
        case CursorMove::Up:
            if (at.row > 1) {
                --at.row;
            }
            break;
        case CursorMove::Down:
            // Down stops at the first row after the records.
            if (at.row < grid.lastReachableRow()) {
                ++at.row;
            }
            break;
        case CursorMove::Left:
            if (at.column > 1) {
                --at.column;
            }
            break;
        case CursorMove::Right:
            if (at.column < grid.columns()) {
                ++at.column;
            }
            break;
    }
    return at;
}

GridPosition clickedCell(const EditorGrid& grid, int row, int column) {
    // The row is limited to the reachable rows, and it is at least 1 even for a grid with no rows.
    return {std::clamp(row, 1, std::max(grid.lastReachableRow(), 1)),
            std::clamp(column, 1, grid.columns())};
}

// ---- Grid and data set --------------------------------------------------------------------

GridReadResult readGrid(const EditorGrid& grid) {
    GridReadResult result;
    const int n = grid.recordCount();
    const int columns = grid.columns();
    result.records.reserve(static_cast<std::size_t>(n));
    for (int row = 1; row <= n; ++row) {
        ReliabilityRecord record;
        // Only the first recordCount rows are read. Any failure clears the records, so no partial
        // result is returned, and cell names the row and column that failed.
        const std::optional<float> time = toFloat32(readLeadingNumber(grid.cell(row, 1)));
        if (!time) {
            result.status = GridReadStatus::TimeOutOfRange;
            result.cell = {row, 1};
            result.records.clear();
            return result;
        }
        record.time = *time;
        // The column count decides the layout: three columns read a count and then a mark, two
        // read a mark, and one gets the failure mark and keeps the record's default count.
        if (columns == 3) {
            const std::optional<std::int32_t> count = toInt32(readLeadingNumber(grid.cell(row, 2)));
            if (!count) {
                result.status = GridReadStatus::CountOutOfRange;
                result.cell = {row, 2};
                result.records.clear();
                return result;
            }
            record.count = *count;
            record.mark = grid.cell(row, 3);
        } else if (columns == 2) {
            record.mark = grid.cell(row, 2);
        } else {
            record.mark = ReliabilityDataSet::failureMark;
        }
        result.records.push_back(std::move(record));
    }
    return result;
}

GridReadStatus readGridInto(const EditorGrid& grid, ReliabilityDataSet& data) {
    GridReadResult read = readGrid(grid);
    if (read.status == GridReadStatus::Ok && !data.assign(std::move(read.records))) {
        // A data set smaller than the grid: keep what fits rather than nothing.
        read.records.resize(static_cast<std::size_t>(data.capacity()));
        data.assign(std::move(read.records));
    }
    // The caller gets only the grid's read status, so a truncation to the capacity is not
    // reported.
    return read.status;
}

std::string timeCellText(float time) {
    // -0 is shown as 0.
    return shortestNumber(time == 0.0F ? 0.0F : time);
}

void writeRecord(EditorGrid& grid, int row, const ReliabilityRecord& record) {
    grid.setCell(row, 1, timeCellText(record.time));
    switch (grid.columns()) {
        case 3:
            grid.setCell(row, 2, std::to_string(record.count));
            grid.setCell(row, 3, record.mark);
            break;
        case 2:
            grid.setCell(row, 2, record.mark);
            break;
        // A one-column grid holds the time only.
        default:
            break;
    }
}

int writeRecords(EditorGrid& grid, int first, std::span<const ReliabilityRecord> records) {
    int written = 0;
    for (const ReliabilityRecord& record : records) {
        const int row = first + written;
        // Writing stops at the grid's last row, and the return tells how many records fit. The
        // record count is left unchanged.
        if (row > grid.rows()) {
            break;
        }
        writeRecord(grid, row, record);
        ++written;
    }
    return written;
}

void showRecords(EditorGrid& grid, std::span<const ReliabilityRecord> records) {
    const int n = std::min(static_cast<int>(records.size()), grid.rows());
    // The rows after the shown records are cleared first, so stale cells cannot come back when the
    // count grows later. For example, 4 records in a 10-row grid clear rows 5 to 10 and set the
    // count to 4.
    grid.clearRows(n + 1, grid.rows());
    writeRecords(grid, 1, records.first(static_cast<std::size_t>(n)));
    grid.setRecordCount(n);
}

namespace {

// The 7 significant digits of a nonzero finite float read back as a double, computed without
// texts where that is exact: with 10^e <= |t| < 10^(e+1) and s = 10^(6-e) an exact double
// (|6 - e| <= 22), y = |t| s lies in [10^6, 10^7) within 2^-53 of itself, so unless y is within
// 10^-6 of a half (a tie, or nearly) its nearest integer M is the mantissa that the digits show,
// and M / s is the correctly rounded double of the digits, as from_chars reads them. Nullopt
// where this does not apply.
std::optional<double> sevenDigitsExactly(float time) {
    static constexpr std::array<double, 23> kPowers = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double a = std::fabs(double(time));
    // The decimal exponent from the binary one (log10 2 = 0.30103), then corrected.
    const int binary =
        static_cast<int>((std::bit_cast<std::uint32_t>(std::fabs(time)) >> 23)) - 127;
    // k is the power of ten meant to scale |t| into [10^6, 10^7). For t = 1234.5 the binary
    // exponent is 10 and floor(3.0103) is 3, so k = 3 and y = 1234500.
    int k = 6 - static_cast<int>(std::floor(binary * 0.30102999566398120));
    // The estimate can be off by one, so up to three tries move k up or down until y lands in
    // range.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (k < -22 || k > 22) {
            return std::nullopt;
        }
        const double scale = kPowers[static_cast<std::size_t>(std::abs(k))];
        const double y = k >= 0 ? a * scale : a / scale;
        if (y < 1e6) {
            ++k;
            continue;
        }
        if (y >= 1e7) {
            --k;
            continue;
        }
        const double below = std::floor(y);
        // A fraction this near one half could round either way in the printed digits, so the text
        // path decides.
        if (std::fabs(y - below - 0.5) < 1e-6) {
            return std::nullopt;
        }
        const double mantissa = y - below > 0.5 ? below + 1.0 : below;
        const double value = k >= 0 ? mantissa / scale : mantissa * scale;
        return time < 0.0F ? -value : value;
    }
    return std::nullopt;
}

// The time of a cell that shows the time: its 7 significant digits read back as a double and
// then as the cell's float, as readGrid reads timeCellText.
std::optional<float> timeAsShown(float time) {
    // Infinities and NaN have no cell text that reads back, so they make the whole conversion
    // fail.
    if (!std::isfinite(time)) {
        return std::nullopt;
    }
    if (time == 0.0F) {
        return 0.0F;  // -0 is shown as 0
    }
    if (const std::optional<double> shown = sevenDigitsExactly(time)) {
        return toFloat32(*shown);
    }
    // Fallback: print seven significant digits (one before the point and six after) and read them
    // back as a double, as a cell's text is read.
    char digits[32];
    const auto written =
        std::to_chars(digits, digits + sizeof digits, time, std::chars_format::scientific, 6);
    double shown = 0.0;
    std::from_chars(digits, written.ptr, shown, std::chars_format::scientific);
    return toFloat32(shown);
}

}  // namespace

std::optional<std::vector<ReliabilityRecord>> recordsAsShown(std::vector<ReliabilityRecord> records,
                                                             DataForm form) {
    // Each time is rounded to its shown digits. Below three columns the count becomes 1, and with
    // one column the mark becomes the failure mark. Nullopt when any time is not finite.
    const int columns = dataColumnCount(form);
    for (ReliabilityRecord& record : records) {
        const std::optional<float> time = timeAsShown(record.time);
        if (!time) {
            return std::nullopt;
        }
        record.time = *time;
        if (columns < 3) {
            record.count = 1;
        }
        if (columns < 2) {
            record.mark = ReliabilityDataSet::failureMark;
        }
    }
    return records;
}

void reloadRecords(EditorGrid& grid, std::span<const ReliabilityRecord> records) {
    // Records are shown only up to the first zero time; that record and every one after it are
    // left out.
    const auto end = std::find_if(records.begin(), records.end(),
                                  [](const ReliabilityRecord& r) { return r.time == 0.0F; });
    showRecords(grid, records.first(static_cast<std::size_t>(end - records.begin())));
}

// ---- Ranges, numbers and the clipboard ------------------------------------------------------

std::optional<int> readRowNumber(std::string_view text, int last, bool allowAll) {
    // "ALL" stands for the last row, and it is refused when there is none.
    if (allowAll && text == "ALL") {
        return last >= 1 ? std::optional<int>(last) : std::nullopt;
    }
    const std::optional<std::int32_t> value = toInt32(readLeadingNumber(text));
    // Numbers outside 1..last are refused rather than clamped.
    if (!value || *value < 1 || *value > last) {
        return std::nullopt;
    }
    return *value;
}

void deleteRows(EditorGrid& grid, int from, int to) {
    // The range may come in either order and is limited to the records, so a range wholly past
    // them deletes nothing.
    if (to < from) {
        std::swap(from, to);
    }
    const int n = grid.recordCount();
    from = std::max(from, 1);
    to = std::min(to, n);
    if (from > to) {
        return;
    }
    const int removed = to - from + 1;
    // Rows after the range move up by the number removed, and the vacated rows at the end are then
    // blanked. Deleting 2..3 of 5 moves rows 4 and 5 to rows 2 and 3 and clears rows 4 and 5.
    for (int source = to + 1; source <= n; ++source) {
        for (int column = 1; column <= grid.columns(); ++column) {
            grid.setCell(source - removed, column, grid.cell(source, column));
        }
    }
    for (int row = n - removed + 1; row <= n; ++row) {
        for (int column = 1; column <= grid.columns(); ++column) {
            grid.setCell(row, column, {});
        }
    }
    grid.setRecordCount(n - removed);
}

void deleteAllRows(EditorGrid& grid) {
    // Cells are blanked one by one, so stored rows stay stored and are only emptied.
    for (int row = 1; row <= grid.recordCount(); ++row) {
        for (int column = 1; column <= grid.columns(); ++column) {
            grid.setCell(row, column, {});
        }
    }
    grid.setRecordCount(0);
}

std::vector<ClipboardRow> clipboardRows(const EditorGrid& grid) {
    // One row for each record. Columns beyond the grid's count keep their default values.
    std::vector<ClipboardRow> rows(static_cast<std::size_t>(grid.recordCount()));
    for (int row = 1; row <= grid.recordCount(); ++row) {
        for (int column = 1; column <= grid.columns(); ++column) {
            rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] =
                grid.cell(row, column);
        }
    }
    return rows;
}

int pasteRows(EditorGrid& grid, std::span<const ClipboardRow> rows) {
    int written = 0;
    for (const ClipboardRow& cells : rows) {
        // Each row is appended after the current records and raises the count by one. Only the
        // grid's columns are copied, with no input normalization, and pasting stops when the grid
        // is full.
        const int row = grid.recordCount() + 1;
        if (row > grid.rows()) {
            break;
        }
        for (int column = 1; column <= grid.columns(); ++column) {
            grid.setCell(row, column, cells[static_cast<std::size_t>(column - 1)]);
        }
        grid.setRecordCount(row);
        ++written;
    }
    return written;
}

}  // namespace zavi
