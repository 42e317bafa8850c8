/*
 * Writes a CommandResult to a stream as text, JSON or CSV, and its messages to the error stream,
 * with helpers that make strings valid UTF-8 and quote them for JSON or CSV. Each writer walks
 * result.items in order, and each item is either a named value or a table. The forms set of a
 * value or a column decides which outputs show it, while tables themselves are always written. All
 * output gathers in a Sink's string and goes to the stream in pieces of about 16 KiB, with the
 * rest going when the Sink is destroyed.
 */
#include "programs/zavi/result_writers.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/core/number_text.h"

namespace zavi::cli {

namespace {

// Written once for each byte that starts no well-formed sequence.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The shortest text that reads back to the same value (std::to_chars), into the buffer; empty
// when not finite.
std::string_view machineDigits(const Number& number, bool widenSingle, NumberBuffer& buffer) {
    // NaN and infinities give empty digits, which JSON writes as null and CSV as an empty field.
    if (!std::isfinite(number.value)) {
        return {};
    }
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    std::to_chars_result written{};
    switch (number.kind) {
        case Number::Kind::Whole:
            // The cast drops any fraction, so 3.7 gives "3"; whole values must fit in
            // std::int64_t.
            written = std::to_chars(first, last, static_cast<std::int64_t>(number.value));
            break;
        case Number::Kind::Single:
            // JSON gives the float's shortest digits and CSV the stored double's. For a value
            // holding 0.1f, JSON writes "0.1" while CSV writes "0.10000000149011612".
            written = widenSingle ? std::to_chars(first, last, number.value)
                                  : std::to_chars(first, last, static_cast<float>(number.value));
            break;
        case Number::Kind::Double:
            written = std::to_chars(first, last, number.value);
            break;
    }
    // written.ptr marks the end of the digits in the buffer; the view is valid only while the
    // buffer lives.
    return {first, static_cast<std::size_t>(written.ptr - first)};
}

void appendJsonCell(std::string& out, const Cell& cell) {
    // A datum that is neither a number nor a string becomes JSON null.
    if (const auto* number = std::get_if<Number>(&cell.datum)) {
        NumberBuffer buffer;
        const std::string_view digits = machineDigits(*number, false, buffer);
        out += digits.empty() ? std::string_view("null") : digits;
    } else if (const auto* text = std::get_if<std::string>(&cell.datum)) {
        appendJsonString(out, *text);
    } else {
        out += "null";
    }
}

void appendCsvCell(std::string& out, const Cell& cell) {
    // A datum that is neither a number nor a string leaves the CSV field empty.
    if (const auto* number = std::get_if<Number>(&cell.datum)) {
        NumberBuffer buffer;
        out += machineDigits(*number, true, buffer);
    } else if (const auto* text = std::get_if<std::string>(&cell.datum)) {
        appendCsvField(out, *text);
    }
}

// The text form of a cell; a number's text is put into the buffer or the scratch text.
std::string_view displayText(const Cell& cell, NumberBuffer& buffer, std::string& scratch) {
    // A set display text wins over both the percent form and the number's own digits.
    if (cell.display) {
        return *cell.display;
    }
    if (const auto* number = std::get_if<Number>(&cell.datum)) {
        // The percent form is used whatever the number's kind. The returned view points into
        // scratch or buffer, so it must be used before the next call with the same ones.
        if (cell.shownInPercent) {
            scratch.clear();
            appendPercentText(scratch, number->value);
            return scratch;
        }
        switch (number->kind) {
            case Number::Kind::Whole: {
                char* const first = buffer.data();
                const auto written = std::to_chars(first, first + buffer.size(),
                                                   static_cast<std::int64_t>(number->value));
                return {first, static_cast<std::size_t>(written.ptr - first)};
            }
            case Number::Kind::Single:
                return shortestNumber(static_cast<float>(number->value), buffer);
            case Number::Kind::Double:
                return shortestNumber(number->value, buffer);
        }
    }
    if (const auto* text = std::get_if<std::string>(&cell.datum)) {
        return *text;
    }
    // Neither a number nor a string: an empty field.
    return {};
}

// The writers build their text in one string and hand it to the stream in large pieces.
class Sink {
  public:
    // The extra quarter lets a row that crosses the threshold usually fit without the string
    // growing.
    explicit Sink(std::ostream& stream) : stream_(stream) { text.reserve(kPiece + kPiece / 4); }
    Sink(const Sink&) = delete;
    Sink& operator=(const Sink&) = delete;
    // The writers never call flush themselves and rely on this for the last piece.
    ~Sink() { flush(); }

