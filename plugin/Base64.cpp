#include "plugin/Base64.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "plugin/Bytes.h"
#include "plugin/Vectors.h"

namespace textcodec {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNotASymbol = 255;
constexpr uint16_t kLineEnd = 0x0A0D;  // CR LF in memory order
// The longest lines that go the line-by-line ways; longer ones are no faster that way.
constexpr size_t kLongestLine = 4096;

// Two output characters for every 12-bit value, first character in the low byte, so that the
// encoder's scalar steps do one lookup per two characters.
struct PairTable {
    uint16_t pair[4096] = {};
    constexpr PairTable() {
        for (int v = 0; v < 4096; ++v)
            pair[v] = static_cast<uint16_t>(static_cast<uint8_t>(kAlphabet[v >> 6]) |
                                            static_cast<uint8_t>(kAlphabet[v & 63]) << 8);
    }
};
constexpr PairTable kPairs{};

// The second pair of every group of four characters moved to the high half, so that a group is
// one lookup in each table and one OR. Only this table is widened, which costs no instruction
// (the first pair is loaded zero-extended): the two then take 24 KiB of the first-level cache's
// 32, where two widened tables filled it and random input, which uses every entry, kept pushing
// them out.
struct HighPairTable {
    uint32_t pair[4096] = {};
    constexpr HighPairTable() {
        for (int v = 0; v < 4096; ++v) pair[v] = static_cast<uint32_t>(kPairs.pair[v]) << 16;
    }
};
constexpr HighPairTable kHighPairs{};

// The decoding tables are constant data, so there is nothing to build at run time and nothing
// that two first calls could race on. symbol holds each byte's value 0 to 63 or kNotASymbol.
// placed[i] holds the value already moved to where the symbol at place i of a group of four
// lands in the three decoded bytes, in memory order, so that OR-ing four lookups gives the bytes
// ready for one store; a byte outside the alphabet sets kInvalidBit, which no value reaches, so
// the same OR tells whether the group holds anything else.
constexpr uint32_t kInvalidBit = 1u << 31;
struct DecodeTables {
    uint8_t symbol[256] = {};
    uint32_t placed[4][256] = {};
    constexpr DecodeTables() {
        for (int b = 0; b < 256; ++b) {
            symbol[b] = kNotASymbol;
            for (auto& place : placed) place[b] = kInvalidBit;
        }
        for (uint32_t v = 0; v < 64; ++v) {
            auto c = static_cast<uint8_t>(kAlphabet[v]);
            symbol[c] = static_cast<uint8_t>(v);
            placed[0][c] = v << 2;                         // high six bits of byte 0
            placed[1][c] = (v >> 4) | (v & 15) << 12;      // low two of byte 0, high four of 1
            placed[2][c] = (v >> 2) << 8 | (v & 3) << 22;  // low four of byte 1, high two of 2
            placed[3][c] = v << 16;                        // low six bits of byte 2
        }
    }
};
constexpr DecodeTables kDecode{};

// The same for the group's two halves, indexed by two characters as loaded in memory order: two
// lookups per group in place of four, since the decoder is limited by how many loads it issues.
// Half a megabyte, which stays in the core's second-level cache. A row of a table (one second
// character) is a kilobyte, and the pairs of symbols fill the same few lines of every row, so only
// a third of the first-level cache's sets ever hold them; the gap moves the second table's lines
// to other sets than the first's, where the two would crowd the same ones (random data, which
// uses every pair, decodes a quarter faster for it).
struct HalfTables {
    uint32_t first[65536] = {};
    uint32_t gap[128] = {};  // half a kilobyte
    uint32_t second[65536] = {};
    constexpr HalfTables() {
        for (int a = 0; a < 256; ++a)
            for (int b = 0; b < 256; ++b) {
                first[a | b << 8] = kDecode.placed[0][a] | kDecode.placed[1][b];
                second[a | b << 8] = kDecode.placed[2][a] | kDecode.placed[3][b];
            }
    }
};
constexpr HalfTables kHalves{};

// The three bytes of the group at p in memory order (the fourth byte is 0), or kInvalidBit set.
// One load for the four characters costs fewer load slots than one per pair.
inline uint32_t GroupBytes(const uint8_t* p) {
    uint32_t chars;
    std::memcpy(&chars, p, sizeof chars);
    return kHalves.first[chars & 0xFFFF] | kHalves.second[chars >> 16];
}

// Decodes kGroups groups at p, each with one 4-byte store that the next one partly overwrites, so
// that 3 * kGroups + 1 bytes are written; returns the groups' bytes OR-ed, which holds
// kInvalidBit when any of them does. Unrolled, since a loop's own steps would add half again to
// each group's.
template <size_t kGroups>
inline uint32_t DecodeGroups(const uint8_t* p, uint8_t* out) {
    uint32_t flags = 0;
#pragma GCC unroll 32
    for (size_t g = 0; g < kGroups; ++g) {
        uint32_t x = GroupBytes(p + 4 * g);
        flags |= x;
        Store32(out + 3 * g, x);
    }
    return flags;
}

constexpr uint8_t kPad = '=';

// How far ahead the length pass asks for its input.
constexpr size_t kReadAhead = 2048;

// Whether c is a symbol, by arithmetic rather than the table, so that the compiler can classify
// many bytes at once. The ranges are tested as signed bytes moved to start at the lowest value,
// which takes one vector comparison where an unsigned test takes two; '/' comes right before the
// digits, so one range holds both and '+' alone takes one comparison.
inline uint8_t IsSymbol(uint8_t c) {
    auto below = [](uint8_t x, uint8_t from, int count) -> uint8_t {
        return static_cast<int8_t>(static_cast<uint8_t>(x + (0x80 - from))) < -128 + count;
    };
    return below(c | 0x20, 'a', 26) | below(c, '/', 11) | static_cast<uint8_t>(c == '+');
}

// Eight characters for the six bytes in the top of v (loaded big-endian), as four pairs.
inline void EncodeSix(uint64_t v, uint8_t* out) {
    Store32(out, kPairs.pair[v >> 52] | kHighPairs.pair[(v >> 40) & 0xFFF]);
    Store32(out + 4, kPairs.pair[(v >> 28) & 0xFFF] | kHighPairs.pair[(v >> 16) & 0xFFF]);
}

// Four characters for in[0, 3); reads in[0, 4).
inline void EncodeOne(const uint8_t* in, uint8_t* out) {
    uint32_t v = LoadBigEndian32(in);
    Store32(out, kPairs.pair[v >> 20] | kHighPairs.pair[(v >> 8) & 0xFFF]);
}

// Sixteen characters for the four groups in[0, 12), sixteen lanes at a time; reads exactly those
// twelve bytes. Some thirty instructions for the sixteen, where the scalar way, a table load and
// the index arithmetic for every two characters, takes about forty.
inline __m128i EncodeTwelve(const uint8_t* in) {
    auto load8 = [](const uint8_t* p) {
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    };
    // Interleaving the bytes at in + 1 with those at in gives each 32-bit lane the bytes
    // b1 b0 b2 b1 of a group b0 b1 b2 at in: its first and second 12 bits each in one 16-bit half,
    // in big-endian order, as the shifts below need them. Lanes 0 and 3 hold the groups at in and
    // in + 6; lanes 1 and 2 go unused.
    __m128i first = _mm_unpacklo_epi8(load8(in + 1), load8(in));       // groups 0 and 2
    __m128i second = _mm_unpacklo_epi8(load8(in + 4), load8(in + 3));  // groups 1 and 3
    // Groups 0, 2, 1, 3; put in order once they are characters.
    __m128i groups = _mm_castps_si128(
        _mm_shuffle_ps(_mm_castsi128_ps(first), _mm_castsi128_ps(second), _MM_SHUFFLE(3, 0, 3, 0)));

    // Each 6-bit value to a byte of its own, in the order of the characters. A multiplication of
    // 16-bit halves by a power of two shifts each half by its own amount: the high half of the
    // product shifts right (by 10 for the first symbol, 6 for the third), the low half left (by 4
    // for the second, 8 for the fourth).
    __m128i high = _mm_mulhi_epu16(_mm_and_si128(groups, _mm_set1_epi32(0x0FC0FC00)),
                                   _mm_set1_epi32(0x04000040));
    __m128i low = _mm_mullo_epi16(_mm_and_si128(groups, _mm_set1_epi32(0x003F03F0)),
                                  _mm_set1_epi32(0x01000010));
    __m128i values = _mm_or_si128(high, low);

    // Values to characters: "A" plus the value, moved on at each of the alphabet's ranges, each
    // range a comparison. The values are below 64, so the signed comparisons hold.
    auto from = [&](char after, int8_t step) {
        return _mm_and_si128(_mm_cmpgt_epi8(values, _mm_set1_epi8(after)), _mm_set1_epi8(step));
    };
    __m128i chars = _mm_add_epi8(values, _mm_set1_epi8('A'));
    chars = _mm_add_epi8(chars, from(25, 'a' - 'A' - 26));  // 26 to 51: a to z
    chars = _mm_add_epi8(chars, from(51, '0' - 'a' - 26));  // 52 to 61: 0 to 9
    chars = _mm_add_epi8(chars, from(61, '+' - '0' - 10));  // 62: +
    chars = _mm_add_epi8(chars, from(62, '/' - '+' - 1));   // 63: /
    return _mm_shuffle_epi32(chars, _MM_SHUFFLE(3, 1, 2, 0));
}

inline void Store16Chars(uint8_t* out, __m128i chars) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chars);
}

