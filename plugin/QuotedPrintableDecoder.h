#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "plugin/Bytes.h"
#include "plugin/QuotedPrintable.h"
#include "plugin/QuotedPrintableBytes.h"
#include "plugin/Vectors.h"

// The quoted-printable decoder's rules byte by byte, and the frame of 64-byte blocks that its
// SSE2 and AVX2 forms run with their own block steps.
namespace textcodec::qp {

// What an "=" does, by the two bytes after it as loaded in memory order (first | second << 8):
// the escape's value in the low byte, bit 8 when it gives that byte (an escape) rather than
// nothing (a soft line break), and from bit 9 on the number of bytes it takes with the "=".
struct EqualsTable {
    uint16_t effect[65536] = {};
    constexpr EqualsTable() {
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second) {
                uint32_t effect;
                if (first == kLF)
                    effect = 2u << 9;
                else if (first == kCR)
                    effect = (second == kLF ? 3u : 2u) << 9;
                else
                    effect = 3u << 9 | 1u << 8 | kHexPair.value[first | second << 8];
                this->effect[first | second << 8] = static_cast<uint16_t>(effect);
            }
        }
    }
};
inline constexpr EqualsTable kEqualsEffects{};

// The decoding rules one byte at a time, from in[i] on, writing from out[pos]: for input that
// the fast way below does not cover, and for the last bytes of any input. The blanks since the
// last other byte are held back as a count: they are the input bytes just before the current
// one.
template <bool Write>
inline size_t DecodeExactly(const uint8_t* in, size_t i, size_t n, uint8_t* out, size_t pos,
                            size_t capacity) {
    size_t pending = 0;
    auto emit = [&](uint8_t c) {
        if (pos < capacity) {
            if constexpr (Write)
                out[pos] = c;
            ++pos;
        }
    };
    auto flush = [&] {
        for (size_t k = i - pending; k < i; ++k) emit(in[k]);
        pending = 0;
    };
    while (i < n) {
        uint8_t c = in[i];
        uint8_t kind = kKinds.kind[c];
        if (kind & kBlank) {
            ++pending;
            ++i;
        } else if (kind & kEquals) {
            flush();
            size_t left = n - i - 1;  // bytes after the "="
            if (left >= 1 && in[i + 1] == kLF) {
                i += 2;
            } else if (left >= 1 && in[i + 1] == kCR) {
                i += (left >= 2 && in[i + 2] == kLF) ? 3 : 2;
            } else {
                // An escape; at the end of the input its missing digits count as 0.
                uint8_t high = left >= 1 ? kHexHigh.value[in[i + 1]] : 0;
                uint8_t low = left >= 2 ? kHexValue.value[in[i + 2]] : 0;
                emit(static_cast<uint8_t>(high | low));
                i += 1 + std::min<size_t>(left, 2);
            }
        } else if (kind & kLineEnd) {
            pending = 0;
            emit(c);
            ++i;
        } else {
            flush();
            emit(c);
            ++i;
        }
    }
    return pos;
}

// What the fast ways need to know of in[0, end), every position of which has two bytes after it:
// the number of "=" and of "=" CR LF, whether any "=" stands among the two bytes after another,
// and whether any blank stands before a CR or LF. Without the last, no blank is ever dropped
// before a line end; without overlapping "=" as well, every "=" starts an escape or a soft line
// break, and the result's length follows from the counts.
struct DecodeScan {
    size_t equals = 0;
    size_t softCrLf = 0;
    bool overlap = false;
    bool blankBeforeLineEnd = false;
};

