#pragma once
// Where the command-line tool gets its reliability data: a DAT file, a CSV file with the columns
// time[,count[,mark]] (workbench/core/csv_file.h, read as strictly as a DAT file), or "-" for
// clipboard text (TAB-separated rows) on standard input, at most as large as a data file (larger
// for a larger capacity: fileLimitFor). The records are what the editor of the data form holds
// after a load (recordsAsShown: the same checks and the same rounding, without cell texts), so a
// data set is read exactly as the programs read it.

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "workbench/core/reliability_data_set.h"

namespace zavi::cli {

struct LoadedData {
    bool ok = false;
    std::string message;  // why the data could not be read (the windows' text where they have one)
    std::string title;    // the file's title (DAT files)
    DataForm form = DataForm::CensoredWithCounts;
    std::vector<ReliabilityRecord> records;
};

// source: a path ("….csv" in any case is read as CSV) or "-". form: the editor's data form; a
// DAT file without it keeps its own form, the other sources default to form 3. capacity: the
// records a program accepts ("Dsize").
LoadedData loadData(const std::string& source, std::optional<DataForm> form, int capacity,
                    std::istream& standardInput);

// The largest file (or standard input) read for a capacity: the data file's limit, or 128 bytes
// a record for capacities beyond the programs' (a record line is some 10 to 40 bytes).
std::size_t fileLimitFor(int capacity);

}  // namespace zavi::cli
