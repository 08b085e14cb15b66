/*
 * Converts between UTF-8 and Windows-1252 by way of code points, one character at a time. One
 * table serves both directions: indexed by byte when reading, searched by character when writing.
 * A strict decoder feeds both the writer and the UTF-8 check, and its length of 0 means invalid,
 * so a caller must handle that before advancing or it would loop forever. Undefined bytes do not
 * survive a round trip: they become U+FFFD, which is written back as '?'.
 */
#include "platform/text_codec.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

/// Characters of the bytes 0x80..0x9F; 0 where the code page leaves the byte undefined.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88..8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98..9F
};

// The lead byte carries the length and the top bits, each further byte six more: U+20AC becomes E2
// 82 AC. Callers here pass nothing above U+FFFD.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

/// Decodes one UTF-8 sequence at `pos`. Returns its length, 0 when the bytes
/// there are not a valid sequence (overlong forms, surrogates and values above
/// U+10FFFF are invalid).
std::size_t decodeUtf8(std::string_view s, std::size_t pos, char32_t& out) {
    // The cast matters where char is signed: bytes from 0x80 up would otherwise compare as
    // negative.
    const auto byte = [&](std::size_t i) { return std::uint8_t(s[i]); };
    // `pos` must lie inside the string; only the later bytes are checked against its end.
    const std::uint8_t b0 = byte(pos);
    if (b0 < 0x80) {
        out = b0;
        return 1;
    }
    std::size_t len;
    char32_t c;
    char32_t min;
    // C0 and C1 could only start overlong forms, and lead bytes above F4 only values beyond
    // U+10FFFF, so they end in the last branch with stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2; c = b0 & 0x1F; min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3; c = b0 & 0x0F; min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4; c = b0 & 0x07; min = 0x10000;
    } else {
        return 0;
    }
    if (pos + len > s.size()) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        const std::uint8_t b = byte(pos + i);
        if ((b & 0xC0) != 0x80) return 0;
        // For C3 A9 the lead gives 3, and (3 << 6) | 0x29 is 0xE9.
        c = (c << 6) | (b & 0x3F);
    }
    // Catches what the lead byte alone cannot: E0 80 AF decodes to 0x2F, below the minimum of
    // 0x800. `out` is set only on success.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    out = c;
    return len;
}

/// The Windows-1252 byte of `c`, or -1 when the code page has none.
int cp1252Byte(char32_t c) {
    // These code points equal their bytes. U+0080 to U+009F do not: they go on to the table, match
    // nothing there and yield -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
    for (std::size_t i = 0; i < kHighTable.size(); ++i) {
        if (kHighTable[i] != 0 && kHighTable[i] == c) return int(0x80 + i);
    }
    return -1;
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char ch : bytes) {
        const std::uint8_t b = std::uint8_t(ch);
        if (b < 0x80) {
            out += ch;
        } else if (b < 0xA0) {
            const char32_t c = kHighTable[b - 0x80];
            appendUtf8(out, c != 0 ? c : kReplacement);
        } else {
            // From A0 up the byte is its own code point: E9 is written as C3 A9.
            appendUtf8(out, b);
        }
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    // Each step reads at least one byte and writes exactly one, so the result never outgrows this
    // reservation.
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const std::size_t len = decodeUtf8(text, pos, c);
        if (len == 0) {
            // Not UTF-8: the byte is taken as a Windows-1252 byte already.
            out += text[pos];
            // Skips a single byte, so a valid sequence right behind it is still decoded: E9 C3 A9
            // gives E9 E9.
            ++pos;
            continue;
        }
        const int b = cp1252Byte(c);
        out += b >= 0 ? char(b) : '?';
        pos += len;
    }
    return out;
}

bool looksLikeUtf8(std::string_view bytes) {
    bool multiByte = false;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t c = 0;
        const std::size_t len = decodeUtf8(bytes, pos, c);
        // One bad byte settles it, as does a sequence cut off at the end of the buffer.
        if (len == 0) return false;
        if (len > 1) multiByte = true;
        pos += len;
    }
    // Empty and pure ASCII input give false; ASCII reads the same in both encodings.
    return multiByte;
}

}  // namespace platform