// Four characters for each of the groups at in (kGroups of them, or groupCount when kGroups is
// 0); reads up to two bytes past them. Vector steps of four groups first, the rest the scalar
// way: the two use different execution units, which the core keeps busy at once, so a share of
// scalar groups costs little time (a line of 19 as 16 + 3 runs faster than as 20 in vectors, one
// group thrown away).
template <size_t kGroups>
inline void EncodeGroups(const uint8_t* in, size_t groupCount, uint8_t* out) {
    const size_t groups = kGroups ? kGroups : groupCount;
    size_t g = 0;
    for (; g + 4 <= groups; g += 4) Store16Chars(out + 4 * g, EncodeTwelve(in + 3 * g));
    for (; g + 2 <= groups; g += 2) EncodeSix(LoadBigEndian64(in + 3 * g), out + 4 * g);
    if (g < groups)
        EncodeOne(in + 3 * g, out + 4 * g);
}

// A large result is not in the cache, so each of its lines is read from memory before it is
// written; the hardware's own prefetching leaves the stores waiting for that, and asking for the
// lines this far ahead makes long texts about a tenth faster.
constexpr size_t kWriteAhead = 2048;

// Asks for the memory kWriteAhead past the length bytes at out, a cache line at a time: calls
// for consecutive pieces leave no line out, since their addresses are never more than a line
// apart.
inline void PrefetchForWriting(const uint8_t* out, size_t length) {
    for (size_t at = 0; at < length; at += 64) __builtin_prefetch(out + kWriteAhead + at);
}

