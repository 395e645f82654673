#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/Bytes.h"
#include "plugin/Lanes.h"
#include "plugin/QuotedPrintableEncoder.h"

// The quoted-printable encoder with SSE2, which every x86-64 processor has.
namespace textcodec::qp::sse2 {
namespace {

#include "plugin/QuotedPrintableLineSteps.inl"

// Writes eight bytes of a line (in memory order in a word), with escapes where `escapes` says,
// each straight to its place so that no store waits for the one before.
inline void WriteEight(uint64_t bytes, uint32_t escapes, uint8_t*& start) {
    if (escapes == 0) {
        // Eight literals, as text mostly is.
        Store64(start, bytes);
        start += 8;
        return;
    }
    uint64_t offsets = kChunkOffsets.offsets[escapes];
    for (size_t j = 0; j < 8; ++j, bytes >>= 8, offsets >>= 8)
        Store32(start + (offsets & 0xFF), kChunkWords.word[bytes & 0xFF]);
    start += kChunkOffsets.width[escapes];
}

// The line steps, 16 bytes to a vector.
struct Lines : LineStepsOver<Sse2Lanes, VectorPath::kSse2> {
    // Writes in[from, to), bytes that need no care and no line break among them, 16 at a time
    // from `start`; the last 16 write past what the bytes take, for later writes to cover. The
    // bytes come in registers: read from the input one by one, each would wait for the stores
    // before it, which could have written over the input as far as the compiler knows.
    static void WritePlain(const uint8_t* in, size_t from, size_t to, uint8_t* start) {
        for (size_t i = from; i < to; i += 16) {
            __m128i blank;
            const uint32_t escapes =
                ~Sse2Lanes::Mask(PlainBytes<Sse2Lanes>(Sse2Lanes::Load(in + i), blank)) & 0xFFFF;
            WriteEight(Load64(in + i), escapes & 0xFF, start);
            WriteEight(Load64(in + i + 8), escapes >> 8, start);
        }
    }
};

}  // namespace

size_t PlanEncoding(const uint8_t* in, size_t n, QuotedPrintableEncodePlan& plan) {
    return EncodeByLines<false, Lines>(in, n, nullptr, SIZE_MAX, 0, {}, &plan);
}

size_t Encode(const uint8_t* in, size_t n, const QuotedPrintableEncodePlan& plan, uint8_t* out,
              size_t capacity) {
    return WriteByPlan<Lines>(in, n, plan, out, capacity);
}

}  // namespace textcodec::qp::sse2
