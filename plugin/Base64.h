#pragma once

#include <cstddef>
#include <cstdint>

// Base64 (standard alphabet, "=" padding) on plain byte buffers. The length functions give the
// exact size that the matching writer fills, so a caller allocates once and writes once.
namespace textcodec {

// Text of n bytes broken into lines of lineWrap rounded down to whole groups of four characters,
// each line ended by CR LF (also the last one when it is full); below 4, one line without ends.
uint64_t Base64EncodedLength(uint64_t n, int32_t lineWrap);
// Writes Base64EncodedLength(n, lineWrap) bytes and returns the end of what it wrote.
uint8_t* Base64Encode(const uint8_t* in, size_t n, int32_t lineWrap, uint8_t* out);

// The decoder is lenient: it reads up to the first "=" and skips every byte outside the alphabet.
size_t Base64DecodedLength(const uint8_t* in, size_t n);
// Writes at most capacity bytes (Base64DecodedLength of the same input fills it exactly) and
// returns the end of what it wrote.
uint8_t* Base64Decode(const uint8_t* in, size_t n, uint8_t* out, size_t capacity);

}  // namespace textcodec