// Whole lines of groupsPerLine groups and their CR LF, while the input holds the two bytes past
// each line that the steps read; the last line goes the exact way.
template <size_t kGroupsPerLine>
void EncodeLines(const uint8_t*& in, const uint8_t* inEnd, size_t groupsPerLine, uint8_t*& out) {
    const size_t groups = kGroupsPerLine ? kGroupsPerLine : groupsPerLine;
    const size_t lineIn = 3 * groups, lineOut = 4 * groups + 2;
    while (static_cast<size_t>(inEnd - in) >= lineIn + 2) {
        // Only where the result goes on that far.
        if (static_cast<size_t>(inEnd - in) > kWriteAhead + lineIn)
            PrefetchForWriting(out, lineOut);
        EncodeGroups<kGroupsPerLine>(in, groups, out);
        Store16(out + 4 * groups, kLineEnd);
        in += lineIn;
        out += lineOut;
    }
}

// Encodes count whole groups of three bytes; reads no byte at or beyond inEnd and writes exactly
// 4 * count characters.
uint8_t* EncodeTriples(const uint8_t* in, const uint8_t* inEnd, size_t count, uint8_t* out) {
    // Blocks of vector and scalar steps as in a line of 76.
    constexpr size_t kBlock = 19;
    for (; count >= kBlock && static_cast<size_t>(inEnd - in) >= 3 * kBlock + 2;
         count -= kBlock, in += 3 * kBlock, out += 4 * kBlock) {
        if (static_cast<size_t>(inEnd - in) > kWriteAhead + 3 * kBlock)
            PrefetchForWriting(out, 4 * kBlock);
        EncodeGroups<kBlock>(in, kBlock, out);
    }
    for (; count >= 4; count -= 4, in += 12, out += 16) Store16Chars(out, EncodeTwelve(in));
    for (; count >= 2 && inEnd - in >= 8; count -= 2, in += 6, out += 8)
        EncodeSix(LoadBigEndian64(in), out);
    for (; count > 0; --count, in += 3, out += 4) {
        uint32_t v = static_cast<uint32_t>(in[0]) << 16 | static_cast<uint32_t>(in[1]) << 8 | in[2];
        Store16(out, kPairs.pair[v >> 12]);
        Store16(out + 2, kPairs.pair[v & 0xFFF]);
    }
    return out;
}

