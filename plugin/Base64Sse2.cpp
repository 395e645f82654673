#include <cstddef>
#include <cstdint>

#include "plugin/Base64Frame.h"
#include "plugin/Base64Scalar.h"
#include "plugin/Base64Sse2.h"
#include "plugin/Vectors.h"

// Base64 for processors without AVX2: the encoder's SSE2 steps, and the decoder's table lookups,
// which SSE2, without a byte shuffle, cannot beat.
namespace textcodec::base64::sse2 {
namespace {

// The decoder's steps for whole lines and unbroken runs of symbols, by table lookups.
struct NarrowDecodeSteps {
    static void Lines(const uint8_t*& p, const uint8_t* end, size_t width, uint8_t*& out,
                      const uint8_t* outEnd) {
        if (width == 76)
            DecodeLines<76>(p, end, width, out, outEnd);
        else if (width == 64)
            DecodeLines<64>(p, end, width, out, outEnd);
        else
            DecodeLines<0>(p, end, width, out, outEnd);
    }
    static void Runs(const uint8_t*& p, const uint8_t* end, uint8_t*& out, const uint8_t* outEnd) {
        DecodeRuns(p, end, out, outEnd);
    }
};

// The encoder's steps for whole lines and for runs of groups, with SSE2 and table lookups.
struct NarrowEncodeSteps {
    template <size_t kGroupsPerLine>
    static void Lines(const uint8_t*& in, const uint8_t* inEnd, size_t groupsPerLine,
                      uint8_t*& out) {
        if (static_cast<size_t>(inEnd - in) >=
            3 * (kGroupsPerLine ? kGroupsPerLine : groupsPerLine) + 2)
            ReportVectorPath(CodecPass::kBase64Encode, VectorPath::kSse2);
        EncodeLines<kGroupsPerLine>(in, inEnd, groupsPerLine, out);
    }
    static uint8_t* Triples(const uint8_t* in, const uint8_t* inEnd, size_t count, uint8_t* out) {
        if (count >= 4)
            ReportVectorPath(CodecPass::kBase64Encode, VectorPath::kSse2);
        return EncodeTriples(in, inEnd, count, out);
    }
};

}  // namespace

uint8_t* Encode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out) {
    return EncodeWith<NarrowEncodeSteps>(in, n, lineWrap, out);
}

uint8_t* Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return DecodeWith<NarrowDecodeSteps>(in, n, out, capacity);
}

}  // namespace textcodec::base64::sse2
