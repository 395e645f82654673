#include "plugin/UrlComponent.h"
#include "plugin/fuzz/FuzzChecks.h"

using namespace textcodec;

namespace {

std::string Reference(const uint8_t* in, size_t n) {
    std::string out;
    for (size_t i = 0; i < n;) {
        if (in[i] == '%') {
            out += fuzzing::EscapeAt(in, i, n);
            i += 3;
        } else {
            out += static_cast<char>(in[i++]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string decoded =
        fuzzing::RunExactly(data, size, UrlComponentDecodedLength, UrlComponentDecode);
    fuzzing::Require(decoded == Reference(data, size), "decoding follows the rules");
    return 0;
}
