#include "plugin/Base64.h"

#include <algorithm>
#include <cstring>

#include "plugin/Bytes.h"

namespace textcodec {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kNotASymbol = 255;

// Two output characters for every 12-bit value, first character in the low byte, so that the
// encoder does one lookup per two characters.
struct PairTable {
    uint16_t pair[4096] = {};
    constexpr PairTable() {
        for (int v = 0; v < 4096; ++v)
            pair[v] = static_cast<uint16_t>(static_cast<uint8_t>(kAlphabet[v >> 6]) |
                                            static_cast<uint8_t>(kAlphabet[v & 63]) << 8);
    }
};
constexpr PairTable kPairs{};

// The decoding tables are constant data, so there is nothing to build at run time and nothing
// that two first calls could race on. kSymbol holds each byte's value 0 to 63 or kNotASymbol;
// kPlaced[i] holds the value already shifted to place i of a group of four, with bit 24 set for a
// byte outside the alphabet, so that OR-ing four lookups both assembles the 24 bits and flags a
// group that holds anything else.
constexpr uint32_t kInvalidBit = 1u << 24;
struct DecodeTables {
    uint8_t symbol[256] = {};
    uint32_t placed[4][256] = {};
    constexpr DecodeTables() {
        for (int b = 0; b < 256; ++b) {
            symbol[b] = kNotASymbol;
            for (int i = 0; i < 4; ++i) placed[i][b] = kInvalidBit;
        }
        for (int v = 0; v < 64; ++v) {
            auto c = static_cast<uint8_t>(kAlphabet[v]);
            symbol[c] = static_cast<uint8_t>(v);
            for (int i = 0; i < 4; ++i) placed[i][c] = static_cast<uint32_t>(v) << (18 - 6 * i);
        }
    }
};
constexpr DecodeTables kDecode{};

inline uint32_t GroupValue(const uint8_t* p) {
    return kDecode.placed[0][p[0]] | kDecode.placed[1][p[1]] | kDecode.placed[2][p[2]] |
           kDecode.placed[3][p[3]];
}

size_t DataPartLength(const uint8_t* in, size_t n) {
    if (n == 0)
        return 0;
    const void* pad = std::memchr(in, '=', n);
    return pad ? static_cast<size_t>(static_cast<const uint8_t*>(pad) - in) : n;
}

// Encodes count whole groups of three bytes; reads no byte at or beyond inEnd.
uint8_t* EncodeTriples(const uint8_t* in, const uint8_t* inEnd, size_t count, uint8_t* out) {
    // Six bytes from each 8-byte load, twelve per step, as long as the loads stay in the input.
    auto encodeSix = [](uint64_t v) {
        return kPairs.pair[v >> 52] | static_cast<uint64_t>(kPairs.pair[(v >> 40) & 0xFFF]) << 16 |
               static_cast<uint64_t>(kPairs.pair[(v >> 28) & 0xFFF]) << 32 |
               static_cast<uint64_t>(kPairs.pair[(v >> 16) & 0xFFF]) << 48;
    };
    while (count >= 4 && inEnd - in >= 14) {
        uint64_t a = LoadBigEndian64(in);
        uint64_t b = LoadBigEndian64(in + 6);
        Store64(out, encodeSix(a));
        Store64(out + 8, encodeSix(b));
        in += 12;
        out += 16;
        count -= 4;
    }
    while (count >= 2 && inEnd - in >= 8) {
        Store64(out, encodeSix(LoadBigEndian64(in)));
        in += 6;
        out += 8;
        count -= 2;
    }
    for (; count > 0; --count) {
        uint32_t v = static_cast<uint32_t>(in[0]) << 16 | static_cast<uint32_t>(in[1]) << 8 | in[2];
        Store16(out, kPairs.pair[v >> 12]);
        Store16(out + 2, kPairs.pair[v & 0xFFF]);
        in += 3;
        out += 4;
    }
    return out;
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
    const uint8_t* inEnd = in + n;
    int32_t width = lineWrap & ~3;
    const size_t groupsPerLine = width > 0 ? static_cast<size_t>(width) / 4 : SIZE_MAX;
    size_t untilLineEnd = groupsPerLine;
    auto endGroup = [&](size_t groups) {
        untilLineEnd -= groups;
        if (untilLineEnd == 0) {
            *out++ = '\r';
            *out++ = '\n';
            untilLineEnd = groupsPerLine;
        }
    };

    for (size_t triples = n / 3; triples > 0;) {
        size_t chunk = std::min(triples, untilLineEnd);
        out = EncodeTriples(in, inEnd, chunk, out);
        in += 3 * chunk;
        triples -= chunk;
        endGroup(chunk);
    }
    if (size_t rest = n % 3; rest != 0) {
        uint32_t b0 = in[0];
        uint32_t b1 = rest == 2 ? in[1] : 0;
        out[0] = static_cast<uint8_t>(kAlphabet[b0 >> 2]);
        out[1] = static_cast<uint8_t>(kAlphabet[((b0 & 3) << 4) | (b1 >> 4)]);
        out[2] = rest == 2 ? static_cast<uint8_t>(kAlphabet[(b1 & 15) << 2]) : '=';
        out[3] = '=';
        out += 4;
        endGroup(1);
    }
    return out;
}

size_t Base64DecodedLength(const uint8_t* in, size_t n) {
    size_t data = DataPartLength(in, n);
    // Arithmetic rather than the table here, so that the compiler can classify many bytes at once.
    size_t symbols = CountBytes(in, data, [](uint8_t c) {
        return static_cast<uint8_t>((static_cast<uint8_t>((c | 0x20) - 'a') < 26) |
                                    (static_cast<uint8_t>(c - '0') < 10) | (c == '+') | (c == '/'));
    });
    return 3 * symbols / 4;
}

uint8_t* Base64Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    const uint8_t* p = in;
    const uint8_t* end = in + DataPartLength(in, n);
    uint8_t* const outEnd = out + capacity;

