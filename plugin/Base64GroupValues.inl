// The Base64 encoder's step from groups of three bytes to their four 6-bit values, written once
// over a lanes policy L (plugin/Lanes.h): plugin/Base64Sse2.h includes this file for SSE2 and
// Base64Avx2.cpp for AVX2, each inside a namespace of its own, so it has no include guard and
// includes nothing itself.

// Each 32-bit lane of groups holds a group b0 b1 b2 as b1 b0 b2 b1, its first and second 12 bits
// each in one 16-bit half. Each 6-bit value goes to a byte of its own, in the order of the
// characters: a multiplication of 16-bit halves by a power of two shifts each half by its own
// amount, the high half of the product right (by 10 for the first value, 6 for the third), the
// low half left (by 4 for the second, 8 for the fourth).
template <class L>
[[gnu::always_inline]] inline typename L::V GroupValues(typename L::V groups) {
    const typename L::V high =
        L::MulHigh16(L::And(groups, L::Words32(0x0FC0FC00)), L::Words32(0x04000040));
    const typename L::V low =
        L::MulLow16(L::And(groups, L::Words32(0x003F03F0)), L::Words32(0x01000010));
    return L::Or(high, low);
}
