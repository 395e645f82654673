#include "plugin/QuotedPrintable.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include "plugin/Bytes.h"
#include "plugin/EscapeBlocks.h"
#include "plugin/EscapeWriter.h"
#include "plugin/Vectors.h"

namespace textcodec {
namespace {

constexpr uint8_t kCR = 0x0D;
constexpr uint8_t kLF = 0x0A;
constexpr uint8_t kTab = 0x09;
constexpr uint8_t kSpace = 0x20;
constexpr uint8_t kEqualsSign = 0x3D;

// A literal stays on its line while the line holds at most 75 characters after it; an escape
// starts a new line when more than 67 stand before it. With the "=" of a soft line break no line
// then passes 76 characters.
constexpr uint32_t kLastLiteralColumn = 74;
constexpr uint32_t kLastEscapeColumn = 67;

enum ByteKind : uint8_t {
    kLiteral = 0,  // 0x21 to 0x7E except "=" and "."
    kEscaped = 1,  // always written as an escape (a CR only when no LF follows it)
    kBlank = 2,    // TAB and space: literal unless a line end or the end of the input follows
    kLineEnd = 4,  // CR and LF, as the byte that follows a blank
    kEquals = 8,   // decoder: the start of an escape or a soft line break
};

struct KindTable {
    uint8_t kind[256] = {};
    constexpr KindTable() {
        for (int b = 0; b < 256; ++b)
            kind[b] =
                (b >= 0x21 && b <= 0x7E && b != kEqualsSign && b != '.') ? kLiteral : kEscaped;
        kind[kTab] = kBlank;
        kind[kSpace] = kBlank;
        kind[kCR] = kEscaped | kLineEnd;
        kind[kLF] = kEscaped | kLineEnd;
        kind[kEqualsSign] = kEscaped | kEquals;
    }
};
constexpr KindTable kKinds{};
constexpr EscapeTable kEscapes{'='};

// What an "=" does, by the two bytes after it as loaded in memory order (first | second << 8):
// the escape's value in the low byte, bit 8 when it gives that byte (an escape) rather than
// nothing (a soft line break), and from bit 9 on the number of bytes it takes with the "=".
struct EqualsTable {
    uint16_t effect[65536] = {};
    constexpr EqualsTable() {
        for (int first = 0; first < 256; ++first) {
            for (int second = 0; second < 256; ++second) {
                uint32_t effect;
                if (first == kLF)
                    effect = 2u << 9;
                else if (first == kCR)
                    effect = (second == kLF ? 3u : 2u) << 9;
                else
                    effect = 3u << 9 | 1u << 8 | kHexPair.value[first | second << 8];
                this->effect[first | second << 8] = static_cast<uint16_t>(effect);
            }
        }
    }
};
constexpr EqualsTable kEqualsEffects{};

// The encoder goes line by line. Every byte adds its width to the line counter, 1 for a literal
// and 3 for an escape, and a line ends at the first byte whose column reaches what that byte
// allows: an escape moves to a new line once 68 characters stand before it, a literal once the
// literal before it has filled the line to 75. (A literal after an escape never reaches that:
// the escape would have moved first.) A byte that needs the careful step ends a run of plain
// bytes at any column: a CR, which may start a CR LF pair, and a blank before a line end.
//
// The widths of a stretch of input are summed in advance, one running sum per byte modulo 256
// (a line's columns stay below 256), and every byte gets its limit, the column that ends the
// line in front of it. The end of a line is then found from where it starts by comparing 80
// columns with their limits at once, with no table and no branch per byte or chunk. The first
// pass keeps what each line step found in a plan, two bytes a line, so that the second pass
// writes the lines without looking for them again.
//
// A lone LF or CR is an escape like any other.
constexpr uint8_t kEscapeLimit = kLastEscapeColumn + 1;    // 68
constexpr uint8_t kLiteralLimit = kLastLiteralColumn + 1;  // 75
constexpr uint8_t kCarefulLimit = 0;
// What a line step reads from its start on: the columns and limits of the longest line (75
// bytes) and of the byte after it, and the bytes of its last block of 16.
constexpr size_t kLookahead = 128;
constexpr size_t kStretch = 4096;

// What a byte becomes when written eight at a time, in memory order (blanks count as literals
// there), and where each byte of eight goes, as offsets from where the first goes, one per byte
// of the value, with the eight's width: by which of them are escapes.
struct ChunkWordTable {
    uint32_t word[256] = {};
    constexpr ChunkWordTable() {
        for (int b = 0; b < 256; ++b)
            word[b] = kKinds.kind[b] & kEscaped ? kEscapes.word[b] : static_cast<uint32_t>(b);
    }
};
constexpr ChunkWordTable kChunkWords{};

struct ChunkOffsetTable {
    uint64_t offsets[256] = {};
    uint8_t width[256] = {};
    constexpr ChunkOffsetTable() {
        for (uint32_t escapes = 0; escapes < 256; ++escapes) {
            uint64_t at = 0;
            for (uint32_t j = 0; j < 8; ++j) {
                offsets[escapes] |= at << (8 * j);
                at += escapes >> j & 1 ? 3 : 1;
            }
            width[escapes] = static_cast<uint8_t>(at);
        }
    }
};
constexpr ChunkOffsetTable kChunkOffsets{};

// What the careful step writes for a byte, in memory order: as a literal, as an escape, as a
// literal with a soft line break behind it and as an escape with one in front of it.
constexpr uint64_t kSoftBreak = 0x0A0D3D;  // "=" CR LF
struct CarefulWords {
    uint64_t word[4][256] = {};
    constexpr CarefulWords() {
        for (int b = 0; b < 256; ++b) {
            uint64_t escape = kEscapes.word[b];
            word[0][b] = static_cast<uint64_t>(b);
            word[1][b] = escape;
            word[2][b] = static_cast<uint64_t>(b) | kSoftBreak << 8;
            word[3][b] = kSoftBreak | escape << 24;
        }
    }
};
constexpr CarefulWords kCareful{};

// The encoder's state between bytes: characters produced so far, and of them on the current
// line. A local of the encoding loop rather than a member next to the pointers, so that the
// compiler holds it in registers: a store through the output could alias anything in memory.
struct EncoderState {
    size_t length = 0;
    uint32_t column = 0;
};

// Writes the first count bytes of word, but nothing past capacity.
template <bool Write>
inline void Put(uint64_t word, size_t count, uint8_t* out, size_t capacity, EncoderState& state) {
    size_t room = capacity - state.length;
    if constexpr (Write) {
        if (room >= sizeof word) {
            Store64(out + state.length, word);
        } else {
            // Byte by byte rather than a call, which would cost the encoding loop registers.
            for (size_t k = 0; k < std::min(count, room); ++k)
                out[state.length + k] = static_cast<uint8_t>(word >> (8 * k));
        }
    }
    state.length += std::min(count, room);
}

// One byte, or a CR LF pair, by the rules; returns how many bytes it took.
template <bool Write>
inline size_t EncodeCarefully(const uint8_t* in, size_t i, size_t n, uint8_t* out, size_t capacity,
                              EncoderState& state) {
    uint8_t c = in[i];
    uint32_t kind = kKinds.kind[c];
    if (i + 1 == n) {
        // The last byte: a blank is escaped, and a literal needs no soft line break behind it.
        if (kind == kLiteral) {
            Put<Write>(c, 1, out, capacity, state);
            state.column += 1;
        } else {
            uint32_t moved = state.column > kLastEscapeColumn;
            Put<Write>(kCareful.word[1 + 2 * moved][c], 3 + 3 * moved, out, capacity, state);
            state.column = moved ? 3 : state.column + 3;
        }
        return 1;
    }
    uint8_t next = in[i + 1];
    if (c == kCR && next == kLF) {
        Put<Write>(0x0A0D, 2, out, capacity, state);
        state.column = 0;
        return 2;
    }
    // A literal breaks the line behind itself once the line would pass 75 characters, an escape
    // in front of itself once more than 67 stand before it.
    uint32_t escaped = (kind & kEscaped) | ((kind / kBlank) & (kKinds.kind[next] / kLineEnd) & 1);
    uint32_t breaks = state.column > (escaped ? kLastEscapeColumn : kLastLiteralColumn - 1);
    Put<Write>(kCareful.word[escaped + 2 * breaks][c], 1 + 2 * escaped + 3 * breaks, out, capacity,
               state);
    state.column = breaks ? 3 * escaped : state.column + 1 + 2 * escaped;
    return 1;
}

// What the line steps know of in[base, base + length): for every byte the sum of the widths
// before it from base on, modulo 256, and its limit.
struct Stretch {
    size_t base = 0;
    size_t length = 0;
    alignas(32) uint8_t sums[kStretch + kLookahead];
    alignas(32) uint8_t limits[kStretch + kLookahead];
};

// Of the 80 bytes from where a line step starts, the first that reached its limit, where the line
// ends or the careful step takes over: bit k of low, then of high (for 64 + k), for the byte k
// places on.
inline uint32_t FirstReached(uint64_t low, uint32_t high) {
    if (low != 0)
        return static_cast<uint32_t>(std::countr_zero(low));
    return 64 + static_cast<uint32_t>(std::countr_zero(high | 1u << 16));
}

// Which of 16 bytes stand for themselves in a line (all ones) and which are blanks.
inline __m128i PlainBytes(__m128i c, __m128i& blank) {
    blank = _mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8(kSpace)),
                         _mm_cmpeq_epi8(c, _mm_set1_epi8(kTab)));
    // 0x21 to 0x7E as one signed comparison, moved to start at the lowest value.
    const __m128i printable = _mm_cmplt_epi8(_mm_add_epi8(c, _mm_set1_epi8(0x80 - 0x21)),
                                             _mm_set1_epi8(-128 + 0x7E - 0x21 + 1));
    return _mm_or_si128(blank,
                        _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(c, _mm_set1_epi8(kEqualsSign)),
                                                      _mm_cmpeq_epi8(c, _mm_set1_epi8('.'))),
                                         printable));
}

