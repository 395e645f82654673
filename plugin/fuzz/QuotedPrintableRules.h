#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace textcodec {

// The quoted-printable rules applied one byte at a time: what the fast encoder and decoder must
// give. Shared by the fuzzers and the tests.

// The encoder's, soft line breaks included.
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

// The value of a hexadecimal digit of either case, 0 for any other byte.
inline int RuleHexDigit(uint8_t c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
        return (c | 0x20) - 'a' + 10;
    return 0;
}

// The decoder's rules one byte at a time, the blanks held back as a string and dropped before
// a line end; an escape's missing or other characters count 0.
inline std::string QuotedPrintableDecodedByTheRules(const uint8_t* in, size_t n) {
    std::string out, blanks;
    for (size_t i = 0; i < n;) {
        const uint8_t c = in[i];
        if (c == ' ' || c == '\t') {
            blanks += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n')
            blanks.clear();
        out += blanks;
        blanks.clear();
        if (c != '=') {
            out += static_cast<char>(c);
            ++i;
        } else if (i + 1 < n && in[i + 1] == '\n') {
            i += 2;
        } else if (i + 1 < n && in[i + 1] == '\r') {
            i += (i + 2 < n && in[i + 2] == '\n') ? 3 : 2;
        } else {
            const int high = i + 1 < n ? RuleHexDigit(in[i + 1]) : 0;
            const int low = i + 2 < n ? RuleHexDigit(in[i + 2]) : 0;
            out += static_cast<char>(high * 16 + low);
            i += 3;
        }
    }
    return out;
}

inline std::string QuotedPrintableDecodedByTheRules(const std::string& in) {
    return QuotedPrintableDecodedByTheRules(reinterpret_cast<const uint8_t*>(in.data()), in.size());
}

}  // namespace textcodec
