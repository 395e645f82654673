/*
 * Drives the plug-in through its exported entry points and compares each outcome with reference
 * code. LLVMFuzzerInitialize fills gRecords through Load, and each later run takes its method
 * pointers from there. A run points the shared host state at one record, builds the input string,
 * makes the call and then checks the result, the input and the host's counters. The counters in a
 * record run on from input to input, so the checks compare them with values noted just before the
 * call.
 */
#include <dlfcn.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "plugin/fuzz/Base64Rules.h"
#include "plugin/fuzz/QuotedPrintableRules.h"
#include "plugin/fuzz/StrictHost.h"
#include "plugin/fuzz/UrlComponentRules.h"

// The codec plug-in as a runtime calls it: libTextCodecPlugin.so loaded with dlopen through the
// strict host, each of the six registered methods called on the fuzzer's bytes, and every result
// checked against the plain rules and against what the host counted. The input's first byte picks
// the method, the second the circumstances of the call, the next four the line width (any Int32);
// the rest is the string's bytes.
//
// Two copies of the library are loaded, since each keeps the DefineEncoding that it finds for
// good: one whose host never has the method, and one whose host has it when the fuzzer says so,
// until the copy has taken it.
using namespace strict_host;

namespace {

// The position in this list is the method number used throughout: Load compares the registered
// methods with it one by one, Expected and Call choose by it, and even numbers are encoders while
// odd ones are decoders.
const char* const kDeclarations[] = {
    "EncodeBase64(data As String, lineWrap As Integer = 76) As String",
    "DecodeBase64(data As String, encoding as TextEncoding = nil) As String",
    "EncodeQuotedPrintable(data As String) As String",
    "DecodeQuotedPrintable(data As String, encoding as TextEncoding = nil) As String",
    "EncodeURLComponent(data As String) As String",
    "DecodeURLComponent(data As String, encoding as TextEncoding = nil) As String",
};
constexpr int kMethodCount = 6;

// Index 0 is the copy that is never offered DefineEncoding, index 1 the one that may be.
Record gRecords[2];

// Loads one copy, lets it register itself and checks what it registered; any failure to load ends
// the process. The library handle is never closed, because the record keeps pointers to functions
// inside it.
void Load(const char* path, Record& record) {
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "strict host: %s\n", dlerror());
        std::abort();
    }
    auto main = reinterpret_cast<RTPluginMainFunction>(dlsym(library, "RTPluginMain"));
    Require(main != nullptr, "the library has RTPluginMain");
    // Has to be set before the entry point runs, so that what this copy registers lands in its own
    // record.
    Host().record = &record;
    main(&Resolve);
    // The symbol is a variable, so dlsym gives its address and the resolver itself is one
    // dereference further.
    auto resolver = reinterpret_cast<RTResolver*>(dlsym(library, "gResolver"));
    Require(resolver && *resolver == &Resolve, "gResolver holds the resolver");
    Require(record.version == 13, "interface version 13");
    Require(record.methods.size() == kMethodCount, "six methods");
    for (int m = 0; m < kMethodCount; ++m) {
        const RTmethodDefinition& method = record.methods[m];
        Require(method.function != nullptr && method.setter == nullptr, "a global method");
        Require(std::strcmp(method.declaration, kDeclarations[m]) == 0, "declarations in order");
        Require(method.flags == 4 && method.attributeCount == 0 && method.attributes == nullptr,
                "flags 4 and no attributes");
    }
}

// What the method gives for the bytes by the plain rules.
std::string Expected(int method, const std::string& bytes, int32_t lineWrap) {
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    switch (method) {
        case 0:
            return textcodec::Base64ByTheRules(bytes, lineWrap);
        case 1:
            return textcodec::Base64DecodedByTheRules(in, bytes.size());
        case 2:
            return textcodec::QuotedPrintableByTheRules(in, bytes.size());
        case 3:
            return textcodec::QuotedPrintableDecodedByTheRules(in, bytes.size());
        case 4:
            return textcodec::UrlComponentByTheRule(in, bytes.size());
        default:
            return textcodec::UrlComponentDecodedByTheRules(in, bytes.size());
    }
}

// Each cast has to restore the exact signature of the declaration. Method 0 is tested first
// because it is even too but takes the line width as a second argument.
RTstring Call(const RTmethodDefinition& method, int m, RTstring data, int32_t lineWrap,
              RTobject encoding) {
    if (m == 0)
        return reinterpret_cast<RTstring (*)(RTstring, int32_t)>(method.function)(data, lineWrap);
    if (m % 2 == 0)
        return reinterpret_cast<RTstring (*)(RTstring)>(method.function)(data);
    return reinterpret_cast<RTstring (*)(RTstring, RTobject)>(method.function)(data, encoding);
}

}  // namespace

