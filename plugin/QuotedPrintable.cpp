#include "plugin/QuotedPrintable.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "plugin/Bytes.h"
#include "plugin/EscapeBlocks.h"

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

// The encoder works on chunks of eight bytes. Within a line, a literal adds 1 to the line
// counter and an escape 3, so what a chunk does to the line depends only on the counter before it
// and on which of its bytes are escapes: a table gives the counter after the chunk, and the
// place where the line breaks in it (at most once: a line holds at least 68 characters, a chunk
// at most 24). The line counter then passes from chunk to chunk through one table lookup,
// without a branch on the data, which on binary input follows no pattern.
//
// A lone LF or CR is an escape like any other. A chunk with a CR (which may start a CR LF pair)
// or with a blank before a line end goes to the careful step, byte by byte.
constexpr size_t kChunk = 8;
constexpr size_t kColumns = kLastLiteralColumn + 2;

// The classes of a block of bytes, one flag byte per input byte: kEscapeFlag for an escape
// (blanks count as literals here), kCarefulFlag where the careful step must take over, at a CR
// and at a blank before a line end. Found for a whole block at once, which the compiler does 16
// bytes at a time, rather than by a lookup per byte that would compete with the writing loop's
// own loads.
constexpr size_t kClassBlock = 64;
constexpr uint8_t kEscapeFlag = 1;
constexpr uint8_t kCarefulFlag = 2;
constexpr uint64_t kEveryByte = 0x0101010101010101;

// Reads p[0, kClassBlock + 1) and writes classes[0, kClassBlock).
inline void ClassifyBlock(const uint8_t* p, uint8_t* classes) {
    // True for the bytes from `from` to from + count - 1: one signed comparison of the byte moved
    // to start at the lowest value, where the unsigned test takes two.
    auto within = [](uint8_t c, uint8_t from, int count) -> uint8_t {
        return static_cast<int8_t>(static_cast<uint8_t>(c + (0x80 - from))) < -128 + count;
    };
    for (size_t k = 0; k < kClassBlock; ++k) {
        uint8_t c = p[k], next = p[k + 1];
        uint8_t blank = (c == kSpace) | (c == kTab);
        uint8_t literal = within(c, 0x21, 0x7E - 0x21 + 1) & (c != kEqualsSign) & (c != '.');
        uint8_t careful = (c == kCR) | (blank & ((next == kCR) | (next == kLF)));
        classes[k] = static_cast<uint8_t>(((literal | blank) ^ 1) | careful << 1);
    }
}

// Bit j for the low bit of byte j of flags, whose other bits are clear.
inline uint32_t GatherFlags(uint64_t flags) {
    return static_cast<uint32_t>((flags * 0x0102040810204080) >> 56);
}

struct ChunkLineTable {
    uint8_t next[kColumns][256] = {};  // the line counter after the chunk
    // The place the new line starts at; kChunk also when the line goes on past the chunk.
    uint8_t breakAt[kColumns][256] = {};
    uint8_t width[256] = {};  // the chunk's characters, soft line break aside
    // Where a soft line break in front of the byte at place `at` goes, from the chunk's start.
    uint8_t breakOffset[kChunk + 1][256] = {};
    constexpr ChunkLineTable() {
        for (uint32_t escapes = 0; escapes < 256; ++escapes) {
            width[escapes] = static_cast<uint8_t>(kChunk + 2 * std::popcount(escapes));
            for (uint32_t at = 0; at <= kChunk; ++at)
                breakOffset[at][escapes] =
                    static_cast<uint8_t>(at + 2 * std::popcount(escapes & ((1u << at) - 1)));
            for (uint32_t start = 0; start < kColumns; ++start) {
                uint32_t column = start;
                uint32_t at = kChunk;
                for (uint32_t j = 0; j < kChunk; ++j) {
                    if (escapes >> j & 1) {
                        if (column > kLastEscapeColumn) {
                            at = j;
                            column = 0;
                        }
                        column += 3;
                    } else if (++column > kLastLiteralColumn) {
                        at = j + 1;
                        column = 0;
                    }
                }
                next[start][escapes] = static_cast<uint8_t>(column);
                breakAt[start][escapes] = static_cast<uint8_t>(at);
            }
        }
    }
};
constexpr ChunkLineTable kChunkLines{};

// What a byte becomes in a chunk, in memory order (blanks count as literals there), in the low
// three bytes, and its width in the high one: one lookup gives both.
struct ChunkWordTable {
    uint32_t word[256] = {};
    constexpr ChunkWordTable() {
        for (int b = 0; b < 256; ++b)
            word[b] = kKinds.kind[b] & kEscaped ? (kEscapes.word[b] & 0xFFFFFF) | 3u << 24
                                                : static_cast<uint32_t>(b) | 1u << 24;
    }
};
constexpr ChunkWordTable kChunkWords{};

