// CP932 and UTF-8 decoding of arbitrary bytes: never a crash, and what decodes encodes back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/core/text_codec.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkCp932(std::string_view bytes) {
    const zavi::DecodeResult decoded = zavi::decodeCp932(bytes);
    check(zavi::isValidUtf8(decoded.text));
    if (!decoded.ok) {
        check(decoded.errorOffset < bytes.size());
        const zavi::DecodeResult before = zavi::decodeCp932(bytes.substr(0, decoded.errorOffset));
        check(before.ok && before.text == decoded.text);
        return;
    }
    // Every character of the text has a CP932 form. The bytes need not come back: duplicate
    // codes (NEC row 13 and the NEC-selected IBM extensions against their JIS or IBM twins)
    // decode to one character, which encodes to one of them. The length and the text come back.
    const zavi::EncodeResult encoded = zavi::encodeCp932(decoded.text);
    check(encoded.ok);
    check(encoded.bytes.size() == bytes.size());
    const zavi::DecodeResult again = zavi::decodeCp932(encoded.bytes);
    check(again.ok && again.text == decoded.text);
    check(zavi::encodeCp932(again.text).bytes == encoded.bytes);
    // Grid columns follow the CP932 byte length (NUL, one byte, counts two columns).
    std::size_t columns = 0;
    for (char32_t c : zavi::toCodePoints(decoded.text)) {
        columns += c == 0 ? 1 : static_cast<std::size_t>(zavi::gridColumns(c));
    }
    check(columns == bytes.size());
}

void checkUtf8(std::string_view bytes) {
    const std::u32string codePoints = zavi::toCodePoints(bytes);
    check(codePoints.size() <= bytes.size());
    std::string rebuilt;
    for (char32_t c : codePoints) {
        const int columns = zavi::gridColumns(c);
        check(columns == 1 || columns == 2);
        rebuilt += zavi::toUtf8(c);
    }
    check(zavi::isValidUtf8(rebuilt));
    const bool valid = zavi::isValidUtf8(bytes);
    check(valid == (rebuilt == bytes));

    const zavi::EncodeResult encoded = zavi::encodeCp932(bytes);
    if (encoded.ok) {
        check(valid);
        const zavi::DecodeResult back = zavi::decodeCp932(encoded.bytes);
        check(back.ok);
    } else {
        check(encoded.errorOffset < bytes.size());
        const zavi::EncodeResult before = zavi::encodeCp932(bytes.substr(0, encoded.errorOffset));
        check(before.ok && before.bytes == encoded.bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkCp932(bytes);
    checkUtf8(bytes);
    (void)zavi::startsWithUtf8Bom(bytes);
    return 0;
}
