#pragma once

#include <cstddef>
#include <cstdint>

#include "plugin/Bytes.h"

// What the quoted-printable encoder and decoder both know of a byte.
namespace textcodec::qp {

inline constexpr uint8_t kCR = 0x0D;
inline constexpr uint8_t kLF = 0x0A;
inline constexpr uint8_t kTab = 0x09;
inline constexpr uint8_t kSpace = 0x20;
inline constexpr uint8_t kEqualsSign = 0x3D;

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
inline constexpr KindTable kKinds{};
inline constexpr EscapeTable kEscapes{'='};

}  // namespace textcodec::qp
