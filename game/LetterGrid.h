#pragma once

#include <cstdint>

// The letter grid as the rules see it: seven rows of four boxes. Row r (1 to 7, top to bottom)
// holds the boxes 4r - 3 to 4r, left to right.
namespace LetterGrid {

inline constexpr int32_t kRows = 7;
inline constexpr int32_t kColumns = 4;
inline constexpr int32_t kBoxes = kRows * kColumns;

constexpr int32_t BoxNumber(int32_t row, int32_t column) {
    return kColumns * (row - 1) + column;
}

}  // namespace LetterGrid
