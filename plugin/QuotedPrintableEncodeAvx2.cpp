#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/EscapeWriter.h"
#include "plugin/Lanes.h"
#include "plugin/QuotedPrintableEncoder.h"

// The quoted-printable encoder with AVX2: the line steps 32 bytes to a vector, and the writing
// four bytes at a time through a byte shuffle.
TEXTCODEC_BEGIN_WIDE
namespace textcodec::qp::avx2 {
namespace {

#include "plugin/QuotedPrintableLineSteps.inl"

struct Lines : LineStepsOver<Avx2Lanes, VectorPath::kAvx2> {
    // As the SSE2 form's, 16 bytes at a time, through a byte shuffle.
    static void WritePlain(const uint8_t* in, size_t from, size_t to, uint8_t* start) {
        for (size_t i = from; i < to; i += 16) {
            const __m128i c = Sse2Lanes::Load(in + i);
            __m128i blank;
            const uint32_t escapes = ~Sse2Lanes::Mask(PlainBytes<Sse2Lanes>(c, blank)) & 0xFFFF;
            WriteEscaped16(c, escapes, kEqualsSign, start);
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

}  // namespace textcodec::qp::avx2
TEXTCODEC_END_WIDE
