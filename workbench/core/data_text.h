#pragma once
// Pieces shared by the readers of data files (the DAT file and CSV files): decoding, lines,
// blanks and whole numbers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/core/data_status.h"

namespace zavi {

struct DecodedText {
    DataStatus status = DataStatus::Ok;  // Ok or InvalidEncoding
    int errorLine = 0;                   // line (from 1) of the first invalid byte
    std::string text;                    // UTF-8, without the byte-order mark
};

// The UTF-8 text of a data file's bytes: UTF-8 after a byte-order mark; without one, UTF-8 when
// utf8WithoutBom allows it and the bytes are valid UTF-8; otherwise CP932. A DOS end-of-file
// mark (^Z, code 26) as the last byte is dropped first.
DecodedText decodeDataFile(std::string_view bytes, bool utf8WithoutBom);

// The lines of a text, split at LF, CR LF or CR. A line end after the last line does not start
// another line.
std::vector<std::string_view> splitLines(std::string_view text);

// A data file's bytes as lines, after the checks every data file passes before its contents are
// read: at most maxBytes (FileTooLarge), decoded as decodeDataFile does (InvalidEncoding at its
// line), and no line longer than maxLineBytes (LineTooLong at it). The lines are views into the
// text held here, so the value is neither copied nor moved.
struct DataFileLines {
    DataFileLines(std::string_view bytes, std::size_t maxBytes, std::size_t maxLineBytes,
                  bool utf8WithoutBom);
    DataFileLines(const DataFileLines&) = delete;
    DataFileLines& operator=(const DataFileLines&) = delete;

    bool ok() const { return status == DataStatus::Ok; }

    DataStatus status = DataStatus::Ok;
    int errorLine = 0;  // from 1; 0 for the file as a whole
    // The lines look into the decoded text, or into the bytes given when they are the text
    // already (UTF-8 as it stands): those must outlive this.
    std::string decoded;
    std::vector<std::string_view> lines;
};

// Space and TAB.
inline bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
inline std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Codes below 32 and DEL: no field holds them.
inline bool isControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// wholeNumberText of a text that is not plain digits.
std::optional<std::int32_t> wholeNumberOfNumberText(std::string_view text);

// A whole number within 32 bits, read strictly ("3" or "3.0", not "2.5" or "3x"). Plain digits,
// as nearly every count is written, are read here (nine digits stay within 32 bits).
inline std::optional<std::int32_t> wholeNumberText(std::string_view text) {
    if (text.empty() || text.size() > 9) {
        return wholeNumberOfNumberText(text);
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return wholeNumberOfNumberText(text);
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// A comma-separated field of a data file line: its text without the quotation marks around it.
struct DataField {
    std::string_view text;
    bool quoted = false;
};

// The comma-separated fields of a line; nullopt for a quotation mark that does not close, text
// after a closing quotation mark, a quotation mark inside an unquoted field or a control
// character inside a field.
std::optional<std::vector<DataField>> splitDataFields(std::string_view line);

bool isBlankLine(std::string_view line);
// A line whose fields are all empty: a blank line, ",," or "","".
bool isEmptyFieldsLine(std::string_view line);

// A refusal of a data file's contents and the line (from 1) it names.
struct DataLineStatus {
    DataStatus status = DataStatus::Ok;
    int line = 0;
};

// The header line of a data file: EmptyFile (line 0) when every line is blank, BadHeader (line 1)
// unless the first line splits into `count` fields.
struct DataFileHeader {
    DataLineStatus refusal;
    std::vector<DataField> fields;
};
DataFileHeader dataFileHeader(const std::vector<std::string_view>& lines, std::size_t count);

// The records of a data file after its header line: lines 2 to n + 1 each split into exactly
// fieldCount fields, which `record` takes (false refuses the line: BadRecord). Lines after the
// last record whose fields are all empty (blank lines, or ",," as a spreadsheet writes them) are
// no records; anything else there is ExtraRecords, and fewer than n records MissingRecords. A
// line without content among the records is a broken record. The header line has content.
template <class RecordReader>
DataLineStatus readRecordLines(const std::vector<std::string_view>& lines, std::size_t n,
                               std::size_t fieldCount, RecordReader&& record) {
    std::size_t lastContent = lines.size() - 1;
    while (isEmptyFieldsLine(lines[lastContent])) {
        --lastContent;
    }
    for (std::size_t i = 1; i <= n; ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        if (i > lastContent) {
            return {DataStatus::MissingRecords, lineNumber};
        }
        const std::optional<std::vector<DataField>> fields = splitDataFields(lines[i]);
        if (!fields || fields->size() != fieldCount || !record(*fields)) {
            return {DataStatus::BadRecord, lineNumber};
        }
    }
    for (std::size_t i = n + 1; i <= lastContent; ++i) {
        if (!isEmptyFieldsLine(lines[i])) {
            return {DataStatus::ExtraRecords, static_cast<int>(i) + 1};
        }
    }
    return {};
}

}  // namespace zavi
