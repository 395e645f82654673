#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "plugin/QuotedPrintable.h"
#include "plugin/UrlComponent.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/QuotedPrintableRules.h"
#include "plugin/fuzz/UrlComponentRules.h"

// The codecs' two ways, the AVX2 one and the SSE2 one that processors without AVX2 take, run on
// the codec library directly, since the plug-in takes whichever this processor has.
namespace {

using namespace textcodec;

// Runs the rest of a test on the SSE2 paths, and puts the processor's choice back at its end.
struct BaselinePaths {
    BaselinePaths() { AllowWideVectors(false); }
    ~BaselinePaths() { AllowWideVectors(true); }
};

std::string Encode(const std::string& bytes) {
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    QuotedPrintableEncodePlan plan = PlanQuotedPrintableEncoding(in, bytes.size());
    std::string out(plan.length, '\0');
    auto* start = reinterpret_cast<uint8_t*>(out.data());
    EXPECT_EQ(QuotedPrintableEncode(in, bytes.size(), plan, start, out.size()), start + out.size());
    return out;
}

std::string ByTheRules(const std::string& bytes) {
    return QuotedPrintableByTheRules(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Inputs long enough for the line steps: random bytes, text with CR LF, and bytes drawn from
// those that end runs and lines (CR, LF, blanks, "=", "."), at lengths around the places where
// the steps hand over to the byte-by-byte end.
std::vector<std::string> Inputs() {
    std::mt19937 random(5);
    std::vector<std::string> inputs;
    const std::string alphabets[] = {"",
                                     "ab =.\r\n\t",
                                     "abcdefgh ",
                                     "a\r",
                                     " \r\n",
                                     "\xFF"
                                     "a"};
    for (size_t n : {150, 161, 162, 200, 300, 1000, 4100, 9000, 70000}) {
        for (const std::string& alphabet : alphabets) {
            std::string s(n, '\0');
            for (char& c : s)
                c = alphabet.empty() ? static_cast<char>(random())
                                     : alphabet[random() % alphabet.size()];
            inputs.push_back(std::move(s));
        }
    }
    return inputs;
}

TEST(VectorPaths, QuotedPrintableEncodingFollowsTheRulesBothWays) {
    const std::vector<std::string> inputs = Inputs();
    for (const std::string& bytes : inputs)
        ASSERT_EQ(Encode(bytes), ByTheRules(bytes)) << "wide, " << bytes.size() << " bytes";
    BaselinePaths baseline;
    for (const std::string& bytes : inputs)
        ASSERT_EQ(Encode(bytes), ByTheRules(bytes)) << "baseline, " << bytes.size() << " bytes";
}

// A plan with room for fewer steps than the input has lines (input full of CRs) leaves the
// second pass to find the rest of them itself.
TEST(VectorPaths, QuotedPrintablePlanThatFillsUp) {
    std::string bytes;
    for (int k = 0; k < 3000; ++k) bytes += k % 3 ? "x\r" : "abcdefghij\r";
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    const QuotedPrintableEncodePlan plan = PlanQuotedPrintableEncoding(in, bytes.size());
    ASSERT_EQ(plan.stepCount, plan.stepCapacity);
    EXPECT_EQ(Encode(bytes), ByTheRules(bytes));
    BaselinePaths baseline;
    EXPECT_EQ(Encode(bytes), ByTheRules(bytes));
}

// A plan made for other input gives a wrong result, but never leads the writing past the result
// or the reading past the input (which the sanitizer build checks, with buffers of exact size).
TEST(VectorPaths, QuotedPrintablePlanOfOtherInput) {
    std::mt19937 random(9);
    std::vector<uint8_t> bytes(5000), text(5000, 'a');
    for (uint8_t& c : bytes) c = static_cast<uint8_t>(random());
    const QuotedPrintableEncodePlan plans[] = {
        PlanQuotedPrintableEncoding(text.data(), text.size()),
        PlanQuotedPrintableEncoding(bytes.data(), bytes.size())};
    const size_t length = plans[1].length;
    for (const QuotedPrintableEncodePlan& plan : plans) {
        for (const std::vector<uint8_t>* input : {&bytes, &text}) {
            for (size_t capacity : {length, size_t{1000}, size_t{10}}) {
                std::vector<uint8_t> out(capacity);
                uint8_t* end =
                    QuotedPrintableEncode(input->data(), input->size(), plan, out.data(), capacity);
                EXPECT_LE(end, out.data() + capacity);
            }
        }
    }
}

std::string EncodeUrl(const std::string& bytes) {
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    std::string out(UrlComponentEncodedLength(in, bytes.size()), '\0');
    auto* start = reinterpret_cast<uint8_t*>(out.data());
    EXPECT_EQ(UrlComponentEncode(in, bytes.size(), start, out.size()), start + out.size());
    return out;
}

TEST(VectorPaths, UrlEncodingFollowsTheRuleBothWays) {
    // Every byte value at every place of a 16-byte block, and the inputs above.
    std::vector<std::string> inputs = Inputs();
    for (int b = 0; b < 256; ++b) {
        for (size_t at = 0; at < 17; ++at) {
            std::string s(40, 'a');
            s[at] = static_cast<char>(b);
            inputs.push_back(s);
        }
    }
    for (bool wide : {true, false}) {
        AllowWideVectors(wide);
        for (const std::string& bytes : inputs)
            ASSERT_EQ(EncodeUrl(bytes), UrlComponentByTheRule(bytes))
                << (wide ? "wide" : "baseline");
    }
    AllowWideVectors(true);
}

std::string Decode(const std::string& text) {
    const auto* in = reinterpret_cast<const uint8_t*>(text.data());
    const QuotedPrintableDecodePlan plan = PlanQuotedPrintableDecoding(in, text.size());
    // Exactly the planned size, so that the sanitizer build stops any byte written past it.
    std::vector<uint8_t> out(plan.length);
    const uint8_t* end = QuotedPrintableDecode(in, text.size(), plan, out.data(), out.size());
    EXPECT_EQ(end, out.data() + out.size());
    return std::string(out.begin(), out.end());
}

// Texts for the decoder's blocks: escapes and soft line breaks of every form, close together and
// far apart, so that they fall on every place of a block and across its borders, with an "="
// among the digits of another now and then, with blanks before a line end (which leave
// everything to the byte-by-byte way) in some, and an encoder's output.
std::vector<std::string> EncodedTexts() {
    std::mt19937 random(17);
    const std::string pieces[] = {"=41",  "=e9", "=Fa",  "=G7", "=7z",  "=\r\n", "=\n",
                                  "=\rb", "x",   "\r\n", "=3D", "==41", " \r\n"};
    std::vector<std::string> texts;
    for (size_t n : {90, 150, 200, 333, 1000, 5000}) {
        for (size_t choices : {11, 12, 13}) {
            for (int round = 0; round < 8; ++round) {
                std::string text(static_cast<size_t>(round) * 9 % 64, 'p');
                while (text.size() < n) text += pieces[random() % choices];
                texts.push_back(std::move(text));
            }
            // The same pieces far apart, so that whole blocks of plain bytes follow them, and
            // a run of soft line breaks at the end, which gives nothing: the last blocks' output
            // then ends close to the result's.
            std::string sparse;
            while (sparse.size() < n)
                sparse += std::string(random() % 150, 'q') + pieces[random() % choices];
            for (size_t k = random() % 40; k > 0; --k) sparse += "=\r\n";
            texts.push_back(std::move(sparse));
        }
        std::string bytes(n, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        texts.push_back(Encode(bytes));
    }
    return texts;
}

TEST(VectorPaths, QuotedPrintableDecodingFollowsTheRulesBothWays) {
    const std::vector<std::string> texts = EncodedTexts();
    for (const std::string& text : texts)
        ASSERT_EQ(Decode(text), QuotedPrintableDecodedByTheRules(text)) << "wide: " << text;
    BaselinePaths baseline;
    for (const std::string& text : texts)
        ASSERT_EQ(Decode(text), QuotedPrintableDecodedByTheRules(text)) << "baseline: " << text;
}

// A plan made for other input gives a wrong result, but never leads the writing past capacity
// or the reading past the input.
TEST(VectorPaths, QuotedPrintableDecodePlanOfOtherInput) {
    const std::string texts[] = {std::string(3000, 'a'), std::string(3000, '='),
                                 Encode(std::string(2000, '\xE9'))};
    auto decodeAll = [&] {
        for (const std::string& planned : texts) {
            const QuotedPrintableDecodePlan plan = PlanQuotedPrintableDecoding(
                reinterpret_cast<const uint8_t*>(planned.data()), planned.size());
            for (const std::string& text : texts) {
                for (size_t length : {text.size(), size_t{100}}) {
                    // Heap copies of exact size, for the sanitizer build.
                    std::vector<uint8_t> in(text.begin(), text.begin() + length);
                    for (size_t capacity : {plan.length, size_t{500}, size_t{10}}) {
                        std::vector<uint8_t> out(capacity);
                        uint8_t* end = QuotedPrintableDecode(in.data(), in.size(), plan, out.data(),
                                                             out.size());
                        EXPECT_LE(end, out.data() + out.size());
                    }
                }
            }
        }
    };
    decodeAll();
    BaselinePaths baseline;
    decodeAll();
}

}  // namespace
