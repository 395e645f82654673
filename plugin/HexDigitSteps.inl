// The value of every byte as a hexadecimal digit, written once over a lanes policy L
// (plugin/Lanes.h) for the decoders of escapes: plugin/EscapeBlocks.h includes this file for
// SSE2, and QuotedPrintableDecodeAvx2.cpp for AVX2, each inside a namespace of its own, so it has
// no include guard and includes nothing itself.

// The value of each byte as a hexadecimal digit of either case, 0 for any other byte: unsigned
// "d <= 9" as min(d, 9) == d, since the instructions compare bytes only as signed numbers.
template <class L>
[[gnu::always_inline]] inline typename L::V HexDigitValues(typename L::V c) {
    using V = typename L::V;
    const V digit = L::Sub(c, L::Bytes('0'));
    const V isDigit = L::Equal(L::MinUnsigned(digit, L::Bytes(9)), digit);
    const V letter = L::Sub(L::Or(c, L::Bytes(0x20)), L::Bytes('a'));
    const V isLetter = L::Equal(L::MinUnsigned(letter, L::Bytes(5)), letter);
    return L::Or(L::And(digit, isDigit), L::And(L::Add(letter, L::Bytes(10)), isLetter));
}
