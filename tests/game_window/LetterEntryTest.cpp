// What the letter boxes keep, refuse and pass on, and the focus rule of the row being typed.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GameFixture.h"
#include "game_state/Module1.h"
#include "game_window/layout/GameColors.h"

namespace {

enum class Input { Paste, DeleteLast };

struct EntryCase {
    const char* name;
    int32_t row;        // the row being played; the rows above it are failed first
    const char* typed;  // typed along the row from its first box before the input
    int32_t box;        // where the input goes (clicked first when nothing was typed)
    Input input;
    const char* text;  // pasted in one edit
    std::array<const char*, 4> rowAfter;
    int32_t focusAfter;  // the box that holds the focus afterwards
    size_t clicks;       // heard from the input on
};

// The current word is "cats". Emptying a box from code raises its text-change event, so every
// emptied box whose click comes first clicks once more.
const EntryCase kEntryCases[] = {
    {"LetterMovesOn", 1, "", 1, Input::Paste, "e", {"e", "", "", ""}, 2, 3},
    {"DigitRefusedInBox1", 1, "", 1, Input::Paste, "1", {"", "", "", ""}, 1, 2},
    {"TwoLettersRefused", 1, "", 2, Input::Paste, "ab", {"", "", "", ""}, 2, 2},
    {"JumpBackFromBox2", 1, "c", 2, Input::Paste, "1", {"", "", "", ""}, 1, 5},
    {"ThreeRefusedInBox3", 1, "ca", 3, Input::Paste, "3", {"c", "a", "", ""}, 3, 2},
    {"JumpBackFromBox3", 1, "ca", 3, Input::Paste, "2", {"c", "", "", ""}, 2, 4},
    {"JumpBackFromBox4", 1, "cat", 4, Input::Paste, "2", {"c", "", "", ""}, 2, 5},
    {"DeleteInBox1", 1, "c", 1, Input::DeleteLast, "", {"", "", "", ""}, 2, 1},
    {"DigitRefusedInBox5", 2, "", 5, Input::Paste, "1", {"", "", "", ""}, 5, 2},
    {"AnyTextInBox6", 2, "", 6, Input::Paste, "7", {"", "7", "", ""}, 7, 1},
    {"DeleteInBox6IsSilent", 2, "ab", 6, Input::DeleteLast, "", {"a", "", "", ""}, 7, 0},
    {"PunctuationInBox15", 4, "", 15, Input::Paste, "!", {"", "", "", ""}, 16, 1},
    {"LetterInBox15", 4, "", 15, Input::Paste, "k", {"", "", "k", ""}, 16, 1},
    {"JumpBackFromBox16", 4, "abc", 16, Input::Paste, "1", {"", "", "", ""}, 13, 2},
};

class LetterEntryTest : public GameTest, public ::testing::WithParamInterface<EntryCase> {};

}  // namespace

TEST_P(LetterEntryTest, KeepsRefusesOrJumpsBack) {
    const EntryCase& c = GetParam();
    rt::Ref<Window1> window = StartGame();
    FailRowsUpTo(c.row);
    const int32_t first = 4 * c.row - 3;
    if (*c.typed)
        TypeAlong(c.typed);
    else
        ASSERT_TRUE(harness().click(*Box(c.box)));
    // Boxes 5 to 7 whiten themselves at every change; the others keep what a check gave them.
    Box(c.box)->setBackColor(GameColors::MatchGreen);
    const int32_t guessNumber = Module1::GuessNumber;
    TakeSounds();

    rt::Ref<rt::TextField> box = Box(c.box);
    if (c.input == Input::Paste)
        ASSERT_TRUE(harness().paste(*box, c.text));
    else
        ASSERT_TRUE(harness().deleteBackward(*box));

    for (int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(Box(first + k)->Text(), c.rowAfter[static_cast<size_t>(k)])
            << "box " << first + k;
    EXPECT_EQ(window->Focus().get(), Box(c.focusAfter).get());
    const auto sounds = TakeSounds();
    EXPECT_EQ(sounds, std::vector<std::string>(c.clicks, "Click"));
    const bool whitens = c.box >= 5 && c.box <= 7;
    EXPECT_EQ(Box(c.box)->BackColor(), whitens ? GameColors::BoxWhite : GameColors::MatchGreen);
    EXPECT_EQ(Module1::GuessNumber, guessNumber);  // nothing was submitted
}

INSTANTIATE_TEST_SUITE_P(BoxTable, LetterEntryTest, ::testing::ValuesIn(kEntryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameTest, FocusRuleClearsOnlyTheRowBeingPlayed) {
    rt::Ref<Window1> window = StartGame();
    TypeAlong("cat");
    ASSERT_TRUE(harness().click(*Box(2)));
    EXPECT_EQ(Box(1)->Text(), "c");
    EXPECT_EQ(Box(2)->Text(), "");
    EXPECT_EQ(Box(3)->Text(), "");

    TypeAlong("zyx");  // row 1 fails: "czyx"
    ASSERT_TRUE(Box(5)->Visible());
    const rt::Color coloured = Box(1)->BackColor();
    ASSERT_TRUE(harness().click(*Box(2)));
    EXPECT_EQ(Box(2)->Text(), "z");  // a submitted row keeps its letters
    EXPECT_EQ(Box(1)->BackColor(), coloured);
    ASSERT_TRUE(harness().click(*Box(4)));
    EXPECT_EQ(Box(4)->Text(), "x");  // the fourth box has no focus rule

    // Row 7 has no row below it: its boxes always clear.
    FailRowsUpTo(7);
    TypeAlong("ab");
    ASSERT_TRUE(harness().click(*Box(25)));
    EXPECT_EQ(Box(25)->Text(), "");
    EXPECT_EQ(Box(26)->Text(), "");
}

TEST_F(GameTest, GuardedFourthBoxesSubmitOncePerArming) {
    rt::Ref<Window1> window = StartGame();
    FailRowsUpTo(4);  // row 3's box spent the flag
    ASSERT_EQ(Module1::Freshness, 0);
    ASSERT_EQ(Module1::GuessNumber, 4);
    TakeSounds();
    ASSERT_TRUE(harness().type(*Box(12), "q"));  // a second change in row 3's fourth box
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Click"});
    EXPECT_EQ(Module1::GuessNumber, 4);
    EXPECT_EQ(Module1::GuessesRemaining, 96);

    // The unguarded box of row 2 submits again: the counter names row 4, which is checked.
    ASSERT_TRUE(harness().type(*Box(8), "q"));
    EXPECT_EQ(Module1::GuessNumber, 5);
    EXPECT_EQ(Module1::GuessesRemaining, 95);
    EXPECT_TRUE(Box(17)->Visible());
    EXPECT_EQ(Module1::Freshness, 1);  // a wrong row 4 arms row 5's box
}

TEST_F(GameTest, CounterPastRowSevenChecksNothing) {
    rt::Ref<Window1> window = StartGame();
    FailRowsUpTo(7);
    Module1::GuessNumber = 8;  // as after the seventh row
    ASSERT_TRUE(harness().type(*Box(8), "q"));
    EXPECT_EQ(Module1::GuessNumber, 9);
    EXPECT_EQ(Module1::GuessesRemaining, 93);
}
