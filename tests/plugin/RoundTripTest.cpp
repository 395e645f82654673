#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CodecCalls.h"
#include "plugin/fuzz/QuotedPrintableRules.h"

using namespace codec_calls;
using rt::Value;
using textcodec::QuotedPrintableByTheRules;

namespace {

// Random bytes of many lengths, from a fixed seed; alphabet narrows them to the bytes that the
// codecs treat specially, where the interesting cases lie close together.
std::vector<std::string> Samples(const std::string& alphabet = {}) {
    std::mt19937 random(20240607);
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 160; ++n) lengths.push_back(n);
    for (size_t n : {227, 228, 229, 1000, 4095, 4096, 65537}) lengths.push_back(n);
    std::vector<std::string> samples;
    for (size_t n : lengths) {
        for (int round = 0; round < 3; ++round) {
            std::string s(n, '\0');
            for (char& c : s)
                c = alphabet.empty() ? static_cast<char>(random())
                                     : alphabet[random() % alphabet.size()];
            samples.push_back(std::move(s));
        }
    }
    return samples;
}

TEST(RoundTrip, Base64AtManyLineLengths) {
    for (const std::string& bytes : Samples()) {
        for (int32_t wrap : {76, 0, 4, 5, 64, 75, -8, 100, 4096, 4100}) {
            std::string text = EncodeBase64(bytes, wrap);
            ASSERT_EQ(Apply("DecodeBase64", text), bytes)
                << bytes.size() << " bytes, wrap " << wrap;
            int32_t width = wrap & ~3;
            size_t at = 0;
            for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
                ASSERT_EQ(static_cast<int32_t>(end - at), width);
            if (width > 0) {
                ASSERT_LT(static_cast<int32_t>(text.size() - at), width) << "a full line ends";
            }
        }
    }
}

TEST(RoundTrip, QuotedPrintableKeepsLinesShort) {
    for (const std::string& alphabet : {std::string(), std::string(" \t\r\n=.a")}) {
        for (const std::string& bytes : Samples(alphabet)) {
            std::string text = Apply("EncodeQuotedPrintable", bytes);
            ASSERT_EQ(Apply("DecodeQuotedPrintable", text), bytes) << bytes.size() << " bytes";
            size_t at = 0;
            for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
                ASSERT_LE(end - at, 76u);
            ASSERT_LE(text.size() - at, 76u);
            for (char c : text) {
                unsigned char u = static_cast<unsigned char>(c);
                ASSERT_TRUE((u >= 0x20 && u <= 0x7E) || c == '\t' || c == '\r' || c == '\n');
            }
        }
    }
}

TEST(RoundTrip, UrlComponent) {
    for (const std::string& alphabet : {std::string(), std::string("%%a0F")}) {
        for (const std::string& bytes : Samples(alphabet)) {
            std::string text = Apply("EncodeURLComponent", bytes);
            ASSERT_EQ(Apply("DecodeURLComponent", text), bytes) << bytes.size() << " bytes";
        }
    }
}

TEST(RoundTrip, QuotedPrintableEncodingFollowsTheRulesByteByByte) {
    // Random bytes; the bytes with rules of their own; long literal runs broken by line ends;
    // literals and escapes mixed, which moves the soft line breaks about.
    for (const std::string& alphabet :
         {std::string(), std::string(" \t\r\n=.a"), std::string("abc \r\n"), std::string("ab=.")}) {
        for (const std::string& bytes : Samples(alphabet))
            ASSERT_EQ(Apply("EncodeQuotedPrintable", bytes), QuotedPrintableByTheRules(bytes))
                << bytes.size() << " bytes";
    }
}

