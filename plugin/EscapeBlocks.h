#pragma once

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/Lanes.h"

// The vector steps that the decoders of escapes ("=" and "%" with two hexadecimal digits) share:
// the value of every byte of a block at once, as an escape where the sign stands and as itself
// elsewhere, and the squeezing out of the bytes that give nothing. SSE2 only, which every x86-64
// processor has.
namespace textcodec {

namespace escape_sse2 {
#include "plugin/HexDigitSteps.inl"
}  // namespace escape_sse2

// The value of each byte as a hexadecimal digit of either case, 0 for any other byte.
inline __m128i HexDigits(__m128i c) {
    return escape_sse2::HexDigitValues<Sse2Lanes>(c);
}

// Drops bytes from groups of eight: SSE2 has no byte shuffle, so each kept byte moves down by
// the number of dropped bytes before it in three steps, by 1, 2 and 4 places, each a shift of
// the whole group; in that order no byte lands on another that is still kept. Byte j of
// moves[keep] holds, for the byte at place j before each step, whether it moves in it (bits 0
// to 2), and whether the byte first at place j is kept (bit 3).
struct CompactTable {
    uint64_t moves[256] = {};
    uint8_t count[256] = {};
    constexpr CompactTable() {
        for (uint32_t keep = 0; keep < 256; ++keep) {
            uint32_t at[8] = {}, dropped[8] = {}, kept = 0;
            for (uint32_t j = 0; j < 8; ++j) {
                if (keep >> j & 1) {
                    moves[keep] |= 8ull << (8 * j);
                    at[kept] = j;
                    dropped[kept] = j - kept;
                    ++kept;
                }
            }
            count[keep] = static_cast<uint8_t>(kept);
            for (uint32_t step = 0; step < 3; ++step) {
                for (uint32_t k = 0; k < kept; ++k) {
                    if (dropped[k] >> step & 1) {
                        moves[keep] |= (1ull << step) << (8 * at[k]);
                        at[k] -= 1u << step;
                    }
                }
            }
        }
    }
};
inline constexpr CompactTable kCompact{};

// The bytes of each group of eight in v kept by the low 16 bits of keep, stored one group after
// the other from out + o, 8 bytes a group whatever it keeps.
inline void StoreKept(__m128i v, uint32_t keep, uint8_t* out, size_t& o) {
    const uint32_t low = keep & 0xFF, high = keep >> 8 & 0xFF;
    const __m128i moves = _mm_unpacklo_epi64(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kCompact.moves[low])),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&kCompact.moves[high])));
    auto flag = [&](int bit) {
        const __m128i b = _mm_set1_epi8(static_cast<char>(bit));
        return _mm_cmpeq_epi8(_mm_and_si128(moves, b), b);
    };
    __m128i x = _mm_and_si128(v, flag(8));
    __m128i m = _mm_and_si128(x, flag(1));
    x = _mm_or_si128(_mm_xor_si128(x, m), _mm_srli_epi64(m, 8));
    m = _mm_and_si128(x, flag(2));
    x = _mm_or_si128(_mm_xor_si128(x, m), _mm_srli_epi64(m, 16));
    m = _mm_and_si128(x, flag(4));
    x = _mm_or_si128(_mm_xor_si128(x, m), _mm_srli_epi64(m, 32));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + o), x);
    o += kCompact.count[low];
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + o), _mm_unpackhi_epi64(x, x));
    o += kCompact.count[high];
}

// Bit j for an escape sign at p[j], for the 64 bytes at p.
inline uint64_t SignMask64(const uint8_t* p, uint8_t sign) {
    uint64_t mask = 0;
    for (size_t q = 0; q < 4; ++q) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * q));
        mask |= static_cast<uint64_t>(static_cast<uint32_t>(
                    _mm_movemask_epi8(_mm_cmpeq_epi8(c, _mm_set1_epi8(static_cast<char>(sign))))))
                << (16 * q);
    }
    return mask;
}

// The value of each of the 64 bytes at p, 16 to a vector: where the sign stands the escape's
// (first digit times 16 plus the second, a byte that is no digit counting 0), elsewhere the byte
// itself. Reads p[0, 81). alsoAt(q, c1) is given each vector of the bytes one on from vector q,
// for a decoder that looks at what follows its signs.
template <class AlsoAt>
inline void EscapeValues64(const uint8_t* p, uint8_t sign, __m128i values[4], AlsoAt&& alsoAt) {
    // The digits' values at p + 1 serve for p + 2 as well, one byte on.
    __m128i digits = HexDigits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)));
    for (size_t q = 0; q < 4; ++q, p += 16) {
        const __m128i c0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i c1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
        const __m128i isSign = _mm_cmpeq_epi8(c0, _mm_set1_epi8(static_cast<char>(sign)));
        alsoAt(q, c1);
        const __m128i nextDigits =
            HexDigits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 17)));
        const __m128i low = _mm_or_si128(_mm_srli_si128(digits, 1), _mm_slli_si128(nextDigits, 15));
        // High digit times 16: a 16-bit shift, as the digits' values have no high bits to spill.
        const __m128i escape = _mm_or_si128(_mm_slli_epi16(digits, 4), low);
        values[q] = _mm_xor_si128(c0, _mm_and_si128(_mm_xor_si128(c0, escape), isSign));
        digits = nextDigits;
    }
}

// Stores the bytes of the four vectors that `keep` marks, one after the other from out + o,
// writing up to 8 bytes past them.
inline void StoreKept64(const __m128i values[4], uint64_t keep, uint8_t* out, size_t& o) {
    for (size_t q = 0; q < 4; ++q) {
        const uint32_t kept = static_cast<uint32_t>(keep >> (16 * q)) & 0xFFFF;
        if (kept == 0xFFFF) {
            // All 16 bytes stand for themselves, as in most of plain text.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o), values[q]);
            o += 16;
        } else {
            StoreKept(values[q], kept, out, o);
        }
    }
}

}  // namespace textcodec