// The symbols of the group starting at p, gathered one by one past any other bytes; the slow way
// for groups with line ends, blanks or noise in them.
struct GatheredGroup {
    uint32_t bits = 0;  // the symbols' values, the first in the highest place
    int symbols = 0;
    bool lineStart = false;  // an LF stood before the group's first symbol
};

// Stops at the pad, which ends the data, and leaves p there.
GatheredGroup Gather(const uint8_t*& p, const uint8_t* end) {
    GatheredGroup group;
    while (group.symbols < 4 && p < end) {
        uint8_t c = *p;
        if (c == kPad)
            return group;
        ++p;
        uint8_t v = kDecode.symbol[c];
        if (v != kNotASymbol) {
            group.bits = group.bits << 6 | v;
            ++group.symbols;
        } else if (c == '\n' && group.symbols == 0) {
            group.lineStart = true;  // between two groups: the next line may go the fast way
            return group;
        }
    }
    return group;
}

// Moves next past the line end (CR LF or LF) it stands at; false when none stands there.
inline bool SkipLineEnd(const uint8_t*& next) {
    if (next[0] == '\r' && next[1] == '\n')
        next += 2;
    else if (next[0] == '\n')
        next += 1;
    else
        return false;
    return true;
}

// Decodes whole lines of width symbols ended by CR LF or LF, one validity check per line, for as
// long as they come. Stops at the first line that holds anything else, or ends otherwise, or that
// the input or the result cannot hold whole; its groups are left to the caller.
template <size_t kWidth>
void DecodeLines(const uint8_t*& p, const uint8_t* end, size_t lineWidth, uint8_t*& out,
                 const uint8_t* outEnd) {
    const size_t width = kWidth ? kWidth : lineWidth;
    const size_t lineBytes = width / 4 * 3;
    // The last group's 4-byte store writes one byte past the line's bytes.
    while (static_cast<size_t>(end - p) >= width + 2 &&
           static_cast<size_t>(outEnd - out) > lineBytes) {
        uint32_t flags = 0;
        if constexpr (kWidth != 0) {
            flags = DecodeGroups<kWidth / 4>(p, out);
        } else {
            size_t g = 0;
            for (; g + 16 <= width; g += 16) flags |= DecodeGroups<4>(p + g, out + g / 4 * 3);
            for (; g < width; g += 4) flags |= DecodeGroups<1>(p + g, out + g / 4 * 3);
        }
        const uint8_t* next = p + width;
        if ((flags & kInvalidBit) != 0 || !SkipLineEnd(next))
            return;
        p = next;
        out += lineBytes;
    }
}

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
TEXTCODEC_WIDE static __m256i LaneTable(const int8_t* table) {
    return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(table)));
}

// The high nibble of each byte of c.
TEXTCODEC_WIDE static __m256i HighNibbles(__m256i c) {
    return _mm256_and_si256(_mm256_srli_epi16(c, 4), _mm256_set1_epi8(0x0F));
}

