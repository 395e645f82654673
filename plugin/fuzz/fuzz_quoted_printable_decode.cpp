#include "plugin/QuotedPrintable.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/FuzzChecks.h"

using namespace textcodec;

namespace {

// The decoding rules, one byte at a time, with the held-back blanks as a string.
std::string Reference(const uint8_t* in, size_t n) {
    std::string out, blanks;
    for (size_t i = 0; i < n;) {
        uint8_t c = in[i];
        if (c == ' ' || c == '\t') {
            blanks += static_cast<char>(c);
            ++i;
        } else if (c == '=') {
            out += blanks;
            blanks.clear();
            if (i + 1 < n && in[i + 1] == '\n') {
                i += 2;
            } else if (i + 1 < n && in[i + 1] == '\r') {
                i += (i + 2 < n && in[i + 2] == '\n') ? 3 : 2;
            } else {
                out += fuzzing::EscapeAt(in, i, n);
                i += 3;
            }
        } else if (c == '\r' || c == '\n') {
            blanks.clear();
            out += static_cast<char>(c);
            ++i;
        } else {
            out += blanks;
            blanks.clear();
            out += static_cast<char>(c);
            ++i;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The SSE2 way, which processors without AVX2 take, and this processor's own.
    for (bool wide : {false, true}) {
        AllowWideVectors(wide);
        std::string decoded = fuzzing::DecodeQuotedPrintableExactly(data, size);
        fuzzing::Require(decoded == Reference(data, size), "decoding follows the rules");
    }
    return 0;
}
