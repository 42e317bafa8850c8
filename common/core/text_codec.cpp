#include "common/core/text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace zavi {

namespace {

// glibc's "CP932" is the Windows table (～ U+FF5E, － U+FF0D, ① U+2460, NEC and IBM extensions);
// "SHIFT_JIS" would lose those. Neither //TRANSLIT nor //IGNORE: a character without a form
// must be reported, never replaced or dropped.
constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";

struct Conversion {
    bool ok = false;
    std::string output;
    std::size_t consumed = 0;  // input bytes converted before the first failure
};

// One iconv pass over the whole input; the output grows geometrically, so the cost is linear.
Conversion convert(const char* to, const char* from, std::string_view input) {
    Conversion c;
    if (input.empty()) {
        c.ok = true;
        return c;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return c;
    }
    c.output.resize(input.size() * 3 / 2 + 16);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    for (;;) {
        char* out = c.output.data() + written;
        std::size_t outLeft = c.output.size() - written;
        const std::size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        written = c.output.size() - outLeft;
        if (result != static_cast<std::size_t>(-1)) {
            c.ok = inLeft == 0;
            break;
        }
        if (errno == E2BIG) {
            c.output.resize(c.output.size() * 2);
            continue;
        }
        break;  // EILSEQ: invalid or unconvertible sequence; EINVAL: incomplete at the end
    }
    iconv_close(cd);
    c.output.resize(written);
    c.consumed = input.size() - inLeft;
    return c;
}

// Length of the valid UTF-8 sequence at the start of bytes, 0 when it is not one (overlong
// forms, surrogates, code points above U+10FFFF, truncated sequences). Sets codePoint.
std::size_t utf8SequenceAt(std::string_view bytes, std::size_t at, char32_t& codePoint) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
    const std::uint8_t lead = byte(at);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - at < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    codePoint = value;
    return length;
}

// Offset of the first byte that does not start a valid UTF-8 sequence (bytes.size() if none).
std::size_t firstInvalidUtf8(std::string_view bytes) {
    std::size_t at = 0;
    char32_t codePoint = 0;
    // Eight bytes of ASCII, as most of a data file is, at once.
    const auto asciiWordAt = [&](std::size_t i) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        return (word & 0x8080808080808080U) == 0;
    };
    while (at < bytes.size()) {
        while (at + 8 <= bytes.size() && asciiWordAt(at)) {
            at += 8;
        }
        if (at == bytes.size()) {
            break;
        }
        const std::size_t length = utf8SequenceAt(bytes, at, codePoint);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return at;
}

}  // namespace

DecodeResult decodeCp932(std::string_view bytes) {
    Conversion c = convert(kUtf8, kCp932, bytes);
    DecodeResult r;
    r.ok = c.ok;
    r.text = std::move(c.output);
    r.errorOffset = c.ok ? 0 : c.consumed;
    return r;
}

EncodeResult encodeCp932(std::string_view utf8) {
    // The input is checked by hand first so that malformed UTF-8 is reported at its own offset
    // whatever the iconv UTF-8 decoder accepts.
    const std::size_t valid = firstInvalidUtf8(utf8);
    Conversion c = convert(kCp932, kUtf8, utf8.substr(0, valid));
    EncodeResult r;
    r.bytes = std::move(c.output);
    if (!c.ok) {
        r.errorOffset = c.consumed;
        return r;
    }
    r.ok = valid == utf8.size();
    r.errorOffset = r.ok ? 0 : valid;
    return r;
}

bool startsWithUtf8Bom(std::string_view bytes) {
    return bytes.substr(0, 3) == "\xEF\xBB\xBF";
}

bool isValidUtf8(std::string_view bytes) {
    return firstInvalidUtf8(bytes) == bytes.size();
}

std::u32string toCodePoints(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t at = 0;
    while (at < utf8.size()) {
        char32_t codePoint = 0;
        const std::size_t length = utf8SequenceAt(utf8, at, codePoint);
        if (length == 0) {
            out += U'\uFFFD';
            ++at;
        } else {
            out += codePoint;
            at += length;
        }
    }
    return out;
}

std::string toUtf8(char32_t codePoint) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = 0xFFFD;  // not a character: the replacement character stands for it
    }
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

int gridColumns(char32_t codePoint) {
    // CP932 single-byte characters: ASCII (NUL excepted) and half-width katakana.
    if ((codePoint >= 0x01 && codePoint <= 0x7F) || (codePoint >= 0xFF61 && codePoint <= 0xFF9F)) {
        return 1;
    }
    return 2;
}

}  // namespace zavi
