/*
 * Encodes the fuzzer's bytes at a fuzzed line length, once without and once with wide vectors, and
 * requires the two texts to be equal, to break into lines of the right width and to match the
 * plain rules. The text then goes through the decoder both ways and has to give the input bytes
 * back.
 */
#include <cstring>

#include "plugin/Base64.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/Base64Rules.h"
#include "plugin/fuzz/FuzzChecks.h"

using namespace textcodec;

// The first four bytes choose the line length, any Int32: negative, 0 and huge ones too; the rest
// is the data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Inputs of fewer than four bytes keep this length and are encoded whole.
    int32_t lineWrap = 76;
    if (size >= 4) {
        std::memcpy(&lineWrap, data, 4);
        data += 4;
        size -= 4;
    }
    auto encode = [&] {
        return fuzzing::RunExactly(
            data, size, [&](const uint8_t*, size_t n) { return Base64EncodedLength(n, lineWrap); },
            [&](const uint8_t* in, size_t n, uint8_t* out, size_t) {
                return Base64Encode(in, n, lineWrap, out);
            });
    };
    // The SSE2 way, which processors without AVX2 take, first; then this processor's own.
    AllowWideVectors(false);
    const std::string baseline = encode();
    AllowWideVectors(true);
    const std::string text = encode();
    fuzzing::Require(baseline == text, "both ways give the same text");

    // The length is rounded down to a multiple of four: 78 gives 76, 3 gives 0 and -1 gives -4. At
    // zero or below, no line break may appear at all.
    const int32_t width = lineWrap & ~3;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        fuzzing::Require(width > 0 && end - at == static_cast<size_t>(width), "full lines");
    // A full line needs its break even at the very end: 57 bytes at width 76 give 76 characters
    // and CR LF, which leaves 0 characters here.
    fuzzing::Require(width <= 0 || text.size() - at < static_cast<size_t>(width),
                     "short last line");

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzzing::Require(text == Base64ByTheRules(bytes, lineWrap), "encoding follows the rules");
    const auto* encoded = reinterpret_cast<const uint8_t*>(text.data());
    for (bool wide : {false, true}) {
        AllowWideVectors(wide);
        std::string back =
            fuzzing::RunExactly(encoded, text.size(), Base64DecodedLength, Base64Decode);
        fuzzing::Require(back == bytes, "round trip");
    }
    return 0;
}
