/*
 * Tests the conversions between UTF-8 text and CP932 bytes, and the UTF-8 helpers beside them:
 * validation, splitting into code points, encoding one code point, byte order mark detection and a
 * character's grid width. Each conversion returns an ok flag. On failure the result also holds the
 * input byte offset where conversion stopped, and the output for everything before that offset.
 * Table cases run in loops that stream the case name into each expectation, so a failure names its
 * case.
 */
#include "common/core/text_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace zavi {
namespace {

// CP932 bytes below come from Python's Windows table: '～'.encode('cp932') and so on.
struct RoundTripCase {
    const char* name;
    // The same text as UTF-8 and as the CP932 bytes it must both encode to and decode from.
    std::string utf8;
    std::string cp932;
};

TEST(Cp932, RoundTrips) {
    const RoundTripCase cases[] = {
        {"wave dash (full-width tilde U+FF5E)", "～", "\x81\x60"},
        {"circled one", "①", "\x87\x40"},
        {"full-width hyphen-minus U+FF0D", "－", "\x81\x7C"},
        {"half-width katakana", "ﾓｰﾄﾞ", "\xD3\xB0\xC4\xDE"},
        {"gamma", "γ", "\x83\xC1"},
        {"eta", "η", "\x83\xC5"},
        {"mu", "μ", "\x83\xCA"},
        {"sigma", "σ", "\x83\xD0"},
        {"full-width circumflex", "＾", "\x81\x4F"},
        {"full-width letters", "ＺＡＶＩ", "\x82\x79\x82\x60\x82\x75\x82\x68"},
        {"ideographic space U+3000", "\u3000", "\x81\x40"},
        {"ASCII backslash and tilde stay ASCII", "a\\~", "a\x5C\x7E"},
        {"mixed text", "m=1.5 ｱ　η", "m=1.5 \xB1\x81\x40\x83\xC5"},
        {"NUL byte", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"empty", "", ""},
    };
    // Each case runs both ways, so its bytes must be the one encoding of its text as well as a
    // decoding of it. The NUL case shows that a zero byte passes through instead of ending the
    // string.
    for (const auto& c : cases) {
        const EncodeResult encoded = encodeCp932(c.utf8);
        EXPECT_TRUE(encoded.ok) << c.name;
        EXPECT_EQ(encoded.bytes, c.cp932) << c.name;
        const DecodeResult decoded = decodeCp932(c.cp932);
        EXPECT_TRUE(decoded.ok) << c.name;
        EXPECT_EQ(decoded.text, c.utf8) << c.name;
    }
}

TEST(Cp932, DuplicateCodesDecodeToOneCharacter) {
    // NEC row 13 0x8790 and JIS 0x81E0 are both U+2252; encoding picks 0x81E0
    // (Python: b'\x87\x90'.decode('cp932') == '≒', '≒'.encode('cp932') == b'\x81\xe0').
    const DecodeResult decoded = decodeCp932("\x87\x90");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, "≒");
    // Decoding accepts either code, but encoding gives a single answer, so this round trip does
    // not return the input bytes.
    EXPECT_EQ(encodeCp932(decoded.text).bytes, "\x81\xE0");
}

struct DecodeErrorCase {
    const char* name;
    std::string bytes;
    // The offset counts input bytes up to the start of the unit that fails. For "AB\x82", the lone
    // lead byte starts at 2 and "AB" is kept.
    std::size_t errorOffset;
    std::string decodedBefore;
};

TEST(Cp932, DecodeErrors) {
    const DecodeErrorCase cases[] = {
        {"lone lead byte at the end", "\x82", 0, ""},
        {"lead byte at the end after text", "AB\x82", 2, "AB"},
        {"lead byte followed by a blank", "A\x82\x20", 1, "A"},
        {"lead byte followed by a control", "\x88\x0A", 0, ""},
        {"undefined single byte 0x80", "ok\x80", 2, "ok"},
        {"undefined single byte 0xA0", "\xA0", 0, ""},
        {"undefined single byte 0xFD", "\x82\xA0\xFD", 2, "あ"},
        {"undefined single byte 0xFF", "\xFF", 0, ""},
    };
    // A lead byte fails at its own offset when it is last or is followed by a blank or a control.
    // In "\x82\xA0\xFD" the first pair still decodes to あ before 0xFD fails at 2.
    for (const auto& c : cases) {
        const DecodeResult r = decodeCp932(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.errorOffset, c.errorOffset) << c.name;
        EXPECT_EQ(r.text, c.decodedBefore) << c.name;
    }
}

