// The quoted-printable encoder's line steps, written once over a lanes policy L (plugin/Lanes.h):
// QuotedPrintableEncodeSse2.cpp and QuotedPrintableEncodeAvx2.cpp each include this file once,
// inside a namespace of their own within textcodec::qp (the AVX2 one where everything is compiled
// for AVX2), so it has no include guard and includes nothing itself.

// Which bytes of c stand for themselves in a line (all ones), and in blank which are blanks.
template <class L>
[[gnu::always_inline]] inline typename L::V PlainBytes(typename L::V c, typename L::V& blank) {
    blank = L::Or(L::Equal(c, L::Bytes(kSpace)), L::Equal(c, L::Bytes(kTab)));
    // 0x21 to 0x7E as one signed comparison, moved to start at the lowest value.
    const typename L::V printable =
        L::Less(L::Add(c, L::Bytes(0x80 - 0x21)), L::Bytes(0x80 + 0x7E - 0x21 + 1));
    return L::Or(blank,
                 L::AndNot(L::Or(L::Equal(c, L::Bytes(kEqualsSign)), L::Equal(c, L::Bytes('.'))),
                           printable));
}

// Fills the stretch for in[base, base + length), length a multiple of 32; reads one byte past it.
template <class L>
[[gnu::always_inline]] inline void SurveyStretch(const uint8_t* in, size_t base, size_t length,
                                                 Stretch& stretch) {
    using V = typename L::V;
    stretch.base = base;
    stretch.length = length;
    V sum = L::Bytes(0);  // the running sum, in every byte
    for (size_t k = 0; k < length; k += L::kBytes) {
        const V c = L::Load(in + base + k);
        const V next = L::Load(in + base + k + 1);
        V blank;
        const V plain = PlainBytes<L>(c, blank);
        const V careful = L::Or(
            L::Equal(c, L::Bytes(kCR)),
            L::And(blank, L::Or(L::Equal(next, L::Bytes(kCR)), L::Equal(next, L::Bytes(kLF)))));
        const V limit = L::AndNot(
            careful,
            L::Add(L::Bytes(kEscapeLimit), L::And(plain, L::Bytes(kLiteralLimit - kEscapeLimit))));
        L::StoreAligned(stretch.limits + k, limit);
        // The sums before each byte: the widths' running sum within the vector, less the byte's
        // own width.
        const V width = L::Sub(L::Bytes(3), L::And(plain, L::Bytes(2)));
        V upTo = width;
        upTo = L::Add(upTo, L::template ShiftUp<1>(upTo));
        upTo = L::Add(upTo, L::template ShiftUp<2>(upTo));
        upTo = L::Add(upTo, L::template ShiftUp<4>(upTo));
        upTo = L::Add(upTo, L::template ShiftUp<8>(upTo));
        upTo = L::CarryAcrossLanes(upTo);
        L::StoreAligned(stretch.sums + k, L::Add(sum, L::Sub(upTo, width)));
        sum = L::Add(sum, L::SplatLast(upTo));
    }
}

// Where the line that stands at `column` at the byte `at` (from the stretch's base) ends, or the
// careful step takes over, as a count of bytes from `at`: the first of the next 80 bytes whose
// column has reached its limit.
template <class L>
[[gnu::always_inline]] inline uint32_t FindLineEnd(const Stretch& stretch, size_t at,
                                                   uint32_t column) {
    using V = typename L::V;
    constexpr size_t kVectors = (80 + L::kBytes - 1) / L::kBytes;
    const uint8_t* sums = stretch.sums + at;
    const uint8_t* limits = stretch.limits + at;
    const V first = L::Load(sums);
    const V start = L::SplatFirst(sums, first, static_cast<uint8_t>(column));
    uint64_t low = 0;
    uint32_t high = 0;
#pragma GCC unroll 8
    for (size_t v = 0; v < kVectors; ++v) {
        const V columns = L::Sub(v == 0 ? first : L::Load(sums + L::kBytes * v), start);
        const V limit = L::Load(limits + L::kBytes * v);
        const uint64_t reached = L::Mask(L::Equal(L::MaxUnsigned(columns, limit), columns));
        if (L::kBytes * v < 64)
            low |= reached << (L::kBytes * v);
        else
            high = static_cast<uint32_t>(reached);
    }
    return FirstReached(low, high);
}

// The survey and the line-end search over lanes L, reported as Path. Each instruction set's
// Lines adds its own way of writing plain runs (WritePlain) to these.
template <class L, VectorPath Path>
struct LineStepsOver {
    static constexpr VectorPath kPath = Path;

    static void Survey(const uint8_t* in, size_t base, size_t length, Stretch& stretch) {
        SurveyStretch<L>(in, base, length, stretch);
    }
    static uint32_t LineEnd(const Stretch& stretch, size_t at, uint32_t column) {
        return FindLineEnd<L>(stretch, at, column);
    }
};
