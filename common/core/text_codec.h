#pragma once
// Text encodings: core strings are UTF-8; files and the character grid use the Japanese Windows
// code page (CP932).

#include <cstddef>
#include <string>
#include <string_view>

namespace zavi {

struct DecodeResult {
    bool ok = false;
    std::string text;          // UTF-8; on failure, the text decoded before the bad bytes
    std::size_t errorOffset = 0;  // byte offset of the first invalid byte when !ok
};

// CP932 bytes to UTF-8.
DecodeResult decodeCp932(std::string_view bytes);

struct EncodeResult {
    bool ok = false;
    std::string bytes;            // CP932; on failure, the bytes encoded before the character
    std::size_t errorOffset = 0;  // byte offset (in the UTF-8 input) of the first character that
                                  // has no CP932 form or is not valid UTF-8
};

// UTF-8 to CP932 bytes.
EncodeResult encodeCp932(std::string_view utf8);

// True when the bytes start with the UTF-8 byte-order mark EF BB BF.
bool startsWithUtf8Bom(std::string_view bytes);

// True when the bytes are valid UTF-8.
bool isValidUtf8(std::string_view bytes);

// Code points of a UTF-8 text; an invalid byte gives U+FFFD and reading goes on with the next.
std::u32string toCodePoints(std::string_view utf8);

// UTF-8 text of one code point.
std::string toUtf8(char32_t codePoint);

// Columns a character takes on the 80-column character grid: 1 for characters that are a single
// byte in CP932 (U+0001..U+007F and half-width katakana U+FF61..U+FF9F), 2 for all others.
int gridColumns(char32_t codePoint);

}  // namespace zavi