// A nonzero byte for each character of c outside the alphabet; high holds c's high nibbles.
TEXTCODEC_WIDE static __m256i NonSymbols(__m256i c, __m256i high) {
    return _mm256_and_si256(_mm256_shuffle_epi8(LaneTable(kClassOfHigh), high),
                            _mm256_shuffle_epi8(LaneTable(kNoSymbolForLow),
                                                _mm256_and_si256(c, _mm256_set1_epi8(0x0F))));
}

// The values of the characters in c, and in bad a nonzero byte for each one outside the alphabet
// (whose value is then meaningless).
TEXTCODEC_WIDE static __m256i SymbolValues(__m256i c, __m256i& bad) {
    const __m256i high = HighNibbles(c);
    bad = NonSymbols(c, high);
    const __m256i slash = _mm256_cmpeq_epi8(c, _mm256_set1_epi8('/'));
    return _mm256_add_epi8(
        c, _mm256_shuffle_epi8(LaneTable(kValueLessSymbol), _mm256_add_epi8(high, slash)));
}

// The three bytes of each group of four values, in the low 12 bytes of each lane: pairs of
// values to 12 bits, pairs of those to 24 (both one multiply-add), then the bytes in order.
TEXTCODEC_WIDE static __m256i PackedGroups(__m256i values) {
    const __m256i pairs = _mm256_maddubs_epi16(values, _mm256_set1_epi32(0x01400140));
    const __m256i groups = _mm256_madd_epi16(pairs, _mm256_set1_epi32(0x00011000));
    return _mm256_shuffle_epi8(
        groups, _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1, 2, 1, 0, 6,
                                 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1));
}

// Decodes the 32 characters at p to 24 bytes at out, writing out[0, 32); returns a nonzero byte
// for each character outside the alphabet, when the bytes are meaningless.
TEXTCODEC_WIDE static __m256i Decode32(const uint8_t* p, uint8_t* out) {
    __m256i bad;
    const __m256i values =
        SymbolValues(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), bad);
    const __m256i bytes = _mm256_permutevar8x32_epi32(PackedGroups(values),
                                                      _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
    return bad;
}

// The same for the 16 characters at p, to 12 bytes at out; writes out[0, 16).
TEXTCODEC_WIDE static __m256i Decode16(const uint8_t* p, uint8_t* out) {
    __m256i bad;
    const __m256i values = SymbolValues(
        _mm256_zextsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p))), bad);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(PackedGroups(values)));
    // Not the high lane, whose zero bytes are outside the alphabet.
    return _mm256_zextsi128_si256(_mm256_castsi256_si128(bad));
}

// Whether no byte of bad is set.
TEXTCODEC_WIDE static bool AllSymbols(__m256i bad) {
    return _mm256_testz_si256(bad, bad) != 0;
}

// Bit k set for each symbol among the 32 characters at p, and in pads for each pad.
TEXTCODEC_WIDE static uint32_t SymbolBits(const uint8_t* p, uint32_t& pads) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i bad = NonSymbols(c, HighNibbles(c));
    pads = static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(c, _mm256_set1_epi8(static_cast<char>(kPad)))));
    return static_cast<uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(bad, _mm256_setzero_si256())));
}

