#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "CodecCalls.h"
#include "plugin/fuzz/Base64Rules.h"

using namespace codec_calls;
using rt::Encoding;
using rt::Value;
using textcodec::Base64ByTheRules;

namespace {

struct Vector {
    const char* bytes;
    const char* text;
};

// RFC 4648, section 10.
const Vector kRfcVectors[] = {{"", ""},
                              {"f", "Zg=="},
                              {"fo", "Zm8="},
                              {"foo", "Zm9v"},
                              {"foob", "Zm9vYg=="},
                              {"fooba", "Zm9vYmE="},
                              {"foobar", "Zm9vYmFy"}};

TEST(Base64, RfcVectorsBothWays) {
    for (const Vector& v : kRfcVectors) {
        EXPECT_EQ(Apply("EncodeBase64", v.bytes), v.text);
        EXPECT_EQ(Apply("DecodeBase64", v.text), v.bytes);
    }
    rt::String all = Call("EncodeBase64", {Value(Bytes("foobar"))});
    EXPECT_EQ(all.encoding(), Encoding::ASCII);
}

TEST(Base64, EncodesEveryByteValueWithTheStandardAlphabet) {
    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes += static_cast<char>(b);
    // The tail of the text shows the last symbols "+" and "/" and the padding.
    std::string text = EncodeBase64(bytes, 0);
    EXPECT_EQ(text.substr(0, 12), "AAECAwQFBgcI");
    EXPECT_EQ(text.substr(text.size() - 12), "+fr7/P3+/w==");
}

TEST(Base64, BreaksLinesAfterWholeGroupsOfFour) {
    const std::string x57(57, 'x'), x58(58, 'x');
    std::string line;
    for (int i = 0; i < 19; ++i) line += "eHh4";  // "xxx"
    EXPECT_EQ(Apply("EncodeBase64", x57), line + "\r\n");
    EXPECT_EQ(Apply("EncodeBase64", x58), line + "\r\neA==");

    struct Case {
        int32_t lineWrap;
        const char* expected;  // for the nine bytes "abcdefghi"
    } cases[] = {{0, "YWJjZGVmZ2hp"},
                 {1, "YWJjZGVmZ2hp"},
                 {3, "YWJjZGVmZ2hp"},
                 {-1, "YWJjZGVmZ2hp"},
                 {-2147483647 - 1, "YWJjZGVmZ2hp"},
                 {4, "YWJj\r\nZGVm\r\nZ2hp\r\n"},
                 {5, "YWJj\r\nZGVm\r\nZ2hp\r\n"},
                 {8, "YWJjZGVm\r\nZ2hp"},
                 {11, "YWJjZGVm\r\nZ2hp"},
                 {12, "YWJjZGVmZ2hp\r\n"},
                 {16, "YWJjZGVmZ2hp"},
                 {2147483647, "YWJjZGVmZ2hp"}};
    for (const Case& c : cases)
        EXPECT_EQ(EncodeBase64("abcdefghi", c.lineWrap), c.expected) << c.lineWrap;
    // A partial last group ends a full line too.
    EXPECT_EQ(EncodeBase64("abcdefg", 12), "YWJjZGVmZw==\r\n");
}

// Every length up to a few lines' worth, so that each way of splitting a line or the last bytes
// into steps comes up at each width, and a few long texts; random bytes put every symbol at every
// place of the steps.
TEST(Base64, EncodesAsAPlainEncoderAtAnyLengthAndWidth) {
    std::mt19937 random(7);
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 320; ++n) lengths.push_back(n);
    for (size_t n : {2105, 4097, 9000}) lengths.push_back(n);
    for (size_t n : lengths) {
        std::string bytes(n, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        for (int32_t wrap : {0, 4, 8, 12, 16, 20, 60, 64, 68, 76, 80, 100, 4100})
            ASSERT_EQ(EncodeBase64(bytes, wrap), Base64ByTheRules(bytes, wrap))
                << n << " bytes, wrap " << wrap;
    }
}

TEST(Base64, DecodingSkipsLineEndsBlanksAndOtherNoise) {
    std::string bytes;
    for (int i = 0; i < 200; ++i) bytes += static_cast<char>(i * 37 + 11);
    std::string flat = EncodeBase64(bytes, 0);
    for (int32_t wrap : {76, 64, 4, 8})
        EXPECT_EQ(Apply("DecodeBase64", EncodeBase64(bytes, wrap)), bytes) << wrap;

    std::string lf, noisy;
    for (size_t i = 0; i < flat.size(); ++i) {
        lf += flat[i];
        noisy += flat[i];
        if (i % 10 == 9)
            lf += '\n';
        if (i % 7 == 3)
            noisy += " \t\r\n";
        if (i % 13 == 5)
            noisy += "!\x80\xFF-_.";
    }
    EXPECT_EQ(Apply("DecodeBase64", lf), bytes);
    EXPECT_EQ(Apply("DecodeBase64", noisy), bytes);

    // Lines of 76 (and of 64, 100) that start regular and then carry a blank, other noise or a
    // bare LF.
    for (size_t width : {76, 64, 100}) {
        std::string lines = EncodeBase64(bytes, static_cast<int32_t>(width));
        ASSERT_EQ(lines.substr(width, 2), "\r\n");
        for (std::string insert : {" ", "\t!", "\x80", "\r\n"}) {
            std::string damaged = lines;
            damaged.insert((width + 2) * 2 + 30, insert);
            damaged.erase(width, 1);  // the first line ends in a bare LF
            EXPECT_EQ(Apply("DecodeBase64", damaged), bytes) << width << " " << insert;
        }
    }
}

TEST(Base64, DecodingStopsAtTheFirstPadAndDropsAnOddSymbol) {
    struct Case {
        const char* text;
        std::string bytes;
    } cases[] = {
        {"Zg==Zm8=", "f"},
        {"Zm8=Zg==", "fo"},
        {"=Zm9v", ""},
        {"", ""},
        {"!!! \r\n", ""},
        {"Zm9vY", "foo"},
        {"Zm9vYg", "foob"},
        {"Zm9vYmE", "fooba"},
        {"Z", ""},
        {"Zm9v=Zm9v", "foo"},
        {"Zm 9v\r\nYm Fy", "foobar"},
        // Bits of the last symbol that make no whole byte are dropped.
        {"Zh==", "f"},
    };
    for (const Case& c : cases) EXPECT_EQ(Apply("DecodeBase64", c.text), c.bytes) << c.text;

    // A pad far into a long text, with more symbols after it.
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 7);
    EXPECT_EQ(Apply("DecodeBase64", EncodeBase64(bytes, 76) + "Zm9v"), bytes);
    EXPECT_EQ(Apply("DecodeBase64", EncodeBase64(bytes, 0) + "Zm9v"), bytes);
}

TEST(Base64, DecodedBytesTakeTheCallersEncoding) {
    rt::String utf8 = Call("DecodeBase64", {Value(Bytes("w6k=")), EncodingValue(Encoding::UTF8)});
    EXPECT_EQ(utf8, "\xC3\xA9");
    EXPECT_EQ(utf8.encoding(), Encoding::UTF8);
    EXPECT_EQ(Call("DecodeBase64", {Value(Bytes("w6k=")), Value()}).encoding(), Encoding::Unknown);
}

}  // namespace
