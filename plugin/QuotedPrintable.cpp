#include "plugin/QuotedPrintable.h"

#include <algorithm>
#include <cstring>

#include "plugin/Bytes.h"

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

constexpr uint64_t kSoftBreak = 0x0A0D3D;  // "=" CR LF in memory order

// Per byte value, what the encoder writes for it in memory order: as a literal (followed by a
// soft line break, which the length includes or not), as an escape, and as an escape behind a
// soft line break. One lookup then replaces the choice between them.
struct OutputWords {
    uint64_t word[3][256] = {};
    constexpr OutputWords() {
        for (int b = 0; b < 256; ++b) {
            uint64_t escape = kEscapes.word[b];
            word[0][b] = static_cast<uint64_t>(b) | kSoftBreak << 8;
            word[1][b] = escape;
            word[2][b] = kSoftBreak | escape << 24;
        }
    }
};
constexpr OutputWords kWords{};

// What the encoder writes for one byte: up to six output bytes in memory order, their number,
// and the line counter after them.
struct EncodedByte {
    uint64_t word;
    uint32_t length;
    uint32_t column;
};

// One byte c that has a next byte, other than the CR of a CR LF pair. The choices are made with
// masks rather than branches: on binary data they follow no pattern a predictor could learn.
inline EncodedByte EncodeByte(uint8_t c, uint8_t next, uint32_t column) {
    uint32_t kind = kKinds.kind[c];
    uint32_t escaped = (kind & kEscaped) | ((kind / kBlank) & (kKinds.kind[next] / kLineEnd) & 1);
    // A literal breaks the line behind itself once the line would pass 75 characters, an escape
    // in front of itself once more than 67 stand before it.
    // The line counter is the one value carried from byte to byte, so its update is kept to a
    // compare and a conditional move.
    uint32_t limit =
        kLastLiteralColumn - 1 - (kLastLiteralColumn - 1 - kLastEscapeColumn) * escaped;
    bool soft = column > limit;
    uint32_t width = 1 + 2 * escaped;
    uint32_t resetTo = 3 * escaped;
    uint32_t carried = column + width;
    uint64_t word = kWords.word[escaped * (1 + soft)][c];
    return {word, width + 3 * soft, soft ? resetTo : carried};
}

// The last byte: a blank is escaped, and a literal needs no soft line break behind it.
inline EncodedByte EncodeLastByte(uint8_t c, uint32_t column) {
    if (kKinds.kind[c] == kLiteral)
        return {c, 1, column + 1};
    uint64_t escape = kEscapes.word[c];
    if (column > kLastEscapeColumn)
        return {kSoftBreak | escape << 24, 6, 3};
    return {escape, 3, column + 3};
}

// Both passes of the encoder run these loops, so the length and the writing cannot disagree;
// Write stores what the other pass only counts.
template <bool Write>
size_t Encode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    size_t pos = 0;
    size_t i = 0;
    uint32_t column = 0;
    auto next = [&]() {
        uint8_t c = in[i];
        uint8_t following = in[i + 1];
        if (c == kCR && following == kLF) {
            i += 2;
            return EncodedByte{0x0A0D, 2, 0};
        }
        ++i;
        return EncodeByte(c, following, column);
    };
    // While 8 bytes of room remain, each byte's output is one 8-byte store; the bytes past its
    // length are overwritten by what follows.
    while (i + 1 < n && (!Write || capacity - pos >= 8)) {
        EncodedByte e = next();
        if constexpr (Write)
            Store64(out + pos, e.word);
        pos += e.length;
        column = e.column;
    }
    auto emitExactly = [&](const EncodedByte& e) {
        size_t length = std::min<size_t>(e.length, capacity - pos);
        if constexpr (Write)
            std::memcpy(out + pos, &e.word, length);
        pos += length;
        column = e.column;
    };
    while (i + 1 < n) emitExactly(next());
    if (i < n)
        emitExactly(EncodeLastByte(in[i], column));
    return pos;
}

