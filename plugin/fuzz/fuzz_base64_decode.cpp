#include "plugin/Base64.h"
#include "plugin/fuzz/FuzzChecks.h"

using namespace textcodec;

namespace {

int SymbolValue(uint8_t c) {
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// Up to the first "=", the symbols in order, four at a time; a short last group of two or
// three symbols gives one or two bytes.
std::string Reference(const uint8_t* in, size_t n) {
    std::string out;
    uint32_t bits = 0;
    int got = 0;
    for (size_t i = 0; i < n && in[i] != '='; ++i) {
        int v = SymbolValue(in[i]);
        if (v < 0)
            continue;
        bits = bits << 6 | static_cast<uint32_t>(v);
        if (++got == 4) {
            out += static_cast<char>(bits >> 16);
            out += static_cast<char>(bits >> 8);
            out += static_cast<char>(bits);
            bits = 0;
            got = 0;
        }
    }
    if (got >= 2)
        out += static_cast<char>(bits >> (6 * got - 8));
    if (got == 3)
        out += static_cast<char>(bits >> 2);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string decoded = fuzzing::RunExactly(data, size, Base64DecodedLength, Base64Decode);
    fuzzing::Require(decoded == Reference(data, size), "decoding follows the rules");
    return 0;
}
