// The hint button and the letters it reveals.

#include <gtest/gtest.h>

#include <array>

#include "GameFixture.h"
#include "game_state/Module1.h"

TEST_F(GameTest, HintCaptionsCountTheGameAndTheLastPressHidesTheButton) {
    constexpr std::array<const char*, 14> kCaptions = {
        "Second Hint",
        "Third Hint",
        "Fourth Hint",
        "Fifth Hint",
        "Sixth Hint",
        "Seventh Hint",
        "Eighth Hint",
        "Ninth Hint",
        "Tenth Hint",
        "No More Hints!",
        "You have NO Hints left...",
        "You only get 10 hints per game",
        "Don't make me hide this hint button!",
        "Don't make me hide this hint button!",
    };
    rt::Ref<Window1> window = StartGame();
    rt::Ref<rt::BevelButton> button = window->BevelButton3();
    int32_t guesses = 99;
    for (size_t press = 0; press < kCaptions.size(); ++press) {
        SCOPED_TRACE(press + 1);
        ASSERT_TRUE(harness().press(*button));
        guesses -= 3;
        if (press == 3)
            guesses -= 1;  // the fourth letter submitted (and solved) the row
        EXPECT_EQ(button->Caption(), kCaptions[press]);
        EXPECT_EQ(Module1::GuessesRemaining, guesses);
        EXPECT_EQ(window->Label3()->Text().str(), std::to_string(guesses));
        EXPECT_EQ(Module1::GotHint, 1);
    }
    EXPECT_FALSE(button->Visible());
    // Four hints spelt the word; a first-row solution after a hint is no ace.
    EXPECT_EQ(Module1::StudentScore, 10);
    EXPECT_EQ(Module1::Aces, 0);
    EXPECT_FALSE(window->Canvas2()->Visible());
    EXPECT_EQ(window->Label8()->Text(), "Correct guess with hint... add 10 points");
    EXPECT_TRUE(window->Label8()->Visible());
    // The solved row was full: the presses after the fourth revealed nothing.
    EXPECT_EQ(Box(4)->Text(), "s");
}

TEST_F(GameTest, HintFillsTheFirstEmptyBoxOfTheLowestShownRow) {
    rt::Ref<Window1> window = StartGame();
    rt::Ref<rt::BevelButton> button = window->BevelButton3();

    // A gap in row 1: the hint fills column 2, not column 4.
    ASSERT_TRUE(harness().type(*Box(1), "c"));
    ASSERT_TRUE(harness().type(*Box(3), "q"));
    ASSERT_TRUE(harness().press(*button));
    EXPECT_EQ(Box(2)->Text(), "a");
    EXPECT_EQ(Box(4)->Text(), "");
    EXPECT_EQ(Module1::GuessNumber, 1);

    // Rows 1 to 3 shown, row 3 with its first letter only: the hint goes to box 10.
    ASSERT_TRUE(harness().type(*Box(4), "z"));  // row 1 "caqz" fails
    FailRowsUpTo(2);                            // row 2 fails too
    TypeAlong("z");
    ASSERT_TRUE(harness().press(*button));
    EXPECT_EQ(Box(10)->Text(), "a");
    EXPECT_TRUE(Box(11)->Focused());                           // taken like a typed letter
    EXPECT_EQ(Box(6)->Text().str(), WrongRow().substr(1, 1));  // rows above are left alone
}

TEST_F(GameTest, HintBeforeTheFirstRowRevealsNothingButCosts) {
    rt::Ref<Window1> window = Window1::Window1_();  // row 1 not shown yet
    ASSERT_TRUE(harness().press(*window->BevelButton3()));
    EXPECT_EQ(window->Label3()->Text(), "96");
    EXPECT_EQ(window->BevelButton3()->Caption(), "Second Hint");
    Advance(200);
    EXPECT_EQ(Box(1)->Text(), "");
}

TEST_F(GameTest, HintThatLeavesNoGuessStartsTheEndAndStillRevealsALetter) {
    rt::Ref<Window1> window = StartGame();
    Module1::GuessesRemaining = 2;
    ASSERT_TRUE(harness().press(*window->BevelButton3()));  // takes the two that are left
    EXPECT_EQ(Module1::GuessesRemaining, 0);
    EXPECT_EQ(window->Label3()->Text(), "0");
    EXPECT_EQ(window->Timer3()->Mode(), 2);
    EXPECT_EQ(window->BevelButton3()->Caption(), "Second Hint");
    EXPECT_EQ(Box(1)->Text(), "c");
    Advance(6000);
    EXPECT_FALSE(OpenGameWindow());
}
