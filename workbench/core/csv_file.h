#pragma once
// CSV files of reliability data, as spreadsheets write them: one record a line with the columns
// time[,count[,mark]], read by the rules of the data file.
//
//   time,count,mark          an optional heading: a first line whose first field is no number
//   120,1,x
//   250.5;3;o                (the separator of a file is one of TAB, ";" and ",")
//
// - Encoding: UTF-8 after a byte-order mark, UTF-8 without one when the bytes are valid UTF-8,
//   otherwise CP932 (what a Japanese spreadsheet writes). Line ends LF, CR LF or CR.
// - Separator: TAB if the first data line has one outside quotation marks, else ";" if it has
//   one, else ",".
// - Fields may be enclosed in double quotation marks ("" inside stands for one) and have blanks
//   around them. A time is a number and nothing else, within single precision; a count is a whole
//   number from 1 (an empty or missing count is 1); an empty or missing mark is the failure mark.
// - Lines whose fields are all empty after the last record and a final ^Z are ignored; any other
//   fault (a broken field, a blank line among the records, a fourth field) refuses the whole
//   file with the line where it was found.

#include <filesystem>
#include <string_view>
#include <vector>

#include "workbench/core/dat_file.h"
#include "workbench/core/data_status.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

struct CsvReadResult {
    DataStatus status = DataStatus::Ok;
    std::vector<ReliabilityRecord> records;  // empty unless status is Ok
    int errorLine = 0;  // line of the file (from 1) where reading failed; 0 when not tied to one
};

// FileTooLarge (beyond maxBytes, by default the data file's limit), InvalidEncoding, LineTooLong, EmptyFile (no
// record) or BadRecord, with the line.
CsvReadResult parseCsvFile(std::string_view bytes, std::size_t maxBytes = kMaxDatFileBytes);
// FileNotFound, ReadFailed or FileTooLarge, or the result of parseCsvFile.
CsvReadResult readCsvFile(const std::filesystem::path& path,
                          std::size_t maxBytes = kMaxDatFileBytes);

}  // namespace zavi
