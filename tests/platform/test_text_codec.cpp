#include "platform/text_codec.h"

#include <gtest/gtest.h>

#include <string>

using platform::cp1252ToUtf8;
using platform::looksLikeUtf8;
using platform::utf8ToCp1252;

namespace {

// The characters of 0x80..0x9F as the code page defines them; "" where it leaves the byte undefined.
const char* const kHighCharacters[32] = {
    "€", "", "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "", "Ž", "",
    "", "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "", "ž", "Ÿ",
};

TEST(TextCodec, DecodesEveryByteOfTheUpperHalfAndEncodesItBack) {
    for (int b = 0x80; b <= 0xFF; ++b) {
        const std::string byte(1, char(b));
        const std::string text = cp1252ToUtf8(byte);
        std::string expected;
        if (b < 0xA0) {
            expected = *kHighCharacters[b - 0x80] ? kHighCharacters[b - 0x80] : "\xEF\xBF\xBD";
        } else {
            // 0xA0..0xFF are U+00A0..U+00FF.
            expected = {char(0xC0 | (b >> 6)), char(0x80 | (b & 0x3F))};
        }
        EXPECT_EQ(text, expected) << "byte " << b;
        if (b >= 0xA0 || *kHighCharacters[b - 0x80]) {
            EXPECT_EQ(utf8ToCp1252(text), byte) << "byte " << b;
        }
    }
}

TEST(TextCodec, KeepsAsciiAndConvertsGermanText) {
    EXPECT_EQ(cp1252ToUtf8("Gr\xF6\xDF" "e 12,5 \x80"), "Größe 12,5 €");
    EXPECT_EQ(utf8ToCp1252("Größe 12,5 €"), "Gr\xF6\xDF" "e 12,5 \x80");
    EXPECT_EQ(cp1252ToUtf8(std::string("a\0b\r\n", 5)), std::string("a\0b\r\n", 5));
}

TEST(TextCodec, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("Ω 😀 \xC2\x81"), "? ? ?");  // Greek, emoji, a C1 control
    EXPECT_EQ(utf8ToCp1252("\xEF\xBF\xBD"), "?");       // what an undefined byte decodes to
}

TEST(TextCodec, InvalidUtf8IsTakenAsWindows1252Bytes) {
    EXPECT_EQ(utf8ToCp1252("M\xE4" "rz"), "M\xE4" "rz");           // a lone Latin-1 byte
    EXPECT_EQ(utf8ToCp1252("\xC3"), "\xC3");                       // cut-off sequence
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "\xC0\xAF");               // overlong '/'
    EXPECT_EQ(utf8ToCp1252("\xED\xA0\x80"), "\xED\xA0\x80");       // surrogate
    EXPECT_EQ(utf8ToCp1252("\xE4 und ä"), "\xE4 und \xE4");        // mixed
}

TEST(TextCodec, LooksLikeUtf8NeedsValidTextWithAMultiByteCharacter) {
    struct Case {
        const char* bytes;
        bool expected;
    };
    const Case cases[] = {
        {"", false},
        {"plain ASCII", false},
        {"Größe", true},
        {"€", true},
        {"😀", true},
        {"Gr\xF6\xDF" "e", false},        // Windows-1252
        {"Größe \xE4", false},            // UTF-8 with one stray byte
        {"\xC3", false},                  // cut off
        {"\xC0\xAF", false},              // overlong
        {"\xED\xA0\x80", false},          // surrogate
        {"\xF4\x90\x80\x80", false},      // above U+10FFFF
    };
    for (const Case& c : cases) EXPECT_EQ(looksLikeUtf8(c.bytes), c.expected) << c.bytes;
}

}  // namespace
