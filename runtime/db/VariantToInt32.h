#pragma once

#include <cstdint>

#include "runtime/core/Value.h"

namespace rt {

// A value as a 32-bit integer: integers as they are, Booleans 1 or 0, reals truncated toward zero
// and clamped to the 32-bit range (NaN gives 0), text by its leading decimal integer (optional
// blanks and sign; 0 when there is none; clamped), nil 0. A colour or an object raises
// IllegalCastException.
int32_t VariantToInt32(const Value& value);

}  // namespace rt
