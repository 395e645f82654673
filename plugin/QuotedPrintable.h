#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Quoted-printable text on plain byte buffers: "=" and two upper-case hexadecimal digits for bytes
// that cannot stand for themselves, soft line breaks ("=" CR LF) so that no line passes 76
// characters. The length functions run the same rules as the writers, so that a caller allocates
// once and writes once.
namespace textcodec {

// What the encoder's first pass learns of its input, for the second: the result's length, and
// the lines it found, which the second pass then writes without looking for them again.
struct QuotedPrintableEncodePlan {
    struct FreeSteps {
        void operator()(uint16_t* steps) const { std::free(steps); }
    };
    size_t length = 0;  // of the result
    std::unique_ptr<uint16_t[], FreeSteps> steps;
    size_t stepCount = 0;
    size_t stepCapacity = 0;
};
QuotedPrintableEncodePlan PlanQuotedPrintableEncoding(const uint8_t* in, size_t n);
// Writes at most capacity bytes and returns the end of what it wrote; plan is the first pass's
// for the same input.
uint8_t* QuotedPrintableEncode(const uint8_t* in, size_t n, const QuotedPrintableEncodePlan& plan,
                               uint8_t* out, size_t capacity);

// What the decoder's first pass learns of its input, for the second.
struct QuotedPrintableDecodePlan {
    size_t length = 0;    // of the result
    size_t handOver = 0;  // where the second pass leaves the fast way for the byte-by-byte one
};
QuotedPrintableDecodePlan PlanQuotedPrintableDecoding(const uint8_t* in, size_t n);
// Writes at most capacity bytes and returns the end of what it wrote; plan is the first pass's
// for the same input.
uint8_t* QuotedPrintableDecode(const uint8_t* in, size_t n, const QuotedPrintableDecodePlan& plan,
                               uint8_t* out, size_t capacity);

}  // namespace textcodec
