#pragma once
// The workbench's statuses and the one table of their messages: the data set operations, the
// data file and the clipboard text, the editor's cell input and the time transformations.

#include <string_view>

namespace zavi {

enum class DataStatus {
    Ok,

    // Data set
    CapacityExceeded,  // more records than the capacity (Dsize) would hold
    InvalidCount,      // a count below 1, or counts whose sum does not fit in 32 bits
    CountTooLarge,     // a count above 32767 in a program with 16-bit counts

    // Reading a data file
    FileNotFound,
    ReadFailed,       // the file exists but cannot be read (permission, a folder, I/O error)
    FileTooLarge,     // beyond the size any data file can have
    EmptyFile,        // no header line
    InvalidEncoding,  // bytes that are not CP932 (or not UTF-8 after a UTF-8 byte-order mark)
    LineTooLong,
    BadHeader,       // header without four fields, N not a whole number >= 0, form not 1..5
    PairDataFile,    // header data form 5: a pair-data file
    BadRecord,       // a record line without exactly three valid fields
    MissingRecords,  // fewer record lines than the header's N
    ExtraRecords,    // non-blank lines after the header's N records
    FormMismatch,    // the file's records do not fit the editor's data form

    // Writing a data file
    UnsavableText,    // a text with a double quotation mark, a line break, a control character
                      // or a character that CP932 cannot encode
    UnsavableNumber,  // a time that is not a finite number
    WriteFailed,      // the file could not be written (no permission, disk full)

    // Clipboard text
    InvalidText,  // clipboard text that is not valid UTF-8
};

// The message shown for a status (UTF-8); empty for Ok.
std::string_view dataStatusMessage(DataStatus status);

// A value typed into a cell of the editor's grid.
enum class CellInputStatus {
    Accepted,
    EmptyNotAllowed,  // empty input in the time column
    CountBelowOne,
    CountTooLarge,   // a count above 32767
    TimeOutOfRange,  // a time beyond the range of a 32-bit float
};

// The warning shown for a refused input (UTF-8); empty for Accepted.
std::string_view cellInputMessage(CellInputStatus status);

// A time transformation of the editor's data.
enum class TransformStatus {
    Ok,
    InvalidData,    // a time outside the transformation's domain, or a result that is not a
                    // finite 32-bit number (exp overflow, a negative base to a fractional power)
    NotPositive,    // with the positivity check: a result of 0 or less
    ZeroParameter,  // A = 0 for transformations 1 to 3
};

// The message of a refusal (UTF-8); empty for Ok.
std::string_view transformMessage(TransformStatus status);

}  // namespace zavi
