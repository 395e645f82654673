/*
 * Encodes the fuzzer's bytes as quoted-printable, without and with wide vectors, and checks the
 * text against the plain rules, the other way's text and the line limit. Decoding the text must
 * then restore the input.
 */
#include "plugin/QuotedPrintable.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/FuzzChecks.h"
#include "plugin/fuzz/QuotedPrintableRules.h"

using namespace textcodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The SSE2 way, which processors without AVX2 take, first; then this processor's own.
    AllowWideVectors(false);
    std::string baseline = fuzzing::EncodeQuotedPrintableExactly(data, size);
    AllowWideVectors(true);
    std::string text = fuzzing::EncodeQuotedPrintableExactly(data, size);
    fuzzing::Require(text == QuotedPrintableByTheRules(data, size), "encoding follows the rules");
    fuzzing::Require(baseline == text, "both ways give the same encoding");
    size_t at = 0;
    // Each round measures one line without its CR LF and moves on past those two characters; the
    // rest after the last break is checked separately.
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        fuzzing::Require(end - at <= 76, "lines of at most 76 characters");
    fuzzing::Require(text.size() - at <= 76, "a last line of at most 76 characters");

    const auto* encoded = reinterpret_cast<const uint8_t*>(text.data());
    // Wide vectors are still allowed from the second encoding, so the decoder runs under that
    // setting.
    std::string back = fuzzing::DecodeQuotedPrintableExactly(encoded, text.size());
    fuzzing::Require(back == std::string(reinterpret_cast<const char*>(data), size), "round trip");
    return 0;
}
