// The end of a game: the game-over sequence, "End Session" and the banner.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game_state/Module1.h"
#include "runtime/ui/Runtime.h"
#include "windows/Window3.h"

namespace {

bool ScoreBoardOpen() {
    return static_cast<bool>(rt::GetImplicitWindow_(Window3::kClassName));
}

}  // namespace

// The counter that the sequence shares with the clearing may carry any value from the previous
// game: 0 in a fresh process, 10 after a clearing that followed row 7, 40 after a whole sequence.
class GameOverSequenceTest : public GameTest, public ::testing::WithParamInterface<int32_t> {};

TEST_P(GameOverSequenceTest, FailedSeventhRowPlaysTheWholeSequence) {
    Module1::Num = GetParam();
    rt::Ref<Window1> window = StartGame();
    Module1::GuessesRemaining = 7;  // the seventh row takes the last guess too: two triggers
    FailRowsUpTo(7);
    TypeAlong(WrongRow());
    ASSERT_EQ(window->Timer3()->Mode(), 2);
    TakeSounds();

    Advance(299);
    EXPECT_TRUE(Box(28)->Visible());
    Advance(1);  // 0.30 s: row 7, the small cards and the definition go
    for (int32_t n = 25; n <= 28; ++n) EXPECT_FALSE(Box(n)->Visible()) << n;
    EXPECT_FALSE(window->Label4()->Visible());
    EXPECT_TRUE(Box(24)->Visible());
    Advance(900);  // 1.20 s: every row is gone, the letters kept
    for (int32_t n = 1; n <= 24; ++n) EXPECT_FALSE(Box(n)->Visible()) << n;
    EXPECT_FALSE(Box(1)->Text().empty());
    // The second click of the failed sixth row, then one click per hidden row.
    EXPECT_EQ(TakeSounds(), std::vector<std::string>(1 + 7, "Click"));

    Advance(299);
    EXPECT_FALSE(window->Label2()->Visible());
    Advance(1);  // 1.50 s
    EXPECT_TRUE(window->Label2()->Visible());
    EXPECT_EQ(window->Label2()->Text(), "Game Over");

    Advance(4499);
    EXPECT_TRUE(OpenGameWindow());
    EXPECT_FALSE(ScoreBoardOpen());
    Advance(1);  // 6.00 s
    EXPECT_FALSE(OpenGameWindow());
    EXPECT_TRUE(ScoreBoardOpen());
    EXPECT_EQ(window->Timer3()->Mode(), 0);
}

INSTANTIATE_TEST_SUITE_P(CounterLeftBy, GameOverSequenceTest, ::testing::Values(0, 10, 40));

// "Started once": whatever else takes guesses while the sequence runs, it keeps its count and its
// pace, and the score board opens 6.0 s after the first trigger.
TEST_F(GameTest, LaterTriggersLeaveTheRunningSequenceAlone) {
    rt::Ref<Window1> window = StartGame();
    Module1::GuessesRemaining = 2;
    ASSERT_TRUE(harness().press(*window->BevelButton3()));  // the first trigger; "c" in box 1
    ASSERT_EQ(window->Timer3()->Mode(), 2);
    Advance(1000);  // six ticks: rows 7 to 3 are hidden
    ASSERT_EQ(Module1::Num, 6);

    TypeAlong(WrongRow().substr(1));  // row 1 is still there: its check finds no guess left
    EXPECT_EQ(Module1::GuessNumber, 2);
    ASSERT_TRUE(harness().press(*window->BevelButton3()));
    EXPECT_EQ(Module1::Num, 6);
    EXPECT_EQ(Module1::GuessesRemaining, 0);
    EXPECT_EQ(window->Label3()->Text(), "0");

    Advance(4999);
    EXPECT_TRUE(OpenGameWindow());
    Advance(1);
    EXPECT_FALSE(OpenGameWindow());
}

TEST_F(GameTest, EndSessionOpensTheBoardAtOnceWithTheScoreSoFar) {
    rt::Ref<Window1> window = StartGame();
    TypeAlong("cats");
    Advance(1000);  // during the pause
    TakeSounds();
    ASSERT_TRUE(harness().press(*window->BevelButton1()));
    EXPECT_EQ(TakeSounds().front(), "Click");
    EXPECT_FALSE(OpenGameWindow());
    EXPECT_TRUE(ScoreBoardOpen());
    EXPECT_EQ(Module1::StudentScore, 100);
    Advance(10000);  // the closed window's timers never fire
    EXPECT_EQ(Module1::CurrentWord, "cats");
}

TEST_F(GameTest, BannerDoubleClickChangesNothingAndAKeyQuits) {
    rt::Ref<Window1> window = StartGame();
    ASSERT_TRUE(harness().doubleClick(*window->Canvas1(), 10, 10));
    EXPECT_TRUE(window->Label3()->Visible());
    EXPECT_TRUE(OpenGameWindow());

    TakeSounds();
    EXPECT_FALSE(window->Canvas1_KeyDown(*window->Canvas1(), "q"));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Click"});
    EXPECT_TRUE(harness().finished());
    EXPECT_FALSE(ScoreBoardOpen());  // quitting stores nothing
}
