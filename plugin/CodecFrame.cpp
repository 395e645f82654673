#include "plugin/CodecFrame.h"

namespace textcodec {
namespace {

constexpr char kDefineEncodingDeclaration[] =
    "DefineEncoding( s as String, enc as TextEncoding ) as String";

// Filled by the first decoder call that finds the method; a lookup that finds nothing leaves it
// empty so that the next call looks again.
RTDefineEncodingFunction gDefineEncoding = nullptr;

}  // namespace

RTstring MarkAsASCII(RTstring result) {
    if (result)
        gRuntime.setStringEncoding(result, kRTEncodingASCII);
    return result;
}

RTstring ApplyResultEncoding(RTstring s, RTobject encoding) {
    if (!s)
        return nullptr;
    if (!gDefineEncoding)
        gDefineEncoding = reinterpret_cast<RTDefineEncodingFunction>(
            gRuntime.loadGlobalMethod(nullptr, kDefineEncodingDeclaration));
    if (!gDefineEncoding)
        return s;
    RTstring defined = gDefineEncoding(s, encoding);
    gRuntime.unlockString(s);
    return defined;
}

}  // namespace textcodec
