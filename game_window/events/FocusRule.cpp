// The focus rule of the letter boxes of columns 1 to 3: a box that takes the focus in the row
// being played clears itself and the boxes after it up to the third, so the player can type the
// row again from there. Rows already submitted keep their letters.

#include "game/LetterGrid.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/Window1.h"

namespace {

void ClearFromFocusedBox(Window1& window, int32_t row, int32_t column) {
    // A row whose next row shows has been submitted; row 7 has no next row and always clears.
    if (row < LetterGrid::kRows && GridBox(window, LetterGrid::BoxNumber(row + 1, 1))->Visible())
        return;
    for (int32_t c = column; c < LetterGrid::kColumns; ++c)
        GridBox(window, LetterGrid::BoxNumber(row, c))->setText("");
}

}  // namespace

void Window1::TextField1_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 1, 1);
}
void Window1::TextField2_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 1, 2);
}
void Window1::TextField3_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 1, 3);
}
void Window1::TextField5_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 2, 1);
}
void Window1::TextField6_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 2, 2);
}
void Window1::TextField7_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 2, 3);
}
void Window1::TextField9_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 3, 1);
}
void Window1::TextField10_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 3, 2);
}
void Window1::TextField11_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 3, 3);
}
void Window1::TextField13_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 4, 1);
}
void Window1::TextField14_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 4, 2);
}
void Window1::TextField15_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 4, 3);
}
void Window1::TextField17_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 5, 1);
}
void Window1::TextField18_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 5, 2);
}
void Window1::TextField19_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 5, 3);
}
void Window1::TextField21_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 6, 1);
}
void Window1::TextField22_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 6, 2);
}
void Window1::TextField23_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 6, 3);
}
void Window1::TextField25_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 7, 1);
}
void Window1::TextField26_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 7, 2);
}
void Window1::TextField27_GotFocus(rt::TextField&) {
    ClearFromFocusedBox(*this, 7, 3);
}
