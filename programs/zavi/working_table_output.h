#pragma once
// A calculation table as a command's result: its title, then each section as a table, printed
// by the shared writers like any other result.

#include "common/core/working_table.h"
#include "programs/zavi/command_line.h"
#include "programs/zavi/command_result.h"

namespace zavi::cli {

// The option of the commands that print their calculation table instead of their report.
inline constexpr std::array<OptionSpec, 1> kTableOptions{{
    {"table", "", "print the calculation table: every step of the working, as the window's 計算表"},
}};

void addWorkingTable(const WorkingTable& table, CommandResult& result);

// The widths of a table's text columns from its headings and cells: the longest plus two.
void fitColumnWidths(Table& table);

}  // namespace zavi::cli
