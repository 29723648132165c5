/*
 * Converts between UTF-8 and wide text one code point at a time. nextCodePoint reads a code point
 * from wide text and encodeUtf8 writes its bytes. In the other direction, fromUtf8 decodes bytes
 * and appendWide writes one or two wide units. Each bad unit or byte becomes one U+FFFD, and
 * decoding resumes at the next position.
 */
#include "utility/text/Utf.h"

namespace utility {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Reads one code point from wide text; surrogate pairs only matter where wchar_t is 16 bits.
char32_t nextCodePoint(std::wstring_view text, size_t& i) {
    char32_t c = static_cast<char32_t>(text[i++]);
    if constexpr (sizeof(wchar_t) == 2) {
        // Keeps only the low 16 bits in case wchar_t is signed and the cast sign-extended it.
        c &= 0xFFFF;
        if (c >= 0xD800 && c <= 0xDBFF) {
            if (i < text.size()) {
                char32_t low = static_cast<char32_t>(text[i]) & 0xFFFF;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    ++i;
                    // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    return 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                }
            }
            // A high surrogate without a low one consumes only itself, so the unit after it is
            // read afresh.
            return kReplacement;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) return kReplacement;
        return c;
    } else {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacement;
        return c;
    }
}

size_t encodeUtf8(char32_t c, char out[4]) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        // Example: U+00E9 gives 0xC3 0xA9.
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

void appendWide(std::wstring& out, char32_t c) {
    if constexpr (sizeof(wchar_t) == 2) {
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
            // Example: 0x1F600 minus 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
            out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
            return;
        }
    }
    out.push_back(static_cast<wchar_t>(c));
}

}  // namespace

size_t toUtf8Bounded(std::wstring_view text, char* out, size_t capacity) {
    size_t used = 0;
    size_t i = 0;
    char buf[4];
    while (i < text.size()) {
        size_t n = encodeUtf8(nextCodePoint(text, i), buf);
        // Example: with capacity 4, "aé€" writes 1 byte, then 2 more; the euro's 3 bytes would
        // make 6, so 3 is returned.
        if (used + n > capacity) break;
        for (size_t k = 0; k < n; ++k) out[used++] = buf[k];
    }
    return used;
}

std::string toUtf8(std::wstring_view text) {
    std::string out;
    // One byte per unit is a lower bound; the string grows past it for non-ASCII text.
    out.reserve(text.size());
    size_t i = 0;
    char buf[4];
    while (i < text.size()) out.append(buf, encodeUtf8(nextCodePoint(text, i), buf));
    return out;
}

std::wstring fromUtf8(std::string_view text) {
    std::wstring out;
    out.reserve(text.size());
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        unsigned char b = static_cast<unsigned char>(text[i]);
        char32_t c;
        size_t len;
        if (b < 0x80) {
            c = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            len = 4;
        } else {
            appendWide(out, kReplacement);
            ++i;
            continue;
        }
        // A sequence cut short by the end gives one replacement for its lead byte. Any
        // continuation bytes after it match no lead pattern, and each becomes a replacement too.
        if (i + len > n) {
            appendWide(out, kReplacement);
            ++i;
            continue;
        }
        bool ok = true;
        for (size_t k = 1; k < len; ++k) {
            unsigned char cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            c = (c << 6) | (cb & 0x3F);
        }
        // The smallest value each length may encode; a smaller one is overlong. For example, C0 80
        // decodes to 0 and is replaced.
        static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            appendWide(out, kReplacement);
            ++i;
            continue;
        }
        appendWide(out, c);
        i += len;
    }
    return out;
}

}  // namespace utility