    // Text broken into lines: the first line tells their width, when it is whole groups of four
    // followed by a line end. Each such line is then decoded with one check for anything outside
    // the alphabet instead of one per group.
    size_t width = 0;
    while (p + width < end && kDecode.symbol[p[width]] != kNotASymbol) ++width;
    if (width % 4 != 0 || p + width == end || (p[width] != '\r' && p[width] != '\n'))
        width = 0;
    const size_t lineBytes = width / 4 * 3;
    // Lines are tried only from their start: after a line with noise in it the groups below take
    // over until the next line end.
    const uint8_t* lineStart = p;

    for (;;) {
        while (width != 0 && p == lineStart && static_cast<size_t>(end - p) >= width + 2 &&
               static_cast<size_t>(outEnd - out) > lineBytes) {
            uint32_t flags = 0;
            uint8_t* o = out;
            for (size_t g = 0; g < width; g += 4) {
                uint32_t x = GroupValue(p + g);
                flags |= x;
                Store32(o, __builtin_bswap32(x << 8));  // the fourth byte is overwritten next
                o += 3;
            }
            if (flags & kInvalidBit)
                break;  // a line with something else in it: the groups below sort it out
            p += width;
            out = o;
            if (p[0] == '\r' && p[1] == '\n')
                p += 2;
            else if (p[0] == '\n')
                p += 1;
            else
                break;
            lineStart = p;
        }
        // Unbroken runs of symbols, two groups per step; the 8-byte store needs 8 bytes of room.
        while (end - p >= 8 && outEnd - out >= 8) {
            uint32_t x = GroupValue(p);
            uint32_t y = GroupValue(p + 4);
            if ((x | y) & kInvalidBit)
                break;
            Store64(out, __builtin_bswap64((static_cast<uint64_t>(x) << 24 | y) << 16));
            p += 8;
            out += 6;
        }
        if (end - p >= 4 && outEnd - out >= 3) {
            uint32_t x = GroupValue(p);
            if (!(x & kInvalidBit)) {
                out[0] = static_cast<uint8_t>(x >> 16);
                out[1] = static_cast<uint8_t>(x >> 8);
                out[2] = static_cast<uint8_t>(x);
                p += 4;
                out += 3;
                continue;
            }
        }
        // A group with a line end, a blank or other noise in it: gather its symbols one by one.
        uint32_t bits = 0;
        int got = 0;
        bool lineEnded = false;
        while (got < 4 && p < end) {
            uint8_t c = *p++;
            uint8_t v = kDecode.symbol[c];
            if (v != kNotASymbol) {
                bits = bits << 6 | v;
                ++got;
            } else if (c == '\n' && got == 0) {
                lineEnded = true;  // between two groups: the next line may go the fast way
                break;
            }
        }
        if (lineEnded) {
            lineStart = p;
            continue;
        }
        if (got == 4 && outEnd - out >= 3) {
            out[0] = static_cast<uint8_t>(bits >> 16);
            out[1] = static_cast<uint8_t>(bits >> 8);
            out[2] = static_cast<uint8_t>(bits);
            out += 3;
            continue;
        }
        // The last, short group: two symbols make one byte, three make two, one makes none.
        if (got == 2 && out < outEnd) {
            *out++ = static_cast<uint8_t>(bits >> 4);
        } else if (got == 3 && outEnd - out >= 2) {
            *out++ = static_cast<uint8_t>(bits >> 10);
            *out++ = static_cast<uint8_t>(bits >> 2);
        }
        return out;
    }
}

}  // namespace textcodec
