#pragma once
// The data file ("DAT" file): CP932 text with CR LF line ends, comma-separated fields, texts in
// double quotation marks (without any escape).
//
//   "t(i) ","ＺＡＶＩ．０８０１",2,3      heading of the time column, title, N, data form
//   120,1,"x"                            N record lines: time, count, mark
//   250.5,3,"o"
//
// Every record line has all three fields whatever the form (form 1 writes count 1 and the
// failure mark, form 2 count 1). Times are written in the short number form of a 32-bit float
// (7 significant digits, ".5", "1.5E+08"). Data form 5 marks a pair-data file of another kind.
//
// Reading checks the whole file before anything is returned: a file is either read completely
// or refused with a status, never read in part. Besides the written form, reading accepts a
// UTF-8 file that starts with a byte-order mark (as spreadsheets write them), LF or CR line
// ends, blanks around fields, numbers with or without a zero before the point and in quotation
// marks, unquoted texts, and after the last record lines whose fields are all empty (blank
// lines, ",," from spreadsheets) and a DOS end-of-file mark (^Z, code 26) as the last byte.

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/core/data_status.h"
#include "workbench/core/reliability_data_set.h"

namespace zavi {

struct DatHeader {
    std::string timeHeading = "t(i) ";
    std::string title;
    DataForm dataForm = DataForm::CensoredWithCounts;

    friend bool operator==(const DatHeader&, const DatHeader&) = default;
};

struct DatFile {
    DatHeader header;
    std::vector<ReliabilityRecord> records;  // N records, as in the file (not adapted to a form)
};

struct DatReadResult {
    DataStatus status = DataStatus::Ok;
    DatFile file;       // empty unless status is Ok
    int errorLine = 0;  // line of the file (from 1) where reading failed; 0 when not tied to one
};

// A data file of 7000 records is about 200 kB; these limits only stop hostile input (the file
// limit keeps the records read from it within some tens of megabytes of memory).
inline constexpr std::size_t kMaxDatFileBytes = 8 * 1024 * 1024;
inline constexpr std::size_t kMaxDatLineBytes = 4096;

// The contents of a data file. FileTooLarge beyond maxBytes (the command-line tool raises the
// limit with the capacity it is asked for).
DatReadResult parseDatFile(std::string_view bytes, std::size_t maxBytes = kMaxDatFileBytes);
// FileNotFound, ReadFailed or FileTooLarge, or the result of parseDatFile.
DatReadResult readDatFile(const std::filesystem::path& path,
                          std::size_t maxBytes = kMaxDatFileBytes);

// Whether a file may be loaded into an editor of data form editorForm. A file of a higher form
// than an editor of form 1 or 2 is refused (FormMismatch) when any count is above 1 or, for
// form 1, any mark is not the failure mark. With counts in the editor (forms 3 and 4), a count
// beyond what countWidth allows gives CountTooLarge.
DataStatus checkFileForEditor(const DatFile& file, DataForm editorForm, CountWidth countWidth);

struct DatWriteResult {
    DataStatus status = DataStatus::Ok;
    std::string bytes;  // the file's contents when status is Ok
};

// The file of these records (N is their number). Texts with a double quotation mark or a
// control character, or with characters CP932 does not have, give UnsavableText: they would not
// read back. A time that is not finite gives UnsavableNumber.
DatWriteResult formatDatFile(const DatHeader& header, std::span<const ReliabilityRecord> records);

// Writes a temporary file beside the target and renames it over the target, so that a failed
// save (WriteFailed, UnsavableText, UnsavableNumber) leaves an existing file as it was.
DataStatus writeDatFile(const std::filesystem::path& path, const DatHeader& header,
                        std::span<const ReliabilityRecord> records);

// The path a save uses: ".DAT" appended when the path has no period anywhere (a period in a
// folder name counts too).
std::string datSavePath(std::string_view fullPath);

// What the data files' writers share: the formatted file written as writeDatFile writes (its
// status when formatting failed), and the save path with a given extension, as datSavePath.
DataStatus writeFormattedFile(const std::filesystem::path& path, const DatWriteResult& formatted);
std::string savePathWithExtension(std::string_view fullPath, std::string_view extension);

}  // namespace zavi
