/*
 * Encodes the fuzzer's bytes as a URL component, without and with wide vectors, and requires equal
 * texts that match the plain rule. The text is then decoded and must give the input back.
 */
#include "plugin/UrlComponent.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/FuzzChecks.h"
#include "plugin/fuzz/UrlComponentRules.h"

using namespace textcodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The SSE2 way, which processors without AVX2 take, first; then this processor's own.
    AllowWideVectors(false);
    std::string baseline =
        fuzzing::RunExactly(data, size, UrlComponentEncodedLength, UrlComponentEncode);
    AllowWideVectors(true);
    std::string text =
        fuzzing::RunExactly(data, size, UrlComponentEncodedLength, UrlComponentEncode);
    fuzzing::Require(baseline == text, "both ways give the same encoding");
    fuzzing::Require(text == UrlComponentByTheRule(data, size), "encoding follows the rule");
    const auto* encoded = reinterpret_cast<const uint8_t*>(text.data());
    // The input may hold any bytes, zeros included, so the comparison below builds its string from
    // pointer and size.
    std::string back =
        fuzzing::RunExactly(encoded, text.size(), UrlComponentDecodedLength, UrlComponentDecode);
    fuzzing::Require(back == std::string(reinterpret_cast<const char*>(data), size), "round trip");
    return 0;
}
