/*
 * Lays out text lines as a PDF in one pass of string building: pdfBytes works out lines per page
 * and characters per line from the font size and builds every object in a fixed numbering. It then
 * writes the objects in order, recording each one's byte offset for the cross-reference table.
 * Text reaches the file through pdfLiteral, which decodes UTF-8 with codePoints and maps each
 * character to WinAnsi or "?".
 */
#include "common/core/pdf_writer.h"

#include <algorithm>
#include <cstdio>

namespace zavi {

namespace {

// A4 in points, and the margins of the text.
constexpr double kPageWidth = 595.28;
constexpr double kPageHeight = 841.89;
constexpr double kMargin = 42.0;
// Courier's advance is 600/1000 of the size.
constexpr double kCourierAdvance = 0.6;

std::string number(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

// The code points of a UTF-8 text; a malformed byte reads as U+FFFD.
std::vector<char32_t> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The leading byte's high bits give the sequence length: 110xxxxx two bytes, 1110xxxx
        // three, 11110xxx four; a stray continuation byte or 0xF8 and above gives 0.
        int length = byte < 0x80         ? 1
                     : (byte >> 5) == 6  ? 2
                     : (byte >> 4) == 14 ? 3
                     : (byte >> 3) == 30 ? 4
                                         : 0;
        if (length == 0 || i + std::size_t(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // 0x7F >> length keeps the leading byte's payload bits: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four.
        char32_t c = length == 1 ? byte : byte & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + std::size_t(k)]);
            valid = valid && (next >> 6) == 2;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : 0xFFFD);
        // On a bad continuation only one byte is consumed, so the byte that broke the sequence is
        // read again as the start of the next character.
        i += valid ? std::size_t(length) : 1;
    }
    return out;
}

}  // namespace

std::string pdfLiteral(std::string_view utf8) {
    std::string out = "(";
    for (const char32_t c : codePoints(utf8)) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += char(c);
        } else if (c >= 0xA0 && c <= 0xFF) {
            // Latin-1 above 0xA0 is WinAnsi as it stands; written octal to keep the file ASCII.
            char buffer[8];
            // For example U+00E9 becomes \351.
            std::snprintf(buffer, sizeof buffer, "\\%03o", unsigned(c));
            out += buffer;
        } else {
            out += '?';
        }
    }
    out += ')';
    return out;
}

std::string pdfBytes(const PdfTextDocument& document) {
    // A size of zero or less falls back to 9; at 9 points the pitch is 11.25, giving (841.89 - 84
    // - 22.5) / 11.25 = 65 lines a page and 511.28 / 5.4 = 94 characters a line.
    const double size = document.fontSize > 0 ? document.fontSize : 9.0;
    const double leading = size * 1.25;
    const auto linesPerPage =
        std::max<std::size_t>(1, std::size_t((kPageHeight - 2 * kMargin - 2 * leading) / leading));
    const auto charactersPerLine = std::max<std::size_t>(
        1, std::size_t((kPageWidth - 2 * kMargin) / (size * kCourierAdvance)));
    // Ceiling division held at one or more: 130 lines at 65 a page make 2 pages, and no lines
    // still make 1.
    const std::size_t pageCount =
        std::max<std::size_t>(1, (document.lines.size() + linesPerPage - 1) / linesPerPage);

    // Objects: 1 catalog, 2 page tree, 3 font, 4 information, then a page and its content
    // stream for every page.
    std::vector<std::string> objects(4 + 2 * pageCount);
    objects[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    std::string kids;
    for (std::size_t p = 0; p < pageCount; ++p) {
        // Page p is object 5 + 2p and its content stream 6 + 2p; each object sits in the vector
        // one place below its number.
        kids += std::to_string(5 + 2 * p) + " 0 R ";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pageCount) + " >>";
    objects[2] = "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>";
    objects[3] = "<< /Title " + pdfLiteral(document.title) + " /Producer (zavi) >>";
    for (std::size_t p = 0; p < pageCount; ++p) {
        // TL sets the pitch that each T* moves down by, and the first baseline sits one font size
        // below the top margin.
        std::string stream = "BT /F1 " + number(size) + " Tf " + number(leading) + " TL " +
                             number(kMargin) + " " + number(kPageHeight - kMargin - size) + " Td\n";
        const std::size_t first = p * linesPerPage;
        const std::size_t last = std::min(document.lines.size(), first + linesPerPage);
        for (std::size_t k = first; k < last; ++k) {
            // Cut at the page's edge, counting characters, not bytes.
            const std::vector<char32_t> characters = codePoints(document.lines[k]);
            std::string line = document.lines[k];
            if (characters.size() > charactersPerLine) {
                std::size_t bytes = 0;
                for (std::size_t c = 0; c < charactersPerLine; ++c) {
                    const char32_t ch = characters[c];
                    bytes += ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4;
                }
                // Cut to the UTF-8 byte length of the first charactersPerLine code points, so in
                // valid UTF-8 no character is split.
                line.resize(bytes);
            }
            stream += pdfLiteral(line) + " Tj T*\n";
        }
        // A second text object puts "p / n" near the middle of the page, half a margin above its
        // bottom edge.
        stream += "ET\nBT /F1 " + number(size) + " Tf " + number(kPageWidth / 2 - 3 * size) + " " +
                  number(kMargin / 2) + " Td " +
                  pdfLiteral(std::to_string(p + 1) + " / " + std::to_string(pageCount)) +
                  " Tj ET\n";
        objects[4 + 2 * p] = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(kPageWidth) +
                             " " + number(kPageHeight) +
                             "] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                             std::to_string(6 + 2 * p) + " 0 R >>";
        objects[5 + 2 * p] =
            "<< /Length " + std::to_string(stream.size()) + " >>\nstream\n" + stream + "endstream";
    }

    // The header's second line marks the file as binary to transfer programs (7.5.2).
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        offsets.push_back(out.size());
        out += std::to_string(k + 1) + " 0 obj\n" + objects[k] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) {
        char entry[24];
        // Each entry is exactly 20 bytes, like the free entry for object 0, which Size counts too.
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R /Info 4 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
}

}  // namespace zavi
