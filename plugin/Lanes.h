#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/Vectors.h"

// The vector operations that the codecs' shared steps are written in, once for 16-byte SSE2
// vectors and once for 32-byte AVX2 ones: a step written over a lanes policy L is one
// description of what both paths do. AVX2 works on two 16-byte lanes, and byte shifts stay
// within each; the few steps that must cross between the lanes say so.
namespace textcodec {

struct Sse2Lanes {
    using V = __m128i;
    static constexpr size_t kBytes = 16;

    [[gnu::always_inline]] static V Load(const uint8_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    }
    [[gnu::always_inline]] static void StoreAligned(uint8_t* p, V v) {
        _mm_store_si128(reinterpret_cast<__m128i*>(p), v);
    }
    [[gnu::always_inline]] static V Bytes(uint8_t b) { return _mm_set1_epi8(static_cast<char>(b)); }
    [[gnu::always_inline]] static V Words32(uint32_t w) {
        return _mm_set1_epi32(static_cast<int>(w));
    }
    [[gnu::always_inline]] static V Equal(V a, V b) { return _mm_cmpeq_epi8(a, b); }
    // Signed bytes.
    [[gnu::always_inline]] static V Less(V a, V b) { return _mm_cmplt_epi8(a, b); }
    [[gnu::always_inline]] static V Or(V a, V b) { return _mm_or_si128(a, b); }
    [[gnu::always_inline]] static V And(V a, V b) { return _mm_and_si128(a, b); }
    // Not a, and b.
    [[gnu::always_inline]] static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
    [[gnu::always_inline]] static V Add(V a, V b) { return _mm_add_epi8(a, b); }
    [[gnu::always_inline]] static V Sub(V a, V b) { return _mm_sub_epi8(a, b); }
    [[gnu::always_inline]] static V MaxUnsigned(V a, V b) { return _mm_max_epu8(a, b); }
    [[gnu::always_inline]] static V MinUnsigned(V a, V b) { return _mm_min_epu8(a, b); }
    // The high and the low 16 bits of the products of unsigned 16-bit halves.
    [[gnu::always_inline]] static V MulHigh16(V a, V b) { return _mm_mulhi_epu16(a, b); }
    [[gnu::always_inline]] static V MulLow16(V a, V b) { return _mm_mullo_epi16(a, b); }
    // Bit k for the top bit of byte k.
    [[gnu::always_inline]] static uint32_t Mask(V v) {
        return static_cast<uint32_t>(_mm_movemask_epi8(v));
    }
    // Each byte moved up by k places within its lane, zeros shifted in.
    template <int k>
    [[gnu::always_inline]] static V ShiftUp(V v) {
        return _mm_slli_si128(v, k);
    }
    // Sums that ShiftUp found within each lane, carried on across the lanes: nothing to carry
    // with one lane.
    [[gnu::always_inline]] static V CarryAcrossLanes(V v) { return v; }
    // The last byte of v in every byte.
    [[gnu::always_inline]] static V SplatLast(V v) {
        return _mm_shuffle_epi32(_mm_shufflehi_epi16(_mm_unpackhi_epi8(v, v), 0xFF), 0xFF);
    }
    // The byte at p, less `less`, in every byte; first holds p's first vector, which wider
    // lanes take it from.
    [[gnu::always_inline]] static V SplatFirst(const uint8_t* p, V, uint8_t less) {
        return _mm_set1_epi8(static_cast<char>(p[0] - less));
    }
};

struct Avx2Lanes {
    using V = __m256i;
    static constexpr size_t kBytes = 32;

    [[gnu::always_inline]] TEXTCODEC_WIDE static V Load(const uint8_t* p) {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static void StoreAligned(uint8_t* p, V v) {
        _mm256_store_si256(reinterpret_cast<__m256i*>(p), v);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V Bytes(uint8_t b) {
        return _mm256_set1_epi8(static_cast<char>(b));
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V Words32(uint32_t w) {
        return _mm256_set1_epi32(static_cast<int>(w));
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V Equal(V a, V b) {
        return _mm256_cmpeq_epi8(a, b);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V Less(V a, V b) {
        return _mm256_cmpgt_epi8(b, a);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V And(V a, V b) { return _mm256_and_si256(a, b); }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V AndNot(V a, V b) {
        return _mm256_andnot_si256(a, b);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V Add(V a, V b) { return _mm256_add_epi8(a, b); }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V Sub(V a, V b) { return _mm256_sub_epi8(a, b); }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V MaxUnsigned(V a, V b) {
        return _mm256_max_epu8(a, b);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V MinUnsigned(V a, V b) {
        return _mm256_min_epu8(a, b);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V MulHigh16(V a, V b) {
        return _mm256_mulhi_epu16(a, b);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V MulLow16(V a, V b) {
        return _mm256_mullo_epi16(a, b);
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static uint32_t Mask(V v) {
        return static_cast<uint32_t>(_mm256_movemask_epi8(v));
    }
    template <int k>
    [[gnu::always_inline]] TEXTCODEC_WIDE static V ShiftUp(V v) {
        return _mm256_slli_si256(v, k);
    }
    // The low lane's last byte added to every byte of the high lane.
    [[gnu::always_inline]] TEXTCODEC_WIDE static V CarryAcrossLanes(V v) {
        const __m256i lastOfLane = _mm256_shuffle_epi8(v, _mm256_set1_epi8(15));
        return _mm256_add_epi8(v, _mm256_permute2x128_si256(lastOfLane, lastOfLane, 0x08));
    }
    [[gnu::always_inline]] TEXTCODEC_WIDE static V SplatLast(V v) {
        const __m256i lastOfLane = _mm256_shuffle_epi8(v, _mm256_set1_epi8(15));
        return _mm256_permute2x128_si256(lastOfLane, lastOfLane, 0x11);
    }
    // From the vector already loaded rather than from memory again, and the subtraction apart:
    // a chain of steps that each start where the last ended goes through it.
    [[gnu::always_inline]] TEXTCODEC_WIDE static V SplatFirst(const uint8_t*, V first,
                                                              uint8_t less) {
        return _mm256_sub_epi8(_mm256_broadcastb_epi8(_mm256_castsi256_si128(first)),
                               _mm256_set1_epi8(static_cast<char>(less)));
    }
};

}  // namespace textcodec