// The escapes among in[i, i + 16), bit k for in[i + k].
inline uint32_t EscapesAt(const uint8_t* in, size_t i) {
    __m128i blank;
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    return ~static_cast<uint32_t>(_mm_movemask_epi8(PlainBytes(c, blank))) & 0xFFFF;
}

// The line steps with SSE2, 16 bytes to a vector.
struct NarrowLines {
    // Fills the stretch for in[base, base + length), length a multiple of 32; reads one byte
    // past it.
    static void Survey(const uint8_t* in, size_t base, size_t length, Stretch& stretch) {
        stretch.base = base;
        stretch.length = length;
        __m128i sum = _mm_setzero_si128();  // the running sum, in every byte
        for (size_t k = 0; k < length; k += 16) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + base + k));
            const __m128i next =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + base + k + 1));
            __m128i blank;
            const __m128i plain = PlainBytes(c, blank);
            const __m128i careful = _mm_or_si128(
                _mm_cmpeq_epi8(c, _mm_set1_epi8(kCR)),
                _mm_and_si128(blank, _mm_or_si128(_mm_cmpeq_epi8(next, _mm_set1_epi8(kCR)),
                                                  _mm_cmpeq_epi8(next, _mm_set1_epi8(kLF)))));
            const __m128i limit = _mm_andnot_si128(
                careful,
                _mm_add_epi8(_mm_set1_epi8(kEscapeLimit),
                             _mm_and_si128(plain, _mm_set1_epi8(kLiteralLimit - kEscapeLimit))));
            _mm_store_si128(reinterpret_cast<__m128i*>(stretch.limits + k), limit);
            // The sums before each byte: the widths' running sum within the vector, less the
            // byte's own width.
            const __m128i width =
                _mm_sub_epi8(_mm_set1_epi8(3), _mm_and_si128(plain, _mm_set1_epi8(2)));
            __m128i upTo = width;
            upTo = _mm_add_epi8(upTo, _mm_slli_si128(upTo, 1));
            upTo = _mm_add_epi8(upTo, _mm_slli_si128(upTo, 2));
            upTo = _mm_add_epi8(upTo, _mm_slli_si128(upTo, 4));
            upTo = _mm_add_epi8(upTo, _mm_slli_si128(upTo, 8));
            _mm_store_si128(reinterpret_cast<__m128i*>(stretch.sums + k),
                            _mm_add_epi8(sum, _mm_sub_epi8(upTo, width)));
            sum = _mm_add_epi8(
                sum,
                _mm_shuffle_epi32(_mm_shufflehi_epi16(_mm_unpackhi_epi8(upTo, upTo), 0xFF), 0xFF));
        }
    }

    // Where the line that stands at `column` at the byte `at` (from the stretch's base) ends, or
    // the careful step takes over, as a count of bytes from `at`.
    static uint32_t LineEnd(const Stretch& stretch, size_t at, uint32_t column) {
        const __m128i start = _mm_set1_epi8(static_cast<char>(stretch.sums[at] - column));
        uint64_t reached[5];
        for (size_t v = 0; v < 5; ++v) {
            const __m128i columns = _mm_sub_epi8(
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(stretch.sums + at + 16 * v)),
                start);
            const __m128i limits =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(stretch.limits + at + 16 * v));
            reached[v] = static_cast<uint32_t>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(columns, limits), columns)));
        }
        return FirstReached(reached[0] | reached[1] << 16 | reached[2] << 32 | reached[3] << 48,
                            static_cast<uint32_t>(reached[4]));
    }

    // Writes eight bytes of a line (in memory order in a word), with escapes where `escapes`
    // says, each straight to its place so that no store waits for the one before.
    static void WriteEight(uint64_t bytes, uint32_t escapes, uint8_t*& start) {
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

    // Writes in[from, to), bytes that need no care and no line break among them, 16 at a time
    // from `start`; the last 16 write past what the bytes take, for later writes to cover. The
    // bytes come in registers: read from the input one by one, each would wait for the stores
    // before it, which could have written over the input as far as the compiler knows.
    static void WritePlain(const uint8_t* in, size_t from, size_t to, uint8_t* start) {
        for (size_t i = from; i < to; i += 16) {
            const uint32_t escapes = EscapesAt(in, i);
            WriteEight(Load64(in + i), escapes & 0xFF, start);
            WriteEight(Load64(in + i + 8), escapes >> 8, start);
        }
    }
};

