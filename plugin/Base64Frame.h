#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "plugin/Base64Scalar.h"
#include "plugin/Bytes.h"

// The Base64 encoder and decoder around the steps of one instruction set, which Base64Sse2.cpp
// and Base64Avx2.cpp give them.
namespace textcodec::base64 {

// The encoder, with the line and group steps of Steps; whole lines first, then what is left.
template <class Steps>
[[gnu::always_inline]] inline uint8_t* EncodeWith(const uint8_t* in, size_t n, int32_t lineWrap,
                                                  uint8_t* out) {
    const uint8_t* inEnd = in + n;
    int32_t width = lineWrap & ~3;
    const size_t groupsPerLine = width > 0 ? static_cast<size_t>(width) / 4 : SIZE_MAX;
    if (groupsPerLine == 19)
        Steps::template Lines<19>(in, inEnd, groupsPerLine, out);  // the default width of 76
    else if (groupsPerLine == 16)
        Steps::template Lines<16>(in, inEnd, groupsPerLine, out);  // 64, the other common width
    else if (groupsPerLine <= kLongestLine / 4)
        Steps::template Lines<0>(in, inEnd, groupsPerLine, out);

    // What is left, in pieces that end where a line does.
    size_t untilLineEnd = groupsPerLine;
    auto endGroups = [&](size_t groups) {
        untilLineEnd -= groups;
        if (untilLineEnd == 0) {
            Store16(out, kLineEnd);
            out += 2;
            untilLineEnd = groupsPerLine;
        }
    };
    for (size_t triples = static_cast<size_t>(inEnd - in) / 3; triples > 0;) {
        size_t chunk = std::min(triples, untilLineEnd);
        out = Steps::Triples(in, inEnd, chunk, out);
        in += 3 * chunk;
        triples -= chunk;
        endGroups(chunk);
    }
    if (size_t rest = static_cast<size_t>(inEnd - in); rest != 0) {
        uint32_t b0 = in[0];
        uint32_t b1 = rest == 2 ? in[1] : 0;
        out[0] = static_cast<uint8_t>(kAlphabet[b0 >> 2]);
        out[1] = static_cast<uint8_t>(kAlphabet[((b0 & 3) << 4) | (b1 >> 4)]);
        out[2] = rest == 2 ? static_cast<uint8_t>(kAlphabet[(b1 & 15) << 2]) : '=';
        out[3] = '=';
        out += 4;
        endGroups(1);
    }
    return out;
}

// The decoder, with the line and run steps of Steps; the careful steps in between are shared.
template <class Steps>
[[gnu::always_inline]] inline uint8_t* DecodeWith(const uint8_t* in, size_t n, uint8_t* out,
                                                  size_t capacity) {
    // The data part ends at the first pad; the fast ways below take no group with a pad in it,
    // and the slow one stops there.
    const uint8_t* p = in;
    const uint8_t* end = in + n;
    uint8_t* const outEnd = out + capacity;

    // Text broken into lines: the first line tells their width, when it is whole groups of four
    // followed by a line end. Longer lines than the encoder breaks gain nothing from the line
    // steps, and the look stops there, so that unbroken text is not read twice.
    const size_t widthLimit = std::min(static_cast<size_t>(end - p), kLongestLine + 1);
    size_t width = 0;
    while (width < widthLimit && kDecode.symbol[p[width]] != kNotASymbol) ++width;
    if (width % 4 != 0 || width > kLongestLine || p + width == end ||
        (p[width] != '\r' && p[width] != '\n'))
        width = 0;
    // Lines are tried only from their start: after a line with noise in it the groups below take
    // over until the next line end.
    bool lineStart = true;

    for (;;) {
        if (lineStart && width != 0)
            Steps::Lines(p, end, width, out, outEnd);
        lineStart = false;
        Steps::Runs(p, end, out, outEnd);
        if (end - p >= 4 && outEnd - out >= 4) {
            uint32_t x = GroupBytes(p);
            if ((x & kInvalidBit) == 0) {
                Store32(out, x);
                p += 4;
                out += 3;
                continue;
            }
        }
        // A group with a line end, a blank or other noise in it.
        GatheredGroup group = Gather(p, end);
        if (group.lineStart) {
            lineStart = true;
            continue;
        }
        uint32_t bits = group.bits;
        if (group.symbols == 4 && outEnd - out >= 3) {
            out[0] = static_cast<uint8_t>(bits >> 16);
            out[1] = static_cast<uint8_t>(bits >> 8);
            out[2] = static_cast<uint8_t>(bits);
            out += 3;
            continue;
        }
        // The last, short group: two symbols make one byte, three make two, one makes none.
        if (group.symbols == 2 && out < outEnd) {
            *out++ = static_cast<uint8_t>(bits >> 4);
        } else if (group.symbols == 3 && outEnd - out >= 2) {
            *out++ = static_cast<uint8_t>(bits >> 10);
            *out++ = static_cast<uint8_t>(bits >> 2);
        }
        return out;
    }
}

namespace sse2 {
uint8_t* Encode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out);
uint8_t* Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);
}  // namespace sse2
namespace avx2 {
uint8_t* Encode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out);
uint8_t* Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);
// The symbols in the 64-byte blocks of in[0, n) before the first that holds a pad; leaves in and
// n at that block, or at the bytes short of a block.
size_t SymbolsBeforePad(const uint8_t*& in, size_t& n);
}  // namespace avx2

}  // namespace textcodec::base64
