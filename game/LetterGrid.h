#pragma once

#include <cstdint>

#include "runtime/core/Object.h"
#include "runtime/ui/TextField.h"

class Window1;

// The game window's 28 letter boxes as seven rows of four: row r (1 to 7, top to bottom) holds
// the boxes 4r - 3 to 4r, left to right. The rules address boxes by number; this turns a number
// into the box, found by name through the window's accessor like every other control.
class LetterGrid {
  public:
    static constexpr int32_t kRows = 7;
    static constexpr int32_t kColumns = 4;
    static constexpr int32_t kBoxes = kRows * kColumns;

    static constexpr int32_t BoxNumber(int32_t row, int32_t column) {
        return kColumns * (row - 1) + column;
    }

    // Box n (1 to 28) of the window; any other number raises OutOfBoundsException.
    static rt::Ref<rt::TextField> Box(Window1& window, int32_t n);
};
