#include "plugin/Base64.h"
#include "plugin/Vectors.h"
#include "plugin/fuzz/Base64Rules.h"
#include "plugin/fuzz/FuzzChecks.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

using namespace textcodec;

namespace {

// The same bytes made into text in lines, so that the line steps see whole lines, and damage
// in them: the first byte picks the width, 4 to 160; every other byte becomes a symbol, except
// that the highest ones put a line end or noise in its place.
std::string AsLines(const uint8_t* data, size_t size) {
    static const char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    static const char* const kBreaks[] = {"\r\n", "\n", "\r", " ", "\t", "!", "\x80", "\xFF"};
    constexpr int kFirstBreak = 256 - static_cast<int>(std::size(kBreaks));
    std::string text;
    if (size == 0)
        return text;
    const size_t width = 4 * (1 + data[0] % 40);
    size_t column = 0;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] >= kFirstBreak) {
            text += kBreaks[data[i] - kFirstBreak];
            continue;
        }
        text += kAlphabet[data[i] & 63];
        if (++column == width) {
            text += "\r\n";
            column = 0;
        }
    }
    return text;
}

// Both ways on in[0, n), against the rules.
void CheckDecoding(const uint8_t* in, size_t n) {
    // The SSE2 way, which processors without AVX2 take, first; then this processor's own.
    AllowWideVectors(false);
    std::string baseline = fuzzing::RunExactly(in, n, Base64DecodedLength, Base64Decode);
    AllowWideVectors(true);
    std::string decoded = fuzzing::RunExactly(in, n, Base64DecodedLength, Base64Decode);
    fuzzing::Require(decoded == Base64DecodedByTheRules(in, n), "decoding follows the rules");
    fuzzing::Require(baseline == decoded, "both ways give the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CheckDecoding(data, size);
    const std::string lines = AsLines(data, size);
    // A copy of its exact size, where the sanitizer sees any read past the end.
    auto text = std::make_unique<uint8_t[]>(lines.size());
    std::copy(lines.begin(), lines.end(), text.get());
    CheckDecoding(text.get(), lines.size());
    return 0;
}
