#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "plugin/Bytes.h"
#include "plugin/QuotedPrintable.h"
#include "plugin/QuotedPrintableBytes.h"
#include "plugin/Vectors.h"

// The quoted-printable encoder's rules byte by byte (the careful step), and the frame of line
// steps that its SSE2 and AVX2 forms run with their own vector steps.
namespace textcodec::qp {

// A literal stays on its line while the line holds at most 75 characters after it; an escape
// starts a new line when more than 67 stand before it. With the "=" of a soft line break no line
// then passes 76 characters.
inline constexpr uint32_t kLastLiteralColumn = 74;
inline constexpr uint32_t kLastEscapeColumn = 67;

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
inline constexpr uint8_t kEscapeLimit = kLastEscapeColumn + 1;    // 68
inline constexpr uint8_t kLiteralLimit = kLastLiteralColumn + 1;  // 75
inline constexpr uint8_t kCarefulLimit = 0;
// What a line step reads from its start on: the columns and limits of the longest line (75
// bytes) and of the byte after it, and the bytes of its last block of 16.
inline constexpr size_t kLookahead = 128;
inline constexpr size_t kStretch = 4096;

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
inline constexpr ChunkWordTable kChunkWords{};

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
inline constexpr ChunkOffsetTable kChunkOffsets{};

// What the careful step writes for a byte, in memory order: as a literal, as an escape, as a
// literal with a soft line break behind it and as an escape with one in front of it.
inline constexpr uint64_t kSoftBreak = 0x0A0D3D;  // "=" CR LF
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
inline constexpr CarefulWords kCareful{};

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

// A line step as the first pass keeps it for the second: the plain bytes it takes (bits 0 to 6,
// at most 80), the characters they give (bits 7 to 13, at most 77), whether a soft line break
// follows them and whether the careful step follows that.
inline constexpr uint32_t kStepWidthShift = 7;
inline constexpr uint32_t kStepCountMask = (1u << kStepWidthShift) - 1;
inline constexpr uint16_t kStepBreaks = 1u << 14;
inline constexpr uint16_t kStepCareful = 1u << 15;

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
// Lines gives the vector steps of one instruction set: Survey, LineEnd, WritePlain and kPath.
// Both passes run this, so the length and the writing cannot disagree; Write stores what the
// other pass only counts, and writes at most capacity bytes. With a plan, the steps are kept
// there as long as they fit.
template <bool Write, class Lines>
[[gnu::always_inline]] inline size_t EncodeByLines(const uint8_t* in, size_t n, uint8_t* out,
                                                   size_t capacity, size_t i, EncoderState state,
                                                   QuotedPrintableEncodePlan* plan) {
    Stretch stretch;
    const size_t linesEnd = LinesEnd(n);
    if (i < linesEnd && (!Write || RoomForLine(state, capacity)))
        ReportVectorPath(
            Write ? CodecPass::kQuotedPrintableEncode : CodecPass::kQuotedPrintablePlanEncoding,
            Lines::kPath);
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
    if (plan.stepCount != 0 && i < linesEnd && RoomForLine(state, capacity))
        ReportVectorPath(CodecPass::kQuotedPrintableEncode, Lines::kPath);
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

// The encoder with the vector steps of one instruction set: QuotedPrintableEncodeSse2.cpp and
// QuotedPrintableEncodeAvx2.cpp.
namespace sse2 {
size_t PlanEncoding(const uint8_t* in, size_t n, QuotedPrintableEncodePlan& plan);
size_t Encode(const uint8_t* in, size_t n, const QuotedPrintableEncodePlan& plan, uint8_t* out,
              size_t capacity);
}  // namespace sse2
namespace avx2 {
size_t PlanEncoding(const uint8_t* in, size_t n, QuotedPrintableEncodePlan& plan);
size_t Encode(const uint8_t* in, size_t n, const QuotedPrintableEncodePlan& plan, uint8_t* out,
              size_t capacity);
}  // namespace avx2

}  // namespace textcodec::qp
