/*
 * Converts a calculation table into a command result: the title first, then for each section its
 * caption and a table. The table's column keys and headings come from the section, and its cells
 * come from cellOf. Widths are fitted once all rows are in, because each column's width depends on
 * its widest cell.
 */
#include "programs/zavi/working_table_output.h"

#include <algorithm>

namespace zavi::cli {

namespace {

Cell cellOf(const WorkingCell& cell) {
    switch (cell.kind) {
        case WorkingCell::Kind::Whole:
            // Numeric kinds keep their value, with the working cell's text as the shown form.
            return {Number{cell.value, Number::Kind::Whole}, cell.text};
        case WorkingCell::Kind::Single:
            return {Number{cell.value, Number::Kind::Single}, cell.text};
        case WorkingCell::Kind::Double:
            return {Number{cell.value, Number::Kind::Double}, cell.text};
        case WorkingCell::Kind::Text:
            break;
    }
    // A text cell with empty text becomes an empty cell rather than an empty string.
    return cell.text.empty() ? Cell::none() : Cell::text(cell.text);
}

}  // namespace

void fitColumnWidths(Table& table) {
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        // The width starts from the heading's length and grows to the longest cell. For example, a
        // heading "median" (6) with cells "12.5" (4) gives 6 + 2 = 8.
        std::size_t width = table.columns[c].heading.size();
        for (const auto& row : table.rows) {
            // A row with fewer cells than there are columns adds nothing to the widths of the
            // missing columns.
            if (c < row.size()) {
                const Cell& cell = row[c];
                std::size_t size = 0;
                if (cell.display) {
                    size = cell.display->size();
                } else if (const auto* text = std::get_if<std::string>(&cell.datum)) {
                    size = text->size();
                } else {
                    // A number with no shown text is counted as 12 characters.
                    size = 12;
                }
                width = std::max(width, size);
            }
        }
        table.columns[c].width = width + 2;
    }
}

void addWorkingTable(const WorkingTable& working, CommandResult& result) {
    // The title goes to the text and JSON forms only.
    result.value("title", Cell::text(working.title)).line("").only(kText | kJson);
    for (const WorkingSection& section : working.sections) {
        // Each caption is keyed "caption." plus the section key and is printed only in the text
        // form.
        result.value("caption." + section.key, Cell::text(section.caption)).line("").only(kText);
        Table table{section.key, {}, {}};
        for (const WorkingColumn& column : section.columns) {
            // A width of 0 is only a starting value; fitColumnWidths sets the real widths.
            table.columns.push_back({column.key, column.heading, 0});
        }
        for (const auto& row : section.rows) {
            std::vector<Cell>& cells = table.rows.emplace_back();
            for (const WorkingCell& cell : row) {
                cells.push_back(cellOf(cell));
            }
        }
        fitColumnWidths(table);
        result.add(std::move(table));
    }
}

}  // namespace zavi::cli
