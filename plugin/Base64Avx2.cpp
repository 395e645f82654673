#include <immintrin.h>

#include <bit>
#include <cstddef>
#include <cstdint>

#include "plugin/Base64Frame.h"
#include "plugin/Base64Scalar.h"
#include "plugin/Base64Sse2.h"
#include "plugin/Lanes.h"
#include "plugin/Vectors.h"

// Base64 with AVX2: 32 characters to 24 bytes a step by nibble-indexed byte shuffles and
// multiply-adds, 24 bytes to 32 characters, and the symbols counted 64 bytes at a time.
TEXTCODEC_BEGIN_WIDE
namespace textcodec::base64::avx2 {
namespace {

#include "plugin/Base64GroupValues.inl"

// The decoding with AVX2, 32 characters to a vector. Each character is looked up by its two
// nibbles in 16-entry tables, one byte shuffle each. Its high nibble's class is one bit: 0x01 for
// "+" and "/", 0x02 for the digits, 0x04 and 0x08 for the two halves of each letter range and
// 0x10 for the high nibbles that hold no symbol; its low nibble gives the classes in which it
// is none, so that a character is a symbol when the two share no bit.
alignas(16) constexpr int8_t kClassOfHigh[16] = {0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08,
                                                 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10};
alignas(16) constexpr int8_t kNoSymbolForLow[16] = {0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                                    0x11, 0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A};
// What a symbol's value is less the symbol, by its high nibble; "/", the one symbol that shares
// its high nibble with another ("+") at another distance, takes the entry before.
alignas(16) constexpr int8_t kValueLessSymbol[16] = {
    0, 63 - '/', 62 - '+', 52 - '0', -'A', -'A', 26 - 'a', 26 - 'a', 0, 0, 0, 0, 0, 0, 0, 0};

// Both lanes the same 16 entries.
static __m256i LaneTable(const int8_t* table) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(table)));
}

// The high nibble of each byte of c.
static __m256i HighNibbles(__m256i c) {
    return _mm256_and_si256(_mm256_srli_epi16(c, 4), _mm256_set1_epi8(0x0F));
}

// A nonzero byte for each character of c outside the alphabet; high holds c's high nibbles.
static __m256i NonSymbols(__m256i c, __m256i high) {
    return _mm256_and_si256(_mm256_shuffle_epi8(LaneTable(kClassOfHigh), high),
                            _mm256_shuffle_epi8(LaneTable(kNoSymbolForLow),
                                                _mm256_and_si256(c, _mm256_set1_epi8(0x0F))));
}

// The values of the characters in c, and in bad a nonzero byte for each one outside the alphabet
// (whose value is then meaningless).
static __m256i SymbolValues(__m256i c, __m256i& bad) {
    const __m256i high = HighNibbles(c);
    bad = NonSymbols(c, high);
    const __m256i slash = _mm256_cmpeq_epi8(c, _mm256_set1_epi8('/'));
    return _mm256_add_epi8(
        c, _mm256_shuffle_epi8(LaneTable(kValueLessSymbol), _mm256_add_epi8(high, slash)));
}

// The three bytes of each group of four values, in the low 12 bytes of each lane: pairs of
// values to 12 bits, pairs of those to 24 (both one multiply-add), then the bytes in order.
static __m256i PackedGroups(__m256i values) {
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    return _mm256_shuffle_epi8(
        groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6,
                                 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
}

// Decodes the 32 characters at p to 24 bytes at out, writing out[0, 32); returns a nonzero byte
// for each character outside the alphabet, when the bytes are meaningless.
static __m256i Decode32(const uint8_t* p, uint8_t* out) {
    __m256i bad;
    const __m256i values =
        SymbolValues(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), bad);
    const __m256i bytes = _mm256_permutevar8x32_epi32(PackedGroups(values),
                                                      _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
    return bad;
}

// The same for the 16 characters at p, to 12 bytes at out; writes out[0, 16).
static __m256i Decode16(const uint8_t* p, uint8_t* out) {
    __m256i bad;
    const __m256i values = SymbolValues(
        _mm256_zextsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))), bad);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(PackedGroups(values)));
    // Not the high lane, whose zero bytes are outside the alphabet.
    return _mm256_zextsi128_si256(_mm256_castsi256_si128(bad));
}

// Whether no byte of bad is set.
static bool AllSymbols(__m256i bad) {
    return _mm256_testz_si256(bad, bad) != 0;
}

