#include "runtime/plugin_host/TextEncoding.h"

namespace rt {

String DefineEncoding(const String& s, const Ref<TextEncoding>& encoding) {
    if (s.isNil())
        return String();
    return s.withEncoding(encoding ? encoding->code() : Encoding::Unknown);
}

RTstring DefineEncodingEntry(RTstring s, RTobject encoding) {
    try {
        Ref<TextEncoding> typed(dynamic_cast<TextEncoding*>(FromRTobject(encoding)));
        if (s && StringReferenceCount(s) == 1) {
            // The caller's is the only reference, so no one else can see the string change: a
            // decoder's fresh result takes its encoding without its bytes being copied again.
            StringSetEncoding(s, typed ? typed->code() : Encoding::Unknown);
            StringLock(s);
            return s;
        }
        return DefineEncoding(String::borrow(s), typed).detach();
    } catch (...) {
        // Nothing may unwind into a plug-in; the only failure here is running out of memory.
        return nullptr;
    }
}

RTobject ToRTobject(Object* object) {
    return reinterpret_cast<RTobject>(object);
}
Object* FromRTobject(RTobject object) {
    return reinterpret_cast<Object*>(object);
}

}  // namespace rt
