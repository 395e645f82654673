/*
 * Checks the URL component encoder and decoder by calling them as registered methods. Apply
 * compares plain bytes, while Call gives the result string, so that its encoding can be checked as
 * well. The tests cover every single byte on encoding, multi-byte text both ways, and decoding of
 * escapes that are malformed or cut off.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CodecCalls.h"

using namespace codec_calls;
using rt::Encoding;
using rt::Value;

namespace {

struct Case {
    std::string input;
    std::string output;
};

TEST(UrlComponent, EscapesEverythingButTheUnreservedBytes) {
    int unreserved = 0;
    for (int b = 0; b < 256; ++b) {
        std::string byte(1, static_cast<char>(b));
        bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') ||
                     b == '-' || b == '_' || b == '.';
        // Room for the percent sign, two upper-case hex digits and the closing NUL: a space, 0x20,
        // gives "%20".
        char escape[4];
        std::snprintf(escape, sizeof escape, "%%%02X", b);
        EXPECT_EQ(Apply("EncodeURLComponent", byte), plain ? byte : std::string(escape)) << b;
        unreserved += plain;
    }
    // 26 + 26 letters, 10 digits and 3 marks. The tilde is not among them and becomes %7E.
    EXPECT_EQ(unreserved, 65);
    EXPECT_EQ(Apply("EncodeURLComponent", "a b~c+d/e%f"), "a%20b%7Ec%2Bd%2Fe%25f");
    EXPECT_EQ(Call("EncodeURLComponent", {Value(Bytes("x y"))}).encoding(), Encoding::ASCII);
}

TEST(UrlComponent, MultiByteTextComesBackInItsEncoding) {
    const std::string text = "h\xC3\xA9llo w\xC3\xB6rld \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC";
    std::string encoded = Apply("EncodeURLComponent", text);
    EXPECT_EQ(encoded, "h%C3%A9llo%20w%C3%B6rld%20%E2%9C%93%20%E6%97%A5%E6%9C%AC");
    rt::String decoded =
        Call("DecodeURLComponent", {Value(Bytes(encoded)), EncodingValue(Encoding::UTF8)});
    EXPECT_EQ(decoded.str(), text);
    EXPECT_EQ(decoded.encoding(), Encoding::UTF8);
}

TEST(UrlComponent, DecodesEscapesOfEitherCaseAndNothingElse) {
    // An escape takes the next two characters whatever they are: in "%4%41" the second "%" counts
    // as digit 0, giving 0x40, and "41" stays plain. Split literals stop "\x04" from swallowing
    // the "1"; explicit lengths keep NUL bytes.
    const Case cases[] = {
        {"%e2%9C%93", "\xE2\x9C\x93"},
        {"a+b", "a+b"},
        {"%2B%2b", "++"},
        {"plain-text_1.0", "plain-text_1.0"},
        {"\x80 ~/", "\x80 ~/"},
        // Escapes cut off by the end of the input, or holding other characters, take what they
        // can and give one byte: valid digits count, anything else counts as 0.
        {"%", std::string("\0", 1)},
        {"a%", std::string("a\0", 2)},
        {"%4", "\x40"},
        {"a%4", "a\x40"},
        {"%zz", std::string("\0", 1)},
        {"%4z", "\x40"},
        {"%z4", "\x04"},
        {"%%41",
         "\x04"
         "1"},
        {"%4%41",
         "\x40"
         "41"},
        {"%%%", std::string("\0", 1)},
        {"%41%", std::string("A\0", 2)},
        {"%41%4", "A\x40"},
        {"x%%", std::string("x\0", 2)},
        {"%%", std::string("\0", 1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Apply("DecodeURLComponent", c.input), c.output) << c.input;
}

}  // namespace
