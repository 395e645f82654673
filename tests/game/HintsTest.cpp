/*
 * Checks the hint button's run of captions and the choice of the box that receives a revealed
 * letter. The button has no counter here: the caption alone tells PressHint how far the player is,
 * so the first test feeds each returned caption into the next press.
 */
#include "game/Hints.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using enum game::HintPress::Action;

TEST(Hints, CaptionsCountTenHintsThenFourMessagesAndTheLastPressHides) {
    std::string caption = "First Hint";
    std::string seen;
    int32_t reveals = 0;
    int32_t messages = 0;
    game::HintPress press{};
    // Presses 1 to 10 reveal letters, 11 to 13 show messages and 14 hides the button. The break
    // comes before the caption is replaced, so it still holds the text that led to hiding.
    for (int32_t n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        press = game::PressHint(caption);
        ASSERT_NE(press.action, Nothing) << caption;
        if (press.action == HideButton)
            break;
        reveals += press.action == RevealLetter;
        messages += press.action == ShowMessage;
        caption = press.nextCaption;
        if (n == 10) {
            EXPECT_EQ(caption, "No More Hints!");
        }
    }
    EXPECT_EQ(press.action, HideButton);
    EXPECT_EQ(caption, "Don't make me hide this hint button!");
    EXPECT_EQ(reveals, 10);
    EXPECT_EQ(messages, 3);
    // A caption outside the sequence does nothing, and neither does an empty one.
    EXPECT_EQ(game::PressHint("Eleventh Hint").action, Nothing);
    EXPECT_EQ(game::PressHint("").action, Nothing);
}

TEST(Hints, TheLetterGoesToTheFirstEmptyBoxOfTheLowestShownRow) {
    struct RowCase {
        std::array<bool, 7> shown;
        std::optional<int32_t> row;
    };
    const RowCase rows[] = {
        {{}, std::nullopt},  // between a word's choice and its first row
        {{true}, 1},
        {{true, true, true}, 3},
        {{true, false, false, false, true}, 5},  // only the first boxes' visibility decides
        {{true, true, true, true, true, true, true}, 7},
    };
    for (const RowCase& c : rows) EXPECT_EQ(game::HintRow(c.shown), c.row);

    struct ColumnCase {
        std::array<std::string_view, 4> texts;
        std::optional<int32_t> column;
    };
    // Columns count from 1. Only emptiness matters, so "ab" fills its box like a single letter.
    const ColumnCase columns[] = {
        {{"", "", "", ""}, 1},
        {{"c", "", "q", ""}, 2},   // a gap is filled before the fourth box
        {{"x", "y", "z", ""}, 4},  // a wrong letter counts as filled and is never corrected
        {{"c", "a", "t", "s"}, std::nullopt},
        {{"ab", "", "", ""}, 2},
    };
    for (const ColumnCase& c : columns) EXPECT_EQ(game::FirstEmptyColumn(c.texts), c.column);
}

}  // namespace
