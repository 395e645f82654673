/*
 * Decodes the fuzzer's bytes as URL component text, pairing the length function with the decoder,
 * and requires the outcome to match the plain reference decoder.
 */
#include "plugin/UrlComponent.h"
#include "plugin/fuzz/FuzzChecks.h"
#include "plugin/fuzz/UrlComponentRules.h"

using namespace textcodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string decoded =
        fuzzing::RunExactly(data, size, UrlComponentDecodedLength, UrlComponentDecode);
    fuzzing::Require(decoded == UrlComponentDecodedByTheRules(data, size),
                     "decoding follows the rules");
    return 0;
}