// Bit k set for each symbol among the 32 characters at p, and in pads for each pad.
static uint32_t SymbolBits(const uint8_t* p, uint32_t& pads) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i bad = NonSymbols(c, HighNibbles(c));
    pads = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(c, _mm256_set1_epi8(static_cast<char>(kPad)))));
    return static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(bad, _mm256_setzero_si256())));
}

// The symbols in the 64-byte blocks of in[0, n) before the first that holds a pad; leaves in and
// n at that block, or at the bytes short of a block.
size_t SymbolsBeforeBlockWithPad(const uint8_t*& in, size_t& n) {
    size_t symbols = 0;
    if (n >= 64)
        ReportVectorPath(CodecPass::kBase64Count, VectorPath::kAvx2);
    for (; n >= 64; in += 64, n -= 64) {
        // As in the count of the SSE2 form.
        if (n > kReadAhead + 64)
            __builtin_prefetch(in + kReadAhead);
        uint32_t firstPads, secondPads;
        const uint64_t bits = SymbolBits(in, firstPads) |
                              static_cast<uint64_t>(SymbolBits(in + 32, secondPads)) << 32;
        if ((firstPads | secondPads) != 0)
            break;
        symbols += static_cast<size_t>(std::popcount(bits));
    }
    return symbols;
}

// As DecodeLines, 32 characters to a step; a width that is no multiple of 32 ends in a step of
// 16 or 32 that takes some of the characters before it again. The steps write up to 8 bytes
// past the line's. For widths of at least 32.
template <size_t kWidth>
static void WideLines(const uint8_t*& p, const uint8_t* end, size_t lineWidth, uint8_t*& out,
                      const uint8_t* outEnd) {
    const size_t width = kWidth ? kWidth : lineWidth;
    const size_t lineBytes = width / 4 * 3;
    const size_t whole = width & ~size_t{31}, rest = width - whole;
    if (static_cast<size_t>(end - p) >= width + 2 &&
        static_cast<size_t>(outEnd - out) >= lineBytes + 8)
        ReportVectorPath(CodecPass::kBase64Decode, VectorPath::kAvx2);
    while (static_cast<size_t>(end - p) >= width + 2 &&
           static_cast<size_t>(outEnd - out) >= lineBytes + 8) {
        __m256i bad = Decode32(p, out);
        for (size_t k = 32; k < whole; k += 32)
            bad = _mm256_or_si256(bad, Decode32(p + k, out + k / 4 * 3));
        if (rest > 16)
            bad = _mm256_or_si256(bad, Decode32(p + width - 32, out + lineBytes - 24));
        else if (rest != 0)
            bad = _mm256_or_si256(bad, Decode16(p + width - 16, out + lineBytes - 12));
        const uint8_t* next = p + width;
        if (!AllSymbols(bad) || !SkipLineEnd(next))
            return;
        p = next;
        out += lineBytes;
    }
}

// The same with AVX2.
struct WideDecodeSteps {
    static void Lines(const uint8_t*& p, const uint8_t* end, size_t width, uint8_t*& out,
                      const uint8_t* outEnd) {
        if (width < 32) {
            DecodeLines<0>(p, end, width, out, outEnd);
            return;
        }
        if (width == 76)
            WideLines<76>(p, end, width, out, outEnd);
        else if (width == 64)
            WideLines<64>(p, end, width, out, outEnd);
        else
            WideLines<0>(p, end, width, out, outEnd);
        // The last lines, where the wide stores find no room.
        if (static_cast<size_t>(outEnd - out) < width / 4 * 3 + 8)
            DecodeLines<0>(p, end, width, out, outEnd);
    }
    static void Runs(const uint8_t*& p, const uint8_t* end, uint8_t*& out, const uint8_t* outEnd) {
        if (end - p >= 32 && outEnd - out >= 32)
            ReportVectorPath(CodecPass::kBase64Decode, VectorPath::kAvx2);
        while (end - p >= 32 && outEnd - out >= 32) {
            if (!AllSymbols(Decode32(p, out)))
                break;
            p += 32;
            out += 24;
        }
        DecodeRuns(p, end, out, outEnd);
    }
};

