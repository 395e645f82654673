#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "plugin/Bytes.h"

// Base64's tables, and its steps with no vector instructions: two characters per table lookup
// when encoding, a group of four characters per two lookups when decoding, and the careful
// gathering of groups with other bytes among them. The SSE2 and AVX2 forms build on them.
namespace textcodec::base64 {

inline constexpr char kAlphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
inline constexpr uint8_t kNotASymbol = 255;
inline constexpr uint16_t kLineEnd = 0x0A0D;  // CR LF in memory order
// The longest lines that go the line-by-line ways; longer ones are no faster that way.
inline constexpr size_t kLongestLine = 4096;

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
inline constexpr PairTable kPairs{};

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
inline constexpr HighPairTable kHighPairs{};

// The decoding tables are constant data, so there is nothing to build at run time and nothing
// that two first calls could race on. symbol holds each byte's value 0 to 63 or kNotASymbol.
// placed[i] holds the value already moved to where the symbol at place i of a group of four
// lands in the three decoded bytes, in memory order, so that OR-ing four lookups gives the bytes
// ready for one store; a byte outside the alphabet sets kInvalidBit, which no value reaches, so
// the same OR tells whether the group holds anything else.
inline constexpr uint32_t kInvalidBit = 1u << 31;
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
inline constexpr DecodeTables kDecode{};

// The same for the group's two halves, indexed by two characters as loaded in memory order: two
// lookups per group in place of four, since the decoder is limited by how many loads it issues.
// Half a megabyte, which stays in the core's second-level cache. A row of a table (one second
// character) is a kilobyte, and the pairs of symbols fill the same few lines of every row, so only
// a third of the first-level cache's sets ever hold them; the gap moves the second table's lines
// to other sets than the first's, where the two would crowd the same ones (random data uses every
// pair, so the crowding would cost it misses on most groups).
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
inline constexpr HalfTables kHalves{};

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

inline constexpr uint8_t kPad = '=';

// How far ahead the length pass asks for its input.
inline constexpr size_t kReadAhead = 2048;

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

// A large result is not in the cache, so each of its lines is read from memory before it is
// written; the hardware's own prefetching leaves the stores waiting for that, and lines asked for
// this far ahead have arrived by the time they are written.
inline constexpr size_t kWriteAhead = 2048;

// Asks for the memory kWriteAhead past the length bytes at out, a cache line at a time: calls
// for consecutive pieces leave no line out, since their addresses are never more than a line
// apart.
inline void PrefetchForWriting(const uint8_t* out, size_t length) {
    for (size_t at = 0; at < length; at += 64) __builtin_prefetch(out + kWriteAhead + at);
}

// The symbols of the group starting at p, gathered one by one past any other bytes; the slow way
// for groups with line ends, blanks or noise in them.
struct GatheredGroup {
    uint32_t bits = 0;  // the symbols' values, the first in the highest place
    int symbols = 0;
    bool lineStart = false;  // an LF stood before the group's first symbol
};

// Stops at the pad, which ends the data, and leaves p there.
inline GatheredGroup Gather(const uint8_t*& p, const uint8_t* end) {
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
inline void DecodeLines(const uint8_t*& p, const uint8_t* end, size_t lineWidth, uint8_t*& out,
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

// Unbroken runs of symbols, four groups per step; their stores need 13 bytes of room.
inline void DecodeRuns(const uint8_t*& p, const uint8_t* end, uint8_t*& out,
                       const uint8_t* outEnd) {
    while (end - p >= 16 && outEnd - out > 12) {
        if ((DecodeGroups<4>(p, out) & kInvalidBit) != 0)
            break;
        p += 16;
        out += 12;
    }
}

}  // namespace textcodec::base64
