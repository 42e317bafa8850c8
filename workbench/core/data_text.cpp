/*
 * Turns a data file's raw bytes into checked lines, and lines into fields. Decoding takes UTF-8
 * after a byte-order mark, optionally UTF-8 without one, and CP932 otherwise, and it reports the
 * line of the first bad byte. DataFileLines runs the size check, the decoding and the line-length
 * check in that order, and it keeps the decoded text that its line views point into.
 * dataFileHeader and the record reader then split each line with splitDataFields, which refuses
 * broken quoting and control characters.
 */
#include "workbench/core/data_text.h"

#include <algorithm>

#include "common/core/number_text.h"
#include "common/core/text_codec.h"

namespace zavi {

namespace {

// 1-based number of the line that holds byte `offset` (line ends: LF, CR LF or CR).
int lineOfOffset(std::string_view bytes, std::size_t offset) {
    int line = 1;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) {
            ++line;
        }
    }
    return line;
}

}  // namespace

DecodedText decodeDataFile(std::string_view bytes, bool utf8WithoutBom) {
    DecodedText result;
    // Only one trailing ^Z is dropped, and this happens before the byte-order mark test.
    if (!bytes.empty() && bytes.back() == '\x1A') {
        bytes.remove_suffix(1);
    }
    if (startsWithUtf8Bom(bytes)) {
        const std::string_view body = bytes.substr(3);
        if (!isValidUtf8(body)) {
            // Line ends are ASCII and never part of a multi-byte character.
            const std::vector<std::string_view> lines = splitLines(body);
            // errorLine is the 1-based number of the first line that is not valid UTF-8 on its
            // own.
            const auto bad = std::find_if(lines.begin(), lines.end(),
                                          [](std::string_view line) { return !isValidUtf8(line); });
            result.status = DataStatus::InvalidEncoding;
            result.errorLine = static_cast<int>(bad - lines.begin()) + 1;
            return result;
        }
        result.text.assign(body);
        return result;
    }
    // Without a mark, UTF-8 is taken only when the caller allows it and all the bytes are valid.
    // Any other text falls to CP932, so bytes valid in both encodings read as UTF-8 here.
    if (utf8WithoutBom && isValidUtf8(bytes)) {
        result.text.assign(bytes);
        return result;
    }
    DecodeResult decoded = decodeCp932(bytes);
    if (!decoded.ok) {
        result.status = DataStatus::InvalidEncoding;
        // The decoder's offset counts into the bytes left after the ^Z is dropped, which start at
        // the file's first byte, so the counted line is the file's line.
        result.errorLine = lineOfOffset(bytes, decoded.errorOffset);
        return result;
    }
    result.text = std::move(decoded.text);
    return result;
}

DataFileLines::DataFileLines(std::string_view bytes, std::size_t maxBytes, std::size_t maxLineBytes,
                             bool utf8WithoutBom) {
    // The size check comes first and measures the bytes as given, ^Z included.
    if (bytes.size() > maxBytes) {
        status = DataStatus::FileTooLarge;
        return;
    }
    std::string_view text = bytes;
    if (!text.empty() && text.back() == '\x1A') {
        text.remove_suffix(1);
    }
    // UTF-8 without a byte-order mark, when allowed, is the text as it stands.
    if (!utf8WithoutBom || startsWithUtf8Bom(text) || !isValidUtf8(text)) {
        // decodeDataFile gets the original bytes and drops the ^Z itself. When the bytes are used
        // as they stand, decoded stays empty and the lines point into the caller's bytes.
        DecodedText converted = decodeDataFile(bytes, utf8WithoutBom);
        if (converted.status != DataStatus::Ok) {
            status = converted.status;
            errorLine = converted.errorLine;
            return;
        }
        decoded = std::move(converted.text);
        // text now views the member string, so the lines split below point into this object, which
        // is why it can be neither copied nor moved.
        text = decoded;
    }
    lines = splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lengths are bytes of the UTF-8 text after decoding, so a CP932 line with non-ASCII
        // characters is measured longer than it was in the file.
        if (lines[i].size() > maxLineBytes) {
            status = DataStatus::LineTooLong;
            errorLine = static_cast<int>(i) + 1;
            return;
        }
    }
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // One slot per LF plus one covers text with LF line ends only; with CR line ends the vector
    // may still grow.
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    // Without a CR anywhere, every line ends at the next LF.
    const bool lineFeedsOnly = text.find('\r') == std::string_view::npos;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        if (lineFeedsOnly) {
            end = std::min(text.find('\n', start), text.size());
        } else {
            while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
                ++end;
            }
        }
        // A last line without a line end ends the loop. A line end as the last character leaves
        // start at size(), so no empty line follows it: "a\nb\n" gives "a" and "b".
        if (end == text.size()) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF is skipped as one line end, and a lone CR or LF as one: "a\r\rb" gives "a", "" and
        // "b".
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::optional<std::int32_t> wholeNumberOfNumberText(std::string_view text) {
    const std::optional<double> value = readStrictNumber(text);
    // A value that rounds to itself is whole, so "3.0" passes and "2.5" is refused; toInt32 is
    // left to judge the range.
    if (!value || roundHalfEven(*value) != *value) {
        return std::nullopt;
    }
    return toInt32(*value);
}