// Inlined where it is called, so that the compiler shapes its loops for the caller's registers.
[[gnu::always_inline]] inline DecodeScan ScanForDecoding(const uint8_t* in, size_t end) {
    DecodeScan scan;
    uint8_t overlap = 0, blankBeforeLineEnd = 0;
    // Comparisons rather than tables, so that the compiler can test many bytes at once, in
    // blocks of constant length where possible.
    auto block = [&](size_t i, size_t length) {
        uint8_t equals = 0, softCrLf = 0;
        for (size_t k = i; k < i + length; ++k) {
            uint8_t c = in[k], a = in[k + 1], b = in[k + 2];
            uint8_t eq = c == kEqualsSign;
            uint8_t crAfter = a == kCR;
            equals = static_cast<uint8_t>(equals + eq);
            softCrLf = static_cast<uint8_t>(softCrLf + (eq & crAfter & (b == kLF)));
            overlap |= eq & ((a == kEqualsSign) | (b == kEqualsSign));
            blankBeforeLineEnd |= ((c == kSpace) | (c == kTab)) & (crAfter | (a == kLF));
        }
        scan.equals += equals;
        scan.softCrLf += softCrLf;
    };
    size_t i = 0;
    for (; end - i >= kCountBlock; i += kCountBlock) block(i, kCountBlock);
    block(i, end - i);
    scan.overlap = overlap != 0;
    scan.blankBeforeLineEnd = blankBeforeLineEnd != 0;
    return scan;
}

// Where the fast ways hand over to DecodeExactly: a position near the end, at least two bytes
// before it, where a new piece of input starts (not inside an escape or a soft line break) and no
// blank is held back (the byte before is no blank). 0 when there is none.
inline size_t HandOver(const uint8_t* in, size_t n) {
    auto blank = [](uint8_t c) { return c == kSpace || c == kTab; };
    auto lineEnd = [](uint8_t c) { return c == kCR || c == kLF; };
    for (size_t t = n >= 2 ? n - 2 : 0; t >= 2; --t) {
        bool inside = in[t - 1] == kEqualsSign ||
                      (in[t - 2] == kEqualsSign && !lineEnd(in[t - 1])) ||
                      (in[t - 2] == kEqualsSign && in[t - 1] == kCR && in[t] == kLF);
        if (!inside && !blank(in[t - 1]))
            return t;
    }
    return 0;
}

// The decoder's fast way, on blocks of 64 input bytes in which no blank is dropped.
inline constexpr size_t kDecodeBlock = 64;

// DecodeBlock escape by escape, for a block with few "=", or where an "=" stands among the two
// bytes after another and is one of its digits, as the rule has it. The bytes since the previous
// "=" are copied in 8-byte pieces, then the escape's value is written, or nothing for a soft line
// break.
inline uint32_t DecodeBlockByTheRules(const uint8_t* in, size_t base, uint32_t carry,
                                      uint64_t equals, uint8_t* out, size_t& o) {
    const size_t pos =
        TakeEscapes(in, base, equals, base + (carry & 1) + (carry >> 1), out, o, [&](size_t at) {
            uint32_t effect = kEqualsEffects.effect[Load16(in + at + 1)];
            out[o] = static_cast<uint8_t>(effect);
            o += effect >> 8 & 1;
            return effect >> 9;
        });
    const size_t end = base + kDecodeBlock;
    if (pos >= end)
        return (1u << (pos - end)) - 1;
    CopyRun(in, pos, end - pos, out, o);
    o += end - pos;
    return 0;
}

// Where the fast way stops: the first input byte of the block it would take next, the bytes it
// wrote, and which of that block's first bytes belong to a piece before it (as DecodeBlock's
// carry).
struct BlocksEnd {
    size_t base = 0;
    size_t o = 0;
    uint32_t carry = 0;
};

// Whether the fast way on in[0, t) takes the block at base: it reads no byte past t + 2 (up to
// 17 past itself, a vector of digits one byte on) and has room for what it writes (at most 8
// bytes past its output).
inline bool BlockFits(size_t t, size_t base, size_t capacity, size_t o) {
    return t - base >= kDecodeBlock + 24 && capacity - o >= kDecodeBlock + 16;
}

