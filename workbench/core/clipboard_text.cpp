/*
 * Converts between clipboard text and grid rows: reading rejects text that is not UTF-8, then
 * splits it at line ends and TABs into three-cell rows up to a row limit; formatting joins the
 * chosen number of cells with TAB and ends each row with CR LF.
 */
#include "workbench/core/clipboard_text.h"

#include <algorithm>

#include "common/core/text_codec.h"

namespace zavi {

ClipboardReadResult readClipboardText(std::string_view text, std::size_t maxRows) {
    ClipboardReadResult result;
    if (!isValidUtf8(text)) {
        result.status = DataStatus::InvalidText;
        return result;
    }
    std::size_t pos = 0;
    do {
        // Checked before each line, so a maxRows of 0 gives no rows and truncated set, even for
        // empty text.
        if (result.rows.size() == maxRows) {
            result.truncated = true;
            break;
        }
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = text.substr(pos, end - pos);
        ClipboardRow& row = result.rows.emplace_back();
        std::size_t cellStart = 0;
        for (std::size_t cell = 0; cell < row.size(); ++cell) {
            const std::size_t tab = std::min(line.find('\t', cellStart), line.size());
            row[cell] = line.substr(cellStart, tab - cellStart);
            if (tab == line.size()) {
                break;
            }
            cellStart = tab + 1;
        }
        pos = end;
        if (pos < text.size()) {
            // CR LF counts as one end: "1\r\n2" gives rows "1" and "2", while a closing end leaves
            // pos at the size, so no empty row follows it.
            pos += text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
        }
    } while (pos < text.size());
    return result;
}

std::string formatClipboardText(std::span<const ClipboardRow> rows, int columns) {
    // Out-of-range counts are clamped: 0 writes one cell per row and 5 writes three.
    const auto cells = static_cast<std::size_t>(std::clamp(columns, 1, 3));
    std::string text;
    for (const ClipboardRow& row : rows) {
        for (std::size_t cell = 0; cell < cells; ++cell) {
            if (cell > 0) {
                text += '\t';
            }
            text += row[cell];
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace zavi
