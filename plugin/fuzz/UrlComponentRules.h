#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "plugin/fuzz/QuotedPrintableRules.h"

namespace textcodec {

// The URL-component rules applied one byte at a time: what the fast encoder and decoder must
// give. Shared by the fuzzers and the tests.

// The 65 unreserved bytes stand for themselves, all others become "%" and two upper-case digits.
inline std::string UrlComponentByTheRule(const uint8_t* in, size_t n) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (size_t i = 0; i < n; ++i) {
        const uint8_t c = in[i];
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

inline std::string UrlComponentByTheRule(const std::string& in) {
    return UrlComponentByTheRule(reinterpret_cast<const uint8_t*>(in.data()), in.size());
}

// Every "%" and the two bytes after it give one byte, whose digits' missing or other characters
// count 0; every other byte stands for itself, "+" included.
inline std::string UrlComponentDecodedByTheRules(const uint8_t* in, size_t n) {
    std::string out;
    for (size_t i = 0; i < n;) {
        if (in[i] != '%') {
            out += static_cast<char>(in[i++]);
            continue;
        }
        const int high = i + 1 < n ? RuleHexDigit(in[i + 1]) : 0;
        const int low = i + 2 < n ? RuleHexDigit(in[i + 2]) : 0;
        out += static_cast<char>(high * 16 + low);
        i += 3;
    }
    return out;
}

}  // namespace textcodec
