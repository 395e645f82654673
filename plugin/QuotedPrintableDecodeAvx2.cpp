#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "plugin/Lanes.h"
#include "plugin/QuotedPrintableDecoder.h"

// The quoted-printable decoder with AVX2: 32-byte compares, the dropped bytes squeezed out by
// byte shuffles, plain blocks stored straight through, and a scan of 32 bytes to a step.
TEXTCODEC_BEGIN_WIDE
namespace textcodec::qp::avx2 {
namespace {

#include "plugin/HexDigitSteps.inl"

// DecodeBlockByTheRules for the AVX2 blocks, apart from them so that its loops take none of
// their registers.
[[gnu::noinline]] BlocksEnd DecodeBlockApart(const uint8_t* in, size_t base, uint32_t carry,
                                             uint64_t equals, uint8_t* out, size_t o) {
    BlocksEnd at{base + kDecodeBlock, o, 0};
    at.carry = DecodeBlockByTheRules(in, base, carry, equals, out, at.o);
    return at;
}

inline __m256i Load(const uint8_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// Bit j for byte j of low and bit 32 + j for byte j of high that match (all ones).
inline uint64_t Bits(__m256i low, __m256i high) {
    return static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
           static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(high))) << 32;
}

// For the bytes of a group of eight that are kept (bit j for byte j), the byte shuffle that
// moves them to the front of the group, in order, for the first and for the second group of a
// 16-byte lane; the places after them take the group's first byte, whose copies a later store
// covers.
struct GatherTable {
    uint64_t control[2][256] = {};
    constexpr GatherTable() {
        for (uint32_t keep = 0; keep < 256; ++keep) {
            uint32_t at = 0;
            for (uint32_t j = 0; j < 8; ++j)
                if (keep >> j & 1)
                    control[0][keep] |= static_cast<uint64_t>(j) << (8 * at++);
            control[1][keep] = control[0][keep] + 0x0808080808080808;
        }
    }
};
constexpr GatherTable kGather{};

// Stores the bytes of v that keep marks (bit j for byte j), one after the other from out + o,
// writing up to 8 bytes past them.
inline void WideStoreKept(__m256i v, uint32_t keep, uint8_t* out, size_t& o) {
    const uint32_t k0 = keep & 0xFF, k1 = keep >> 8 & 0xFF, k2 = keep >> 16 & 0xFF, k3 = keep >> 24;
    const __m256i control = _mm256_set_epi64x(static_cast<long long>(kGather.control[1][k3]),
                                              static_cast<long long>(kGather.control[0][k2]),
                                              static_cast<long long>(kGather.control[1][k1]),
                                              static_cast<long long>(kGather.control[0][k0]));
    const __m256i packed = _mm256_shuffle_epi8(v, control);
    const __m128i low = _mm256_castsi256_si128(packed);
    const __m128i high = _mm256_extracti128_si256(packed, 1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + o), low);
    o += static_cast<size_t>(std::popcount(k0));
    _mm_storeh_pi(reinterpret_cast<__m64*>(out + o), _mm_castsi128_ps(low));
    o += static_cast<size_t>(std::popcount(k1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + o), high);
    o += static_cast<size_t>(std::popcount(k2));
    _mm_storeh_pi(reinterpret_cast<__m64*>(out + o), _mm_castsi128_ps(high));
    o += static_cast<size_t>(std::popcount(k3));
}

// The same steps with AVX2, 32 bytes to a vector.
struct Blocks {
    static constexpr VectorPath kPath = VectorPath::kAvx2;

