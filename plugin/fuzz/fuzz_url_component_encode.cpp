#include "plugin/UrlComponent.h"
#include "plugin/fuzz/FuzzChecks.h"

using namespace textcodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text =
        fuzzing::RunExactly(data, size, UrlComponentEncodedLength, UrlComponentEncode);
    for (char c : text) {
        bool allowed = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '%';
        fuzzing::Require(allowed, "only unreserved bytes and escapes");
    }
    const auto* encoded = reinterpret_cast<const uint8_t*>(text.data());
    std::string back =
        fuzzing::RunExactly(encoded, text.size(), UrlComponentDecodedLength, UrlComponentDecode);
    fuzzing::Require(back == std::string(reinterpret_cast<const char*>(data), size), "round trip");
    return 0;
}
