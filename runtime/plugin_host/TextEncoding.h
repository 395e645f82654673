#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/String.h"
#include "runtime/plugin_host/PluginAbi.h"

namespace rt {

// A text encoding as a runtime object, the form in which programs and plug-ins pass encodings
// around (a decoder's second argument, DefineEncoding's).
class TextEncoding : public Object {
  public:
    explicit TextEncoding(Encoding code) : code_(code) {}
    static Ref<TextEncoding> make(Encoding code) { return rt::make<TextEncoding>(code); }

    Encoding code() const { return code_; }

  private:
    Encoding code_;
};

// The same bytes as s, declared as text in encoding. A nil encoding declares no encoding at all
// (Encoding::Unknown): the bytes are kept, but nothing claims they are text of some kind. A nil
// string stays nil.
String DefineEncoding(const String& s, const Ref<TextEncoding>& encoding);

// DefineEncoding at the plug-in boundary: s stays the caller's, the result is a new reference.
// An encoding object that is not a TextEncoding counts as nil. When the caller holds the only
// reference to s, s itself takes the encoding and the result is a second reference to it (the
// decoders hand over their fresh result this way and release their own reference, so the bytes
// are not copied); otherwise the result is a copy.
RTstring DefineEncodingEntry(RTstring s, RTobject encoding);

// The boundary's view of a runtime object, and back.
RTobject ToRTobject(Object* object);
Object* FromRTobject(RTobject object);

}  // namespace rt
