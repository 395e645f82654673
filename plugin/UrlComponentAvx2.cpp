#include "plugin/UrlComponentAvx2.h"

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "plugin/EscapeWriter.h"
#include "plugin/Vectors.h"

// The URL-component encoder with AVX2, 16 bytes at a time through byte shuffles.
TEXTCODEC_BEGIN_WIDE
namespace textcodec::url::avx2 {
namespace {

constexpr uint8_t kPercent = '%';

// The unreserved bytes among 16, all ones: letters (either case, as one range once the case bit
// is set), digits, "-", "_" and ".", each range as one signed comparison moved to start at the
// lowest value.
inline __m128i UnreservedBytes(__m128i c) {
    auto within = [](__m128i v, char from, int count) {
        return _mm_cmplt_epi8(_mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(-128 - from))),
                              _mm_set1_epi8(static_cast<char>(-128 + count)));
    };
    return _mm_or_si128(
        _mm_or_si128(within(_mm_or_si128(c, _mm_set1_epi8(0x20)), 'a', 26), within(c, '0', 10)),
        _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8('-')),
                                  _mm_cmpeq_epi8(c, _mm_set1_epi8('_'))),
                     _mm_cmpeq_epi8(c, _mm_set1_epi8('.'))));
}

}  // namespace

size_t EncodeBlocks(const uint8_t* in, size_t n, uint8_t* out, size_t capacity, size_t& o) {
    size_t i = 0;
    if (n >= 16 && capacity - o >= 16 * 3 + 16)
        ReportVectorPath(CodecPass::kUrlComponentEncode, VectorPath::kAvx2);
    for (; n - i >= 16 && capacity - o >= 16 * 3 + 16; i += 16) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const uint32_t escapes =
            ~static_cast<uint32_t>(_mm_movemask_epi8(UnreservedBytes(c))) & 0xFFFF;
        uint8_t* start = out + o;
        WriteEscaped16(c, escapes, kPercent, start);
        o = static_cast<size_t>(start - out);
    }
    return i;
}

}  // namespace textcodec::url::avx2
TEXTCODEC_END_WIDE