// Where each byte of a chunk goes, as offsets from the chunk's start, one per byte of the
// value: by its escapes, without a soft line break, ...
struct ChunkOffsetTable {
    uint64_t offsets[256] = {};
    constexpr ChunkOffsetTable() {
        for (uint32_t escapes = 0; escapes < 256; ++escapes) {
            uint64_t at = 0;
            for (uint32_t j = 0; j < kChunk; ++j) {
                offsets[escapes] |= at << (8 * j);
                at += escapes >> j & 1 ? 3 : 1;
            }
        }
    }
};
constexpr ChunkOffsetTable kChunkOffsets{};

// ... and what a soft line break in front of the byte at place `at` (kChunk: none, or behind
// the last byte) adds to them.
struct BreakShiftTable {
    uint64_t shift[kChunk + 1] = {};
    constexpr BreakShiftTable() {
        for (uint32_t at = 0; at <= kChunk; ++at)
            for (uint32_t j = at; j < kChunk; ++j) shift[at] |= 3ull << (8 * j);
    }
};
constexpr BreakShiftTable kBreakShifts{};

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

// Writes the chunk's eight bytes (in memory order in a word), with escapes at the places set
// in `escapes` and the line broken in front of the byte at place `at` (kChunk: behind the last
// byte, or nowhere; then the soft line break lands behind the chunk, where the output goes on
// over it). Every byte goes straight to its place, so that no store waits for the one before;
// they go in order, each covering what the 4-byte store before it wrote past its end, and the
// soft line break last, over what the byte in front of it wrote past its own.
inline void WriteChunk(uint64_t chunk, uint32_t escapes, uint32_t at, uint8_t* start) {
    auto writeSoftBreak = [](uint8_t* softBreak) {
        Store16(softBreak, static_cast<uint16_t>(kSoftBreak));
        softBreak[2] = static_cast<uint8_t>(kSoftBreak >> 16);
    };
    if (escapes == 0) {
        // Eight literals, as text mostly is: the chunk as it stands, and the bytes from the break
        // on once more behind the soft line break (for no break, behind the chunk).
        Store64(start, chunk);
        writeSoftBreak(start + at);
        Store64(start + at + 3, at < kChunk ? chunk >> (8 * at) : 0);
        return;
    }
    uint64_t offsets = kChunkOffsets.offsets[escapes] + kBreakShifts.shift[at];
    for (size_t j = 0; j < kChunk; ++j, chunk >>= 8, offsets >>= 8)
        Store32(start + (offsets & 0xFF), kChunkWords.word[chunk & 0xFF]);
    writeSoftBreak(start + kChunkLines.breakOffset[at][escapes]);
}

// A chunk without line ends, its escapes as a bit pattern. The bytes come in a register: read
// from the input one by one, each would wait for the stores before it, which could have written
// over the input as far as the compiler knows.
template <bool Write>
inline void EncodeChunk(uint64_t chunk, uint32_t escapes, uint8_t* out, EncoderState& state) {
    uint32_t next = kChunkLines.next[state.column][escapes];
    uint32_t width = kChunkLines.width[escapes];
    uint32_t breaks = next < state.column + width;
    // Without a branch on whether the line breaks, which on binary input follows no pattern.
    if constexpr (Write)
        WriteChunk(chunk, escapes, kChunkLines.breakAt[state.column][escapes], out + state.length);
    state.length += width + 3 * breaks;
    state.column = next;
}

// The first `count` bytes (fewer than kChunk) of the chunk at p, with these escapes among them.
// A line break among them does not depend on the bytes after them, so the chunk tables give it
// with those bytes taken as literals; the bytes written past them are overwritten later.
template <bool Write>
inline void EncodeChunkStart(uint64_t chunk, uint32_t escapes, uint32_t count, uint8_t* out,
                             EncoderState& state) {
    escapes &= (1u << count) - 1;
    uint32_t at = kChunkLines.breakAt[state.column][escapes];
    uint32_t breaks = at <= count;
    uint32_t width = kChunkLines.width[escapes] - (kChunk - count);
    if constexpr (Write)
        WriteChunk(chunk, escapes, breaks ? at : kChunk, out + state.length);
    state.length += width + 3 * breaks;
    // After a break the line holds the bytes from place `at` on.
    state.column =
        breaks ? count - at + kChunkLines.width[escapes >> at] - kChunk : state.column + width;
}

