/*
 * Turns an analysis's working table into text for the clipboard or a CSV file. Cells are made from
 * numbers by the WorkingCell factories, which put "*****" in place of the text of a non-finite
 * value but keep the number itself. tableLines flattens a table into plain lines of fields: the
 * title, then for each section an empty line, its caption, its headings and its rows.
 * workingTableText and workingTableCsv both walk those same lines and differ only in separators,
 * escaping and line endings.
 */
#include "common/core/working_table.h"

#include "common/core/number_text.h"

namespace zavi {

namespace {

// The lines of the table, each a list of fields.
std::vector<std::vector<std::string>> tableLines(const WorkingTable& table) {
    // The title is a line of one field; each section's leading empty line is written as a bare
    // line break in both forms.
    std::vector<std::vector<std::string>> lines{{table.title}};
    for (const WorkingSection& section : table.sections) {
        lines.push_back({});
        lines.push_back({section.caption});
        // Each line is filled through the returned reference before the next line is added,
        // because adding a line may reallocate the outer vector and leave the reference dangling.
        std::vector<std::string>& headings = lines.emplace_back();
        for (const WorkingColumn& column : section.columns) {
            headings.push_back(column.heading);
        }
        for (const auto& row : section.rows) {
            std::vector<std::string>& fields = lines.emplace_back();
            for (const WorkingCell& cell : row) {
                fields.push_back(cell.text);
            }
        }
    }
    return lines;
}

std::string csvQuoted(const std::string& field) {
    // Only a field holding a comma, a quote, CR or LF is quoted; for example a"b becomes "a""b",
    // while abc stays as it is.
    if (field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string out = "\"";
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

}  // namespace

// The float is widened to double for value, and Kind::Single records that its shortest digits are
// those of the float.
WorkingCell WorkingCell::of(float value) {
    return {std::isfinite(value) ? shortestNumber(value) : std::string("*****"), double(value),
            Kind::Single};
}

WorkingCell WorkingCell::of(double value) {
    return {std::isfinite(value) ? shortestNumber(value) : std::string("*****"), value,
            Kind::Double};
}

WorkingCell WorkingCell::shown(double value, std::string_view picture) {
    return {std::isfinite(value) ? formatPicture(value, picture) : std::string("*****"), value,
            Kind::Double};
}

WorkingSection namedValues(std::string key, std::string caption) {
    return {std::move(key), std::move(caption), {{"name", "項目"}, {"value", "値"}}, {}};
}

void addNamedValue(WorkingSection& section, std::string name, WorkingCell value) {
    section.rows.push_back({WorkingCell::label(std::move(name)), std::move(value)});
}

std::string workingTableText(const WorkingTable& table) {
    std::string out;
    for (const auto& fields : tableLines(table)) {
        for (std::size_t k = 0; k < fields.size(); ++k) {
            // Each field is copied so that replacing TAB, CR and LF with blanks leaves the table
            // itself unchanged.
            std::string field = fields[k];
            for (char& c : field) {
                if (c == '\t' || c == '\n' || c == '\r') {
                    c = ' ';
                }
            }
            out += (k > 0 ? "\t" : "") + field;
        }
        out += "\n";
    }
    return out;
}

std::string workingTableCsv(const WorkingTable& table) {
    std::string out;
    for (const auto& fields : tableLines(table)) {
        for (std::size_t k = 0; k < fields.size(); ++k) {
            out += (k > 0 ? "," : "") + csvQuoted(fields[k]);
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace zavi
