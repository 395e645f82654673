/*
 * Runs each codec pass on 64 KiB of random bytes, or on text encoded from them, and checks which
 * vector path the pass reports having taken. One table pairs each run with the path expected where
 * AVX2 is available and the path expected on SSE2 alone, and two tests walk it under the two
 * settings. The report and the setting are both state inside the codec library: a report must be
 * read before the same pass runs again, and a test that turns wide vectors off has to turn them
 * back on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "plugin/Base64.h"
#include "plugin/QuotedPrintable.h"
#include "plugin/UrlComponent.h"
#include "plugin/Vectors.h"

// The codecs must take their vector paths on input long enough for them: a path that silently
// stops being taken gives the same bytes, so only the passes' own report shows it.
namespace {

using namespace textcodec;

// The generator is seeded anew in each call, so a given length yields the same bytes in every run
// and a failure can be repeated.
std::string RandomBytes(size_t n) {
    std::mt19937 random(21);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(random());
    return s;
}

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

std::string EncodeBase64(const std::string& bytes, int32_t lineWrap) {
    // Base64Encode is given no capacity, so the buffer must be sized with the same line width as
    // the encoding. At width 76, 58 bytes need 76 characters, a two-byte line end and 4 more
    // characters, 82 in all.
    std::string out(Base64EncodedLength(bytes.size(), lineWrap), '\0');
    Base64Encode(Bytes(bytes), bytes.size(), lineWrap, reinterpret_cast<uint8_t*>(out.data()));
    return out;
}

// The decoded bytes are dropped, as only the reports matter here. Sizing the buffer is a pass over
// the text in its own right, so one call serves both the count case and the decoding cases.
void DecodeBase64(const std::string& text) {
    std::string out(Base64DecodedLength(Bytes(text), text.size()), '\0');
    Base64Decode(Bytes(text), text.size(), reinterpret_cast<uint8_t*>(out.data()), out.size());
}

std::string EncodeQuotedPrintable(const std::string& bytes) {
    // The plan holds the output length and steers the encoding, so it must come from the very
    // bytes that are encoded. Planning and encoding report separately, and two cases use this one
    // function.
    const QuotedPrintableEncodePlan plan = PlanQuotedPrintableEncoding(Bytes(bytes), bytes.size());
    std::string out(plan.length, '\0');
    QuotedPrintableEncode(Bytes(bytes), bytes.size(), plan, reinterpret_cast<uint8_t*>(out.data()),
                          out.size());
    return out;
}

void DecodeQuotedPrintable(const std::string& text) {
    const QuotedPrintableDecodePlan plan = PlanQuotedPrintableDecoding(Bytes(text), text.size());
    std::string out(plan.length, '\0');
    QuotedPrintableDecode(Bytes(text), text.size(), plan, reinterpret_cast<uint8_t*>(out.data()),
                          out.size());
}

std::string EncodeUrl(const std::string& bytes) {
    std::string out(UrlComponentEncodedLength(Bytes(bytes), bytes.size()), '\0');
    UrlComponentEncode(Bytes(bytes), bytes.size(), reinterpret_cast<uint8_t*>(out.data()),
                       out.size());
    return out;
}

void DecodeUrl(const std::string& text) {
    std::string out(UrlComponentDecodedLength(Bytes(text), text.size()), '\0');
    UrlComponentDecode(Bytes(text), text.size(), reinterpret_cast<uint8_t*>(out.data()),
                       out.size());
}

struct PathCase {
    const char* name;
    std::function<void()> run;
    // A run can go through two passes, such as a plan and then the encoding; this one names the
    // pass whose report is compared.
    CodecPass pass;
    VectorPath wide;      // where the processor has AVX2
    VectorPath baseline;  // on the SSE2 paths, which every x86-64 processor has
};

std::vector<PathCase> Cases() {
    // The inputs are static because the lambdas run after this function has returned, and statics
    // need no capture. They are built once, on the first call, and that call's encodings also
    // leave reports behind; each case runs its own codec before its report is read, so these do no
    // harm.
    static const std::string bytes = RandomBytes(64 << 10);
    static const std::string lines = EncodeBase64(bytes, 76);
    static const std::string unbroken = EncodeBase64(bytes, 0);
    static const std::string quoted = EncodeQuotedPrintable(bytes);
    static const std::string escaped = EncodeUrl(bytes);
    // The Base64 decoder has no SSE2 form: without a byte shuffle, table lookups serve better.
    // Each decoder runs on its encoder's output.
    return {
        {"Base64 encoding in lines of 76", [] { EncodeBase64(bytes, 76); },
         CodecPass::kBase64Encode, VectorPath::kAvx2, VectorPath::kSse2},
        {"Base64 encoding in lines of 36", [] { EncodeBase64(bytes, 36); },
         CodecPass::kBase64Encode, VectorPath::kAvx2, VectorPath::kSse2},
        {"Base64 encoding in one line", [] { EncodeBase64(bytes, 0); }, CodecPass::kBase64Encode,
         VectorPath::kAvx2, VectorPath::kSse2},
        {"Base64 count of lines", [] { DecodeBase64(lines); }, CodecPass::kBase64Count,
         VectorPath::kAvx2, VectorPath::kSse2},
        {"Base64 decoding of lines", [] { DecodeBase64(lines); }, CodecPass::kBase64Decode,
         VectorPath::kAvx2, VectorPath::kNone},
        {"Base64 decoding of one line", [] { DecodeBase64(unbroken); }, CodecPass::kBase64Decode,
         VectorPath::kAvx2, VectorPath::kNone},
        {"quoted-printable plan of encoding", [] { EncodeQuotedPrintable(bytes); },
         CodecPass::kQuotedPrintablePlanEncoding, VectorPath::kAvx2, VectorPath::kSse2},
        {"quoted-printable encoding", [] { EncodeQuotedPrintable(bytes); },
         CodecPass::kQuotedPrintableEncode, VectorPath::kAvx2, VectorPath::kSse2},
        {"quoted-printable plan of decoding", [] { DecodeQuotedPrintable(quoted); },
         CodecPass::kQuotedPrintablePlanDecoding, VectorPath::kAvx2, VectorPath::kSse2},
        {"quoted-printable decoding", [] { DecodeQuotedPrintable(quoted); },
         CodecPass::kQuotedPrintableDecode, VectorPath::kAvx2, VectorPath::kSse2},
        // Without a byte shuffle the URL encoder writes by table lookups.
        {"URL encoding", [] { EncodeUrl(bytes); }, CodecPass::kUrlComponentEncode,
         VectorPath::kAvx2, VectorPath::kNone},
        // The URL decoder's blocks are SSE2 on every processor.
        {"URL decoding", [] { DecodeUrl(escaped); }, CodecPass::kUrlComponentDecode,
         VectorPath::kSse2, VectorPath::kSse2},
    };
}

// The wide paths count as available only if all four extensions are present, so a processor with
// AVX2 but without BMI2 skips the test instead of failing it.
bool ProcessorHasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

TEST(FastPaths, TheCodecsTakeTheirAvx2PathsWhereTheProcessorHasThem) {
    if (!ProcessorHasAvx2())
        GTEST_SKIP() << "this processor lacks AVX2, BMI1, BMI2 or POPCNT: the AVX2 paths cannot "
                        "be taken here";
    // Wide vectors must be switched on at this point; otherwise the cases that expect AVX2 would
    // fail because of the setting and not because of a codec.
    ASSERT_TRUE(WideVectors());
    for (const PathCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.run();
        EXPECT_EQ(LastVectorPath(c.pass), c.wide);
    }
}

// No skip is needed here, since SSE2 belongs to every x86-64 processor and turning the wide paths
// off is enough to reach it.
TEST(FastPaths, TheCodecsTakeTheirSse2PathsWithoutAvx2) {
    AllowWideVectors(false);
    for (const PathCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        c.run();
        // EXPECT rather than ASSERT: a failed ASSERT would leave the test at once, and the tests
        // after it in this process would run with wide vectors still off.
        EXPECT_EQ(LastVectorPath(c.pass), c.baseline);
    }
    AllowWideVectors(true);
}

// Short input takes no vector steps, and the report says so rather than keeping the last call's.
TEST(FastPaths, ShortInputReportsNoVectorPath) {
    // The long run of 4096 bytes must leave a path in the report first, or the kNone after the
    // three-byte call would prove nothing. Either vector path will do, so this holds on any
    // processor.
    EncodeBase64(RandomBytes(1 << 12), 76);
    ASSERT_NE(LastVectorPath(CodecPass::kBase64Encode), VectorPath::kNone);
    EncodeBase64("abc", 76);
    EXPECT_EQ(LastVectorPath(CodecPass::kBase64Encode), VectorPath::kNone);
}

}  // namespace
