// The hint letter on the window: the rules name the row being played and its first empty box,
// which gets the word's letter for its column.

#include <array>

#include "game/Hints.h"
#include "game/LetterGrid.h"
#include "game_state/Module1.h"
#include "game_window/layout/GridBox.h"
#include "game_window/layout/Window1.h"

void Window1::ShowHint() {
    std::array<bool, LetterGrid::kRows> firstBoxShown{};
    for (int32_t row = 1; row <= LetterGrid::kRows; ++row)
        firstBoxShown[static_cast<size_t>(row - 1)] =
            GridBox(*this, LetterGrid::BoxNumber(row, 1))->Visible();
    const std::optional<int32_t> row = game::HintRow(firstBoxShown);
    if (!row)
        return;

    std::array<rt::Ref<rt::TextField>, LetterGrid::kColumns> boxes;
    std::array<rt::String, LetterGrid::kColumns> texts;  // hold what the views point into
    std::array<std::string_view, LetterGrid::kColumns> rowTexts;
    for (size_t k = 0; k < boxes.size(); ++k) {
        boxes[k] = GridBox(*this, LetterGrid::BoxNumber(*row, static_cast<int32_t>(k) + 1));
        texts[k] = boxes[k]->Text();
        rowTexts[k] = texts[k].view();
    }
    const std::optional<int32_t> column = game::FirstEmptyColumn(rowTexts);
    if (!column)
        return;

    // The box's own text-change handling takes the letter as if it were typed; in the fourth box
    // that submits the row.
    const std::array<rt::String, LetterGrid::kColumns> letters = {Module1::L1, Module1::L2,
                                                                  Module1::L3, Module1::L4};
    boxes[static_cast<size_t>(*column - 1)]->setText(letters[static_cast<size_t>(*column - 1)]);
}