// Both passes of the encoder run this, so the length and the writing cannot disagree; Write
// stores what the other pass only counts. Writes at most capacity bytes. The input may be read
// up to `readable` (at least kClassBlock + 1 and at least n) bytes; what lies past n is taken
// for NULs, which are no line ends.
template <bool Write>
size_t EncodeReadable(const uint8_t* in, size_t n, size_t readable, uint8_t* out, size_t capacity) {
    EncoderState state;
    size_t i = 0;
    // A chunk needs the byte after it, and the last byte of the input goes the careful way. The
    // writing pass needs room for a chunk's 24 characters, a soft line break and the 4-byte stores.
    const size_t chunksEnd = n > kChunk ? n - kChunk : 0;
    // The classes of in[classified, classifiedEnd), found many blocks at a time: the loop that
    // follows the line counter from chunk to chunk then runs on its own, many chunks in flight.
    // The last block of the input starts early enough to end where the input can be read; it
    // repeats some classes of the one before.
    constexpr size_t kBatch = 64 * kClassBlock;
    const size_t lastBlock = readable - (kClassBlock + 1);
    uint8_t classes[kBatch];
    size_t classified = 0, classifiedEnd = 0;
    while (i < chunksEnd && (!Write || capacity - state.length >= 4 * kChunk)) {
        if (i + kChunk > classifiedEnd) {
            classified = std::min(i, lastBlock);
            for (size_t b = 0; b < kBatch; b += kClassBlock) {
                size_t start = std::min(classified + b, lastBlock);
                ClassifyBlock(in + start, classes + (start - classified));
                if (start == lastBlock)
                    break;
            }
            classifiedEnd = std::min(classified + kBatch, readable - 1);
        }
        const uint64_t chunk = Load64(in + i);
        const uint64_t flags = Load64(classes + (i - classified));
        const uint32_t escapes = GatherFlags(flags & kEveryByte * kEscapeFlag);
        if ((flags & kEveryByte * kCarefulFlag) == 0) {
            EncodeChunk<Write>(chunk, escapes, out, state);
            i += kChunk;
            continue;
        }
        // The bytes before the first careful place, then that place.
        const uint32_t count = std::countr_zero(GatherFlags(flags >> 1 & kEveryByte));
        EncodeChunkStart<Write>(chunk, escapes, count, out, state);
        i += count;
        i += EncodeCarefully<Write>(in, i, n, out, capacity, state);
    }
    while (i < n) i += EncodeCarefully<Write>(in, i, n, out, capacity, state);
    return state.length;
}

template <bool Write>
size_t Encode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    if (n > kClassBlock)
        return EncodeReadable<Write>(in, n, n, out, capacity);
    // A short input is read from a copy that is long enough for a block.
    uint8_t copy[kClassBlock + 1] = {};
    std::memcpy(copy, in, n);
    return EncodeReadable<Write>(copy, n, sizeof copy, out, capacity);
}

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

DecodeScan ScanForDecoding(const uint8_t* in, size_t end) {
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

}  // namespace

size_t QuotedPrintableEncodedLength(const uint8_t* in, size_t n) {
    return Encode<false>(in, n, nullptr, SIZE_MAX);
}

uint8_t* QuotedPrintableEncode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return out + Encode<true>(in, n, out, capacity);
}

QuotedPrintableDecodePlan PlanQuotedPrintableDecoding(const uint8_t* in, size_t n) {
    QuotedPrintableDecodePlan plan;
    size_t t = HandOver(in, n);
    DecodeScan scan = ScanForDecoding(in, t);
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

uint8_t* QuotedPrintableDecode(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan,
                               uint8_t* out, size_t capacity) {
    // Before the hand-over point no blank is dropped, so every byte outside the escapes and soft
    // line breaks stands for itself: the fast way takes 64 bytes at a time (DecodeBlock), and
    // the rest byte by byte. A plan of other input must not lead it past the last two bytes.
    const size_t t = std::min(plan.handOver, n >= 2 ? n - 2 : 0);
    size_t o = 0;
    size_t base = 0;
    uint32_t carry = 0;
    // A block reads 17 bytes past itself (a vector of digits one byte on), and writes at most 8
    // bytes past its last output.
    for (; t - base >= kDecodeBlock + 24 && capacity - o >= kDecodeBlock + 16; base += kDecodeBlock)
        carry = DecodeBlock(in, base, carry, out, o);
    size_t pos = base + (carry & 1) + (carry >> 1);  // the first input byte not yet taken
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
    return out + DecodeExactly<true>(in, pos, n, out, o, capacity);
}

}  // namespace textcodec