struct EncodeErrorCase {
    const char* name;
    std::string utf8;
    // Offsets count UTF-8 input bytes. In the emoji case η takes two bytes, so the failure is at
    // 2, with η's two CP932 bytes already written.
    std::size_t errorOffset;
    std::string encodedBefore;
};

TEST(Cp932, EncodeErrors) {
    const EncodeErrorCase cases[] = {
        // Python: '€'.encode('cp932') raises; U+20AC has no CP932 form.
        {"euro sign has no form", "AB€", 2, "AB"},
        {"emoji has no form", "η\xF0\x9F\x98\x80", 2, "\x83\xC5"},
        {"truncated sequence", "A\xC3", 1, "A"},
        {"stray continuation byte", "\x80", 0, ""},
        {"overlong slash", "x\xC0\xAF", 1, "x"},
        {"overlong three-byte form", "\xE0\x80\xAF", 0, ""},
        {"UTF-8 encoded surrogate", "ab\xED\xA0\x80", 2, "ab"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, ""},
        {"invalid UTF-8 after a character without form", "€\xFF", 0, ""},
    };
    // The first failure ends conversion, whether it is a character without a CP932 form or
    // malformed UTF-8. In the last case the euro sign at 0 is reported, not the invalid byte after
    // it.
    for (const auto& c : cases) {
        const EncodeResult r = encodeCp932(c.utf8);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.errorOffset, c.errorOffset) << c.name;
        EXPECT_EQ(r.bytes, c.encodedBefore) << c.name;
    }
}

TEST(Cp932, LargeInputInOnePass) {
    // 10 MB of two-byte characters with one bad byte at the very end.
    std::string bytes;
    // 5,000,000 pairs make 10,000,000 input bytes. Each pair decodes to three UTF-8 bytes,
    // 15,000,000 in all, and encoding must restore the input exactly.
    for (int i = 0; i < 5'000'000; ++i) {
        bytes += "\x82\xA0";  // あ
    }
    const DecodeResult ok = decodeCp932(bytes);
    ASSERT_TRUE(ok.ok);
    EXPECT_EQ(ok.text.size(), 15'000'000u);  // three UTF-8 bytes each
    const EncodeResult back = encodeCp932(ok.text);
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.bytes, bytes);

    // The appended lead byte sits at offset 10,000,000, and all text before it is kept.
    bytes += '\x82';
    const DecodeResult bad = decodeCp932(bytes);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(bad.errorOffset, 10'000'000u);
    EXPECT_EQ(bad.text.size(), 15'000'000u);

    // Half-width katakana grows threefold in UTF-8.
    const DecodeResult kana = decodeCp932(std::string(1'000'000, '\xB1'));
    ASSERT_TRUE(kana.ok);
    EXPECT_EQ(kana.text.size(), 3'000'000u);
}

TEST(Cp932, GridColumnsMatchEveryCodeLength) {
    // Every defined single-byte and double-byte code decodes to characters whose grid width is
    // their byte length (NUL aside).
    for (int lead = 1; lead < 0x100; ++lead) {
        // Lead starts at 1 because NUL is one byte but two columns wide. A byte that decodes alone
        // must take one column. Any other byte is tried as a lead with each trail from 0x40, and
        // each pair that decodes must take two columns.
        const std::string single(1, static_cast<char>(lead));
        const DecodeResult one = decodeCp932(single);
        if (one.ok) {
            const std::u32string cps = toCodePoints(one.text);
            ASSERT_EQ(cps.size(), 1u);
            EXPECT_EQ(gridColumns(cps[0]), 1) << "byte " << lead;
            continue;
        }
        // Undefined single bytes also reach this loop; their pairs fail to decode and are skipped.
        for (int trail = 0x40; trail < 0x100; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const DecodeResult two = decodeCp932(pair);
            if (!two.ok) {
                continue;
            }
            const std::u32string cps = toCodePoints(two.text);
            ASSERT_EQ(cps.size(), 1u) << lead << " " << trail;
            EXPECT_EQ(gridColumns(cps[0]), 2) << "code " << lead << " " << trail;
        }
    }
}