// The same with AVX2, 32 bytes to a vector, and the writing four bytes at a time through a byte
// shuffle.
struct WideLines {
    TEXTCODEC_WIDE static void Survey(const uint8_t* in, size_t base, size_t length,
                                      Stretch& stretch) {
        stretch.base = base;
        stretch.length = length;
        const __m256i lastOfLane = _mm256_set1_epi8(15);
        __m256i sum = _mm256_setzero_si256();
        for (size_t k = 0; k < length; k += 32) {
            const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + base + k));
            const __m256i next =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + base + k + 1));
            const __m256i blank = _mm256_or_si256(_mm256_cmpeq_epi8(c, _mm256_set1_epi8(kSpace)),
                                                  _mm256_cmpeq_epi8(c, _mm256_set1_epi8(kTab)));
            const __m256i printable =
                _mm256_cmpgt_epi8(_mm256_set1_epi8(-128 + 0x7E - 0x21 + 1),
                                  _mm256_add_epi8(c, _mm256_set1_epi8(0x80 - 0x21)));
            const __m256i plain = _mm256_or_si256(
                blank, _mm256_andnot_si256(
                           _mm256_or_si256(_mm256_cmpeq_epi8(c, _mm256_set1_epi8(kEqualsSign)),
                                           _mm256_cmpeq_epi8(c, _mm256_set1_epi8('.'))),
                           printable));
            const __m256i careful = _mm256_or_si256(
                _mm256_cmpeq_epi8(c, _mm256_set1_epi8(kCR)),
                _mm256_and_si256(blank,
                                 _mm256_or_si256(_mm256_cmpeq_epi8(next, _mm256_set1_epi8(kCR)),
                                                 _mm256_cmpeq_epi8(next, _mm256_set1_epi8(kLF)))));
            const __m256i limit = _mm256_andnot_si256(
                careful, _mm256_add_epi8(_mm256_set1_epi8(kEscapeLimit),
                                         _mm256_and_si256(plain, _mm256_set1_epi8(kLiteralLimit -
                                                                                  kEscapeLimit))));
            _mm256_store_si256(reinterpret_cast<__m256i*>(stretch.limits + k), limit);
            const __m256i width =
                _mm256_sub_epi8(_mm256_set1_epi8(3), _mm256_and_si256(plain, _mm256_set1_epi8(2)));
            // The running sum within each 16-byte lane, then the first lane's total added to
            // the second.
            __m256i upTo = width;
            upTo = _mm256_add_epi8(upTo, _mm256_slli_si256(upTo, 1));
            upTo = _mm256_add_epi8(upTo, _mm256_slli_si256(upTo, 2));
            upTo = _mm256_add_epi8(upTo, _mm256_slli_si256(upTo, 4));
            upTo = _mm256_add_epi8(upTo, _mm256_slli_si256(upTo, 8));
            const __m256i laneTotals = _mm256_shuffle_epi8(upTo, lastOfLane);
            upTo = _mm256_add_epi8(upTo, _mm256_permute2x128_si256(laneTotals, laneTotals, 0x08));
            _mm256_store_si256(reinterpret_cast<__m256i*>(stretch.sums + k),
                               _mm256_add_epi8(sum, _mm256_sub_epi8(upTo, width)));
            const __m256i totals = _mm256_shuffle_epi8(upTo, lastOfLane);
            sum = _mm256_add_epi8(sum, _mm256_permute2x128_si256(totals, totals, 0x11));
        }
    }

    TEXTCODEC_WIDE static uint32_t LineEnd(const Stretch& stretch, size_t at, uint32_t column) {
        const uint8_t* sums = stretch.sums + at;
        const uint8_t* limits = stretch.limits + at;
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums));
        // The line's first sum taken from the vector that holds it rather than loaded on its own
        // and moved over, and the column apart: the line steps follow each other through it.
        const __m256i start = _mm256_sub_epi8(_mm256_broadcastb_epi8(_mm256_castsi256_si128(first)),
                                              _mm256_set1_epi8(static_cast<char>(column)));
        uint64_t reached[3];
        for (size_t v = 0; v < 3; ++v) {
            const __m256i columns = _mm256_sub_epi8(
                v == 0 ? first
                       : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(sums + 32 * v)),
                start);
            const __m256i limit =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(limits + 32 * v));
            reached[v] = static_cast<uint32_t>(
                _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_max_epu8(columns, limit), columns)));
        }
        return FirstReached(reached[0] | reached[1] << 32, static_cast<uint32_t>(reached[2]));
    }

    // As NarrowLines::WritePlain, through a byte shuffle.
    TEXTCODEC_WIDE static void WritePlain(const uint8_t* in, size_t from, size_t to,
                                          uint8_t* start) {
        for (size_t i = from; i < to; i += 16) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            __m128i blank;
            const uint32_t escapes =
                ~static_cast<uint32_t>(_mm_movemask_epi8(PlainBytes(c, blank))) & 0xFFFF;
            WriteEscaped16(c, escapes, kEqualsSign, start);
        }
    }
};

