#pragma once

#include <cstddef>
#include <cstdint>

#include "plugin/RuntimeCalls.h"

// The steps that every codec shares: a nil input gives nil, the input is held while it is read,
// the result is built once at its exact length and filled in place.
namespace textcodec {

// measure(in, n) gives the exact result length; write(in, n, out, length) fills the result.
// Returns the new result (one reference for the caller), or nil for a nil input, for a result
// longer than a runtime string can be, or when the runtime cannot build the string.
template <class Measure, class Write>
RTstring RunCodec(RTstring data, Measure measure, Write write) {
    if (!data)
        return nullptr;
    gRuntime.lockString(data);
    const auto* in = reinterpret_cast<const uint8_t*>(gRuntime.cString(data));
    int32_t byteCount = gRuntime.length(data);
    size_t n = byteCount > 0 ? static_cast<size_t>(byteCount) : 0;
    uint64_t length = measure(in, n);
    RTstring result = nullptr;
    if (length <= INT32_MAX) {
        result = gRuntime.buildString(nullptr, static_cast<int32_t>(length));
        if (result) {
            // A string fresh from the runtime belongs to its builder until handed out.
            auto* out = reinterpret_cast<uint8_t*>(const_cast<char*>(gRuntime.cString(result)));
            write(in, n, out, static_cast<size_t>(length));
        }
    }
    gRuntime.unlockString(data);
    return result;
}

// RunCodec for a codec whose first pass makes a plan for its second: plan(in, n) gives it, with
// the result's length in its `length`, and write(in, n, plan, out, length) fills the result.
template <class Plan, class Write>
RTstring RunPlannedCodec(RTstring data, Plan plan, Write write) {
    decltype(plan(nullptr, 0)) made;
    return RunCodec(
        data,
        [&](const uint8_t* in, size_t n) {
            made = plan(in, n);
            return made.length;
        },
        [&](const uint8_t* in, size_t n, uint8_t* out, size_t length) {
            write(in, n, made, out, length);
        });
}

// An encoder's result is ASCII text.
RTstring MarkAsASCII(RTstring result);

// A decoder's result takes the caller's encoding (nil included) through the runtime's
// DefineEncoding, found on first use; without one the result is returned as built.
RTstring ApplyResultEncoding(RTstring s, RTobject encoding);

}  // namespace textcodec