// How the pieces of a block lie, from the "=" in it (equals, bit k for byte k), the LF and the CR
// one byte on from each byte (lf1, cr1), the LF two bytes on (lf2) and the bytes that belong to
// a piece of the block before (carry, as DecodeBlock's). An "=" before LF, or before a CR without
// an LF after it, takes two bytes; all others three.
struct BlockPieces {
    uint64_t keep;   // the bytes that give themselves or an escape's value
    uint32_t carry;  // for the next block
    bool nested;     // an "=" stands among the bytes of another's piece: go by the rules
};
inline BlockPieces PiecesOfBlock(uint64_t equals, uint64_t lf1, uint64_t cr1, uint64_t lf2,
                                 uint32_t carry) {
    const uint64_t shortOnes = equals & (lf1 | (cr1 & ~lf2));
    const uint64_t longOnes = equals & ~shortOnes;
    const uint64_t inside = equals << 1 | longOnes << 2 | carry;
    return {~(inside | (equals & (lf1 | cr1))),
            static_cast<uint32_t>(equals >> 63 | longOnes >> 62), (equals & inside) != 0};
}

// The first pass: the scan before the hand-over point, and the bytes after it by the rules.
// Blocks gives the steps of one instruction set: Scan, Decode and kPath.
template <class Blocks>
inline QuotedPrintableDecodePlan PlanByBlocks(const uint8_t* in, size_t n) {
    QuotedPrintableDecodePlan plan;
    size_t t = HandOver(in, n);
    DecodeScan scan = Blocks::Scan(in, t);
    if (t >= 32)
        ReportVectorPath(CodecPass::kQuotedPrintablePlanDecoding, Blocks::kPath);
    if (scan.overlap || scan.blankBeforeLineEnd) {
        plan.length = DecodeExactly<false>(in, 0, n, nullptr, 0, SIZE_MAX);
    } else {
        // Before t: an escape turns three bytes into one, a soft line break two or three into
        // none.
        size_t prefix = t - 2 * scan.equals - scan.softCrLf;
        plan.length = DecodeExactly<false>(in, t, n, nullptr, prefix, SIZE_MAX);
    }
    plan.handOver = scan.blankBeforeLineEnd ? 0 : t;
    return plan;
}

// The second pass. Before the hand-over point no blank is dropped, so every byte outside the
// escapes and soft line breaks stands for itself: the fast way takes 64 bytes at a time, and the
// rest byte by byte. A plan of other input must not lead it past the last two bytes.
template <class Blocks>
inline size_t DecodeByBlocks(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan,
                             uint8_t* out, size_t capacity) {
    const size_t t = std::min(plan.handOver, n >= 2 ? n - 2 : 0);
    const BlocksEnd blocks = Blocks::Decode(in, t, out, capacity);
    if (blocks.base != 0)
        ReportVectorPath(CodecPass::kQuotedPrintableDecode, Blocks::kPath);
    size_t o = blocks.o;
    // The first input byte not yet taken.
    size_t pos = blocks.base + (blocks.carry & 1) + (blocks.carry >> 1);
    // The rest before t the same way, one byte after the other.
    while (pos < t && o < capacity) {
        uint8_t c = in[pos];
        if (c != kEqualsSign) {
            out[o++] = c;
            ++pos;
            continue;
        }
        uint8_t first = in[pos + 1], second = in[pos + 2];
        if (first == kLF) {
            pos += 2;
        } else if (first == kCR) {
            pos += second == kLF ? 3 : 2;
        } else {
            out[o++] = kHexPair.value[first | second << 8];
            pos += 3;
        }
    }
    return DecodeExactly<true>(in, pos, n, out, o, capacity);
}

// The decoder with the block steps of one instruction set: QuotedPrintableDecodeSse2.cpp and
// QuotedPrintableDecodeAvx2.cpp.
namespace sse2 {
QuotedPrintableDecodePlan PlanDecoding(const uint8_t* in, size_t n);
size_t Decode(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan, uint8_t* out,
              size_t capacity);
}  // namespace sse2
namespace avx2 {
QuotedPrintableDecodePlan PlanDecoding(const uint8_t* in, size_t n);
size_t Decode(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan, uint8_t* out,
              size_t capacity);
}  // namespace avx2

}  // namespace textcodec::qp