// A line step as the first pass keeps it for the second: the plain bytes it takes (bits 0 to 6,
// at most 80), the characters they give (bits 7 to 13, at most 77), whether a soft line break
// follows them and whether the careful step follows that.
constexpr uint32_t kStepWidthShift = 7;
constexpr uint32_t kStepCountMask = (1u << kStepWidthShift) - 1;
constexpr uint16_t kStepBreaks = 1u << 14;
constexpr uint16_t kStepCareful = 1u << 15;

inline void WriteSoftBreak(uint8_t* at) {
    Store16(at, static_cast<uint16_t>(kSoftBreak));
    at[2] = static_cast<uint8_t>(kSoftBreak >> 16);
}

// Where the line steps stop: a line step needs the stretch to go on kLookahead bytes past its
// start, and a stretch reads one byte past itself; the last bytes, and the last one of all, go
// the careful way.
inline size_t LinesEnd(size_t n) {
    return n > kLookahead + 33 ? n - (kLookahead + 33) : 0;
}

// Whether the writing has room for a line, its soft line break and what its last 16 bytes write
// past them.
inline bool RoomForLine(const EncoderState& state, size_t capacity) {
    return capacity - state.length >= 3 * kLookahead;
}

// The line steps from in[i] on, with `state` there, then the careful step for the last bytes.
// Both passes run this, so the length and the writing cannot disagree; Write stores what the
// other pass only counts, and writes at most capacity bytes. With a plan, the steps are kept
// there as long as they fit.
template <bool Write, class Lines>
[[gnu::always_inline]] inline size_t EncodeByLines(const uint8_t* in, size_t n, uint8_t* out,
                                                   size_t capacity, size_t i, EncoderState state,
                                                   QuotedPrintableEncodePlan* plan) {
    Stretch stretch;
    const size_t linesEnd = LinesEnd(n);
    while (i < linesEnd && (!Write || RoomForLine(state, capacity))) {
        if (i + kLookahead > stretch.base + stretch.length)
            Lines::Survey(in, i, std::min(kStretch + kLookahead, (n - 1 - i) & ~size_t{31}),
                          stretch);
        const size_t at = i - stretch.base;
        const size_t end = at + Lines::LineEnd(stretch, at, state.column);
        const uint32_t column =
            state.column + static_cast<uint8_t>(stretch.sums[end] - stretch.sums[at]);
        if constexpr (Write)
            Lines::WritePlain(in, i, stretch.base + end, out + state.length);
        uint32_t step = static_cast<uint32_t>(end - at) | (column - state.column)
                                                              << kStepWidthShift;
        state.length += column - state.column;
        i = stretch.base + end;
        const bool careful = stretch.limits[end] == kCarefulLimit;
        // A line that the literal in front of a careful byte filled ends before it, too.
        if (!careful || column >= kLiteralLimit) {
            if constexpr (Write)
                WriteSoftBreak(out + state.length);
            state.length += 3;
            state.column = 0;
            step |= kStepBreaks;
        } else {
            state.column = column;
        }
        if (careful) {
            i += EncodeCarefully<Write>(in, i, n, out, capacity, state);
            step |= kStepCareful;
        }
        // Once the plan is full, the second pass takes up the line steps after its last one.
        if (plan && plan->stepCount < plan->stepCapacity)
            plan->steps[plan->stepCount++] = static_cast<uint16_t>(step);
    }
    while (i < n) i += EncodeCarefully<Write>(in, i, n, out, capacity, state);
    return state.length;
}

