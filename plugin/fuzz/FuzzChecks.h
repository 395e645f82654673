#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "plugin/QuotedPrintable.h"
#include "plugin/fuzz/QuotedPrintableRules.h"

// What every codec fuzzer checks: the writer fills exactly the length that the length function
// gave, into a heap buffer of exactly that size, so that AddressSanitizer stops any byte written
// past it; and the bytes agree with a plain rendering of the codec's rules.
namespace fuzzing {

inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

template <class Length, class Write>
std::string RunExactly(const uint8_t* in, size_t n, Length length, Write write) {
    size_t size = length(in, n);
    auto out = std::make_unique<uint8_t[]>(size);
    uint8_t* end = write(in, n, out.get(), size);
    Require(end == out.get() + size, "the writer fills exactly the computed length");
    return std::string(reinterpret_cast<const char*>(out.get()), size);
}

// The same for a codec whose first pass makes a plan (with the length) for the second.
template <class Plan, class Write>
std::string RunPlannedExactly(const uint8_t* in, size_t n, Plan plan, Write write) {
    decltype(plan(in, n)) made;
    return RunExactly(
        in, n,
        [&](const uint8_t* data, size_t size) {
            made = plan(data, size);
            return made.length;
        },
        [&](const uint8_t* data, size_t size, uint8_t* out, size_t capacity) {
            return write(data, size, made, out, capacity);
        });
}

// The quoted-printable codec's two passes, the first handing its plan to the second.
inline std::string DecodeQuotedPrintableExactly(const uint8_t* in, size_t n) {
    return RunPlannedExactly(in, n, textcodec::PlanQuotedPrintableDecoding,
                             textcodec::QuotedPrintableDecode);
}
inline std::string EncodeQuotedPrintableExactly(const uint8_t* in, size_t n) {
    return RunPlannedExactly(in, n, textcodec::PlanQuotedPrintableEncoding,
                             textcodec::QuotedPrintableEncode);
}

}  // namespace fuzzing
