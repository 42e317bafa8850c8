#include "programs/zavi/result_writers.h"

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "common/core/number_text.h"

namespace zavi::cli {

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

// The shortest text that reads back to the same value (std::to_chars); empty when not finite.
std::string machineDigits(const Number& number, bool widenSingle) {
    if (!std::isfinite(number.value)) {
        return {};
    }
    char buffer[64];
    std::to_chars_result written{};
    switch (number.kind) {
        case Number::Kind::Whole:
            written = std::to_chars(buffer, buffer + sizeof buffer,
                                    static_cast<std::int64_t>(number.value));
            break;
        case Number::Kind::Single:
            written = widenSingle ? std::to_chars(buffer, buffer + sizeof buffer, number.value)
                                  : std::to_chars(buffer, buffer + sizeof buffer,
                                                  static_cast<float>(number.value));
            break;
        case Number::Kind::Double:
            written = std::to_chars(buffer, buffer + sizeof buffer, number.value);
            break;
    }
    return std::string(buffer, written.ptr);
}

std::string jsonCell(const Cell& cell) {
    if (const auto* number = std::get_if<Number>(&cell.datum)) {
        const std::string digits = machineDigits(*number, false);
        return digits.empty() ? "null" : digits;
    }
    if (const auto* text = std::get_if<std::string>(&cell.datum)) {
        return jsonString(*text);
    }
    return "null";
}

std::string csvCell(const Cell& cell) {
    if (const auto* number = std::get_if<Number>(&cell.datum)) {
        return machineDigits(*number, true);
    }
    if (const auto* text = std::get_if<std::string>(&cell.datum)) {
        return csvField(*text);
    }
    return {};
}

std::string displayText(const Cell& cell) {
    if (cell.display) {
        return *cell.display;
    }
    if (const auto* number = std::get_if<Number>(&cell.datum)) {
        switch (number->kind) {
            case Number::Kind::Whole:
                return std::to_string(static_cast<std::int64_t>(number->value));
            case Number::Kind::Single:
                return shortestNumber(static_cast<float>(number->value));
            case Number::Kind::Double:
                return shortestNumber(number->value);
        }
    }
    if (const auto* text = std::get_if<std::string>(&cell.datum)) {
        return *text;
    }
    return {};
}

std::string rightAligned(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// The length of the well-formed UTF-8 sequence at the start of the text, 0 if there is none
// (Unicode 15, table 3-7: no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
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
    return (item.forms & form) != 0;
}

bool valueIn(const std::variant<ResultValue, Table>& item, FormSet form) {
    const auto* value = std::get_if<ResultValue>(&item);
    return value != nullptr && appearsIn(*value, form);
}

void writeTextTable(const Table& table, std::ostream& out) {
    for (const Column& column : table.columns) {
        if (appearsIn(column, kText)) {
            out << rightAligned(column.heading, column.width);
        }
    }
    out << "\n";
    for (const std::vector<Cell>& row : table.rows) {
        for (std::size_t c = 0; c < table.columns.size() && c < row.size(); ++c) {
            if (appearsIn(table.columns[c], kText)) {
                out << rightAligned(displayText(row[c]), table.columns[c].width);
            }
        }
        out << "\n";
    }
}

void writeJsonTable(const Table& table, std::ostream& out) {
    out << "[";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        out << (r == 0 ? "\n" : ",\n") << "    {";
        const char* separator = "";
        for (std::size_t c = 0; c < table.columns.size() && c < table.rows[r].size(); ++c) {
            if (appearsIn(table.columns[c], kJson)) {
                out << separator << jsonString(table.columns[c].name) << ": "
                    << jsonCell(table.rows[r][c]);
                separator = ", ";
            }
        }
        out << "}";
    }
    out << "\n  ]";
}

void writeCsvTable(const Table& table, std::ostream& out) {
    const auto writeRow = [&](auto&& cellText, std::size_t cells) {
        const char* separator = "";
        for (std::size_t c = 0; c < table.columns.size() && c < cells; ++c) {
            if (appearsIn(table.columns[c], kCsv)) {
                out << separator << cellText(c);
                separator = ",";
            }
        }
        out << "\n";
    };
    writeRow([&](std::size_t c) { return csvField(table.columns[c].name); }, table.columns.size());
    for (const std::vector<Cell>& row : table.rows) {
        writeRow([&](std::size_t c) { return csvCell(row[c]); }, row.size());
    }
}

}  // namespace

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

void writeText(const CommandResult& result, std::ostream& out) {
    enum class Block { None, Values, Table } last = Block::None;
    bool lineOpen = false;  // the last value said the next one continues its line
    for (const auto& item : result.items) {
        if (const auto* table = std::get_if<Table>(&item)) {
            out << (lineOpen ? "\n" : "") << (last != Block::None ? "\n" : "");
            writeTextTable(*table, out);
            last = Block::Table;
            lineOpen = false;
        } else if (const auto& value = std::get<ResultValue>(item); appearsIn(value, kText)) {
            out << (last == Block::Table ? "\n" : "") << value.label << displayText(value.value)
                << value.suffix;
            lineOpen = value.lineContinues;
            out << (lineOpen ? "" : "\n");
            last = Block::Values;
        }
    }
    out << (lineOpen ? "\n" : "");
}

void writeJson(const CommandResult& result, std::ostream& out) {
    out << "{";
    const char* separator = "\n";
    for (const auto& item : result.items) {
        if (const auto* table = std::get_if<Table>(&item)) {
            out << separator << "  " << jsonString(table->name) << ": ";
            writeJsonTable(*table, out);
        } else if (const auto& value = std::get<ResultValue>(item); appearsIn(value, kJson)) {
            out << separator << "  " << jsonString(value.name) << ": " << jsonCell(value.value);
        } else {
            continue;
        }
        separator = ",\n";
    }
    out << "\n}\n";
}

void writeCsv(const CommandResult& result, std::ostream& out) {
    bool sectionWritten = false;
    for (const auto& item : result.items) {
        if (valueIn(item, kCsv)) {
            if (!sectionWritten) {
                out << "name,value\n";
                sectionWritten = true;
            }
            const auto& value = std::get<ResultValue>(item);
            out << csvField(value.name) << "," << csvCell(value.value) << "\n";
        }
    }
    for (const auto& item : result.items) {
        if (const auto* table = std::get_if<Table>(&item)) {
            out << (sectionWritten ? "\n" : "");
            writeCsvTable(*table, out);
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
        err << "zavi: " << (message.kind == Message::Kind::Warning ? "warning: " : "")
            << message.text << "\n";
    }
}

std::string validUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = utf8SequenceLength(text);
        if (length == 0) {
            out += kReplacementCharacter;
            text.remove_prefix(1);
        } else {
            out += text.substr(0, length);
            text.remove_prefix(length);
        }
    }
    return out;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : validUtf8(text)) {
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
    return out + "\"";
}

std::string csvField(std::string_view text) {
    std::string field = validUtf8(text);
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

}  // namespace zavi::cli