// The encoding with AVX2, 24 bytes to 32 characters a step. What a value's symbol is less the
// value, by the value's range: the ranges are numbered by how far the value is past 51 (the
// digits, "+" and "/" each their own), and one more for the lower-case letters.
alignas(16) constexpr int8_t kSymbolLessValue[16] = {
    'A',      'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
    '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 0,        0};

// The symbols of the values 0 to 63 in v.
static __m256i Symbols(__m256i v) {
    __m256i range = _mm256_subs_epu8(v, _mm256_set1_epi8(51));
    range = _mm256_sub_epi8(range, _mm256_cmpgt_epi8(v, _mm256_set1_epi8(25)));
    return _mm256_add_epi8(v, _mm256_shuffle_epi8(LaneTable(kSymbolLessValue), range));
}

// Thirty-two characters for the eight groups in[0, 24), which it reads exactly: the high lane
// is loaded from in + 8, so its four groups stand 4 bytes into it.
static void Encode24(const uint8_t* in, uint8_t* out) {
    const __m256i bytes = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8)), 1);
    const __m256i groups = _mm256_shuffle_epi8(
        bytes, _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, 5, 4, 6, 5, 8, 7,
                                9, 8, 11, 10, 12, 11, 14, 13, 15, 14));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), Symbols(GroupValues<Avx2Lanes>(groups)));
}

// Sixteen characters for the four groups in[0, 12), from one load that takes the 4 bytes before
// them too.
static void Encode12After4(const uint8_t* in, uint8_t* out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in - 4));
    const __m128i groups = _mm_shuffle_epi8(
        bytes, _mm_setr_epi8(5, 4, 6, 5, 8, 7, 9, 8, 11, 10, 12, 11, 14, 13, 15, 14));
    const __m256i chars = Symbols(GroupValues<Avx2Lanes>(_mm256_zextsi128_si256(groups)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(chars));
}

// The same with AVX2. A line of groups that is no multiple of eight ends in a step that takes
// some of the groups before it again, so that the steps read and write only the line's own
// bytes; lines of fewer than eight groups go the narrow way.
struct WideEncodeSteps {
    template <size_t kGroupsPerLine>
    static void Lines(const uint8_t*& in, const uint8_t* inEnd, size_t groupsPerLine,
                      uint8_t*& out) {
        const size_t groups = kGroupsPerLine ? kGroupsPerLine : groupsPerLine;
        if (groups < 8) {
            if (static_cast<size_t>(inEnd - in) >= 3 * groups + 2)
                ReportVectorPath(CodecPass::kBase64Encode, VectorPath::kSse2);
            EncodeLines<kGroupsPerLine>(in, inEnd, groupsPerLine, out);
            return;
        }
        const size_t lineIn = 3 * groups, lineOut = 4 * groups + 2;
        const size_t whole = groups & ~size_t{7}, rest = groups - whole;
        if (static_cast<size_t>(inEnd - in) >= lineIn)
            ReportVectorPath(CodecPass::kBase64Encode, VectorPath::kAvx2);
        while (static_cast<size_t>(inEnd - in) >= lineIn) {
            if (static_cast<size_t>(inEnd - in) > kWriteAhead + lineIn)
                PrefetchForWriting(out, lineOut);
            for (size_t g = 0; g < whole; g += 8) Encode24(in + 3 * g, out + 4 * g);
            if (rest > 4)
                Encode24(in + 3 * (groups - 8), out + 4 * (groups - 8));
            else if (rest != 0)
                Encode12After4(in + 3 * (groups - 4), out + 4 * (groups - 4));
            Store16(out + 4 * groups, kLineEnd);
            in += lineIn;
            out += lineOut;
        }
    }
    static uint8_t* Triples(const uint8_t* in, const uint8_t* inEnd, size_t count, uint8_t* out) {
        if (count >= 4)
            ReportVectorPath(CodecPass::kBase64Encode,
                             count >= 8 ? VectorPath::kAvx2 : VectorPath::kSse2);
        for (; count >= 8; count -= 8, in += 24, out += 32) {
            if (static_cast<size_t>(inEnd - in) > kWriteAhead + 24)
                PrefetchForWriting(out, 32);
            Encode24(in, out);
        }
        return EncodeTriples(in, inEnd, count, out);
    }
};

}  // namespace

uint8_t* Encode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out) {
    return EncodeWith<WideEncodeSteps>(in, n, lineWrap, out);
}

uint8_t* Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return DecodeWith<WideDecodeSteps>(in, n, out, capacity);
}

size_t SymbolsBeforePad(const uint8_t*& in, size_t& n) {
    return SymbolsBeforeBlockWithPad(in, n);
}

}  // namespace textcodec::base64::avx2
TEXTCODEC_END_WIDE
