#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Small helpers shared by the codecs: unaligned loads and stores, and the hexadecimal digits.
namespace textcodec {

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

// How many bytes of in[0, n) satisfy test (a function of one byte giving 0 or 1). The sums run
// in blocks whose byte-wide partial counts cannot overflow, which lets the compiler test many
// bytes per instruction.
template <class Test>
inline size_t CountBytes(const uint8_t* in, size_t n, Test test) {
    size_t total = 0;
    while (n > 0) {
        size_t block = n < 255 ? n : 255;
        uint8_t count = 0;
        for (size_t i = 0; i < block; ++i) count = static_cast<uint8_t>(count + test(in[i]));
        total += count;
        in += block;
        n -= block;
    }
    return total;
}

// a when choose is 1, b when it is 0, without a branch: the codecs' choices depend on the data,
// which no branch predictor can guess on random input.
inline uint32_t Select(uint32_t choose, uint32_t a, uint32_t b) {
    uint32_t mask = 0u - choose;
    return (a & mask) | (b & ~mask);
}
inline uint64_t Select64(uint64_t choose, uint64_t a, uint64_t b) {
    uint64_t mask = 0u - choose;
    return (a & mask) | (b & ~mask);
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