// Whether any of the eight bytes of x is b.
inline bool HasByte(uint64_t x, uint8_t b) {
    constexpr uint64_t kOnes = 0x0101010101010101;
    uint64_t v = x ^ (kOnes * b);
    return ((v - kOnes) & ~v & (kOnes << 7)) != 0;
}

// Both passes of the decoder run this loop too. The blanks since the last other byte are held
// back as a count: they are the input bytes just before the current one.
template <bool Write>
size_t Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    size_t pos = 0;
    size_t pending = 0;
    auto emit = [&](uint8_t c) {
        if (pos < capacity) {
            if constexpr (Write)
                out[pos] = c;
            ++pos;
        }
    };
    auto flush = [&](size_t at) {
        for (size_t k = at - pending; k < at; ++k) emit(in[k]);
        pending = 0;
    };

    size_t i = 0;
    auto step = [&]() {
        uint8_t c = in[i];
        uint8_t kind = kKinds.kind[c];
        if (kind & kBlank) {
            ++pending;
            ++i;
        } else if (kind & kEquals) {
            flush(i);
            size_t left = n - i - 1;  // bytes after the "="
            if (left >= 1 && in[i + 1] == kLF) {
                i += 2;
            } else if (left >= 1 && in[i + 1] == kCR) {
                i += (left >= 2 && in[i + 2] == kLF) ? 3 : 2;
            } else {
                // An escape; at the end of the input its missing digits count as 0.
                uint8_t high = left >= 1 ? kHexValue.value[in[i + 1]] : 0;
                uint8_t low = left >= 2 ? kHexValue.value[in[i + 2]] : 0;
                emit(static_cast<uint8_t>(high << 4 | low));
                i += 1 + std::min<size_t>(left, 2);
            }
        } else if (kind & kLineEnd) {
            pending = 0;
            emit(c);
            ++i;
        } else {
            flush(i);
            emit(c);
            ++i;
        }
    };

    // Ten bytes at least: a block of eight, and the two digits that an escape at its end reads.
    while (n - i >= 10) {
        // Eight bytes without "=", CR or LF that do not end in a blank come out as they are,
        // together with the blanks held back before them.
        uint64_t x;
        std::memcpy(&x, in + i, sizeof x);
        if (!HasByte(x, kEqualsSign) && !HasByte(x, kCR) && !HasByte(x, kLF) &&
            !(kKinds.kind[x >> 56] & kBlank)) {
            flush(i);
            if constexpr (!Write) {
                pos += 8;
            } else if (capacity - pos >= 8) {
                Store64(out + pos, x);
                pos += 8;
            } else {
                for (size_t k = 0; k < 8; ++k) emit(in[i + k]);
            }
            i += 8;
            continue;
        }
        for (size_t stop = i + 8; i < stop;) {
            // An escape or any byte that is not a blank or a line end, decided without a branch
            // on which of the two it is: in encoded binary data they alternate at random.
            uint8_t c = in[i];
            uint8_t a = in[i + 1];
            uint32_t equals = c == kEqualsSign;
            uint32_t other = (kKinds.kind[c] & (kBlank | kLineEnd)) |
                             (equals & (kKinds.kind[a] / kLineEnd));  // a soft line break
            if (other) {
                step();
                continue;
            }
            if (pending)
                flush(i);
            uint32_t escaped =
                static_cast<uint32_t>(kHexValue.value[a]) << 4 | kHexValue.value[in[i + 2]];
            emit(static_cast<uint8_t>(Select(equals, escaped, c)));
            i += 1 + 2 * equals;
        }
    }
    while (i < n) step();
    return pos;
}

}  // namespace

size_t QuotedPrintableEncodedLength(const uint8_t* in, size_t n) {
    return Encode<false>(in, n, nullptr, SIZE_MAX);
}

uint8_t* QuotedPrintableEncode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return out + Encode<true>(in, n, out, capacity);
}

size_t QuotedPrintableDecodedLength(const uint8_t* in, size_t n) {
    return Decode<false>(in, n, nullptr, SIZE_MAX);
}

uint8_t* QuotedPrintableDecode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity) {
    return out + Decode<true>(in, n, out, capacity);
}

}  // namespace textcodec
