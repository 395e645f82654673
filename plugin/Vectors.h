#pragma once

// Which vector instructions the codecs use. SSE2 is part of every x86-64 processor, so the
// codecs' baseline paths use it freely. Where the processor also has AVX2 (with BMI1 and BMI2,
// which every AVX2 processor has), the paths marked TEXTCODEC_WIDE are taken instead; they are
// compiled for those instructions alone, function by function, so that nothing else in the
// plug-in needs them.
#define TEXTCODEC_WIDE __attribute__((target("avx2,bmi,bmi2,popcnt")))

namespace textcodec {

// Whether the wide paths are taken: the processor has them and they are not turned off.
bool WideVectors();
// Turns the wide paths off (or on again where the processor has them), so that tests and
// fuzzers can run the baseline paths on any processor.
void AllowWideVectors(bool allowed);

}  // namespace textcodec