// The second pass: the steps that the first pass kept, without looking for the lines again, then
// the line steps from where those end. A plan that would lead it past the input or past
// capacity is left there.
template <class Lines>
[[gnu::always_inline]] inline size_t WriteByPlan(const uint8_t* in, size_t n,
                                                 const QuotedPrintableEncodePlan& plan,
                                                 uint8_t* out, size_t capacity) {
    size_t i = 0;
    EncoderState state;
    const size_t linesEnd = LinesEnd(n);
    for (size_t k = 0; k < plan.stepCount && i < linesEnd && RoomForLine(state, capacity); ++k) {
        const uint32_t step = plan.steps[k];
        const size_t count = step & kStepCountMask;
        const uint32_t width = step >> kStepWidthShift & kStepCountMask;
        Lines::WritePlain(in, i, i + count, out + state.length);
        i += count;
        state.length += width;
        state.column += width;
        if (step & kStepBreaks) {
            WriteSoftBreak(out + state.length);
            state.length += 3;
            state.column = 0;
        }
        if (step & kStepCareful)
            i += EncodeCarefully<true>(in, i, n, out, capacity, state);
    }
    return EncodeByLines<true, Lines>(in, n, out, capacity, i, state, nullptr);
}

struct NarrowEncoder {
    static size_t Plan(const uint8_t* in, size_t n, QuotedPrintableEncodePlan& plan) {
        return EncodeByLines<false, NarrowLines>(in, n, nullptr, SIZE_MAX, 0, {}, &plan);
    }
    static size_t Write(const uint8_t* in, size_t n, const QuotedPrintableEncodePlan& plan,
                        uint8_t* out, size_t capacity) {
        return WriteByPlan<NarrowLines>(in, n, plan, out, capacity);
    }
};

struct WideEncoder {
    TEXTCODEC_WIDE static size_t Plan(const uint8_t* in, size_t n,
                                      QuotedPrintableEncodePlan& plan) {
        return EncodeByLines<false, WideLines>(in, n, nullptr, SIZE_MAX, 0, {}, &plan);
    }
    TEXTCODEC_WIDE static size_t Write(const uint8_t* in, size_t n,
                                       const QuotedPrintableEncodePlan& plan, uint8_t* out,
                                       size_t capacity) {
        return WriteByPlan<WideLines>(in, n, plan, out, capacity);
    }
};