// The symbols in the 64-byte blocks of in[0, n) before the first that holds a pad; leaves in and
// n at that block, or at the bytes short of a block.
TEXTCODEC_WIDE size_t WideSymbolsBeforePad(const uint8_t*& in, size_t& n) {
    size_t symbols = 0;
    for (; n >= 64; in += 64, n -= 64) {
        // As in the count below.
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
TEXTCODEC_WIDE static void WideLines(const uint8_t*& p, const uint8_t* end, size_t lineWidth,
                                     uint8_t*& out, const uint8_t* outEnd) {
    const size_t width = kWidth ? kWidth : lineWidth;
    const size_t lineBytes = width / 4 * 3;
    const size_t whole = width & ~size_t{31}, rest = width - whole;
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

// The decoder's steps for whole lines and unbroken runs of symbols, with SSE2 and table lookups.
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
    // Unbroken runs of symbols, four groups per step; their stores need 13 bytes of room.
    static void Runs(const uint8_t*& p, const uint8_t* end, uint8_t*& out, const uint8_t* outEnd) {
        while (end - p >= 16 && outEnd - out > 12) {
            if ((DecodeGroups<4>(p, out) & kInvalidBit) != 0)
                break;
            p += 16;
            out += 12;
        }
    }
};

// The same with AVX2.
struct WideDecodeSteps {
    TEXTCODEC_WIDE static void Lines(const uint8_t*& p, const uint8_t* end, size_t width,
                                     uint8_t*& out, const uint8_t* outEnd) {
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
    TEXTCODEC_WIDE static void Runs(const uint8_t*& p, const uint8_t* end, uint8_t*& out,
                                    const uint8_t* outEnd) {
        while (end - p >= 32 && outEnd - out >= 32) {
            if (!AllSymbols(Decode32(p, out)))
                break;
            p += 32;
            out += 24;
        }
        NarrowDecodeSteps::Runs(p, end, out, outEnd);
    }
};

// The encoding with AVX2, 24 bytes to 32 characters a step. What a value's symbol is less the
// value, by the value's range: the ranges are numbered by how far the value is past 51 (the
// digits, "+" and "/" each their own), and one more for the lower-case letters.
alignas(16) constexpr int8_t kSymbolLessValue[16] = {
    'A',      'a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
    '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 0,        0};

// The symbols of the values 0 to 63 in v.
TEXTCODEC_WIDE static __m256i Symbols(__m256i v) {
    __m256i range = _mm256_subs_epu8(v, _mm256_set1_epi8(51));
    range = _mm256_sub_epi8(range, _mm256_cmpgt_epi8(v, _mm256_set1_epi8(25)));
    return _mm256_add_epi8(v, _mm256_shuffle_epi8(LaneTable(kSymbolLessValue), range));
}

// The four 6-bit values of each group of three bytes, where each 32-bit lane of groups holds a
// group b0 b1 b2 as b1 b0 b2 b1: as in EncodeTwelve, one multiplication of 16-bit halves moves
// the first and third value down, another the second and fourth up.
TEXTCODEC_WIDE static __m256i GroupValues(__m256i groups) {
    const __m256i high = _mm256_mulhi_epu16(_mm256_and_si256(groups, _mm256_set1_epi32(0x0FC0FC00)),
                                            _mm256_set1_epi32(0x04000040));
    const __m256i low = _mm256_mullo_epi16(_mm256_and_si256(groups, _mm256_set1_epi32(0x003F03F0)),
                                           _mm256_set1_epi32(0x01000010));
    return _mm256_or_si256(high, low);
}

// Thirty-two characters for the eight groups in[0, 24), which it reads exactly: the high lane
// is loaded from in + 8, so its four groups stand 4 bytes into it.
TEXTCODEC_WIDE static void Encode24(const uint8_t* in, uint8_t* out) {
    const __m256i bytes = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8)), 1);
    const __m256i groups = _mm256_shuffle_epi8(
        bytes, _mm256_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10, 5, 4, 6, 5, 8, 7,
                                9, 8, 11, 10, 12, 11, 14, 13, 15, 14));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), Symbols(GroupValues(groups)));
}

// Sixteen characters for the four groups in[0, 12), from one load that takes the 4 bytes before
// them too.
TEXTCODEC_WIDE static void Encode12After4(const uint8_t* in, uint8_t* out) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in - 4));
    const __m128i groups = _mm_shuffle_epi8(
        bytes, _mm_setr_epi8(5, 4, 6, 5, 8, 7, 9, 8, 11, 10, 12, 11, 14, 13, 15, 14));
    const __m256i chars = Symbols(GroupValues(_mm256_zextsi128_si256(groups)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm256_castsi256_si128(chars));
}

// The encoder's steps for whole lines and for runs of groups, with SSE2 and table lookups.
struct NarrowEncodeSteps {
    template <size_t kGroupsPerLine>
    static void Lines(const uint8_t*& in, const uint8_t* inEnd, size_t groupsPerLine,
                      uint8_t*& out) {
        EncodeLines<kGroupsPerLine>(in, inEnd, groupsPerLine, out);
    }
    static uint8_t* Triples(const uint8_t* in, const uint8_t* inEnd, size_t count, uint8_t* out) {
        return EncodeTriples(in, inEnd, count, out);
    }
};