    // As ScanForDecoding, with the counts kept per byte place and summed every 255 vectors.
    static DecodeScan Scan(const uint8_t* in, size_t end) {
        const __m256i equalsSign = _mm256_set1_epi8(kEqualsSign);
        const __m256i cr = _mm256_set1_epi8(kCR);
        const __m256i lf = _mm256_set1_epi8(kLF);
        const __m256i zero = _mm256_setzero_si256();
        __m256i overlap = zero, blankBeforeLineEnd = zero;
        __m256i equalsTotal = zero, softCrLfTotal = zero;  // in 64-bit quarters
        size_t i = 0;
        while (end - i >= 32) {
            const size_t stop = i + std::min((end - i) & ~size_t{31}, size_t{255 * 32});
            __m256i equals = zero, softCrLf = zero;
            for (; i < stop; i += 32) {
                const __m256i c = Load(in + i), a = Load(in + i + 1), b = Load(in + i + 2);
                const __m256i eq = _mm256_cmpeq_epi8(c, equalsSign);
                const __m256i crAfter = _mm256_cmpeq_epi8(a, cr);
                equals = _mm256_sub_epi8(equals, eq);
                softCrLf = _mm256_sub_epi8(
                    softCrLf,
                    _mm256_and_si256(eq, _mm256_and_si256(crAfter, _mm256_cmpeq_epi8(b, lf))));
                overlap = _mm256_or_si256(
                    overlap,
                    _mm256_and_si256(eq, _mm256_or_si256(_mm256_cmpeq_epi8(a, equalsSign),
                                                         _mm256_cmpeq_epi8(b, equalsSign))));
                const __m256i blank =
                    _mm256_or_si256(_mm256_cmpeq_epi8(c, _mm256_set1_epi8(kSpace)),
                                    _mm256_cmpeq_epi8(c, _mm256_set1_epi8(kTab)));
                blankBeforeLineEnd = _mm256_or_si256(
                    blankBeforeLineEnd,
                    _mm256_and_si256(blank, _mm256_or_si256(crAfter, _mm256_cmpeq_epi8(a, lf))));
            }
            equalsTotal = _mm256_add_epi64(equalsTotal, _mm256_sad_epu8(equals, zero));
            softCrLfTotal = _mm256_add_epi64(softCrLfTotal, _mm256_sad_epu8(softCrLf, zero));
        }
        DecodeScan scan = ScanForDecoding(in + i, end - i);
        alignas(32) uint64_t sums[2][4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums[0]), equalsTotal);
        _mm256_store_si256(reinterpret_cast<__m256i*>(sums[1]), softCrLfTotal);
        scan.equals += sums[0][0] + sums[0][1] + sums[0][2] + sums[0][3];
        scan.softCrLf += sums[1][0] + sums[1][1] + sums[1][2] + sums[1][3];
        scan.overlap |= !_mm256_testz_si256(overlap, overlap);
        scan.blankBeforeLineEnd |= !_mm256_testz_si256(blankBeforeLineEnd, blankBeforeLineEnd);
        return scan;
    }

    static BlocksEnd Decode(const uint8_t* in, size_t t, uint8_t* out, size_t capacity) {
        BlocksEnd at;
        while (BlockFits(t, at.base, capacity, at.o)) at = Block(in, at.base, at.carry, out, at.o);
        return at;
    }

    // As DecodeBlock, reading up to in[base + 66), and on to the next block.
    [[gnu::always_inline]] static BlocksEnd Block(const uint8_t* in, size_t base, uint32_t carry,
                                                  uint8_t* out, size_t o) {
        const uint8_t* p = in + base;
        const __m256i equalsSign = _mm256_set1_epi8(kEqualsSign);
        const __m256i low0 = Load(p), high0 = Load(p + 32);
        const __m256i lowEquals = _mm256_cmpeq_epi8(low0, equalsSign);
        const __m256i highEquals = _mm256_cmpeq_epi8(high0, equalsSign);
        const uint64_t equals = Bits(lowEquals, highEquals);
        // A block of bytes that all stand for themselves, as much of plain text is.
        if ((equals | carry) == 0) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + o), low0);
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + o + 32), high0);
            return {base + kDecodeBlock, o + 64, 0};
        }

        const __m256i low1 = Load(p + 1), high1 = Load(p + 33);
        const __m256i low2 = Load(p + 2), high2 = Load(p + 34);
        const __m256i lf = _mm256_set1_epi8(kLF), cr = _mm256_set1_epi8(kCR);
        // LF and CR one and two bytes on from each byte.
        const uint64_t lf1 = Bits(_mm256_cmpeq_epi8(low1, lf), _mm256_cmpeq_epi8(high1, lf));
        const uint64_t cr1 = Bits(_mm256_cmpeq_epi8(low1, cr), _mm256_cmpeq_epi8(high1, cr));
        const uint64_t lf2 = Bits(_mm256_cmpeq_epi8(low2, lf), _mm256_cmpeq_epi8(high2, lf));
        const BlockPieces pieces = PiecesOfBlock(equals, lf1, cr1, lf2, carry);
        if (pieces.nested)
            return DecodeBlockApart(in, base, carry, equals, out, o);
        const uint64_t keep = pieces.keep;
        // The digits' values from p + 1 on serve for p + 2 as well, one byte on; the byte after
        // them all, p[65], comes from the table.
        const __m256i lowDigits = HexDigitValues<Avx2Lanes>(low1),
                      highDigits = HexDigitValues<Avx2Lanes>(high1);
        const __m256i after =
            _mm256_zextsi128_si256(_mm_cvtsi32_si128(kHexValue.value[p[2 * 32 + 1]]));
        WideStoreKept(EscapeValues(low0, lowDigits, highDigits, lowEquals),
                      static_cast<uint32_t>(keep), out, o);
        WideStoreKept(EscapeValues(high0, highDigits, after, highEquals),
                      static_cast<uint32_t>(keep >> 32), out, o);
        return {base + kDecodeBlock, o, pieces.carry};
    }

    // The value of each byte of c: where an "=" stands the escape's, from the digits' values of
    // the two bytes after it (digits for the 32 bytes one on, next for the 32 after those),
    // elsewhere the byte itself. High digit times 16 is a 16-bit shift, as the digits' values
    // have no high bits.
    static __m256i EscapeValues(__m256i c, __m256i digits, __m256i next, __m256i isEquals) {
        const __m256i second =
            _mm256_alignr_epi8(_mm256_permute2x128_si256(digits, next, 0x21), digits, 1);
        const __m256i escape = _mm256_or_si256(_mm256_slli_epi16(digits, 4), second);
        return _mm256_blendv_epi8(c, escape, isEquals);
    }
};

}  // namespace

QuotedPrintableDecodePlan PlanDecoding(const uint8_t* in, size_t n) {
    return PlanByBlocks<Blocks>(in, n);
}

size_t Decode(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan, uint8_t* out,
              size_t capacity) {
    return DecodeByBlocks<Blocks>(in, n, plan, out, capacity);
}

}  // namespace textcodec::qp::avx2
TEXTCODEC_END_WIDE
