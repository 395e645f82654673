#pragma once

#include <cstddef>
#include <cstdint>

// The URL-component encoder's AVX2 form (UrlComponentAvx2.cpp), for processors that have it.
namespace textcodec::url::avx2 {

// Encodes in[0, n) 16 bytes at a time, from out + o on, while there is room for all that they
// can take; returns where it stopped in the input, and leaves o where it stopped in the output.
size_t EncodeBlocks(const uint8_t* in, size_t n, uint8_t* out, size_t capacity, size_t& o);

}  // namespace textcodec::url::avx2