    // After each row: passes the text on once a piece is full.
    void rowDone() {
        // Checked only between rows, so one long row can carry the text well past a piece before
        // it is passed on.
        if (text.size() >= kPiece) {
            flush();
        }
    }
    void flush() {
        stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
        text.clear();
    }

    // Public so the writers append to it directly.
    std::string text;

  private:
    // Small enough that the buffer stays in a few pages of memory, large enough that the writes
    // are few.
    static constexpr std::size_t kPiece = 16 * 1024;
    std::ostream& stream_;
};

// The length of the well-formed UTF-8 sequence at the start of the text, 0 if there is none
// (Unicode 15, table 3-7: no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text) {
    // The text must not be empty, because byte 0 is read unchecked; appendValidUtf8 calls this
    // only after its own empty check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    // Only the second byte has a lead-dependent range; third and fourth bytes always take 0x80 to
    // 0xBF.
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    // 0xC0 and 0xC1 are left out, so they fall to the final branch and return 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 the second byte must reach 0xA0, and after 0xED it stops at 0x9F. For
        // example, "\xED\xA0\x80" fails on its second byte.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 the second byte must reach 0x90, and after 0xF4 it stops at 0x8F; leads 0xF5
        // and above are refused.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text also gives 0.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

template <typename Item>
bool appearsIn(const Item& item, FormSet form) {
    // forms is a bit set, so an item may appear in several outputs at once.
    return (item.forms & form) != 0;
}

bool valueIn(const std::variant<ResultValue, Table>& item, FormSet form) {
    const auto* value = std::get_if<ResultValue>(&item);
    return value != nullptr && appearsIn(*value, form);
}

void writeTextTable(const Table& table, Sink& sink) {
    std::string& out = sink.text;
    // Headings are right-aligned to each column's width, and only columns in the text form are
    // shown.
    for (const Column& column : table.columns) {
        if (appearsIn(column, kText)) {
            appendRightAligned(out, column.heading, column.width);
        }
    }
    out += '\n';
    // Tables that make their own rows write each whole line through appendTextRow, so column forms
    // and widths are not applied here.
    if (table.makeRow && table.appendTextRow) {
        for (std::size_t r = 0; r < table.madeRows; ++r) {
            table.appendTextRow(r, out);
            out += '\n';
            sink.rowDone();
        }
        return;
    }
    NumberBuffer buffer;
    std::string scratch;
    table.forEachRow([&](std::size_t, const std::vector<Cell>& row) {
        // Bounded by both counts: a short row leaves its later columns out, with no padding for
        // them.
        for (std::size_t c = 0; c < table.columns.size() && c < row.size(); ++c) {
            if (appearsIn(table.columns[c], kText)) {
                appendRightAligned(out, displayText(row[c], buffer, scratch),
                                   table.columns[c].width);
            }
        }
        out += '\n';
        sink.rowDone();
    });
}

void writeJsonTable(const Table& table, Sink& sink) {
    std::string& out = sink.text;
    // Each column's key with its colon, once.
    std::vector<std::string> keys(table.columns.size());
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        appendJsonString(keys[c], table.columns[c].name);
        keys[c] += ": ";
    }
    out += '[';
    table.forEachRow([&](std::size_t r, const std::vector<Cell>& row) {
        // The first row gets no comma. A table without rows gives "[\n  ]".
        out += r == 0 ? "\n    {" : ",\n    {";
        std::string_view separator;
        // The separator starts empty for each row, so columns left out of JSON leave no stray
        // comma.
        for (std::size_t c = 0; c < table.columns.size() && c < row.size(); ++c) {
            if (appearsIn(table.columns[c], kJson)) {
                out += separator;
                out += keys[c];
                appendJsonCell(out, row[c]);
                separator = ", ";
            }
        }
        out += '}';
        sink.rowDone();
    });
    out += "\n  ]";
}

void writeCsvTable(const Table& table, Sink& sink) {
    std::string& out = sink.text;
    // The heading row and the data rows go through the same column filter, so their fields line
    // up.
    const auto writeRow = [&](auto&& appendCell, std::size_t cells) {
        std::string_view separator;
        for (std::size_t c = 0; c < table.columns.size() && c < cells; ++c) {
            if (appearsIn(table.columns[c], kCsv)) {
                out += separator;
                appendCell(c);
                separator = ",";
            }
        }
        out += '\n';
        sink.rowDone();
    };
    // The CSV heading uses the column names, not the text headings.
    writeRow([&](std::size_t c) { appendCsvField(out, table.columns[c].name); },
             table.columns.size());
    table.forEachRow([&](std::size_t, const std::vector<Cell>& row) {
        writeRow([&](std::size_t c) { appendCsvCell(out, row[c]); }, row.size());
    });
}

}  // namespace

