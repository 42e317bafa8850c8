#pragma once
// The clipboard form of the editor grid: one line per row, the row's cells in column order
// separated by TAB, every line ended by CR LF (the last one too).

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/core/data_status.h"

namespace zavi {

// The cells of one row after the row number: time; time, mark; or time, count, mark. Cells
// beyond the grid's columns stay empty.
using ClipboardRow = std::array<std::string, 3>;

struct ClipboardReadResult {
    DataStatus status = DataStatus::Ok;  // Ok or InvalidText (not UTF-8; then no rows)
    std::vector<ClipboardRow> rows;
    bool truncated = false;  // more lines followed than maxRows allowed
};

// The rows of clipboard text, at most maxRows of them (the rows left in the grid). Lines end at
// CR, CR LF or LF; an end after the last line starts no further line, but an empty text is one
// empty row. A line is split at TAB into at most three cells: missing cells are empty, cells
// beyond the third are dropped. The cells keep their text as it is.
ClipboardReadResult readClipboardText(std::string_view text, std::size_t maxRows);

// The clipboard text of rows with `columns` cells each (1 to 3).
std::string formatClipboardText(std::span<const ClipboardRow> rows, int columns);

}  // namespace zavi
