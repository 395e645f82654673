#include "plugin/Vectors.h"

namespace textcodec {
namespace {

bool ProcessorHasWideVectors() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

// Whether the processor has the wide paths: unknown (-1) until the first call finds out. A plain
// atomic rather than a function-local static, whose guard would need the C++ runtime library, and
// the plug-in is to need libc only. Two first calls at once both find the same answer.
std::atomic<int8_t> gWideAvailable{-1};
std::atomic<bool> gWideVectorsAllowed{true};

}  // namespace

bool WideVectors() {
    int8_t available = gWideAvailable.load(std::memory_order_relaxed);
    if (available < 0) {
        available = ProcessorHasWideVectors() ? 1 : 0;
        gWideAvailable.store(available, std::memory_order_relaxed);
    }
    return available != 0 && gWideVectorsAllowed.load(std::memory_order_relaxed);
}

void AllowWideVectors(bool allowed) {
    gWideVectorsAllowed.store(allowed, std::memory_order_relaxed);
}

}  // namespace textcodec
