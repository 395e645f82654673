#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace textcodec {

// The quoted-printable encoder's rules applied one byte at a time: what the fast encoder must
// write, soft line breaks included. Shared by the fuzzer and the tests.
inline std::string QuotedPrintableByTheRules(const uint8_t* in, size_t n) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    size_t column = 0;
    for (size_t i = 0; i < n; ++i) {
        uint8_t c = in[i];
        bool hasNext = i + 1 < n;
        uint8_t next = hasNext ? in[i + 1] : 0;
        if (c == '\r' && next == '\n') {
            out += "\r\n";
            column = 0;
            ++i;
            continue;
        }
        bool blank = c == ' ' || c == '\t';
        bool literal = (c >= 0x21 && c <= 0x7E && c != '=' && c != '.') ||
                       (blank && hasNext && next != '\r' && next != '\n');
        if (literal) {
            out += static_cast<char>(c);
            if (++column > 74 && hasNext) {
                out += "=\r\n";
                column = 0;
            }
        } else {
            if (column > 67) {
                out += "=\r\n";
                column = 3;
            } else {
                column += 3;
            }
            out += '=';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

inline std::string QuotedPrintableByTheRules(const std::string& in) {
    return QuotedPrintableByTheRules(reinterpret_cast<const uint8_t*>(in.data()), in.size());
}

}  // namespace textcodec
