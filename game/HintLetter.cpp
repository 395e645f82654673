// The hint letter: the word's letter goes into the first empty box of the row being played.

#include <array>

#include "app/Module1.h"
#include "game/LetterGrid.h"
#include "game_window/layout/Window1.h"

void Window1::ShowHint() {
    // Rows are revealed one at a time as the rows above fail, so the lowest row whose first box
    // shows is the one being played.
    int32_t row = LetterGrid::kRows;
    while (row >= 1 && !LetterGrid::Box(*this, LetterGrid::BoxNumber(row, 1))->Visible()) --row;
    if (row < 1)
        return;

    const std::array<rt::String, 4> letters = {Module1::L1, Module1::L2, Module1::L3, Module1::L4};
    for (int32_t column = 1; column <= LetterGrid::kColumns; ++column) {
        rt::Ref<rt::TextField> box = LetterGrid::Box(*this, LetterGrid::BoxNumber(row, column));
        if (box->Text().empty()) {
            // The box's own text-change handling takes the letter as if it were typed; in the
            // fourth box that submits the row.
            box->setText(letters[static_cast<size_t>(column - 1)]);
            return;
        }
    }
}