// The decoding rules one byte at a time, from in[i] on, writing from out[pos]: for input that
// the fast way below does not cover, and for the last bytes of any input. The blanks since the
// last other byte are held back as a count: they are the input bytes just before the current
// one.
template <bool Write>
size_t DecodeExactly(const uint8_t* in, size_t i, size_t n, uint8_t* out, size_t pos,
                     size_t capacity) {
    size_t pending = 0;
    auto emit = [&](uint8_t c) {
        if (pos < capacity) {
            if constexpr (Write)
                out[pos] = c;
            ++pos;
        }
    };
    auto flush = [&] {
        for (size_t k = i - pending; k < i; ++k) emit(in[k]);
        pending = 0;
    };
    while (i < n) {
        uint8_t c = in[i];
        uint8_t kind = kKinds.kind[c];
        if (kind & kBlank) {
            ++pending;
            ++i;
        } else if (kind & kEquals) {
            flush();
            size_t left = n - i - 1;  // bytes after the "="
            if (left >= 1 && in[i + 1] == kLF) {
                i += 2;
            } else if (left >= 1 && in[i + 1] == kCR) {
                i += (left >= 2 && in[i + 2] == kLF) ? 3 : 2;
            } else {
                // An escape; at the end of the input its missing digits count as 0.
                uint8_t high = left >= 1 ? kHexHigh.value[in[i + 1]] : 0;
                uint8_t low = left >= 2 ? kHexValue.value[in[i + 2]] : 0;
                emit(static_cast<uint8_t>(high | low));
                i += 1 + std::min<size_t>(left, 2);
            }
        } else if (kind & kLineEnd) {
            pending = 0;
            emit(c);
            ++i;
        } else {
            flush();
            emit(c);
            ++i;
        }
    }
    return pos;
}

// What the fast ways need to know of in[0, end), every position of which has two bytes after it:
// the number of "=" and of "=" CR LF, whether any "=" stands among the two bytes after another,
// and whether any blank stands before a CR or LF. Without the last, no blank is ever dropped
// before a line end; without overlapping "=" as well, every "=" starts an escape or a soft line
// break, and the result's length follows from the counts.
struct DecodeScan {
    size_t equals = 0;
    size_t softCrLf = 0;
    bool overlap = false;
    bool blankBeforeLineEnd = false;
};

// Inlined where it is called: out of line the compiler's loops ran some 8 % slower.
[[gnu::always_inline]] inline DecodeScan ScanForDecoding(const uint8_t* in, size_t end) {
    DecodeScan scan;
    uint8_t overlap = 0, blankBeforeLineEnd = 0;
    // Comparisons rather than tables, so that the compiler can test many bytes at once, in
    // blocks of constant length where possible.
    auto block = [&](size_t i, size_t length) {
        uint8_t equals = 0, softCrLf = 0;
        for (size_t k = i; k < i + length; ++k) {
            uint8_t c = in[k], a = in[k + 1], b = in[k + 2];
            uint8_t eq = c == kEqualsSign;
            uint8_t crAfter = a == kCR;
            equals = static_cast<uint8_t>(equals + eq);
            softCrLf = static_cast<uint8_t>(softCrLf + (eq & crAfter & (b == kLF)));
            overlap |= eq & ((a == kEqualsSign) | (b == kEqualsSign));
            blankBeforeLineEnd |= ((c == kSpace) | (c == kTab)) & (crAfter | (a == kLF));
        }
        scan.equals += equals;
        scan.softCrLf += softCrLf;
    };
    size_t i = 0;
    for (; end - i >= kCountBlock; i += kCountBlock) block(i, kCountBlock);
    block(i, end - i);
    scan.overlap = overlap != 0;
    scan.blankBeforeLineEnd = blankBeforeLineEnd != 0;
    return scan;
}

// Where the fast ways hand over to DecodeExactly: a position near the end, at least two bytes
// before it, where a new piece of input starts (not inside an escape or a soft line break) and no
// blank is held back (the byte before is no blank). 0 when there is none.
size_t HandOver(const uint8_t* in, size_t n) {
    auto blank = [](uint8_t c) { return c == kSpace || c == kTab; };
    auto lineEnd = [](uint8_t c) { return c == kCR || c == kLF; };
    for (size_t t = n >= 2 ? n - 2 : 0; t >= 2; --t) {
        bool inside = in[t - 1] == kEqualsSign ||
                      (in[t - 2] == kEqualsSign && !lineEnd(in[t - 1])) ||
                      (in[t - 2] == kEqualsSign && in[t - 1] == kCR && in[t] == kLF);
        if (!inside && !blank(in[t - 1]))
            return t;
    }
    return 0;
}

// The decoder's fast way, on blocks of 64 input bytes in which no blank is dropped.
constexpr size_t kDecodeBlock = 64;

