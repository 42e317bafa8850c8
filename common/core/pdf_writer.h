#pragma once
// A small PDF writer for plain text reports: pages of lines in the standard Courier face, so
// that columns line up, with no fonts to embed and no library needed (PDF 1.4, ISO 32000-1,
// 7.5 file structure and 9.6.2.2 the standard Type 1 fonts).
//
// The standard fonts cover Latin-1 only (WinAnsiEncoding): a character outside it is written as
// "?". A report that must show Japanese needs an embedded font, which this writer does not do.

#include <string>
#include <string_view>
#include <vector>

namespace zavi {

struct PdfTextDocument {
    std::string title;               // the document information's Title
    std::vector<std::string> lines;  // UTF-8; a line longer than the page is cut at its edge
    double fontSize = 9.0;           // points; the line pitch is 1.25 times this
};

// The bytes of the document on A4 pages in portrait, as many as the lines need (one page for
// none), each with its page number at the foot.
std::string pdfBytes(const PdfTextDocument& document);

// A text in a PDF literal string: the text as WinAnsi (Latin-1) bytes with "(", ")" and "\"
// escaped; other characters as "?".
std::string pdfLiteral(std::string_view utf8);

}  // namespace zavi
