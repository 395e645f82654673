#include "plugin/Codecs.h"
#include "plugin/RuntimeCalls.h"

RTResolver gResolver = nullptr;

namespace {

// The interface version this library was written against.
constexpr int32_t kPluginInterfaceVersion = 13;
// Marks a method as a global one (not bound to a class).
constexpr uint32_t kGlobalMethodFlags = 4;

template <class Function>
void (*Untyped(Function function))(void) {
    return reinterpret_cast<void (*)(void)>(function);
}

// Registered in this order.
const RTmethodDefinition kMethods[] = {
    {Untyped(&EncodeBase64), nullptr,
     "EncodeBase64(data As String, lineWrap As Integer = 76) As String", kGlobalMethodFlags, 0,
     nullptr},
    {Untyped(&DecodeBase64), nullptr,
     "DecodeBase64(data As String, encoding as TextEncoding = nil) As String", kGlobalMethodFlags,
     0, nullptr},
    {Untyped(&EncodeQuotedPrintable), nullptr, "EncodeQuotedPrintable(data As String) As String",
     kGlobalMethodFlags, 0, nullptr},
    {Untyped(&DecodeQuotedPrintable), nullptr,
     "DecodeQuotedPrintable(data As String, encoding as TextEncoding = nil) As String",
     kGlobalMethodFlags, 0, nullptr},
    {Untyped(&EncodeURLComponent), nullptr, "EncodeURLComponent(data As String) As String",
     kGlobalMethodFlags, 0, nullptr},
    {Untyped(&DecodeURLComponent), nullptr,
     "DecodeURLComponent(data As String, encoding as TextEncoding = nil) As String",
     kGlobalMethodFlags, 0, nullptr},
};

}  // namespace

extern "C" {

void RTPluginMain(RTResolver resolver) {
    gResolver = resolver;
    // A runtime that lacks an operation the codecs call gets no methods rather than methods that
    // would jump to nothing.
    if (!gRuntime.resolve(resolver))
        return;
    gRuntime.registerPluginVersion(kPluginInterfaceVersion);
    PluginEntry();
}

void PluginEntry(void) {
    if (!gRuntime.complete())
        return;
    for (const RTmethodDefinition& method : kMethods) gRuntime.registerMethod(&method);
}

}  // extern "C"
