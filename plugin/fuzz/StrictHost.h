#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/plugin_host/PluginAbi.h"

// A host of the codec plug-in written from the boundary header alone, as strict as the header
// allows, for the fuzzer that calls the plug-in as a runtime does. Every string's bytes are a
// heap block of exactly its length with no terminator, so that AddressSanitizer stops a byte read
// or written past it; a new string's bytes start as garbage, so that a byte the plug-in leaves
// unwritten shows in the result; every string passed in must be alive, and its references are
// counted, so that a leak, a double release or a changed count of the input fails.
struct RTstringStruct {
    int32_t references = 1;
    int32_t length = 0;
    uint32_t encoding = 0;
    uint8_t* bytes = nullptr;
};

// A TextEncoding: all that DefineEncoding needs of it.
struct RTobjectStruct {
    uint32_t code = 0;
};

namespace strict_host {

// The encoding of a string that nothing declared one for, and the one DefineEncoding gives for a
// nil TextEncoding.
inline constexpr uint32_t kNoEncoding = 0xFFFFFFFF;
inline constexpr uint32_t kNilEncoding = 0xFFFFFFFE;
inline constexpr char kDefineEncodingDeclaration[] =
    "DefineEncoding( s as String, enc as TextEncoding ) as String";

inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "strict host: %s\n", what);
        std::abort();
    }
}

// What the host saw; one per loaded copy of the plug-in, since each holds its own slots.
struct Record {
    int32_t version = 0;
    std::vector<RTmethodDefinition> methods;
    bool offersDefineEncoding = false;  // whether RTLoadGlobalMethod finds DefineEncoding now
    int lookups = 0;                    // calls of RTLoadGlobalMethod
    int defineCalls = 0;
    bool defineHandedOut = false;  // the plug-in keeps DefineEncoding once it found it
};

struct State {
    std::unordered_set<RTstring> live;
    Record* record = nullptr;  // of the copy being called
    bool failBuilds = false;   // RTBuildString makes nothing, as a runtime short of memory
    int builds = 0;
    uint64_t garbage = 0x9E3779B97F4A7C15;
};

inline State& Host() {
    static State state;
    return state;
}

inline void RequireLive(RTstring s, const char* what) {
    Require(Host().live.count(s) == 1, what);
}

inline RTstring MakeString(const uint8_t* contents, int32_t byteCount) {
    auto* s = new RTstringStruct;
    s->length = byteCount;
    s->encoding = kNoEncoding;
    s->bytes = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(byteCount)));
    Require(byteCount == 0 || s->bytes != nullptr, "out of memory");
    if (contents) {
        if (byteCount > 0)
            std::memcpy(s->bytes, contents, static_cast<size_t>(byteCount));
    } else {
        for (int32_t i = 0; i < byteCount; ++i) {
            uint64_t& x = Host().garbage;
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            s->bytes[i] = static_cast<uint8_t>(x >> 32);
        }
    }
    Host().live.insert(s);
    return s;
}

extern "C" {

inline void RegisterPluginVersion(int32_t version) {
    Record& record = *Host().record;
    Require(record.version == 0, "the version is declared once");
    Require(record.methods.empty(), "the version is declared before any method");
    record.version = version;
}

inline void RegisterMethod(const RTmethodDefinition* definition) {
    Require(definition != nullptr, "a method definition");
    Require(Host().record->version != 0, "a method after the version");
    Host().record->methods.push_back(*definition);
}

inline RTstring BuildString(const char* contents, int32_t byteCount) {
    Require(byteCount >= 0, "a string of no negative length");
    ++Host().builds;
    if (Host().failBuilds)
        return nullptr;
    return MakeString(reinterpret_cast<const uint8_t*>(contents), byteCount);
}

inline void LockString(RTstring s) {
    if (!s)
        return;
    RequireLive(s, "a string locked is alive");
    Require(s->references < INT32_MAX, "a reference count in range");
    ++s->references;
}

inline void UnlockString(RTstring s) {
    if (!s)
        return;
    RequireLive(s, "a string released is alive");
    Require(s->references > 0, "no release without a reference");
    if (--s->references == 0) {
        Host().live.erase(s);
        std::free(s->bytes);
        delete s;
    }
}

inline const char* CString(RTstring s) {
    if (!s)
        return "";
    RequireLive(s, "a string read is alive");
    return reinterpret_cast<const char*>(s->bytes);
}

inline int32_t Length(RTstring s) {
    if (!s)
        return 0;
    RequireLive(s, "a string measured is alive");
    return s->length;
}

inline void SetStringEncoding(RTstring s, uint32_t encoding) {
    Require(s != nullptr, "an encoding set on a string");
    RequireLive(s, "a string given an encoding is alive");
    s->encoding = encoding;
}

inline RTstring DefineEncoding(RTstring s, RTobject encoding) {
    Require(s != nullptr, "DefineEncoding of a string");
    RequireLive(s, "a string given to DefineEncoding is alive");
    ++Host().record->defineCalls;
    RTstring defined = MakeString(s->bytes, s->length);
    defined->encoding = encoding ? encoding->code : kNilEncoding;
    return defined;
}

inline void* LoadGlobalMethod(const char* module, const char* declaration) {
    Record& record = *Host().record;
    Require(module == nullptr, "a global method, in no module");
    Require(declaration != nullptr, "a declaration");
    ++record.lookups;
    if (!record.offersDefineEncoding || std::strcmp(declaration, kDefineEncodingDeclaration) != 0)
        return nullptr;
    record.defineHandedOut = true;
    return reinterpret_cast<void*>(&DefineEncoding);
}

inline void* Resolve(const char* name) {
    struct Operation {
        const char* name;
        void* function;
    };
    static const Operation kOperations[] = {
        {"RegisterPluginVersion", reinterpret_cast<void*>(&RegisterPluginVersion)},
        {"RTRegisterMethod", reinterpret_cast<void*>(&RegisterMethod)},
        {"RTBuildString", reinterpret_cast<void*>(&BuildString)},
        {"RTLockString", reinterpret_cast<void*>(&LockString)},
        {"RTUnlockString", reinterpret_cast<void*>(&UnlockString)},
        {"RTstringStruct::CString", reinterpret_cast<void*>(&CString)},
        {"RTstringStruct::Length", reinterpret_cast<void*>(&Length)},
        {"RTSetStringEncoding", reinterpret_cast<void*>(&SetStringEncoding)},
        {"RTLoadGlobalMethod", reinterpret_cast<void*>(&LoadGlobalMethod)},
    };
    Require(name != nullptr, "an operation's name");
    for (const Operation& operation : kOperations)
        if (std::strcmp(name, operation.name) == 0)
            return operation.function;
    return nullptr;
}

}  // extern "C"

}  // namespace strict_host
