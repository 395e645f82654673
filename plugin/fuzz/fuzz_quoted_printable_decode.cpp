#include "plugin/QuotedPrintable.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/FuzzChecks.h"
#include "plugin/fuzz/QuotedPrintableRules.h"

using namespace textcodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The SSE2 way, which processors without AVX2 take, and this processor's own.
    for (bool wide : {false, true}) {
        AllowWideVectors(wide);
        std::string decoded = fuzzing::DecodeQuotedPrintableExactly(data, size);
        fuzzing::Require(decoded == QuotedPrintableDecodedByTheRules(data, size),
                         "decoding follows the rules");
    }
    return 0;
}
