#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Small helpers shared by the codecs: unaligned loads and stores, and the hexadecimal digits.
namespace textcodec {

inline uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline uint64_t LoadBigEndian64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_bswap64(v);
}

inline uint32_t LoadBigEndian32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return __builtin_bswap32(v);
}

inline void Store16(uint8_t* p, uint16_t v) {
    std::memcpy(p, &v, sizeof v);
}
inline void Store32(uint8_t* p, uint32_t v) {
    std::memcpy(p, &v, sizeof v);
}
inline void Store64(uint8_t* p, uint64_t v) {
    std::memcpy(p, &v, sizeof v);
}

// The counting loops run in blocks whose byte-wide partial counts cannot overflow, which lets the
// compiler test many bytes per instruction; a whole number of vector widths, so that no block
// ends in a byte-at-a-time remainder.
inline constexpr size_t kCountBlock = 224;

// How many bytes of in[0, n) satisfy test (a function of one byte giving 0 or 1).
template <class Test>
inline size_t CountBytes(const uint8_t* in, size_t n, Test test) {
    auto count = [&](const uint8_t* block, size_t length) {
        uint8_t sum = 0;
        for (size_t i = 0; i < length; ++i) sum = static_cast<uint8_t>(sum + test(block[i]));
        return sum;
    };
    size_t total = 0;
    // Whole blocks, whose constant length lets the compiler drop the remainder handling.
    for (; n >= kCountBlock; in += kCountBlock, n -= kCountBlock) total += count(in, kCountBlock);
    return total + count(in, n);
}

// Copies in[pos, pos + run) to out + o in 8-byte pieces, so it reads and writes up to 8 bytes
// past the run (a later write covers them).
inline void CopyRun(const uint8_t* in, size_t pos, size_t run, uint8_t* out, size_t o) {
    Store64(out + o, Load64(in + pos));
    for (size_t k = 8; k < run; k += 8) Store64(out + o + k, Load64(in + pos + k));
}

// Takes the escapes whose signs `signs` marks (bit k for in[base + k]) in order, from the input
// byte pos on: copies the bytes since the last one taken, then `escape(at)` writes at out + o what
// the escape at in[at] gives, moves o on past it and returns how many input bytes it takes. A
// sign among bytes already taken (an escape's digit) is passed over. Returns the first input
// byte not yet taken.
template <class Escape>
inline size_t TakeEscapes(const uint8_t* in, size_t base, uint64_t signs, size_t pos, uint8_t* out,
                          size_t& o, Escape&& escape) {
    for (; signs != 0; signs &= signs - 1) {
        const size_t at = base + static_cast<size_t>(std::countr_zero(signs));
        if (at < pos)
            continue;
        CopyRun(in, pos, at - pos, out, o);
        o += at - pos;
        pos = at + escape(at);
    }
    return pos;
}

inline constexpr char kUpperHexDigits[] = "0123456789ABCDEF";

// The value of a hexadecimal digit of either case, and 0 for any other byte: an escape whose
// characters are not both digits takes only the valid digits' part of the value.
struct HexValueTable {
    uint8_t value[256] = {};
    constexpr HexValueTable() {
        for (int c = '0'; c <= '9'; ++c) value[c] = static_cast<uint8_t>(c - '0');
        for (int c = 'A'; c <= 'F'; ++c) {
            value[c] = static_cast<uint8_t>(c - 'A' + 10);
            value[c + 'a' - 'A'] = static_cast<uint8_t>(c - 'A' + 10);
        }
    }
};
inline constexpr HexValueTable kHexValue{};

// The same, times 16: the first digit's share of an escape's value.
struct HexHighTable {
    uint8_t value[256] = {};
    constexpr HexHighTable() {
        for (int c = 0; c < 256; ++c) value[c] = static_cast<uint8_t>(kHexValue.value[c] << 4);
    }
};
inline constexpr HexHighTable kHexHigh{};

// The value of an escape's two digit characters, indexed by them as loaded in memory order
// (first | second << 8): one lookup in place of two and a combination.
struct HexPairTable {
    uint8_t value[65536] = {};
    constexpr HexPairTable() {
        for (int first = 0; first < 256; ++first)
            for (int second = 0; second < 256; ++second)
                value[first | second << 8] =
                    static_cast<uint8_t>(kHexHigh.value[first] | kHexValue.value[second]);
    }
};
inline constexpr HexPairTable kHexPair{};

inline uint16_t Load16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// "=XX"-style escape words: the introducer and the two upper-case digits of every byte value, in
// memory order, so that one 32-bit store writes an escape (the fourth byte is scratch).
struct EscapeTable {
    uint32_t word[256] = {};
    constexpr EscapeTable(char introducer) {
        for (int b = 0; b < 256; ++b)
            word[b] = static_cast<uint32_t>(static_cast<uint8_t>(introducer)) |
                      static_cast<uint32_t>(static_cast<uint8_t>(kUpperHexDigits[b >> 4])) << 8 |
                      static_cast<uint32_t>(static_cast<uint8_t>(kUpperHexDigits[b & 15])) << 16;
    }
};

}  // namespace textcodec