TEST(Utf8, Validity) {
    const struct {
        const char* name;
        std::string bytes;
        bool valid;
    } cases[] = {
        {"empty", "", true},
        {"ASCII with NUL", std::string("a\0b", 3), true},
        {"two, three and four bytes", "\xCE\xB7\xE3\x81\x82\xF0\x9F\x98\x80", true},
        {"largest code point", "\xF4\x8F\xBF\xBF", true},
        {"last before surrogates", "\xED\x9F\xBF", true},
        {"overlong two-byte", "\xC1\xBF", false},
        {"overlong three-byte", "\xE0\x9F\xBF", false},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", false},
        {"lead byte F5", "\xF5\x80\x80\x80", false},
        {"truncated", "\xE3\x81", false},
        {"stray continuation", "a\x80", false},
        {"CP932 bytes", "\x82\xA0", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.name;
    }
}

TEST(Utf8, CodePointsReplaceEachInvalidByte) {
    // Each byte that cannot form a character becomes one U+FFFD. So a truncated three-byte
    // sequence gives two replacements, and a surrogate's three bytes give three.
    EXPECT_EQ(toCodePoints("a\xCE\xB7"), U"a\u03B7");
    EXPECT_EQ(toCodePoints("\xF0\x9F\x98\x80"), U"\U0001F600");
    EXPECT_EQ(toCodePoints("a\xE3\x81"), U"a\uFFFD\uFFFD");          // truncated: two bytes
    EXPECT_EQ(toCodePoints("\xC0\xAFx"), U"\uFFFD\uFFFDx");          // overlong
    EXPECT_EQ(toCodePoints("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // surrogate
    EXPECT_EQ(toCodePoints("\x82\xA0"), U"\uFFFD\uFFFD");
}

TEST(Utf8, EncodeOneCodePoint) {
    EXPECT_EQ(toUtf8(U'A'), "A");
    EXPECT_EQ(toUtf8(0), std::string(1, '\0'));
    EXPECT_EQ(toUtf8(0x3B7), "η");
    EXPECT_EQ(toUtf8(0xFF71), "ｱ");
    EXPECT_EQ(toUtf8(0x1F600), "\xF0\x9F\x98\x80");
    // A surrogate or a value past U+10FFFF yields U+FFFD's three bytes instead of an encoding of
    // its own.
    EXPECT_EQ(toUtf8(0xD800), "\xEF\xBF\xBD");    // not a character: U+FFFD
    EXPECT_EQ(toUtf8(0x110000), "\xEF\xBF\xBD");  // beyond Unicode: U+FFFD
    // These are the first and last code points of each UTF-8 length, from one to four bytes, and
    // each must round-trip.
    for (char32_t cp : {0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xFFFFu, 0x10000u, 0x10FFFFu}) {
        EXPECT_EQ(toCodePoints(toUtf8(cp)), std::u32string(1, cp))
            << static_cast<std::uint32_t>(cp);
    }
}

TEST(Utf8, ByteOrderMark) {
    // Only all three mark bytes at the very start count; two of them, or the mark later in the
    // text, do not.
    EXPECT_TRUE(startsWithUtf8Bom("\xEF\xBB\xBFtext"));
    EXPECT_TRUE(startsWithUtf8Bom("\xEF\xBB\xBF"));
    EXPECT_FALSE(startsWithUtf8Bom("\xEF\xBB"));
    EXPECT_FALSE(startsWithUtf8Bom("text\xEF\xBB\xBF"));
    EXPECT_FALSE(startsWithUtf8Bom(""));
}

TEST(GridColumns, SingleByteCharactersTakeOneColumn) {
    const struct {
        char32_t codePoint;
        int columns;
    } cases[] = {
        {0x0000, 2}, {0x0001, 1}, {U'A', 1},   {0x007F, 1}, {0x0080, 2}, {0x00A5, 2}, {0x03B7, 2},
        {0x3000, 2}, {0xFF60, 2}, {0xFF61, 1}, {0xFF9F, 1}, {0xFFA0, 2}, {0x20AC, 2}, {0x1F600, 2},
    };
    // Among these cases, one column goes only to 0x01 through 0x7F and 0xFF61 through 0xFF9F,
    // whose bounds are listed. Every other value, NUL included, takes two.
    for (const auto& c : cases) {
        EXPECT_EQ(gridColumns(c.codePoint), c.columns)
            << std::hex << static_cast<std::uint32_t>(c.codePoint);
    }
}

}  // namespace
}  // namespace zavi
