#pragma once

#include <climits>
#include <cstdint>

#include "runtime/db/RecordSet.h"
#include "runtime/db/VariantToInt32.h"

// The Idx that a new score row gets, from a result that holds the last stored row by Idx: that
// row's Idx plus one, or 1 when the table is empty. A table whose highest Idx is already the
// largest Int32 gets that number again rather than an overflow. The board's opening shows it, and
// each store reads it again inside its write transaction.
inline int32_t IdxAfter(rt::RecordSet& lastRow) {
    if (lastRow.RecordCount() == 0)
        return 1;
    lastRow.MoveLast();
    const int32_t idx = rt::VariantToInt32(lastRow.Field("Idx")->Value());
    return idx == INT32_MAX ? INT32_MAX : idx + 1;
}
