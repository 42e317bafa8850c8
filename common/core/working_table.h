#pragma once
// The calculation table of an analysis: the working that led to its result, as the analysis
// computed it (the values it used, never computed again), in sections: the data as used, the
// steps per record or per class, the sums, the results. Every window that shows a fitted result
// offers it ("計算表"), copies it as TAB-separated text and saves it as CSV, and the command-line
// tool prints it; an analysis only builds the table.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zavi {

// A cell: its text as shown, and the number behind it (NaN for a text or an empty cell).
struct WorkingCell {
    std::string text;
    double value = NAN;
    // The number's kind decides the digits of the machine forms: a whole number, or a single-
    // or double-precision value with the shortest digits that read back to it.
    enum class Kind { Text, Whole, Single, Double } kind = Kind::Text;

    static WorkingCell of(float value);
    static WorkingCell of(double value);
    template <std::integral T>
    static WorkingCell of(T value) {
        return {std::to_string(value), double(value), Kind::Whole};
    }
    // A number shown in a picture of the suite's number texts ("##0.0000").
    static WorkingCell shown(double value, std::string_view picture);
    static WorkingCell label(std::string value) { return {std::move(value), NAN, Kind::Text}; }
    static WorkingCell empty() { return {}; }
};

struct WorkingColumn {
    std::string key;      // the machine name: JSON key and CSV heading of the tool ("F")
    std::string heading;  // shown above the column ("F[%]")
};

struct WorkingSection {
    std::string key;      // "records"
    std::string caption;  // "データ（整理後）"
    std::vector<WorkingColumn> columns;
    std::vector<std::vector<WorkingCell>> rows;  // one cell per column
};

// A section of name-value rows (the sums, the results): columns "name" and "value".
WorkingSection namedValues(std::string key, std::string caption);
void addNamedValue(WorkingSection& section, std::string name, WorkingCell value);

struct WorkingTable {
    std::string title;  // "ワイブル確率プロット 計算表"
    std::vector<WorkingSection> sections;
};

// The table as TAB-separated text (for the clipboard): the title, then each section after an
// empty line as its caption, its headings and its rows; a TAB or line break inside a cell
// becomes a blank. Lines end in "\n".
std::string workingTableText(const WorkingTable& table);

// The same lines as CSV (RFC 4180: a field with a comma, a quote or a line break is quoted, a
// quote doubled), lines ending in "\r\n".
std::string workingTableCsv(const WorkingTable& table);

}  // namespace zavi
