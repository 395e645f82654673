// The countdown of a word and the clearing that follows a solution, on the virtual clock.

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "game_state/Module1.h"
#include "game_window/layout/GameColors.h"

TEST_F(GameTest, CountdownNeverShowsZeroAndEachExpiryCostsAGuess) {
    rt::Ref<Window1> window = StartGame();
    for (int32_t left = 9; left >= 1; --left) {
        Advance(1000);
        EXPECT_EQ(window->Label7()->Text().str(), std::to_string(left));
    }
    Advance(1000);
    EXPECT_EQ(window->Label7()->Text(), "10");
    EXPECT_EQ(window->Label3()->Text(), "98");

    // A failed row does not restart the countdown: with 3 s left the next row has 3 s.
    Advance(7000);
    TypeAlong(WrongRow());
    EXPECT_EQ(window->Label3()->Text(), "97");
    Advance(3000);
    EXPECT_EQ(window->Label3()->Text(), "96");
}

TEST_F(GameTest, ExpiryWithTheLastGuessLeavesZeroAndTheNextEndsTheGame) {
    rt::Ref<Window1> window = StartGame();
    Module1::GuessesRemaining = 1;
    Advance(10000);
    EXPECT_EQ(window->Label3()->Text(), "0");
    EXPECT_EQ(window->Timer3()->Mode(), 0);
    TypeAlong("c");  // play goes on
    EXPECT_TRUE(Box(2)->Focused());

    Advance(10000);
    EXPECT_EQ(window->Label3()->Text(), "0");
    EXPECT_EQ(Module1::GuessesRemaining, 0);
    EXPECT_EQ(window->Timer3()->Mode(), 2);
    Advance(6000);
    EXPECT_FALSE(OpenGameWindow());
}

TEST_F(GameTest, ClearingAfterARowOneSolutionTakesOneWordAt5100) {
    rt::Ref<Window1> window = StartGame();
    TypeAlong("cats");
    TakeSounds();
    Advance(5099);
    EXPECT_EQ(Module1::CurrentWord, "cats");
    EXPECT_TRUE(Box(1)->Visible());
    EXPECT_TRUE(TakeSounds().empty());  // the countdown is off during the pause
    Advance(1);
    EXPECT_NE(Module1::CurrentWord, "cats");
    // Box 1 is cleared; then the reset empties every box, and the eleven whose click comes
    // first click once each.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>(1 + 11, "Click"));
    for (int32_t n = 1; n <= 28; ++n) EXPECT_FALSE(Box(n)->Visible()) << n;
    EXPECT_FALSE(window->Canvas2()->Visible());
    EXPECT_FALSE(window->Label8()->Visible());

    Advance(200);
    EXPECT_TRUE(Box(1)->Visible());
    EXPECT_TRUE(Box(1)->Focused());
    EXPECT_EQ(window->Label7()->Text(), "10");
    // The reveal's click, then the focus rule of box 1 empties boxes 1 to 3.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>(1 + 3, "Click"));
    Advance(1000);
    EXPECT_EQ(window->Label7()->Text(), "9");  // the countdown runs again

    Advance(20000);
    EXPECT_EQ(PlayedMarks(), 2);  // exactly one further word was taken
}

TEST_F(GameTest, ClearingAfterARowSevenSolutionWipesTwoRowsAndTakesTheWordAt6000) {
    rt::Ref<Window1> window = StartGame();
    SolveInRow(7);
    Advance(5100);
    EXPECT_FALSE(Box(1)->Visible());
    EXPECT_TRUE(Box(2)->Visible());
    EXPECT_EQ(Box(1)->BackColor(), GameColors::BoxWhite);
    Advance(300);  // 5.4 s: row 1 gone
    EXPECT_FALSE(Box(4)->Visible());
    EXPECT_TRUE(Box(5)->Visible());
    Advance(100);  // 5.5 s: the silent step
    EXPECT_TRUE(Box(5)->Visible());
    Advance(400);  // 5.9 s: row 2 gone, rows 3 to 7 still there
    EXPECT_FALSE(Box(8)->Visible());
    EXPECT_TRUE(Box(9)->Visible());
    EXPECT_EQ(Module1::CurrentWord, "cats");
    Advance(100);  // 6.0 s
    EXPECT_NE(Module1::CurrentWord, "cats");
    EXPECT_FALSE(Box(9)->Visible());
    EXPECT_EQ(PlayedMarks(), 2);
    EXPECT_EQ(Module1::Num, 10);
}