// Only these exact lower-case names are known; any other name gives nullopt.
std::optional<OutputFormat> outputFormatNamed(std::string_view name) {
    if (name == "text") {
        return OutputFormat::Text;
    }
    if (name == "json") {
        return OutputFormat::Json;
    }
    if (name == "csv") {
        return OutputFormat::Csv;
    }
    return std::nullopt;
}

// Values follow one another line by line, and a blank line separates a table from whatever comes
// before or after it. A value with lineContinues set leaves its line open, so the next value's
// label follows on the same line. Values outside the text form are skipped together with their
// lineContinues.
void writeText(const CommandResult& result, std::ostream& stream) {
    Sink sink(stream);
    std::string& out = sink.text;
    enum class Block { None, Values, Table } last = Block::None;
    bool lineOpen = false;  // the last value said the next one continues its line
    NumberBuffer buffer;
    std::string scratch;
    for (const auto& item : result.items) {
        if (const auto* table = std::get_if<Table>(&item)) {
            // An open line is closed first, then a blank line is added if anything came before the
            // table.
            out += lineOpen ? "\n" : "";
            out += last != Block::None ? "\n" : "";
            writeTextTable(*table, sink);
            last = Block::Table;
            lineOpen = false;
        } else if (const auto& value = std::get<ResultValue>(item); appearsIn(value, kText)) {
            // A value right after a table gets a blank line; the table already ended its last row
            // with a newline.
            out += last == Block::Table ? "\n" : "";
            out += value.label;
            out += displayText(value.value, buffer, scratch);
            out += value.suffix;
            lineOpen = value.lineContinues;
            out += lineOpen ? "" : "\n";
            last = Block::Values;
        }
    }
    // Closes a line the last shown value left open.
    out += lineOpen ? "\n" : "";
}

void writeJson(const CommandResult& result, std::ostream& stream) {
    Sink sink(stream);
    std::string& out = sink.text;
    out += '{';
    // The first member needs only a newline; every later one gets a comma first. Values left out
    // of JSON skip the separator change, and an empty result gives "{\n}\n".
    std::string_view separator = "\n";
    for (const auto& item : result.items) {
        if (const auto* table = std::get_if<Table>(&item)) {
            out += separator;
            out += "  ";
            appendJsonString(out, table->name);
            out += ": ";
            writeJsonTable(*table, sink);
        } else if (const auto& value = std::get<ResultValue>(item); appearsIn(value, kJson)) {
            out += separator;
            out += "  ";
            appendJsonString(out, value.name);
            out += ": ";
            appendJsonCell(out, value.value);
        } else {
            continue;
        }
        separator = ",\n";
    }
    out += "\n}\n";
}