// DecodeBlock escape by escape, for a block with few "=", or where an "=" stands among the two
// bytes after another and is one of its digits, as the rule has it. The bytes since the previous
// "=" are copied in 8-byte pieces, then the escape's value is written, or nothing for a soft line
// break.
inline uint32_t DecodeBlockByTheRules(const uint8_t* in, size_t base, uint32_t carry,
                                      uint64_t equals, uint8_t* out, size_t& o) {
    const size_t pos =
        TakeEscapes(in, base, equals, base + (carry & 1) + (carry >> 1), out, o, [&](size_t at) {
            uint32_t effect = kEqualsEffects.effect[Load16(in + at + 1)];
            out[o] = static_cast<uint8_t>(effect);
            o += effect >> 8 & 1;
            return effect >> 9;
        });
    const size_t end = base + kDecodeBlock;
    if (pos >= end)
        return (1u << (pos - end)) - 1;
    CopyRun(in, pos, end - pos, out, o);
    o += end - pos;
    return 0;
}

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
    // An "=" before LF, or before a CR without an LF after it, takes two bytes; all others three.
    const uint64_t shortOnes = equals & (lf1 | (cr1 & ~lf2));
    const uint64_t longOnes = equals & ~shortOnes;
    const uint64_t inside = equals << 1 | longOnes << 2 | carry;
    if ((equals & inside) != 0)
        return DecodeBlockByTheRules(in, base, carry, equals, out, o);
    StoreKept64(values, ~(inside | (equals & (lf1 | cr1))), out, o);
    return static_cast<uint32_t>(equals >> 63 | longOnes >> 62);
}

// Where the fast way stops: the first input byte of the block it would take next, the bytes it
// wrote, and which of that block's first bytes belong to a piece before it (as DecodeBlock's
// carry).
struct BlocksEnd {
    size_t base = 0;
    size_t o = 0;
    uint32_t carry = 0;
};

// Whether the fast way on in[0, t) takes the block at base: it reads no byte past t + 2 (up to
// 17 past itself, a vector of digits one byte on) and has room for what it writes (at most 8
// bytes past its output).
inline bool BlockFits(size_t t, size_t base, size_t capacity, size_t o) {
    return t - base >= kDecodeBlock + 24 && capacity - o >= kDecodeBlock + 16;
}

