/*
 * Filters and escapes text that may hold malformed UTF-8 or characters unfit for one line. Both
 * public text functions step through the input with printableLength, which first validates the
 * sequence, then decodes it and checks the code point. They differ in what they do with a rejected
 * piece: one drops it, the other writes it in hex.
 */
#include "engine/utf8.h"

#include <algorithm>

namespace engine {

namespace {

// Needs a sequence already validated by utf8SequenceLength, as it checks nothing itself.
char32_t decode(std::string_view s, std::size_t length) {
    auto byte = [&](std::size_t i) { return char32_t(static_cast<unsigned char>(s[i])); };
    if (length == 1) return byte(0);
    // The mask strips the length bits from the lead byte: for length 2 it is 0x1F, so C3 A9 gives
    // 3 << 6 | 0x29 = 0xE9.
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) c = c << 6 | (byte(i) & 0x3F);
    return c;
}

bool isPrintable(char32_t c) {
    // The control characters: below 0x20, then 0x7F to 0x9F.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;
    // Line and paragraph separators, the byte-order mark, and the marks that reorder text.
    if (c == 0x2028 || c == 0x2029 || c == 0xFEFF) return false;
    if (c == 0x061C || c == 0x200E || c == 0x200F) return false;
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return false;
    return true;
}

// Length of the printable character at the start of s, or 0 when none starts there.
std::size_t printableLength(std::string_view s) {
    std::size_t length = utf8SequenceLength(s);
    return length && isPrintable(decode(s, length)) ? length : 0;
}

}  // namespace

std::size_t utf8SequenceLength(std::string_view s) {
    if (s.empty()) return 0;
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char lead = byte(0);
    // C0 and C1 could only begin overlong forms, and F5 upwards would pass U+10FFFF, so neither
    // counts as a lead byte.
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    // A sequence cut off by the end of s is invalid too; this check also keeps the reads below in
    // bounds.
    if (length == 0 || length > s.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    if (lead == 0xE0 && byte(1) < 0xA0) return 0;
    if (lead == 0xED && byte(1) >= 0xA0) return 0;
    if (lead == 0xF0 && byte(1) < 0x90) return 0;
    if (lead == 0xF4 && byte(1) >= 0x90) return 0;
    return length;
}

std::string printableText(std::string_view s, std::size_t maxCharacters) {
    std::string out;
    for (std::size_t kept = 0; !s.empty() && kept < maxCharacters;) {
        std::size_t length = printableLength(s);
        if (length) {
            out.append(s.substr(0, length));
            ++kept;
        }
        // One byte is enough even for a rejected multi-byte character: its continuation bytes
        // cannot start a sequence, so the next rounds drop them. Dropped bytes do not count
        // towards the limit.
        s.remove_prefix(length ? length : 1);
    }
    return out;
}

std::string escapedText(std::string_view s) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    while (!s.empty()) {
        std::size_t length = printableLength(s);
        if (length) {
            out.append(s.substr(0, length));
        } else {
            // A character left out is escaped whole, else the one byte that is not UTF-8.
            length = std::max<std::size_t>(utf8SequenceLength(s), 1);
            for (std::size_t i = 0; i < length; ++i) {
                auto b = static_cast<unsigned char>(s[i]);
                // High half first, so a newline, byte 0x0A, comes out as \x0a.
                out += {'\\', 'x', hex[b >> 4], hex[b & 15]};
            }
        }
        s.remove_prefix(length);
    }
    return out;
}

}  // namespace engine
