#include "plugin/UrlComponent.h"

#include <algorithm>
#include <cstring>

#include "plugin/Bytes.h"

namespace textcodec {
namespace {

constexpr uint8_t kPercent = '%';

constexpr bool IsUnreserved(int b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
           b == '_' || b == '.';
}

// Per byte value: what the encoder writes (the byte itself, or "%" and two digits) and how long
// that is, so that the writing loop has no branch on the byte.
struct EncodeTable {
    uint32_t word[256] = {};
    uint8_t width[256] = {};
    constexpr EncodeTable() {
        constexpr EscapeTable escapes{'%'};
        for (int b = 0; b < 256; ++b) {
            word[b] = IsUnreserved(b) ? static_cast<uint32_t>(b) : escapes.word[b];
            width[b] = IsUnreserved(b) ? 1 : 3;
        }
    }
};
constexpr EncodeTable kEncode{};

// The escape at in[i], with what is left of the input: its value and how many bytes it takes.
inline uint8_t EscapeValue(const uint8_t* in, size_t i, size_t n) {
    uint8_t high = i + 1 < n ? kHexValue.value[in[i + 1]] : 0;
    uint8_t low = i + 2 < n ? kHexValue.value[in[i + 2]] : 0;
    return static_cast<uint8_t>(high << 4 | low);
}
inline size_t EscapeLength(size_t i, size_t n) {
    return std::min<size_t>(3, n - i);
}

// The rule itself, one escape after the other; used whenever an escape's digits hold a "%".
template <bool Write>
size_t DecodeInOrder(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    size_t pos = 0;
    for (size_t i = 0; i < n;) {
        uint8_t c = in[i];
        size_t taken = 1;
        if (c == kPercent) {
            c = EscapeValue(in, i, n);
            taken = EscapeLength(i, n);
        }
        if (pos < capacity) {
            if constexpr (Write)
                out[pos] = c;
            ++pos;
        }
        i += taken;
    }
    return pos;
}

// The number of "%" bytes, and whether a "%" stands among the two bytes after another one.
// Without such an overlap every "%" before the last two bytes starts a whole escape, which lets
// both passes look at each byte on its own instead of following the escapes one by one.
struct PercentScan {
    size_t count = 0;
    bool overlap = false;
};

PercentScan ScanPercents(const uint8_t* in, size_t n) {
    PercentScan scan;
    uint8_t overlap = 0;
    size_t i = 0;
    // Blocks with byte-wide counts, so that the compiler can test many bytes at once.
    while (i + 2 < n) {
        size_t block = std::min<size_t>(255, n - 2 - i);
        uint8_t count = 0;
        for (size_t k = i; k < i + block; ++k) {
            uint8_t here = in[k] == kPercent;
            count = static_cast<uint8_t>(count + here);
            overlap |=
                here & static_cast<uint8_t>((in[k + 1] == kPercent) | (in[k + 2] == kPercent));
        }
        scan.count += count;
        i += block;
    }
    for (; i < n; ++i) {
        scan.count += in[i] == kPercent;
        if (i + 1 < n)
            overlap |= (in[i] == kPercent) & (in[i + 1] == kPercent);
    }
    scan.overlap = overlap != 0;
    return scan;
}

}  // namespace

size_t UrlComponentEncodedLength(const uint8_t* in, size_t n) {
    // Arithmetic rather than the table here, so that the compiler can classify many bytes at once.
    size_t escaped = n - CountBytes(in, n, [](uint8_t c) {
                         // At most one of the terms is 1; a sum keeps the compiler from branching
                         // between them.
                         return static_cast<uint8_t>((static_cast<uint8_t>((c | 0x20) - 'a') < 26) +
                                                     (static_cast<uint8_t>(c - '0') < 10) +
                                                     (c == '-') + (c == '_') + (c == '.'));
                     });
    return n + 2 * escaped;
}

uint8_t* UrlComponentEncode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    uint8_t* const outEnd = out + capacity;
    size_t i = 0;
    // One 4-byte store per input byte, eight bytes per step while there is room for them all.
    while (n - i >= 8 && outEnd - out >= 32) {
        for (size_t k = 0; k < 8; ++k) {
            uint8_t c = in[i + k];
            Store32(out, kEncode.word[c]);
            out += kEncode.width[c];
        }
        i += 8;
    }
    for (; i < n; ++i) {
        uint8_t c = in[i];
        size_t width = std::min<size_t>(kEncode.width[c], static_cast<size_t>(outEnd - out));
        uint32_t word = kEncode.word[c];
        std::memcpy(out, &word, width);
        out += width;
    }
    return out;
}

size_t UrlComponentDecodedLength(const uint8_t* in, size_t n) {
    PercentScan scan = ScanPercents(in, n);
    if (scan.overlap)
        return DecodeInOrder<false>(in, n, nullptr, SIZE_MAX);
    size_t length = n - 2 * scan.count;
    // An escape that starts among the last two bytes has fewer than two digits to take.
    if (n >= 1 && in[n - 1] == kPercent)
        length += 2;
    if (n >= 2 && in[n - 2] == kPercent)
        length += 1;
    return length;
}

uint8_t* UrlComponentDecode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    if (ScanPercents(in, n).overlap)
        return out + DecodeInOrder<true>(in, n, out, capacity);
    // Without overlaps a byte is a digit exactly when one of the two bytes before it is a "%";
    // every other byte writes its value (an escape's, or its own) and advances the output. Each
    // byte's value is written in any case, and a digit's is overwritten by the next one. The
    // loop keeps the next two bytes and their digit values in registers.
    uint8_t* const outEnd = out + capacity;
    uint32_t before1 = 0, before2 = 0;  // whether the two bytes before in[i] are "%"
    size_t i = 0;
    if (n > 2) {
        uint32_t c0 = in[0], c1 = in[1];
        uint32_t h1 = kHexValue.value[c1];
        // The output grows by at most one byte per input byte, so a run of as many steps as
        // there is room left stays inside it; the runs repeat while both input and room remain.
        for (;;) {
            const size_t steps = std::min(n - 2 - i, static_cast<size_t>(outEnd - out));
            if (steps == 0)
                break;
            for (const size_t stop = i + steps; i < stop; ++i) {
                uint32_t c2 = in[i + 2];
                uint32_t h2 = kHexValue.value[c2];
                uint32_t percent = c0 == kPercent;
                *out = static_cast<uint8_t>(Select(percent, h1 << 4 | h2, c0));
                out += 1 - (before1 | before2);
                before2 = before1;
                before1 = percent;
                c0 = c1;
                c1 = c2;
                h1 = h2;
            }
        }
    }
    for (; i < n && out < outEnd; ++i) {
        uint8_t c = in[i];
        if (!before1 && !before2)
            *out++ = c == kPercent ? EscapeValue(in, i, n) : c;
        before2 = before1;
        before1 = c == kPercent;
    }
    return out;
}

}  // namespace textcodec
