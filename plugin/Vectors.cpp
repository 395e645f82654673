#include "plugin/Vectors.h"

#include <atomic>

namespace textcodec {
namespace {

bool ProcessorHasWideVectors() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

std::atomic<bool> gWideVectorsAllowed{true};

}  // namespace

bool WideVectors() {
    static const bool available = ProcessorHasWideVectors();
    return available && gWideVectorsAllowed.load(std::memory_order_relaxed);
}

void AllowWideVectors(bool allowed) {
    gWideVectorsAllowed.store(allowed, std::memory_order_relaxed);
}

}  // namespace textcodec
