#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/Base64Scalar.h"
#include "plugin/Bytes.h"
#include "plugin/Lanes.h"

// Base64's encoding steps with SSE2, sixteen characters to a vector, which the AVX2 form also
// takes for what is too short for its own steps.
namespace textcodec::base64 {

namespace sse2 {
#include "plugin/Base64GroupValues.inl"
}  // namespace sse2
using sse2::GroupValues;

// Sixteen characters for the four groups in[0, 12), sixteen lanes at a time; reads exactly those
// twelve bytes. Some thirty instructions for the sixteen, where the scalar way, a table load and
// the index arithmetic for every two characters, takes about forty.
inline __m128i EncodeTwelve(const uint8_t* in) {
    auto load8 = [](const uint8_t* p) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    };
    // Interleaving the bytes at in + 1 with those at in gives each 32-bit lane the bytes
    // b1 b0 b2 b1 of a group b0 b1 b2 at in: its first and second 12 bits each in one 16-bit half,
    // in big-endian order, as the shifts below need them. Lanes 0 and 3 hold the groups at in and
    // in + 6; lanes 1 and 2 go unused.
    __m128i first = _mm_unpacklo_epi8(load8(in + 1), load8(in));       // groups 0 and 2
    __m128i second = _mm_unpacklo_epi8(load8(in + 4), load8(in + 3));  // groups 1 and 3
    // Groups 0, 2, 1, 3; put in order once they are characters.
    __m128i groups = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(3, 0, 3, 0)));

    const __m128i values = GroupValues<Sse2Lanes>(groups);

    // Values to characters: "A" plus the value, moved on at each of the alphabet's ranges, each
    // range a comparison. The values are below 64, so the signed comparisons hold.
    auto from = [&](char after, int8_t step) {
        return _mm_and_si128(_mm_cmpgt_epi8(values, _mm_set1_epi8(after)), _mm_set1_epi8(step));
    };
    __m128i chars = _mm_add_epi8(values, _mm_set1_epi8('A'));
    chars = _mm_add_epi8(chars, from(25, 'a' - 'A' - 26));  // 26 to 51: a to z
    chars = _mm_add_epi8(chars, from(51, '0' - 'a' - 26));  // 52 to 61: 0 to 9
    chars = _mm_add_epi8(chars, from(61, '+' - '0' - 10));  // 62: +
    chars = _mm_add_epi8(chars, from(62, '/' - '+' - 1));   // 63: /
    return _mm_shuffle_epi32(chars, _MM_SHUFFLE(3, 1, 2, 0));
}

inline void Store16Chars(uint8_t* out, __m128i chars) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chars);
}

// Four characters for each of the groups at in (kGroups of them, or groupCount when kGroups is
// 0); reads up to two bytes past them. Vector steps of four groups first, the rest the scalar
// way: the two use different execution units, which the core keeps busy at once, so a share of
// scalar groups costs little time (a line of 19 goes as 16 + 3 rather than as 20 in vectors with
// one group thrown away).
template <size_t kGroups>
inline void EncodeGroups(const uint8_t* in, size_t groupCount, uint8_t* out) {
    const size_t groups = kGroups ? kGroups : groupCount;
    size_t g = 0;
    for (; g + 4 <= groups; g += 4) Store16Chars(out + 4 * g, EncodeTwelve(in + 3 * g));
    for (; g + 2 <= groups; g += 2) EncodeSix(LoadBigEndian64(in + 3 * g), out + 4 * g);
    if (g < groups)
        EncodeOne(in + 3 * g, out + 4 * g);
}

// Whole lines of groupsPerLine groups and their CR LF, while the input holds the two bytes past
// each line that the steps read; the last line goes the exact way.
template <size_t kGroupsPerLine>
inline void EncodeLines(const uint8_t*& in, const uint8_t* inEnd, size_t groupsPerLine,
                        uint8_t*& out) {
    const size_t groups = kGroupsPerLine ? kGroupsPerLine : groupsPerLine;
    const size_t lineIn = 3 * groups, lineOut = 4 * groups + 2;
    while (static_cast<size_t>(inEnd - in) >= lineIn + 2) {
        // Only where the result goes on that far.
        if (static_cast<size_t>(inEnd - in) > kWriteAhead + lineIn)
            PrefetchForWriting(out, lineOut);
        EncodeGroups<kGroupsPerLine>(in, groups, out);
        Store16(out + 4 * groups, kLineEnd);
        in += lineIn;
        out += lineOut;
    }
}

// Encodes count whole groups of three bytes; reads no byte at or beyond inEnd and writes exactly
// 4 * count characters.
inline uint8_t* EncodeTriples(const uint8_t* in, const uint8_t* inEnd, size_t count, uint8_t* out) {
    // Blocks of vector and scalar steps as in a line of 76.
    constexpr size_t kBlock = 19;
    for (; count >= kBlock && static_cast<size_t>(inEnd - in) >= 3 * kBlock + 2;
         count -= kBlock, in += 3 * kBlock, out += 4 * kBlock) {
        if (static_cast<size_t>(inEnd - in) > kWriteAhead + 3 * kBlock)
            PrefetchForWriting(out, 4 * kBlock);
        EncodeGroups<kBlock>(in, kBlock, out);
    }
    for (; count >= 4; count -= 4, in += 12, out += 16) Store16Chars(out, EncodeTwelve(in));
    for (; count >= 2 && inEnd - in >= 8; count -= 2, in += 6, out += 8)
        EncodeSix(LoadBigEndian64(in), out);
    for (; count > 0; --count, in += 3, out += 4) {
        uint32_t v = static_cast<uint32_t>(in[0]) << 16 | static_cast<uint32_t>(in[1]) << 8 | in[2];
        Store16(out, kPairs.pair[v >> 12]);
        Store16(out + 2, kPairs.pair[v & 0xFFF]);
    }
    return out;
}

}  // namespace textcodec::base64