// The same with AVX2. A line of groups that is no multiple of eight ends in a step that takes
// some of the groups before it again, so that the steps read and write only the line's own
// bytes; lines of fewer than eight groups go the narrow way.
struct WideEncodeSteps {
    template <size_t kGroupsPerLine>
    TEXTCODEC_WIDE static void Lines(const uint8_t*& in, const uint8_t* inEnd, size_t groupsPerLine,
                                     uint8_t*& out) {
        const size_t groups = kGroupsPerLine ? kGroupsPerLine : groupsPerLine;
        if (groups < 8) {
            EncodeLines<kGroupsPerLine>(in, inEnd, groupsPerLine, out);
            return;
        }
        const size_t lineIn = 3 * groups, lineOut = 4 * groups + 2;
        const size_t whole = groups & ~size_t{7}, rest = groups - whole;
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
    TEXTCODEC_WIDE static uint8_t* Triples(const uint8_t* in, const uint8_t* inEnd, size_t count,
                                           uint8_t* out) {
        for (; count >= 8; count -= 8, in += 24, out += 32) {
            if (static_cast<size_t>(inEnd - in) > kWriteAhead + 24)
                PrefetchForWriting(out, 32);
            Encode24(in, out);
        }
        return EncodeTriples(in, inEnd, count, out);
    }
};

// The encoder, with the line and group steps of Steps; whole lines first, then what is left.
template <class Steps>
[[gnu::always_inline]] inline uint8_t* EncodeWith(const uint8_t* in, size_t n, int32_t lineWrap,
                                                  uint8_t* out) {
    const uint8_t* inEnd = in + n;
    int32_t width = lineWrap & ~3;
    const size_t groupsPerLine = width > 0 ? static_cast<size_t>(width) / 4 : SIZE_MAX;
    if (groupsPerLine == 19)
        Steps::template Lines<19>(in, inEnd, groupsPerLine, out);  // the default width of 76
    else if (groupsPerLine == 16)
        Steps::template Lines<16>(in, inEnd, groupsPerLine, out);  // 64, the other common width
    else if (groupsPerLine <= kLongestLine / 4)
        Steps::template Lines<0>(in, inEnd, groupsPerLine, out);

    // What is left, in pieces that end where a line does.
    size_t untilLineEnd = groupsPerLine;
    auto endGroups = [&](size_t groups) {
        untilLineEnd -= groups;
        if (untilLineEnd == 0) {
            Store16(out, kLineEnd);
            out += 2;
            untilLineEnd = groupsPerLine;
        }
    };
    for (size_t triples = static_cast<size_t>(inEnd - in) / 3; triples > 0;) {
        size_t chunk = std::min(triples, untilLineEnd);
        out = Steps::Triples(in, inEnd, chunk, out);
        in += 3 * chunk;
        triples -= chunk;
        endGroups(chunk);
    }
    if (size_t rest = static_cast<size_t>(inEnd - in); rest != 0) {
        uint32_t b0 = in[0];
        uint32_t b1 = rest == 2 ? in[1] : 0;
        out[0] = static_cast<uint8_t>(kAlphabet[b0 >> 2]);
        out[1] = static_cast<uint8_t>(kAlphabet[((b0 & 3) << 4) | (b1 >> 4)]);
        out[2] = rest == 2 ? static_cast<uint8_t>(kAlphabet[(b1 & 15) << 2]) : '=';
        out[3] = '=';
        out += 4;
        endGroups(1);
    }
    return out;
}

TEXTCODEC_WIDE uint8_t* WideEncode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out) {
    return EncodeWith<WideEncodeSteps>(in, n, lineWrap, out);
}

uint8_t* NarrowEncode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out) {
    return EncodeWith<NarrowEncodeSteps>(in, n, lineWrap, out);
}