// The decoder's steps with SSE2, for processors without AVX2. The block loop is kept apart from
// the byte-by-byte end of the second pass: inlined there it ran some 5 % slower.
struct NarrowBlocks {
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

// DecodeBlockByTheRules for the AVX2 blocks, apart from them so that its loops take none of
// their registers.
[[gnu::noinline]] BlocksEnd DecodeBlockApart(const uint8_t* in, size_t base, uint32_t carry,
                                             uint64_t equals, uint8_t* out, size_t o) {
    BlocksEnd at{base + kDecodeBlock, o, 0};
    at.carry = DecodeBlockByTheRules(in, base, carry, equals, out, at.o);
    return at;
}

// The value of each byte as a hexadecimal digit of either case, 0 for any other byte, as
// HexDigits does for 16 bytes.
TEXTCODEC_WIDE inline __m256i WideHexDigits(__m256i c) {
    const __m256i digit = _mm256_sub_epi8(c, _mm256_set1_epi8('0'));
    const __m256i isDigit = _mm256_cmpeq_epi8(_mm256_min_epu8(digit, _mm256_set1_epi8(9)), digit);
    const __m256i letter =
        _mm256_sub_epi8(_mm256_or_si256(c, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('a'));
    const __m256i isLetter =
        _mm256_cmpeq_epi8(_mm256_min_epu8(letter, _mm256_set1_epi8(5)), letter);
    return _mm256_or_si256(
        _mm256_and_si256(digit, isDigit),
        _mm256_and_si256(_mm256_add_epi8(letter, _mm256_set1_epi8(10)), isLetter));
}

TEXTCODEC_WIDE inline __m256i Load(const uint8_t* at) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
}

// Bit j for byte j of low and bit 32 + j for byte j of high that match (all ones).
TEXTCODEC_WIDE inline uint64_t Bits(__m256i low, __m256i high) {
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
TEXTCODEC_WIDE inline void WideStoreKept(__m256i v, uint32_t keep, uint8_t* out, size_t& o) {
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
struct WideBlocks {
    // As ScanForDecoding, with the counts kept per byte place and summed every 255 vectors.
    TEXTCODEC_WIDE static DecodeScan Scan(const uint8_t* in, size_t end) {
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

    TEXTCODEC_WIDE static BlocksEnd Decode(const uint8_t* in, size_t t, uint8_t* out,
                                           size_t capacity) {
        BlocksEnd at;
        while (BlockFits(t, at.base, capacity, at.o)) at = Block(in, at.base, at.carry, out, at.o);
        return at;
    }

    // As DecodeBlock, reading up to in[base + 66), and on to the next block.
    [[gnu::always_inline]] TEXTCODEC_WIDE static BlocksEnd Block(const uint8_t* in, size_t base,
                                                                 uint32_t carry, uint8_t* out,
                                                                 size_t o) {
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
        const uint64_t shortOnes = equals & (lf1 | (cr1 & ~lf2));
        const uint64_t longOnes = equals & ~shortOnes;
        const uint64_t inside = equals << 1 | longOnes << 2 | carry;
        if ((equals & inside) != 0)
            return DecodeBlockApart(in, base, carry, equals, out, o);
        const uint64_t keep = ~(inside | (equals & (lf1 | cr1)));
        // The digits' values from p + 1 on serve for p + 2 as well, one byte on; the byte after
        // them all, p[65], comes from the table.
        const __m256i lowDigits = WideHexDigits(low1), highDigits = WideHexDigits(high1);
        const __m256i after =
            _mm256_zextsi128_si256(_mm_cvtsi32_si128(kHexValue.value[p[2 * 32 + 1]]));
        WideStoreKept(EscapeValues(low0, lowDigits, highDigits, lowEquals),
                      static_cast<uint32_t>(keep), out, o);
        WideStoreKept(EscapeValues(high0, highDigits, after, highEquals),
                      static_cast<uint32_t>(keep >> 32), out, o);
        return {base + kDecodeBlock, o, static_cast<uint32_t>(equals >> 63 | longOnes >> 62)};
    }

    // The value of each byte of c: where an "=" stands the escape's, from the digits' values of
    // the two bytes after it (digits for the 32 bytes one on, next for the 32 after those),
    // elsewhere the byte itself. High digit times 16 is a 16-bit shift, as the digits' values
    // have no high bits.
    TEXTCODEC_WIDE static __m256i EscapeValues(__m256i c, __m256i digits, __m256i next,
                                               __m256i isEquals) {
        const __m256i second =
            _mm256_alignr_epi8(_mm256_permute2x128_si256(digits, next, 0x21), digits, 1);
        const __m256i escape = _mm256_or_si256(_mm256_slli_epi16(digits, 4), second);
        return _mm256_blendv_epi8(c, escape, isEquals);
    }
};

// The first pass: the scan before the hand-over point, and the bytes after it by the rules.
template <class Blocks>
QuotedPrintableDecodePlan PlanDecoding(const uint8_t* in, size_t n) {
    QuotedPrintableDecodePlan plan;
    size_t t = HandOver(in, n);
    DecodeScan scan = Blocks::Scan(in, t);
    if (scan.overlap || scan.blankBeforeLineEnd) {
        plan.length = DecodeExactly<false>(in, 0, n, nullptr, 0, SIZE_MAX);
    } else {
        // Before t: an escape turns three bytes into one, a soft line break two or three into
        // none.
        size_t prefix = t - 2 * scan.equals - scan.softCrLf;
        plan.length = DecodeExactly<false>(in, t, n, nullptr, prefix, SIZE_MAX);
    }
    plan.handOver = scan.blankBeforeLineEnd ? 0 : t;
    return plan;
}

// The second pass. Before the hand-over point no blank is dropped, so every byte outside the
// escapes and soft line breaks stands for itself: the fast way takes 64 bytes at a time, and the
// rest byte by byte. A plan of other input must not lead it past the last two bytes.
template <class Blocks>
size_t DecodeByBlocks(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan,
                      uint8_t* out, size_t capacity) {
    const size_t t = std::min(plan.handOver, n >= 2 ? n - 2 : 0);
    const BlocksEnd blocks = Blocks::Decode(in, t, out, capacity);
    size_t o = blocks.o;
    // The first input byte not yet taken.
    size_t pos = blocks.base + (blocks.carry & 1) + (blocks.carry >> 1);
    // The rest before t the same way, one byte after the other.
    while (pos < t && o < capacity) {
        uint8_t c = in[pos];
        if (c != kEqualsSign) {
            out[o++] = c;
            ++pos;
            continue;
        }
        uint8_t first = in[pos + 1], second = in[pos + 2];
        if (first == kLF) {
            pos += 2;
        } else if (first == kCR) {
            pos += second == kLF ? 3 : 2;
        } else {
            out[o++] = kHexPair.value[first | second << 8];
            pos += 3;
        }
    }
    return DecodeExactly<true>(in, pos, n, out, o, capacity);
}

}  // namespace

QuotedPrintableEncodePlan PlanQuotedPrintableEncoding(const uint8_t* in, size_t n) {
    QuotedPrintableEncodePlan plan;
    // Room for the steps of lines of 16 bytes or more, which all but input full of CR and of
    // blanks before line ends has; past that the second pass looks for the lines itself. Without
    // the memory it does so from the start.
    if (n > kLookahead + 33) {
        plan.stepCapacity = n / 16 + 16;
        plan.steps.reset(static_cast<uint16_t*>(std::malloc(plan.stepCapacity * sizeof(uint16_t))));
        if (!plan.steps)
            plan.stepCapacity = 0;
    }
    plan.length = WideVectors() ? WideEncoder::Plan(in, n, plan) : NarrowEncoder::Plan(in, n, plan);
    return plan;
}

uint8_t* QuotedPrintableEncode(const uint8_t* in, size_t n, const QuotedPrintableEncodePlan& plan,
                               uint8_t* out, size_t capacity) {
    return out + (WideVectors() ? WideEncoder::Write(in, n, plan, out, capacity)
                                : NarrowEncoder::Write(in, n, plan, out, capacity));
}

QuotedPrintableDecodePlan PlanQuotedPrintableDecoding(const uint8_t* in, size_t n) {
    return WideVectors() ? PlanDecoding<WideBlocks>(in, n) : PlanDecoding<NarrowBlocks>(in, n);
}

uint8_t* QuotedPrintableDecode(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan,
                               uint8_t* out, size_t capacity) {
    return out + (WideVectors() ? DecodeByBlocks<WideBlocks>(in, n, plan, out, capacity)
                                : DecodeByBlocks<NarrowBlocks>(in, n, plan, out, capacity));
}

}  // namespace textcodec