// libFuzzer calls this once before the first input, so both copies and what they keep last for the
// whole run.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Load(TEXT_CODEC_PLUGIN_PATH, gRecords[0]);
    Load(TEXT_CODEC_PLUGIN_COPY_PATH, gRecords[1]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Head bytes that a short input lacks stay zero and the string is then empty: an input of one
    // byte 7 calls method 1 (7 % 6) on the first copy with an empty string.
    uint8_t head[6] = {};
    std::memcpy(head, data, std::min(size, sizeof head));
    const size_t skip = std::min(size, sizeof head);
    const std::string bytes(reinterpret_cast<const char*>(data + skip), size - skip);

    const int m = head[0] % kMethodCount;
    const bool decoder = m % 2 == 1;
    const uint8_t circumstances = head[1];
    Record& record = gRecords[circumstances & 1];
    // Written on every run, as the record outlives the input. A second byte of 1 picks the second
    // copy but withholds the method, 3 offers it, and 2 still means the first copy without it.
    record.offersDefineEncoding = (circumstances & 1) && (circumstances & 2);
    const bool nilInput = (circumstances & 0x0C) == 0x0C;  // a quarter of the calls
    const bool nilEncoding = circumstances & 0x10;
    const bool failBuild = (circumstances & 0xE0) == 0xE0;  // an eighth
    int32_t lineWrap;
    std::memcpy(&lineWrap, head + 2, sizeof lineWrap);

    State& host = Host();
    host.record = &record;
    // The harness's own input string must not fail to build, so failures are switched on only
    // around the plug-in's call.
    host.failBuilds = false;
    // Taken before the input is built, so the input itself counts as one more live string until
    // the end.
    const size_t liveBefore = host.live.size();
    RTstring input =
        nilInput ? nullptr : BuildString(bytes.data(), static_cast<int32_t>(bytes.size()));
    // The code varies with the second byte, from 0x0100 to 0x01FF, so a result labelled with the
    // encoding of a different earlier call can be noticed.
    RTobjectStruct encodingObject{0x0100u + circumstances};
    RTobject encoding = nilEncoding ? nullptr : &encodingObject;

    host.failBuilds = failBuild;
    // Reset after the input was built, so that only the plug-in's own strings are counted.
    host.builds = 0;
    const int lookupsBefore = record.lookups, definesBefore = record.defineCalls;
    // Tells afterwards whether this copy already held DefineEncoding or had to look it up during
    // this call.
    const bool defineBefore = record.defineHandedOut;
    RTstring result = Call(record.methods[m], m, input, lineWrap, encoding);
    host.failBuilds = false;

    if (input) {
        RequireLive(input, "the input outlives the call");
        Require(input->references == 1, "the input's references as they were");
        Require(std::memcmp(input->bytes, bytes.data(), bytes.size()) == 0,
                "the input's bytes as they were");
    }
    // Both reasons for nil share this branch. When the input exists but the build failed, the
    // number of builds and lookups is left unchecked, and the input is the one string still alive.
    if (!input || failBuild) {
        Require(result == nullptr, "nil for a nil input or a string the runtime cannot make");
        Require(input || host.builds == 0, "no string built for a nil input");
        Require(input || record.lookups == lookupsBefore, "no lookup for a nil input");
        Require(record.defineCalls == definesBefore, "no DefineEncoding without a result");
        Require(host.live.size() == liveBefore + (input ? 1 : 0), "no string left behind");
    } else {
        Require(result != nullptr, "a result");
        RequireLive(result, "the result is alive");
        Require(result->references == 1, "one reference to the result, for the caller");
        // The two are the input and the result.
        Require(host.live.size() == liveBefore + 2, "no string left behind but the result");
        const std::string expected = Expected(m, bytes, lineWrap);
        Require(result->length == static_cast<int32_t>(expected.size()), "the result's length");
        Require(std::memcmp(result->bytes, expected.data(), expected.size()) == 0,
                "the result's bytes follow the rules");
        Require(host.builds == 1, "one string built");
        if (!decoder) {
            Require(result->encoding == kRTEncodingASCII, "an encoder's result is ASCII");
            Require(record.lookups == lookupsBefore, "an encoder looks nothing up");
        } else if (record.defineHandedOut) {
            // The flag is read after the call here and before it in defineBefore, so the call that
            // first obtains the method accounts for one lookup and later ones for none.
            Require(record.lookups == lookupsBefore + (defineBefore ? 0 : 1),
                    "DefineEncoding looked up until found, then kept");
            Require(record.defineCalls == definesBefore + 1, "one DefineEncoding");
            Require(result->encoding == (encoding ? encoding->code : kNilEncoding),
                    "the caller's encoding, nil included");
        } else {
            // A lookup that found nothing is not remembered, so every decoder call on such a copy
            // asks once more.
            Require(record.lookups == lookupsBefore + 1, "DefineEncoding looked up again");
            Require(result->encoding == kNoEncoding, "no encoding without DefineEncoding");
        }
    }
    // Either of the two can be nil at this point, after a nil input or a failed build.
    UnlockString(result);
    UnlockString(input);
    Require(host.live.size() == liveBefore, "every string released");
    return 0;
}
