#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/Bytes.h"
#include "plugin/Vectors.h"

// The encoders' wide way of writing 16 bytes of which some become escapes (an introducer and two
// upper-case hexadecimal digits): the digits of all 16 at once, then four groups of four bytes,
// each written by one byte shuffle and one store.
namespace textcodec {

// For four bytes at a time: the byte shuffle that writes them from their source (the four bytes
// at places 0 to 3, their high digits at 4 to 7, their low digits at 8 to 11 and the introducer
// at 12) by which of them are escapes, and their width.
struct GroupShuffleTable {
    alignas(16) uint8_t control[16][16] = {};
    uint8_t width[16] = {};
    constexpr GroupShuffleTable() {
        for (uint32_t escapes = 0; escapes < 16; ++escapes) {
            uint32_t at = 0;
            for (uint8_t j = 0; j < 4; ++j) {
                if (escapes >> j & 1) {
                    control[escapes][at++] = 12;
                    control[escapes][at++] = static_cast<uint8_t>(4 + j);
                    control[escapes][at++] = static_cast<uint8_t>(8 + j);
                } else {
                    control[escapes][at++] = j;
                }
            }
            width[escapes] = static_cast<uint8_t>(at);
        }
    }
};
inline constexpr GroupShuffleTable kGroupShuffles{};

TEXTCODEC_WIDE inline void WriteGroup(__m128i source, uint32_t escapes, uint8_t*& start) {
    const __m128i control =
        _mm_load_si128(reinterpret_cast<const __m128i*>(kGroupShuffles.control[escapes]));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(start), _mm_shuffle_epi8(source, control));
    start += kGroupShuffles.width[escapes];
}

// Writes the 16 bytes c from `start` on, those marked in `escapes` (bit k for byte k) as escapes
// with `introducer`, and moves start past them. Stores up to 16 bytes past what they take.
TEXTCODEC_WIDE inline void WriteEscaped16(__m128i c, uint32_t escapes, uint8_t introducer,
                                          uint8_t*& start) {
    if (escapes == 0) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(start), c);
        start += 16;
        return;
    }
    const __m128i digits = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kUpperHexDigits));
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i introducers = _mm_set1_epi8(static_cast<char>(introducer));
    const __m128i high = _mm_shuffle_epi8(digits, _mm_and_si128(_mm_srli_epi16(c, 4), nibble));
    const __m128i low = _mm_shuffle_epi8(digits, _mm_and_si128(c, nibble));
    __m128i bytesAndHigh = _mm_unpacklo_epi32(c, high);
    __m128i lowAndIntroducer = _mm_unpacklo_epi32(low, introducers);
    WriteGroup(_mm_unpacklo_epi64(bytesAndHigh, lowAndIntroducer), escapes & 15, start);
    WriteGroup(_mm_unpackhi_epi64(bytesAndHigh, lowAndIntroducer), escapes >> 4 & 15, start);
    bytesAndHigh = _mm_unpackhi_epi32(c, high);
    lowAndIntroducer = _mm_unpackhi_epi32(low, introducers);
    WriteGroup(_mm_unpacklo_epi64(bytesAndHigh, lowAndIntroducer), escapes >> 8 & 15, start);
    WriteGroup(_mm_unpackhi_epi64(bytesAndHigh, lowAndIntroducer), escapes >> 12, start);
}

}  // namespace textcodec
