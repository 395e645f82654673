#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The hint button and the letter a hint reveals.
namespace game {

// What a press does after it has taken its guesses. The caption is the game's hint counter: it
// names the hint that the next press gives, "First Hint" to "Tenth Hint"; then four messages
// follow, and the last press hides the button.
struct HintPress {
    enum class Action {
        RevealLetter,  // the caption moves on and one letter is revealed
        ShowMessage,   // the caption moves on; nothing is revealed
        HideButton,    // the caption stays; the button hides itself
        Nothing,       // a caption the button never shows
    } action;
    std::string_view nextCaption;  // for RevealLetter and ShowMessage
};

// `caption` is compared by SameText, row by row of the caption table.
HintPress PressHint(std::string_view caption);

// The row being played, which the hint fills: rows are revealed one at a time as the rows above
// fail, so it is the lowest row whose first box shows. `firstBoxShown[r - 1]` tells whether the
// first box of row r shows; none shown gives no row.
std::optional<int32_t> HintRow(const std::array<bool, 7>& firstBoxShown);

// The column (1 to 4) of the first empty box of the row; a full row gives none. A box holding a
// wrong letter counts as filled: a hint never corrects.
std::optional<int32_t> FirstEmptyColumn(const std::array<std::string_view, 4>& rowTexts);

}  // namespace game