// Two passes: every CSV value goes first under one "name,value" heading, then every table follows,
// each after a blank line if anything was written before it. So values and tables do not keep
// their relative order here.
void writeCsv(const CommandResult& result, std::ostream& stream) {
    Sink sink(stream);
    std::string& out = sink.text;
    bool sectionWritten = false;
    for (const auto& item : result.items) {
        if (valueIn(item, kCsv)) {
            if (!sectionWritten) {
                out += "name,value\n";
                sectionWritten = true;
            }
            const auto& value = std::get<ResultValue>(item);
            appendCsvField(out, value.name);
            out += ',';
            appendCsvCell(out, value.value);
            out += '\n';
        }
    }
    for (const auto& item : result.items) {
        if (const auto* table = std::get_if<Table>(&item)) {
            out += sectionWritten ? "\n" : "";
            writeCsvTable(*table, sink);
            sectionWritten = true;
        }
    }
}

void writeResult(const CommandResult& result, OutputFormat format, std::ostream& out) {
    switch (format) {
        case OutputFormat::Text:
            writeText(result, out);
            break;
        case OutputFormat::Json:
            writeJson(result, out);
            break;
        case OutputFormat::Csv:
            writeCsv(result, out);
            break;
    }
}

void writeMessages(const CommandResult& result, std::ostream& err) {
    for (const Message& message : result.messages) {
        // Only warnings get a marker; every other kind shows just the tool prefix.
        err << "zavi: " << (message.kind == Message::Kind::Warning ? "warning: " : "")
            << message.text << "\n";
    }
}

void appendValidUtf8(std::string& out, std::string_view text) {
    while (!text.empty()) {
        // Plain ASCII up to the next byte that needs a look.
        std::size_t ascii = 0;
        // A run of ASCII bytes is copied in one append instead of byte by byte.
        while (ascii < text.size() && static_cast<unsigned char>(text[ascii]) < 0x80) {
            ++ascii;
        }
        out.append(text.substr(0, ascii));
        text.remove_prefix(ascii);
        if (text.empty()) {
            break;
        }
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            // Only the bad byte is skipped, so the bytes after it are examined again. For example,
            // "\xC3(" gives the replacement character followed by "(".
            out += kReplacementCharacter;
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
}

std::string validUtf8(std::string_view text) {
    std::string out;
    // Replacements can make the output longer than this reservation.
    out.reserve(text.size());
    appendValidUtf8(out, text);
    return out;
}

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    const std::size_t start = out.size();
    // The text is made valid in place first, then only the new part is scanned, so text with
    // nothing to escape needs no second copy.
    appendValidUtf8(out, text);
    // Escapes in place of the quotes, backslashes and control characters.
    if (std::none_of(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), [](char c) {
            return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
        })) {
        out += '"';
        return;
    }
    // The copy is needed because out is rewritten from start onward.
    const std::string valid = out.substr(start);
    out.resize(start);
    for (const char c : valid) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

void appendCsvField(std::string& out, std::string_view text) {
    const std::size_t start = out.size();
    appendValidUtf8(out, text);
    // Quoting happens only when the valid text holds a comma, a quote, CR or LF.
    if (out.find_first_of(",\"\r\n", start) == std::string::npos) {
        return;
    }
    const std::string field = out.substr(start);
    out.resize(start);
    out += '"';
    for (const char c : field) {
        out += c;
        // Quotes inside are doubled, so a"b becomes "a""b".
        if (c == '"') {
            out += '"';
        }
    }
    out += '"';
}

std::string csvField(std::string_view text) {
    std::string out;
    appendCsvField(out, text);
    return out;
}

}  // namespace zavi::cli
