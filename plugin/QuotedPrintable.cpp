#include "plugin/QuotedPrintable.h"

#include <cstdlib>

#include "plugin/QuotedPrintableDecoder.h"
#include "plugin/QuotedPrintableEncoder.h"
#include "plugin/Vectors.h"

// Each pass takes the AVX2 form where the processor has it, else the SSE2 one.
namespace textcodec {

QuotedPrintableEncodePlan PlanQuotedPrintableEncoding(const uint8_t* in, size_t n) {
    QuotedPrintableEncodePlan plan;
    // Room for the steps of lines of 16 bytes or more, which all but input full of CR and of
    // blanks before line ends has; past that the second pass looks for the lines itself. Without
    // the memory it does so from the start.
    if (n > qp::kLookahead + 33) {
        plan.stepCapacity = n / 16 + 16;
        plan.steps.reset(static_cast<uint16_t*>(std::malloc(plan.stepCapacity * sizeof(uint16_t))));
        if (!plan.steps)
            plan.stepCapacity = 0;
    }
    ResetVectorPath(CodecPass::kQuotedPrintablePlanEncoding);
    plan.length =
        WideVectors() ? qp::avx2::PlanEncoding(in, n, plan) : qp::sse2::PlanEncoding(in, n, plan);
    return plan;
}

uint8_t* QuotedPrintableEncode(const uint8_t* in, size_t n, const QuotedPrintableEncodePlan& plan,
                               uint8_t* out, size_t capacity) {
    ResetVectorPath(CodecPass::kQuotedPrintableEncode);
    return out + (WideVectors() ? qp::avx2::Encode(in, n, plan, out, capacity)
                                : qp::sse2::Encode(in, n, plan, out, capacity));
}

QuotedPrintableDecodePlan PlanQuotedPrintableDecoding(const uint8_t* in, size_t n) {
    ResetVectorPath(CodecPass::kQuotedPrintablePlanDecoding);
    return WideVectors() ? qp::avx2::PlanDecoding(in, n) : qp::sse2::PlanDecoding(in, n);
}

uint8_t* QuotedPrintableDecode(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan,
                               uint8_t* out, size_t capacity) {
    ResetVectorPath(CodecPass::kQuotedPrintableDecode);
    return out + (WideVectors() ? qp::avx2::Decode(in, n, plan, out, capacity)
                                : qp::sse2::Decode(in, n, plan, out, capacity));
}

}  // namespace textcodec
