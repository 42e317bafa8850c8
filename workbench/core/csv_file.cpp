#include "workbench/core/csv_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/number_text.h"
#include "common/core/process_memory.h"
#include "workbench/core/dat_file.h"
#include "workbench/core/data_text.h"
#include "workbench/core/file_io.h"

namespace zavi {

namespace {

CsvReadResult failure(DataStatus status, int line) {
    CsvReadResult result;
    result.status = status;
    result.errorLine = line;
    return result;
}

// The fields of a line: a field in quotation marks runs to the closing one ("" inside is one
// quotation mark) and only blanks may follow it; an unquoted field holds no quotation mark.
// nullopt for a broken line or a control character in a field.
std::optional<std::vector<std::string>> splitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && line[pos] != separator && isBlank(line[pos])) {
            ++pos;
        }
        std::string field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            for (;;) {
                const std::size_t quote = line.find('"', pos);
                if (quote == std::string_view::npos) {
                    return std::nullopt;
                }
                field.append(line.substr(pos, quote - pos));
                pos = quote + 1;
                if (pos < line.size() && line[pos] == '"') {
                    field += '"';
                    ++pos;
                    continue;
                }
                break;
            }
            while (pos < line.size() && line[pos] != separator && isBlank(line[pos])) {
                ++pos;
            }
        } else {
            const std::size_t end = std::min(line.find(separator, pos), line.size());
            field = std::string(trimBlanks(line.substr(pos, end - pos)));
            if (field.find('"') != std::string::npos) {
                return std::nullopt;
            }
            pos = end;
        }
        if (std::any_of(field.begin(), field.end(), isControl)) {
            return std::nullopt;
        }
        fields.push_back(std::move(field));
        if (pos == line.size()) {
            return fields;
        }
        if (line[pos] != separator) {
            return std::nullopt;
        }
        ++pos;
    }
}

// TAB, else ";", else "," from a line, looking outside quotation marks only.
char separatorOf(std::string_view line) {
    bool quoted = false;
    bool semicolon = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '\t') {
            return '\t';
        } else if (!quoted && c == ';') {
            semicolon = true;
        }
    }
    return semicolon ? ';' : ',';
}

// A heading's first field is not empty and starts with no number ("time", "t(i)").
bool isHeading(std::string_view line) {
    const std::string_view first = line.substr(0, line.find_first_of(",;\t"));
    std::string_view text = trimBlanks(first);
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
    }
    return !text.empty() && !hasLeadingNumber(text);
}

bool isEmptyFieldsLine(std::string_view line, char separator) {
    const auto fields = splitFields(line, separator);
    return fields && std::all_of(fields->begin(), fields->end(),
                                 [](const std::string& field) { return field.empty(); });
}

// The record of a line's fields, appended to the records; false (nothing appended) when they
// make none.
bool appendRecordOf(std::span<const std::string_view> fields,
                    std::vector<ReliabilityRecord>& records) {
    if (fields.empty() || fields.size() > 3) {
        return false;
    }
    double time = plainDecimalOrNan(fields[0]);
    if (std::isnan(time)) {
        const std::optional<double> read = readStrictNumberBySyntax(fields[0]);
        if (!read) {
            return false;
        }
        time = *read;
    }
    const std::optional<float> time32 = toFloat32(time);
    const std::optional<std::int32_t> count =
        fields.size() < 2 || fields[1].empty() ? 1 : wholeNumberText(fields[1]);
    if (!time32 || !count || *count < 1) {
        return false;
    }
    const bool marked = fields.size() == 3 && !fields[2].empty();
    ReliabilityRecord& record = records.emplace_back();
    record.time = *time32;
    record.count = *count;
    record.mark = marked ? fields[2] : ReliabilityDataSet::failureMark;
    return true;
}

// The record of a line, appended to the records (false, nothing appended, when it makes none). A
// line without quotation marks (nearly every line) is split in place, as splitFields would split
// it: at every separator, each field without its blanks.
bool appendRecordOfLine(std::string_view line, char separator,
                        std::vector<ReliabilityRecord>& records) {
    std::array<std::string_view, 4> fields;
    std::size_t count = 0;
    // A line without quotation marks, blanks (but a TAB that separates) and control characters
    // is split in one pass: its fields need no trimming.
    std::size_t start = 0;
    bool plain = true;
    for (std::size_t i = 0; i < line.size() && plain; ++i) {
        const char c = line[i];
        if (c == separator) {
            if (count + 1 == fields.size()) {
                return false;  // more fields than a record has
            }
            fields[count++] = line.substr(start, i - start);
            start = i + 1;
        } else {
            plain = c != '"' && !isBlank(c) && !isControl(c);
        }
    }
    if (plain) {
        fields[count++] = line.substr(start);
        return appendRecordOf(std::span(fields).first(count), records);
    }
    count = 0;
    if (line.find('"') == std::string_view::npos) {
        std::size_t pos = 0;
        for (;;) {
            const std::size_t end = std::min(line.find(separator, pos), line.size());
            const std::string_view field = trimBlanks(line.substr(pos, end - pos));
            if (count == fields.size() || std::any_of(field.begin(), field.end(), isControl)) {
                return false;
            }
            fields[count++] = field;
            if (end == line.size()) {
                break;
            }
            pos = end + 1;
        }
        return appendRecordOf(std::span(fields).first(count), records);
    }
    const auto split = splitFields(line, separator);
    if (!split || split->size() > fields.size()) {
        return false;
    }
    for (const std::string& field : *split) {
        fields[count++] = field;
    }
    return appendRecordOf(std::span(fields).first(count), records);
}

}  // namespace

CsvReadResult parseCsvFile(std::string_view bytes, std::size_t maxBytes) {
    const DataFileLines file(bytes, maxBytes, kMaxDatLineBytes, true);
    if (!file.ok()) {
        return failure(file.status, file.errorLine);
    }
    const std::vector<std::string_view>& lines = file.lines;
    const std::size_t first = !lines.empty() && isHeading(lines[0]) ? 1 : 0;
    if (first >= lines.size()) {
        return failure(DataStatus::EmptyFile, 0);
    }
    const char separator = separatorOf(lines[first]);
    std::size_t last = lines.size();  // one past the last line with content
    while (last > first && isEmptyFieldsLine(lines[last - 1], separator)) {
        --last;
    }
    if (last == first) {
        return failure(DataStatus::EmptyFile, 0);
    }
    CsvReadResult result;
    result.records.reserve(last - first);
    adviseLargePages(result.records);
    for (std::size_t i = first; i < last; ++i) {
        if (!appendRecordOfLine(lines[i], separator, result.records)) {
            return failure(DataStatus::BadRecord, static_cast<int>(i) + 1);
        }
    }
    return result;
}

CsvReadResult readCsvFile(const std::filesystem::path& path, std::size_t maxBytes) {
    FileBytes file = readFileBytes(path, maxBytes);
    if (file.status != DataStatus::Ok) {
        return failure(file.status, 0);
    }
    return parseCsvFile(file.bytes, maxBytes);
}

}  // namespace zavi
