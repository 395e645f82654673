/*
 * Turns a variant into an int32_t by testing which type it holds, handing reals and text to their
 * own converters. Both limit their result to the 32-bit range, so large input saturates instead of
 * wrapping. A type without a branch ends in the exception.
 */
#include "runtime/db/VariantToInt32.h"

#include <cmath>
#include <limits>

#include "runtime/core/Exceptions.h"

namespace rt {

namespace {

constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
constexpr int64_t kMax = std::numeric_limits<int32_t>::max();

int32_t clamp(int64_t v) {
    return static_cast<int32_t>(v < kMin ? kMin : v > kMax ? kMax : v);
}

int32_t fromReal(double d) {
    // NaN compares false with both limits below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(d))
        return 0;
    if (d <= static_cast<double>(kMin))
        return static_cast<int32_t>(kMin);
    if (d >= static_cast<double>(kMax))
        return static_cast<int32_t>(kMax);
    return static_cast<int32_t>(d);  // truncates toward zero
}

int32_t fromText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // The cap is one above kMax because that is the magnitude of kMin: "-2147483648" stays
        // exact, while "99999999999" ends as 2147483647. Capping after each digit also keeps the
        // 64-bit product from overflowing.
        if (magnitude > kMax + 1)
            magnitude = kMax + 1;  // saturates; the clamp below does the rest
    }
    return clamp(negative ? -magnitude : magnitude);
}

}  // namespace

int32_t VariantToInt32(const Value& value) {
    if (auto* i = std::get_if<int32_t>(&value))
        return *i;
    if (auto* b = std::get_if<bool>(&value))
        return *b ? 1 : 0;
    if (auto* d = std::get_if<double>(&value))
        return fromReal(*d);
    if (auto* s = std::get_if<String>(&value))
        return fromText(s->view());
    if (std::holds_alternative<std::monostate>(value))
        return 0;
    throw IllegalCastException("the value is not a number");
}

}  // namespace rt
