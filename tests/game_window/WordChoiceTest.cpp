// The word choice and the start of a game, as a player meets them.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/WordList.h"
#include "game_state/Module1.h"
#include "resources/Resources.h"
#include "runtime/ui/Runtime.h"
#include "windows/Window3.h"

// The index of the current word starts at 1, and that word fixes the hint, the boxes and the ace
// message together. Solving it in row 1 at level 1 is worth 100 points, the amount the message
// announced before it became visible.
TEST_F(GameTest, FirstWordOfProcessIsCatsAndAcingItScoresTheLevel) {
    rt::Ref<Window1> window = StartGame();

    EXPECT_EQ(Module1::RndNum, 1);
    EXPECT_EQ(Module1::CurrentWord, "cats");
    EXPECT_EQ(window->Label4()->Text(), "- two or more feline animals");
    EXPECT_EQ(window->Label8()->Text(), "ACE... add 100 points");
    EXPECT_FALSE(window->Label8()->Visible());
    EXPECT_EQ(window->Label3()->Text(), "99");
    EXPECT_EQ(window->Label7()->Text(), "10");
    EXPECT_EQ(window->Label5()->Text(), "Name: Tester");
    EXPECT_EQ(window->Label6()->Text(), "Score: 0");
    EXPECT_EQ(window->Label34()->Text(), "");
    EXPECT_EQ(window->Label9()->Text(), "");
    // One box shows per letter of "cats", so boxes 1 to 4 make up row 1, and box 5, the first of
    // row 2, stays hidden until a row has failed.
    for (int32_t n = 1; n <= 4; ++n) EXPECT_TRUE(Box(n)->Visible()) << n;
    EXPECT_FALSE(Box(5)->Visible());
    EXPECT_EQ(window->Focus().get(), Box(1).get());
    EXPECT_EQ(Module1::WordUsed->at(0), 0);  // "bear" is never played

    TypeAlong("cats");

    EXPECT_EQ(Module1::StudentScore, 100);
    EXPECT_EQ(Module1::Aces, 1);
    EXPECT_EQ(window->Label6()->Text(), "Score: 100");
    EXPECT_TRUE(window->Canvas2()->Visible());
    EXPECT_TRUE(window->Label8()->Visible());
    EXPECT_EQ(window->Label3()->Text(), "98");  // a solved row costs its guess too
    EXPECT_EQ(window->Label34()->Text(), "cats");
    EXPECT_EQ(window->Timer8()->Mode(), 0);  // the countdown stops
    EXPECT_EQ(window->Timer4()->Mode(), 1);  // the pause before the clearing
}

// The parameter is the parity of the second at which the next word is taken: true for even, false
// for odd.
class SecondWordTest : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SecondWordTest, MovesOnByTheParityOfTheSecond) {
    const bool even = GetParam();
    StartGame();
    SolveInRow(1);
    TakeNextWord(even);
    // An odd second moves one word on and an even one two, so index 1 leads to 2 or to 3. The word
    // stepped over gets no mark: only "cats" and the new word count as played.
    EXPECT_EQ(Module1::RndNum, even ? 3 : 2);
    EXPECT_EQ(Module1::CurrentWord, even ? "mole" : "dogs");
    EXPECT_EQ(PlayedMarks(), 2);
}

INSTANTIATE_TEST_SUITE_P(EvenAndOdd, SecondWordTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Even" : "Odd"; });

TEST_F(GameTest, StepPastTheLastWordStartsANewPassAtIndexOne) {
    struct Case {
        bool even;
        int32_t expectedIndex;
    };
    // From 158 an odd second lands on 159, the last word; an even one would pass it.
    for (const Case c : {Case{false, 159}, Case{true, 1}}) {
        SCOPED_TRACE(c.even);
        Module1::WordUsed_Init_();
        // These marks stand for words played earlier in the pass. An odd second adds 159 to 1 and
        // 158, which makes three marks; an even one would reach 160, so both are dropped and only
        // index 1 is marked again.
        Module1::WordUsed->at(1) = 1;
        Module1::WordUsed->at(158) = 1;
        Module1::RndNum = 158;
        // The parity must be set before StartGame, because starting a game already takes a word.
        SetSecondParity(c.even);
        rt::Ref<Window1> window = StartGame();
        EXPECT_EQ(Module1::RndNum, c.expectedIndex);
        EXPECT_EQ(Module1::CurrentWord, kWordList[static_cast<size_t>(c.expectedIndex)].word);
        // Comparing with the list alone would also pass if the expected entry were empty.
        EXPECT_FALSE(Module1::CurrentWord.empty());
        // A new pass forgets every played mark but the word it has just taken.
        EXPECT_EQ(PlayedMarks(), c.even ? 1 : 3);
        window->Close();
    }
}

TEST_F(GameTest, NewGameGoesOnAfterTheLastWordAndStartsAfresh) {
    rt::Ref<Window1> first = StartGame();
    TypeAlong("zzzz");                                     // a failed row: guesses 98, row 2 open
    ASSERT_TRUE(harness().press(*first->BevelButton1()));  // End Session
    EXPECT_FALSE(OpenGameWindow());
    EXPECT_TRUE(rt::GetImplicitWindow_(Window3::kClassName));

    SetSecondParity(false);
    rt::Ref<Window1> second = StartGame();
    EXPECT_NE(second.get(), first.get());
    // The position in the word list outlives the game: an odd second leads from 1 to 2 instead of
    // back to "cats". Level, score, guesses, hint button and word count do start over, and the
    // word taken at the start counts as the first of this game.
    EXPECT_EQ(Module1::RndNum, 2);
    EXPECT_EQ(Module1::GameLevel, 1);
    EXPECT_EQ(Module1::StudentScore, 0);
    EXPECT_EQ(Module1::GuessesRemaining, 99);
    EXPECT_EQ(second->Label3()->Text(), "99");
    EXPECT_EQ(second->BevelButton3()->Caption(), "First Hint");
    EXPECT_EQ(Module1::WordsThisGame, 1);
}

TEST_F(GameTest, AceMessageCarriesTheLevel) {
    rt::Ref<Window1> window = StartGame();
    // The level is raised after StartGame, since a new game sets it back to 1. The message is
    // written when a word is taken, so NextWord has to run before the label shows 3 times 100.
    Module1::GameLevel = 3;
    window->NextWord();
    EXPECT_EQ(window->Label8()->Text(), "ACE... add 300 points");
}
