#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/EscapeBlocks.h"
#include "plugin/QuotedPrintableDecoder.h"

// The quoted-printable decoder with SSE2, which every x86-64 processor has.
namespace textcodec::qp::sse2 {
namespace {

// Decodes the pieces of input that start in in[base, base + 64), reading up to in[base + 81)
// and writing from out + o on, at most 8 bytes past what it gives. carry marks the block's first
// bytes that belong to a piece of the block before (bit 0 for the first, bit 1 for the second);
// returns the same for the next block.
//
// Every byte's value is found at once, as an escape for an "=" and as itself otherwise, then the
// bytes that give nothing are dropped: an escape's digits, the "=" of a soft line break and what
// follows it. Nothing waits for the "=" before, as long as no "=" stands among the digits of
// another, which encoded text never has; a block that has one goes the way of the rules, escape
// by escape.
inline uint32_t DecodeBlock(const uint8_t* in, size_t base, uint32_t carry, uint8_t* out,
                            size_t& o) {
    const uint64_t equals = SignMask64(in + base, kEqualsSign);
    // With few escapes, as in most text, taking them one by one costs less than finding every
    // byte's value.
    const uint64_t second = equals & (equals - 1);
    if ((second & (second - 1)) == 0)
        return DecodeBlockByTheRules(in, base, carry, equals, out, o);

    __m128i values[kDecodeBlock / 16];
    uint64_t lf1 = 0, cr1 = 0;  // LF and CR one byte on from each of the block's bytes
    EscapeValues64(in + base, kEqualsSign, values, [&](size_t q, __m128i c1) {
        auto bits = [&](__m128i matches) {
            return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(matches)))
                   << (16 * q);
        };
        lf1 |= bits(_mm_cmpeq_epi8(c1, _mm_set1_epi8(kLF)));
        cr1 |= bits(_mm_cmpeq_epi8(c1, _mm_set1_epi8(kCR)));
    });
    const uint64_t lf2 = lf1 >> 1 | static_cast<uint64_t>(in[base + kDecodeBlock + 1] == kLF) << 63;
    const BlockPieces pieces = PiecesOfBlock(equals, lf1, cr1, lf2, carry);
    if (pieces.nested)
        return DecodeBlockByTheRules(in, base, carry, equals, out, o);
    StoreKept64(values, pieces.keep, out, o);
    return pieces.carry;
}

// The block loop is kept out of line, apart from the byte-by-byte end of the second pass, whose
// registers it would otherwise share.
struct Blocks {
    static constexpr VectorPath kPath = VectorPath::kSse2;

    // The compiler's own vector loop, which SSE2 serves as well as explicit steps would.
    static DecodeScan Scan(const uint8_t* in, size_t end) { return ScanForDecoding(in, end); }
    [[gnu::noinline]] static BlocksEnd Decode(const uint8_t* in, size_t t, uint8_t* out,
                                              size_t capacity) {
        size_t base = 0, o = 0;
        uint32_t carry = 0;
        for (; BlockFits(t, base, capacity, o); base += kDecodeBlock)
            carry = DecodeBlock(in, base, carry, out, o);
        return {base, o, carry};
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

}  // namespace textcodec::qp::sse2
