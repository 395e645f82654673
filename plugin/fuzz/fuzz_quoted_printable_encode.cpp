#include "plugin/QuotedPrintable.h"
#include "plugin/fuzz/FuzzChecks.h"

using namespace textcodec;

namespace {

// The encoding rules one byte at a time.
std::string Reference(const uint8_t* in, size_t n) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    size_t column = 0;
    for (size_t i = 0; i < n; ++i) {
        uint8_t c = in[i];
        bool hasNext = i + 1 < n;
        uint8_t next = hasNext ? in[i + 1] : 0;
        if (c == '\r' && next == '\n') {
            out += "\r\n";
            column = 0;
            ++i;
            continue;
        }
        bool blank = c == ' ' || c == '\t';
        bool literal = (c >= 0x21 && c <= 0x7E && c != '=' && c != '.') ||
                       (blank && hasNext && next != '\r' && next != '\n');
        if (literal) {
            out += static_cast<char>(c);
            if (++column > 74 && hasNext) {
                out += "=\r\n";
                column = 0;
            }
        } else {
            if (column > 67) {
                out += "=\r\n";
                column = 3;
            } else {
                column += 3;
            }
            out += '=';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text =
        fuzzing::RunExactly(data, size, QuotedPrintableEncodedLength, QuotedPrintableEncode);
    fuzzing::Require(text == Reference(data, size), "encoding follows the rules");
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        fuzzing::Require(end - at <= 76, "lines of at most 76 characters");
    fuzzing::Require(text.size() - at <= 76, "a last line of at most 76 characters");

    const auto* encoded = reinterpret_cast<const uint8_t*>(text.data());
    std::string back = fuzzing::DecodeQuotedPrintableExactly(encoded, text.size());
    fuzzing::Require(back == std::string(reinterpret_cast<const char*>(data), size), "round trip");
    return 0;
}
