#pragma once
// What a command of the command-line tool computes: one value that the shared writers
// (result_writers.h) print as text, JSON or CSV. A command fills it in and never writes output
// itself.
//
// A result is an ordered list of items, each a named value or a table, plus the messages for
// standard error and the exit code. One order serves all three forms: each item says in which
// forms it appears and carries what the text form needs (a label, a display text, a suffix such
// as the unit), so one generic text writer lays out every command's report.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zavi::cli {

// Exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitDataError = 1;   // the data or the analysis failed (the windows' message)
inline constexpr int kExitUsageError = 2;  // unknown command or option, a missing argument

// The forms an item appears in, as a set of bits.
using FormSet = unsigned;
inline constexpr FormSet kText = 1;
inline constexpr FormSet kJson = 2;
inline constexpr FormSet kCsv = 4;
inline constexpr FormSet kAllForms = kText | kJson | kCsv;

// A number as the analysis produced it; its kind decides its digits (see result_writers.h).
struct Number {
    enum class Kind { Whole, Single, Double };
    double value = NAN;
    Kind kind = Kind::Double;
};

// A value or a table cell: nothing (JSON null, an empty CSV cell), a number or a text, and the
// text form's rendering of it when that is not the default (a number's short form, a text as it
// is).
struct Cell {
    std::variant<std::monostate, Number, std::string> datum;
    std::optional<std::string> display;
    // The text form shows the number as percentText of it. Made only when the text form is
    // written, so that the machine forms of a long table never build these texts.
    bool shownInPercent = false;

    static Cell number(float value, std::optional<std::string> display = std::nullopt) {
        return {Number{value, Number::Kind::Single}, std::move(display)};
    }
    static Cell number(double value, std::optional<std::string> display = std::nullopt) {
        return {Number{value, Number::Kind::Double}, std::move(display)};
    }
    template <std::integral T>
    static Cell number(T value, std::optional<std::string> display = std::nullopt) {
        return {Number{static_cast<double>(value), Number::Kind::Whole}, std::move(display)};
    }
    static Cell text(std::string value, std::optional<std::string> display = std::nullopt) {
        return {std::move(value), std::move(display)};
    }
    static Cell none(std::optional<std::string> display = std::nullopt) {
        return {std::monostate{}, std::move(display)};
    }
    // A fraction (a plotting position, a probability) shown as percentText in the text form.
    static Cell percent(float fraction) {
        return {Number{fraction, Number::Kind::Single}, std::nullopt, true};
    }
    static Cell percent(double fraction) {
        return {Number{fraction, Number::Kind::Double}, std::nullopt, true};
    }
};

// A named value. In the text form it is a line "label display suffix", or the start of one that
// the next value continues.
struct ResultValue {
    std::string name;  // JSON key and CSV name
    Cell value;
    std::string label;   // text form: before the display text ("m     = ")
    std::string suffix;  // text form: after it (" hr")
    bool lineContinues = false;
    FormSet forms = kAllForms;

    ResultValue& line(std::string before, std::string after = {}) {
        label = std::move(before);
        suffix = std::move(after);
        lineContinues = false;
        return *this;
    }
    // As line(), but the next value of the text form goes on the same line.
    ResultValue& linePart(std::string before, std::string after = {}) {
        line(std::move(before), std::move(after));
        lineContinues = true;
        return *this;
    }
    ResultValue& only(FormSet set) {
        forms = set;
        return *this;
    }
};

struct Column {
    std::string name;     // JSON key and CSV heading
    std::string heading;  // text form's heading
    std::size_t width;    // text form: heading and cells right-aligned in this many characters
    FormSet forms = kAllForms;
};

// Rows of cells, one cell a column.
struct Table {
    Table() = default;
    Table(std::string key, std::vector<Column> columnList,
          std::vector<std::vector<Cell>> rowList = {})
        : name(std::move(key)), columns(std::move(columnList)), rows(std::move(rowList)) {}

    std::string name;  // JSON key
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
    // A long table makes its rows while it is written instead, from what the function keeps (an
    // analysis of millions of points is not held twice): it fills row r of madeRows into the
    // cells given, which hold the previous row's. Used when rows is empty.
    std::size_t madeRows = 0;
    std::function<void(std::size_t r, std::vector<Cell>& cells)> makeRow;
    // With makeRow, optionally: row r of the text form written straight into the text, exactly as
    // the text writer lays out the cells makeRow gives (appendRightAligned in each text column's
    // width), so that the text form of a long table makes no cells.
    std::function<void(std::size_t r, std::string& out)> appendTextRow;

    [[nodiscard]] std::size_t rowCount() const { return makeRow ? madeRows : rows.size(); }
    // Calls visit(r, cells) for each row in order.
    template <typename Visit>
    void forEachRow(Visit&& visit) const {
        if (!makeRow) {
            for (std::size_t r = 0; r < rows.size(); ++r) {
                visit(r, std::as_const(rows[r]));
            }
            return;
        }
        std::vector<Cell> cells;
        for (std::size_t r = 0; r < madeRows; ++r) {
            makeRow(r, cells);
            visit(r, std::as_const(cells));
        }
    }
};

struct Message {
    enum class Kind { Error, Warning };
    Kind kind = Kind::Error;
    std::string text;
};

struct CommandResult {
    int exitCode = kExitOk;
    std::vector<Message> messages;  // in the order said; printed whatever the exit code
    std::vector<std::variant<ResultValue, Table>> items;
    // The items are printed even when the exit code is not 0 (a check that reports what failed).
    bool printOnFailure = false;

    // Appends a value; the reference lasts until the next item is added.
    ResultValue& value(std::string name, Cell cell) {
        ResultValue& added = std::get<ResultValue>(items.emplace_back(ResultValue{}));
        added.name = std::move(name);
        added.value = std::move(cell);
        return added;
    }
    void add(Table table) { items.emplace_back(std::move(table)); }

    void error(std::string_view text) {
        messages.push_back({Message::Kind::Error, std::string(text)});
    }
    void warning(std::string_view text) {
        messages.push_back({Message::Kind::Warning, std::string(text)});
    }
    // Ends the command with the exit code, after the messages said so far and this one; for
    // `return result.fail(...)`, as it moves the result out.
    [[nodiscard]] CommandResult fail(int code, std::string_view text) {
        error(text);
        return fail(code);
    }
    [[nodiscard]] CommandResult fail(int code) {
        exitCode = code;
        return std::move(*this);
    }
};

// A fraction in percent with four decimals, as the tools' tables show plotting positions.
std::string percentText(double fraction);
void appendPercentText(std::string& out, double fraction);

// The text right-aligned in a column of the width (a longer text as it is), as the text form
// lays out its tables.
inline void appendRightAligned(std::string& out, std::string_view text, std::size_t width) {
    if (text.size() < width) {
        out.append(width - text.size(), ' ');
    }
    out += text;
}

}  // namespace zavi::cli