// Decoding text that is not the encoder's output: escapes overlapping or cut off, blanks before
// line ends, soft line breaks of every form. The result must match the rules applied one byte
// after another.
TEST(RoundTrip, QuotedPrintableDecodingOfArbitraryTextFollowsTheRulesInOrder) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9')
            return c - '0';
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
            return (c | 0x20) - 'a' + 10;
        return 0;
    };
    auto reference = [&](const std::string& in) {
        std::string out, blanks;
        for (size_t i = 0; i < in.size();) {
            char c = in[i];
            if (c == ' ' || c == '\t') {
                blanks += c;
                ++i;
            } else if (c == '=') {
                out += blanks;
                blanks.clear();
                if (i + 1 < in.size() && in[i + 1] == '\n') {
                    i += 2;
                } else if (i + 1 < in.size() && in[i + 1] == '\r') {
                    i += (i + 2 < in.size() && in[i + 2] == '\n') ? 3 : 2;
                } else {
                    int high = i + 1 < in.size() ? digit(in[i + 1]) : 0;
                    int low = i + 2 < in.size() ? digit(in[i + 2]) : 0;
                    out += static_cast<char>(high * 16 + low);
                    i += 3;
                }
            } else {
                if (c == '\r' || c == '\n')
                    blanks.clear();
                out += blanks;
                blanks.clear();
                out += c;
                ++i;
            }
        }
        return out;
    };
    for (const std::string& alphabet :
         {std::string("= \t\r\nA0f."), std::string("==\r\nab"), std::string("ab=4")}) {
        for (const std::string& text : Samples(alphabet))
            ASSERT_EQ(Apply("DecodeQuotedPrintable", text), reference(text)) << text;
    }
}

// Long texts dense with escapes, of every form a decoder knows, in random order and at every
// alignment, so that they fall on and across the borders of the blocks the decoders take at once.
// Each piece decodes the same whatever stands around it, which gives the expected result. The
// last piece, an overlapping escape where the sign is a digit of the one before, is left out of
// most texts.
struct Piece {
    std::string text, bytes;
};

void ExpectDenseEscapesDecode(const char* decoder, const std::vector<Piece>& pieces) {
    std::mt19937 random(31);
    for (int round = 0; round < 256; ++round) {
        const size_t choices = round % 4 == 3 ? pieces.size() : pieces.size() - 1;
        std::string text(round % 64, 'p');
        std::string expected = text;
        for (size_t k = 20 + random() % 300; k > 0; --k) {
            const Piece& piece = pieces[random() % choices];
            text += piece.text;
            expected += piece.bytes;
        }
        ASSERT_EQ(Apply(decoder, text), expected) << decoder << ": " << text;
    }
}

TEST(RoundTrip, DecodingOfDenseEscapesAtEveryAlignment) {
    ExpectDenseEscapesDecode("DecodeQuotedPrintable", {
                                                          {"=41", "A"},
                                                          {"=e9", "\xE9"},
                                                          {"=Fa", "\xFA"},
                                                          {"=G7", "\x07"},
                                                          {"=7z", "\x70"},
                                                          {"=00", std::string(1, '\0')},
                                                          {"=\r\n", ""},
                                                          {"=\n", ""},
                                                          {"=\rb", "b"},
                                                          {"x", "x"},
                                                          {"\r\n", "\r\n"},
                                                          {"==41",
                                                           "\x04"
                                                           "1"},
                                                      });
    ExpectDenseEscapesDecode("DecodeURLComponent", {
                                                       {"%41", "A"},
                                                       {"%e9", "\xE9"},
                                                       {"%Fa", "\xFA"},
                                                       {"%G7", "\x07"},
                                                       {"%7z", "\x70"},
                                                       {"%00", std::string(1, '\0')},
                                                       {"x", "x"},
                                                       {"+", "+"},
                                                       {"%%41",
                                                        "\x04"
                                                        "1"},
                                                   });
}

// Decoding text that is not the encoders' output, where the escapes overlap or are cut off: the
// result must still match the rules applied one escape after another.
TEST(RoundTrip, UrlDecodingOfArbitraryTextFollowsTheRuleInOrder) {
    auto reference = [](const std::string& in) {
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9')
                return c - '0';
            if ((c | 0x20) >= 'a' && (c | 0x20) <= 'f')
                return (c | 0x20) - 'a' + 10;
            return 0;
        };
        std::string out;
        for (size_t i = 0; i < in.size();) {
            if (in[i] != '%') {
                out += in[i++];
                continue;
            }
            int high = i + 1 < in.size() ? digit(in[i + 1]) : 0;
            int low = i + 2 < in.size() ? digit(in[i + 2]) : 0;
            out += static_cast<char>(high * 16 + low);
            i += 3;
        }
        return out;
    };
    for (const std::string& text : Samples("%%%4aZ"))
        ASSERT_EQ(Apply("DecodeURLComponent", text), reference(text)) << text;
}

}  // namespace
