#pragma once
// The command-line tool's writers: a command's result as text for people, or as JSON or CSV for
// programs. Every command prints through them.
//
// Text: the items in order, each value a line "label display suffix" (or part of one), each
//   table a heading line and its rows, right-aligned in the columns' widths; runs of value lines
//   and tables are separated by one empty line.
// JSON: one object with a member a value or table, in order; a table is an array of objects,
//   one a row. A whole number prints as an integer, a single-precision number with the shortest
//   digits that read back to that float, a double with those of the double; a number that is
//   not finite, or no value, is null. The output is always valid UTF-8: each byte that is not
//   part of a well-formed UTF-8 sequence (a title, a unit or a file name in another encoding)
//   becomes U+FFFD, and control characters are escaped.
// CSV: the values as "name,value" rows under the heading name,value (only when there are any),
//   then each table under its column names, the sections separated by one empty line. A number
//   that is not whole prints with the shortest digits of its double value (a float result
//   widened), a missing one as an empty cell. Texts are UTF-8 as in JSON and quoted when they
//   hold a comma, a quote or a line break (RFC 4180: a quote doubled).

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "programs/zavi/command_result.h"

namespace zavi::cli {

enum class OutputFormat { Text, Json, Csv };

// "text", "json" or "csv"; nullopt for anything else.
std::optional<OutputFormat> outputFormatNamed(std::string_view name);

void writeText(const CommandResult& result, std::ostream& out);
void writeJson(const CommandResult& result, std::ostream& out);
void writeCsv(const CommandResult& result, std::ostream& out);
void writeResult(const CommandResult& result, OutputFormat format, std::ostream& out);

// The messages, one a line: "zavi: text", "zavi: warning: text".
void writeMessages(const CommandResult& result, std::ostream& err);

// The text with each byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string validUtf8(std::string_view text);

// A JSON string literal of the text (valid UTF-8, control characters escaped).
std::string jsonString(std::string_view text);

// A CSV field of the text: valid UTF-8, quoted where needed.
std::string csvField(std::string_view text);

// The same three appended to a text (the writers build their output in one string).
void appendValidUtf8(std::string& out, std::string_view text);
void appendJsonString(std::string& out, std::string_view text);
void appendCsvField(std::string& out, std::string_view text);

}  // namespace zavi::cli
