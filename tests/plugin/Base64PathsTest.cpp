#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "plugin/Base64.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/Base64Rules.h"

// Base64 on the codec library directly, the AVX2 way and the SSE2 way that processors without
// AVX2 take, each against a plain rendering of the rules. Inputs and results live in heap buffers
// of their exact size, so that the sanitizer build stops any step that reads past the input or
// writes past the result.
namespace {

using namespace textcodec;

// Runs the rest of a scope on the SSE2 paths, and puts the processor's choice back at its end.
struct BaselinePaths {
    BaselinePaths() { AllowWideVectors(false); }
    ~BaselinePaths() { AllowWideVectors(true); }
};

std::unique_ptr<uint8_t[]> ExactCopy(const std::string& s) {
    auto copy = std::make_unique<uint8_t[]>(s.size());
    if (!s.empty())
        std::memcpy(copy.get(), s.data(), s.size());
    return copy;
}

std::string Encode(const std::string& bytes, int32_t lineWrap) {
    auto in = ExactCopy(bytes);
    const size_t length = Base64EncodedLength(bytes.size(), lineWrap);
    auto out = std::make_unique<uint8_t[]>(length);
    EXPECT_EQ(Base64Encode(in.get(), bytes.size(), lineWrap, out.get()), out.get() + length);
    return std::string(reinterpret_cast<const char*>(out.get()), length);
}

std::string Decode(const std::string& text) {
    auto in = ExactCopy(text);
    const size_t length = Base64DecodedLength(in.get(), text.size());
    auto out = std::make_unique<uint8_t[]>(length);
    EXPECT_EQ(Base64Decode(in.get(), text.size(), out.get(), length), out.get() + length);
    return std::string(reinterpret_cast<const char*>(out.get()), length);
}

std::string RandomBytes(std::mt19937& random, size_t n) {
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(random());
    return s;
}

// Runs check(wide) with the processor's own paths and then with the SSE2 ones.
template <class Check>
void BothWays(Check check) {
    check(true);
    BaselinePaths baseline;
    check(false);
}

// Widths below, at and above eight groups (the wide encoder's step), lines whose last step is
// short of it by every amount, and lines too long for the line steps.
const int32_t kWraps[] = {0,  4,  8,  28, 32, 36, 44,  48,  52,   56,   60, 64,
                          68, 76, 80, 84, 92, 96, 100, 124, 4096, 4100, -8};

TEST(Base64Paths, EncodingAndDecodingAtEveryLengthAndWidth) {
    std::mt19937 random(11);
    std::vector<std::string> inputs;
    for (size_t n = 0; n <= 400; ++n) inputs.push_back(RandomBytes(random, n));
    for (size_t n : {3071, 3072, 3073, 9000}) inputs.push_back(RandomBytes(random, n));
    BothWays([&](bool wide) {
        for (const std::string& bytes : inputs) {
            for (int32_t wrap : kWraps) {
                const std::string text = Base64ByTheRules(bytes, wrap);
                ASSERT_EQ(Encode(bytes, wrap), text)
                    << (wide ? "wide, " : "baseline, ") << bytes.size() << " bytes, wrap " << wrap;
                ASSERT_EQ(Decode(text), bytes)
                    << (wide ? "wide, " : "baseline, ") << bytes.size() << " bytes, wrap " << wrap;
            }
            // Lines ended by a bare LF.
            std::string lf = Base64ByTheRules(bytes, 76);
            lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
            ASSERT_EQ(Decode(lf), bytes) << (wide ? "wide, " : "baseline, ") << bytes.size();
        }
    });
}

// Every byte value in place of every character of the first line and its line end, and of
// the first characters of unbroken text: each character outside the alphabet must be seen as
// such at each place of a vector step, and each symbol decoded there.
TEST(Base64Paths, EveryByteValueAtEveryPlaceOfALine) {
    std::mt19937 random(12);
    // Two lines: the first one whole for the line steps.
    const std::string bytes = RandomBytes(random, 90);
    const std::string texts[] = {Base64ByTheRules(bytes, 76), Base64ByTheRules(bytes, 64),
                                 Base64ByTheRules(bytes, 0)};
    BothWays([&](bool wide) {
        for (const std::string& text : texts) {
            for (size_t at = 0; at < 80; ++at) {
                for (int b = 0; b < 256; ++b) {
                    std::string damaged = text;
                    damaged[at] = static_cast<char>(b);
                    ASSERT_EQ(Decode(damaged), Base64DecodedByTheRules(damaged))
                        << (wide ? "wide, " : "baseline, ") << "byte " << b << " at " << at
                        << " of " << text.substr(0, 80);
                }
            }
        }
    });
}

// Long texts with damage here and there: noise, blanks, lines ended by LF alone or by CR alone,
// lost and added characters that shift the groups against the lines, and a pad far in. The
// wide and the narrow steps must hand over to the careful ones at the same places.
TEST(Base64Paths, DamagedLines) {
    std::mt19937 random(13);
    const std::string edits[] = {" ", "\t", "!", "\x80", "\xFF", "\n", "\r\n", "\r", "-_", ""};
    std::vector<std::string> texts;
    for (int round = 0; round < 300; ++round) {
        const int32_t wrap = kWraps[random() % std::size(kWraps)];
        std::string text = Base64ByTheRules(RandomBytes(random, 500 + random() % 3000), wrap);
        for (unsigned k = random() % 6; k > 0; --k) {
            const size_t at = random() % text.size();
            const std::string& edit = edits[random() % std::size(edits)];
            if (edit.empty())
                text.erase(at, 1);
            else
                text.insert(at, edit);
        }
        if (round % 4 == 0)
            text.insert(random() % text.size(), 1, '=');
        texts.push_back(std::move(text));
    }
    BothWays([&](bool wide) {
        for (const std::string& text : texts)
            ASSERT_EQ(Decode(text), Base64DecodedByTheRules(text))
                << (wide ? "wide, " : "baseline, ") << text;
    });
}

// A result buffer too small for the text: the decoder writes the whole groups that fit and no
// byte past the buffer, the same on both ways.
TEST(Base64Paths, DecodingIntoASmallerBuffer) {
    std::mt19937 random(14);
    const std::string bytes = RandomBytes(random, 400);
    for (int32_t wrap : {76, 64, 100, 0}) {
        const std::string text = Base64ByTheRules(bytes, wrap);
        auto in = ExactCopy(text);
        for (size_t capacity = 0; capacity <= bytes.size(); ++capacity) {
            std::string results[2];
            for (bool wide : {true, false}) {
                AllowWideVectors(wide);
                auto out = std::make_unique<uint8_t[]>(capacity);
                const uint8_t* end = Base64Decode(in.get(), text.size(), out.get(), capacity);
                ASSERT_LE(end, out.get() + capacity);
                results[wide] = std::string(reinterpret_cast<const char*>(out.get()),
                                            static_cast<size_t>(end - out.get()));
            }
            AllowWideVectors(true);
            EXPECT_EQ(results[true], results[false]) << "wrap " << wrap << ", room " << capacity;
            EXPECT_EQ(results[true],
                      capacity == bytes.size() ? bytes : bytes.substr(0, capacity / 3 * 3))
                << "wrap " << wrap << ", room " << capacity;
        }
    }
}

}  // namespace
