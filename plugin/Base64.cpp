#include "plugin/Base64.h"

#include "plugin/Base64Frame.h"
#include "plugin/Base64Scalar.h"
#include "plugin/Bytes.h"
#include "plugin/Vectors.h"

// Each pass takes the AVX2 form where the processor has it, else the SSE2 one.
namespace textcodec {

using base64::IsSymbol;
using base64::kPad;
using base64::kReadAhead;

uint64_t Base64EncodedLength(uint64_t n, int32_t lineWrap) {
    uint64_t text = 4 * ((n + 2) / 3);
    int32_t width = lineWrap & ~3;
    if (width > 0)
        text += 2 * (text / static_cast<uint64_t>(width));
    return text;
}

uint8_t* Base64Encode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out) {
    ResetVectorPath(CodecPass::kBase64Encode);
    return WideVectors() ? base64::avx2::Encode(in, n, lineWrap, out)
                         : base64::sse2::Encode(in, n, lineWrap, out);
}

size_t Base64DecodedLength(const uint8_t* in, size_t n) {
    // The symbols before the first pad. Blocks of constant length are counted and searched for
    // the pad at once; the block that holds it is counted up to it. The wide count leaves the
    // block with the pad, and what is short of a block, to the rest.
    ResetVectorPath(CodecPass::kBase64Count);
    size_t symbols = WideVectors() ? base64::avx2::SymbolsBeforePad(in, n) : 0;
    // The compiler makes SSE2 steps of the loop over whole blocks.
    if (n >= kCountBlock)
        ReportVectorPath(CodecPass::kBase64Count, VectorPath::kSse2);
    for (; n >= kCountBlock; in += kCountBlock, n -= kCountBlock) {
        // This pass does too little per byte to hide the memory's latency, and the hardware's own
        // prefetching leaves one core well short of the memory's bandwidth: asking for the bytes
        // a few blocks ahead keeps the next ones on their way. The writer, which does more per
        // byte, hides the latency itself.
        if (n > kReadAhead + 256)
            for (size_t line = 0; line < 256; line += 64)
                __builtin_prefetch(in + kReadAhead + line);
        // Pads are counted rather than OR-ed, which the compiler does in fewer steps.
        uint8_t count = 0, pad = 0;
        for (size_t i = 0; i < kCountBlock; ++i) {
            count = static_cast<uint8_t>(count + IsSymbol(in[i]));
            pad = static_cast<uint8_t>(pad + (in[i] == kPad));
        }
        if (pad) {
            n = kCountBlock;
            break;
        }
        symbols += count;
    }
    for (size_t i = 0; i < n && in[i] != kPad; ++i) symbols += IsSymbol(in[i]);
    return 3 * symbols / 4;
}

uint8_t* Base64Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    ResetVectorPath(CodecPass::kBase64Decode);
    return WideVectors() ? base64::avx2::Decode(in, n, out, capacity)
                         : base64::sse2::Decode(in, n, out, capacity);
}

}  // namespace textcodec