// The decoder, with the line and run steps of Steps; the careful steps in between are shared.
template <class Steps>
[[gnu::always_inline]] inline uint8_t* DecodeWith(const uint8_t* in, size_t n, uint8_t* out,
                                                  size_t capacity) {
    // The data part ends at the first pad; the fast ways below take no group with a pad in it,
    // and the slow one stops there.
    const uint8_t* p = in;
    const uint8_t* end = in + n;
    uint8_t* const outEnd = out + capacity;

    // Text broken into lines: the first line tells their width, when it is whole groups of four
    // followed by a line end. Longer lines than the encoder breaks gain nothing from the line
    // steps, and the look stops there, so that unbroken text is not read twice.
    const size_t widthLimit = std::min(static_cast<size_t>(end - p), kLongestLine + 1);
    size_t width = 0;
    while (width < widthLimit && kDecode.symbol[p[width]] != kNotASymbol) ++width;
    if (width % 4 != 0 || width > kLongestLine || p + width == end ||
        (p[width] != '\r' && p[width] != '\n'))
        width = 0;
    // Lines are tried only from their start: after a line with noise in it the groups below take
    // over until the next line end.
    bool lineStart = true;

    for (;;) {
        if (lineStart && width != 0)
            Steps::Lines(p, end, width, out, outEnd);
        lineStart = false;
        Steps::Runs(p, end, out, outEnd);
        if (end - p >= 4 && outEnd - out >= 4) {
            uint32_t x = GroupBytes(p);
            if ((x & kInvalidBit) == 0) {
                Store32(out, x);
                p += 4;
                out += 3;
                continue;
            }
        }
        // A group with a line end, a blank or other noise in it.
        GatheredGroup group = Gather(p, end);
        if (group.lineStart) {
            lineStart = true;
            continue;
        }
        uint32_t bits = group.bits;
        if (group.symbols == 4 && outEnd - out >= 3) {
            out[0] = static_cast<uint8_t>(bits >> 16);
            out[1] = static_cast<uint8_t>(bits >> 8);
            out[2] = static_cast<uint8_t>(bits);
            out += 3;
            continue;
        }
        // The last, short group: two symbols make one byte, three make two, one makes none.
        if (group.symbols == 2 && out < outEnd) {
            *out++ = static_cast<uint8_t>(bits >> 4);
        } else if (group.symbols == 3 && outEnd - out >= 2) {
            *out++ = static_cast<uint8_t>(bits >> 10);
            *out++ = static_cast<uint8_t>(bits >> 2);
        }
        return out;
    }
}

TEXTCODEC_WIDE uint8_t* WideDecode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return DecodeWith<WideDecodeSteps>(in, n, out, capacity);
}

uint8_t* NarrowDecode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return DecodeWith<NarrowDecodeSteps>(in, n, out, capacity);
}

}  // namespace

uint64_t Base64EncodedLength(uint64_t n, int32_t lineWrap) {
    uint64_t text = 4 * ((n + 2) / 3);
    int32_t width = lineWrap & ~3;
    if (width > 0)
        text += 2 * (text / static_cast<uint64_t>(width));
    return text;
}

uint8_t* Base64Encode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out) {
    return WideVectors() ? WideEncode(in, n, lineWrap, out) : NarrowEncode(in, n, lineWrap, out);
}

size_t Base64DecodedLength(const uint8_t* in, size_t n) {
    // The symbols before the first pad. Blocks of constant length are counted and searched for
    // the pad at once; the block that holds it is counted up to it. The wide count leaves the
    // block with the pad, and what is short of a block, to the rest.
    size_t symbols = WideVectors() ? WideSymbolsBeforePad(in, n) : 0;
    for (; n >= kCountBlock; in += kCountBlock, n -= kCountBlock) {
        // This pass does too little per byte to hide the memory's latency, and the hardware's own
        // prefetching leaves one core well short of the memory's bandwidth: asking for the bytes
        // a few blocks ahead makes it about an eighth faster on long texts. The writer, which
        // does more per byte, gains nothing from the same.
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
    return WideVectors() ? WideDecode(in, n, out, capacity) : NarrowDecode(in, n, out, capacity);
}

}  // namespace textcodec