std::optional<std::vector<DataField>> splitDataFields(std::string_view line) {
    std::vector<DataField> fields;
    std::size_t pos = 0;
    for (;;) {
        while (pos < line.size() && isBlank(line[pos])) {
            ++pos;
        }
        DataField field;
        // A quoted field runs to the next quotation mark. There is no escaped quote, so a field
        // cannot contain one, and only blanks may come between the closing mark and the comma or
        // line end.
        if (pos < line.size() && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            field.text = line.substr(pos + 1, close - pos - 1);
            field.quoted = true;
            pos = close + 1;
            while (pos < line.size() && isBlank(line[pos])) {
                ++pos;
            }
        } else {
            const std::size_t comma = std::min(line.find(',', pos), line.size());
            // An unquoted field ends at the next comma and loses its blanks at both ends.
            field.text = trimBlanks(line.substr(pos, comma - pos));
            if (field.text.find('"') != std::string_view::npos) {
                return std::nullopt;
            }
            pos = comma;
        }
        // This check covers quoted text too, so a TAB inside quotation marks is refused, even
        // though blanks outside them are skipped.
        if (std::any_of(field.text.begin(), field.text.end(), isControl)) {
            return std::nullopt;
        }
        fields.push_back(field);
        // A line ending right after a comma gets a final empty field: "a," gives two fields, and
        // an empty line gives one empty field.
        if (pos == line.size()) {
            return fields;
        }
        if (line[pos] != ',') {
            return std::nullopt;
        }
        ++pos;
    }
}

bool isBlankLine(std::string_view line) {
    return trimBlanks(line).empty();
}

bool isEmptyFieldsLine(std::string_view line) {
    const std::optional<std::vector<DataField>> fields = splitDataFields(line);
    // A line that does not split counts as content, so a broken trailing line is not passed over
    // as empty.
    return fields && std::all_of(fields->begin(), fields->end(),
                                 [](const DataField& field) { return field.text.empty(); });
}

DataFileHeader dataFileHeader(const std::vector<std::string_view>& lines, std::size_t count) {
    DataFileHeader header;
    // This is also true when there are no lines at all, so lines[0] below is read only when some
    // line is not blank.
    if (std::all_of(lines.begin(), lines.end(), isBlankLine)) {
        header.refusal = {DataStatus::EmptyFile, 0};
        return header;
    }
    std::optional<std::vector<DataField>> fields = splitDataFields(lines[0]);
    // The header must be the very first line. A leading blank line splits into one empty field and
    // is refused as BadHeader unless count is 1.
    if (!fields || fields->size() != count) {
        header.refusal = {DataStatus::BadHeader, 1};
        return header;
    }
    header.fields = std::move(*fields);
    return header;
}

}  // namespace zavi
