#include "plugin/UrlComponent.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "plugin/Bytes.h"
#include "plugin/EscapeBlocks.h"
#include "plugin/UrlComponentAvx2.h"
#include "plugin/Vectors.h"

namespace textcodec {
namespace {

constexpr uint8_t kPercent = '%';

constexpr bool IsUnreserved(int b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
           b == '_' || b == '.';
}

// Per byte value, what the encoder writes in memory order (the byte itself, or "%" and two
// digits) in the low three bytes and its width in the high one: one lookup per byte gives both,
// and the writing loop has no branch on the byte.
struct EncodeTable {
    uint32_t word[256] = {};
    constexpr EncodeTable() {
        constexpr EscapeTable escapes{'%'};
        for (int b = 0; b < 256; ++b)
            word[b] = IsUnreserved(b) ? static_cast<uint32_t>(b) | 1u << 24
                                      : (escapes.word[b] & 0xFFFFFF) | 3u << 24;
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

// The rule itself, one escape after the other: for input in which a "%" stands among the digits
// of another, and for the last bytes of any input. Starts at in[i] and out[pos]; returns the
// length written.
template <bool Write>
size_t DecodeInOrder(const uint8_t* in, size_t i, size_t n, uint8_t* out, size_t pos,
                     size_t capacity) {
    while (i < n) {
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
// Without such an overlap every "%" starts an escape, which lets both passes find the escapes
// without following them one by one.
struct PercentScan {
    size_t count = 0;
    bool overlap = false;
};

PercentScan ScanPercents(const uint8_t* in, size_t n) {
    PercentScan scan;
    uint8_t overlap = 0;
    // Positions in[k] with two bytes after them, in blocks of constant length where possible.
    auto block = [&](size_t i, size_t length) {
        uint8_t count = 0;
        for (size_t k = i; k < i + length; ++k) {
            uint8_t here = in[k] == kPercent;
            count = static_cast<uint8_t>(count + here);
            overlap |=
                here & static_cast<uint8_t>((in[k + 1] == kPercent) | (in[k + 2] == kPercent));
        }
        scan.count += count;
    };
    const size_t end = n > 2 ? n - 2 : 0;
    size_t i = 0;
    for (; end - i >= kCountBlock; i += kCountBlock) block(i, kCountBlock);
    block(i, end - i);
    for (i = end; i < n; ++i) {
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
    size_t o = 0;
    ResetVectorPath(CodecPass::kUrlComponentEncode);
    size_t i = WideVectors() ? url::avx2::EncodeBlocks(in, n, out, capacity, o) : 0;
    // One 4-byte store per input byte (the fourth byte lands behind the output, where the next
    // store covers it), eight bytes per step while there is room for them all. The eight bytes
    // are loaded once into a register: read from memory one by one, each would have to wait for
    // the stores before it, which may write over the input as far as the compiler knows.
    while (n - i >= 8 && capacity - o >= 8 * 3 + 1) {
        uint64_t bytes = Load64(in + i);
        for (int k = 0; k < 8; ++k, bytes >>= 8) {
            uint32_t word = kEncode.word[bytes & 0xFF];
            Store32(out + o, word);
            o += word >> 24;
        }
        i += 8;
    }
    for (; i < n; ++i) {
        uint32_t word = kEncode.word[in[i]];
        size_t width = std::min<size_t>(word >> 24, capacity - o);
        std::memcpy(out + o, &word, width);
        o += width;
    }
    return out + o;
}

size_t UrlComponentDecodedLength(const uint8_t* in, size_t n) {
    PercentScan scan = ScanPercents(in, n);
    if (scan.overlap)
        return DecodeInOrder<false>(in, 0, n, nullptr, 0, SIZE_MAX);
    size_t length = n - 2 * scan.count;
    // An escape that starts among the last two bytes has fewer than two digits to take.
    if (n >= 1 && in[n - 1] == kPercent)
        length += 2;
    if (n >= 2 && in[n - 2] == kPercent)
        length += 1;
    return length;
}

uint8_t* UrlComponentDecode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    // The "%" are found 64 bytes at a time, as a mask. A block with many of them (as binary data
    // gives) has every byte's value found at once and the escapes' digits squeezed out; in one
    // with few, the escapes are taken in order and the bytes between them copied. Neither waits
    // for the previous escape, so the loops run at the speed of their stores rather than that of
    // reading one byte after the other. A "%" among the digits of the escape before it is one of
    // those digits, as the rule has it, and is passed over.
    constexpr size_t kBlock = 64;
    size_t pos = 0;  // the first input byte not yet taken
    size_t o = 0;
    size_t base = 0;
    ResetVectorPath(CodecPass::kUrlComponentDecode);
    if (n >= kBlock + 8)
        ReportVectorPath(CodecPass::kUrlComponentDecode, VectorPath::kSse2);
    // A block's escapes read two digits past it and the copies 8 bytes past their end; the copies
    // write at most 8 bytes past the block's last output.
    for (; n - base >= kBlock + 8 && capacity - o >= base + kBlock + 16 - pos; base += kBlock) {
        uint64_t escapes = SignMask64(in + base, kPercent);
        if (pos > base)
            escapes &= ~0ull << (pos - base);  // digits of the last block's last escape
        const uint64_t digits = escapes << 1 | escapes << 2;
        const uint64_t second = escapes & (escapes - 1);
        // The vector way reads 17 bytes past the block.
        if ((second & (second - 1)) != 0 && (escapes & digits) == 0 && n - base >= kBlock + 24) {
            if (pos < base) {
                size_t run = base - pos;
                CopyRun(in, pos, run, out, o);
                o += run;
                pos = base;
            }
            __m128i values[kBlock / 16];
            EscapeValues64(in + base, kPercent, values, [](size_t, __m128i) {});
            const uint64_t taken = (uint64_t{1} << (pos - base)) - 1;  // the last block's digits
            StoreKept64(values, ~(digits | taken), out, o);
            pos = base + kBlock + (escapes >> 63 ? 2 : escapes >> 62 & 1);
            continue;
        }
        pos = TakeEscapes(in, base, escapes, pos, out, o, [&](size_t at) {
            out[o++] = kHexPair.value[Load16(in + at + 1)];
            return size_t{3};
        });
    }
    // No escape starts in the rest of the blocks taken.
    if (pos < base) {
        size_t run = std::min(base - pos, capacity - o);
        std::memcpy(out + o, in + pos, run);
        o += run;
        pos = base;
    }
    return out + DecodeInOrder<true>(in, pos, n, out, o, capacity);
}

}  // namespace textcodec
