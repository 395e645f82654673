#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

namespace textcodec {

// The Base64 rules applied one character at a time: what the fast encoder and decoder must give.
// Shared by the fuzzers and the tests.

// Six bits at a time, a line end after every width characters (and after a full last line).
inline std::string Base64ByTheRules(const std::string& bytes, int32_t lineWrap) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t count = std::min<size_t>(3, bytes.size() - i);
        uint32_t group = 0;
        for (size_t k = 0; k < 3; ++k)
            group = group << 8 | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        for (size_t k = 0; k < 4; ++k)
            text += k <= count ? kAlphabet[group >> (18 - 6 * k) & 63] : '=';
    }
    const int32_t width = lineWrap & ~3;
    if (width <= 0)
        return text;
    std::string lines;
    for (size_t at = 0; at < text.size(); at += static_cast<size_t>(width)) {
        lines += text.substr(at, static_cast<size_t>(width));
        if (text.size() - at >= static_cast<size_t>(width))
            lines += "\r\n";
    }
    return lines;
}

inline int Base64SymbolValue(uint8_t c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Up to the first "=", the symbols in order, four at a time, every other byte skipped; a short
// last group of two or three symbols gives one or two bytes.
inline std::string Base64DecodedByTheRules(const uint8_t* in, size_t n) {
    std::string out;
    uint32_t bits = 0;
    int got = 0;
    for (size_t i = 0; i < n && in[i] != '='; ++i) {
        const int value = Base64SymbolValue(in[i]);
        if (value < 0)
            continue;
        bits = bits << 6 | static_cast<uint32_t>(value);
        if (++got == 4) {
            out += static_cast<char>(bits >> 16);
            out += static_cast<char>(bits >> 8);
            out += static_cast<char>(bits);
            bits = 0;
            got = 0;
        }
    }
    if (got >= 2)
        out += static_cast<char>(bits >> (6 * got - 8));
    if (got == 3)
        out += static_cast<char>(bits >> 2);
    return out;
}

inline std::string Base64DecodedByTheRules(const std::string& text) {
    return Base64DecodedByTheRules(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace textcodec
