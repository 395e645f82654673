#pragma once

#include <cstddef>
#include <cstdint>

// Percent-encoding of one URL component on plain byte buffers: "A" to "Z", "a" to "z", "0" to "9",
// "-", "_" and "." stand for themselves, every other byte becomes "%" and two upper-case digits.
namespace textcodec {

size_t UrlComponentEncodedLength(const uint8_t* in, size_t n);
// Writes at most capacity bytes and returns the end of what it wrote.
uint8_t* UrlComponentEncode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);

// Every "%" starts an escape of three bytes, or of what is left of the input when fewer follow;
// either way it yields one byte, whose value takes only the characters that are hexadecimal
// digits (a missing or other character counts as 0).
size_t UrlComponentDecodedLength(const uint8_t* in, size_t n);
// Writes at most capacity bytes and returns the end of what it wrote.
uint8_t* UrlComponentDecode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);

}  // namespace textcodec
