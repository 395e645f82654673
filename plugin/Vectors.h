#pragma once

#include <atomic>
#include <cstdint>

// Which vector instructions the codecs use. SSE2 is part of every x86-64 processor, so the
// codecs' baseline paths use it freely. Where the processor also has AVX2 (with BMI1 and BMI2,
// which every AVX2 processor has), the AVX2 paths are taken instead; they are compiled for those
// instructions alone, in files of their own, so that nothing else in the plug-in needs them.
#define TEXTCODEC_WIDE __attribute__((target("avx2,bmi,bmi2,popcnt")))

// Everything defined between these two is compiled for AVX2, templates included, which a target
// attribute cannot give a template whose steps come from a policy type. Only the AVX2 files use
// them, around the steps they share with the SSE2 files, each in a namespace of its own so that
// no function compiled for AVX2 shares a name with one compiled without. (The instruction sets
// are those of TEXTCODEC_WIDE; a pragma takes no macro in its text.)
#if defined(__clang__)
// clang-format off
#define TEXTCODEC_BEGIN_WIDE \
    _Pragma("clang attribute push(__attribute__((target(\"avx2,bmi,bmi2,popcnt\"))), apply_to = function)")
// clang-format on
#define TEXTCODEC_END_WIDE _Pragma("clang attribute pop")
#else
#define TEXTCODEC_BEGIN_WIDE \
    _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,bmi,bmi2,popcnt\")")
#define TEXTCODEC_END_WIDE _Pragma("GCC pop_options")
#endif

namespace textcodec {

// Whether the wide paths are taken: the processor has them and they are not turned off.
bool WideVectors();
// Turns the wide paths off (or on again where the processor has them), so that tests and
// fuzzers can run the baseline paths on any processor.
void AllowWideVectors(bool allowed);

// The widest vector steps that took part in the last call of each codec pass; kNone when the
// input was too short for any or the pass has none. Tests read it to see that the fast paths
// are still taken where the processor has them.
enum class VectorPath : uint8_t { kNone, kSse2, kAvx2 };
enum class CodecPass : uint8_t {
    kBase64Encode,
    kBase64Count,  // the decoder's first pass
    kBase64Decode,
    kQuotedPrintablePlanEncoding,
    kQuotedPrintableEncode,
    kQuotedPrintablePlanDecoding,
    kQuotedPrintableDecode,
    kUrlComponentEncode,
    kUrlComponentDecode,
};
inline constexpr int kCodecPassCount = 9;

// Relaxed loads and stores, a few a call, which cost nothing next to the pass itself.
inline std::atomic<VectorPath> gLastVectorPath[kCodecPassCount];

// A pass starts with kNone, and each vector step that takes part raises it to its own path.
inline void ResetVectorPath(CodecPass pass) {
    gLastVectorPath[static_cast<int>(pass)].store(VectorPath::kNone, std::memory_order_relaxed);
}
inline void ReportVectorPath(CodecPass pass, VectorPath path) {
    std::atomic<VectorPath>& last = gLastVectorPath[static_cast<int>(pass)];
    if (last.load(std::memory_order_relaxed) < path)
        last.store(path, std::memory_order_relaxed);
}
inline VectorPath LastVectorPath(CodecPass pass) {
    return gLastVectorPath[static_cast<int>(pass)].load(std::memory_order_relaxed);
}

}  // namespace textcodec
