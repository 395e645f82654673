// Aces, levels and the cards that count them, within a game and across games.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "GameFixture.h"
#include "game_state/Module1.h"
#include "resources/Resources.h"

TEST_F(GameTest, FourAcesRaiseTheLevelAndTheCardsCountThem) {
    rt::Ref<Window1> window = StartGame();
    for (int32_t ace = 1; ace <= 4; ++ace) {
        SCOPED_TRACE(ace);
        TakeSounds();
        TypeAlong(Module1::CurrentWord.str());
        EXPECT_EQ(Module1::Aces, ace);
        EXPECT_EQ(Module1::StudentScore, 100 * ace);
        const auto sounds = TakeSounds();
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "LevelTwo"), ace == 4 ? 1 : 0);
        TakeNextWord();
    }
    EXPECT_EQ(Module1::GameLevel, 2);
    EXPECT_EQ(window->Label1()->Text(), "Verbalune - Level 2");
    EXPECT_EQ(window->Label2()->Text(), "Level 2");
    // The word after the fourth ace shows the fourth card and starts the count again.
    EXPECT_EQ(Module1::Aces, 0);
    EXPECT_TRUE(window->Canvas3()->Visible());
    EXPECT_TRUE(window->Canvas6()->Visible());
    EXPECT_EQ(window->Canvas2()->Backdrop(), ace_S350());
    EXPECT_EQ(window->Label8()->Text(), "ACE... add 200 points");

    TypeAlong(Module1::CurrentWord.str());
    EXPECT_EQ(Module1::StudentScore, 600);
}

TEST_F(GameTest, AcesCarryIntoTheNextGame) {
    rt::Ref<Window1> first = StartGame();
    for (int32_t ace = 1; ace <= 3; ++ace) {
        TypeAlong(Module1::CurrentWord.str());
        TakeNextWord();
    }
    ASSERT_TRUE(harness().press(*first->BevelButton1()));

    rt::Ref<Window1> second = StartGame();
    EXPECT_EQ(Module1::Aces, 3);
    EXPECT_EQ(Module1::GameLevel, 1);
    EXPECT_FALSE(second->Canvas3()->Visible());
    EXPECT_FALSE(second->Canvas4()->Visible());
    EXPECT_TRUE(second->Canvas5()->Visible());
    EXPECT_EQ(second->Canvas2()->Backdrop(), ace_S350());

    TakeSounds();
    TypeAlong(Module1::CurrentWord.str());  // one more ace is the fourth
    EXPECT_EQ(Module1::GameLevel, 2);
    const auto sounds = TakeSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "LevelTwo"), 1);
}

TEST_F(GameTest, SolvedWordColumnListsTheFirstTwentyFiveWords) {
    rt::Ref<Window1> window = StartGame();
    const std::array<rt::Ref<rt::Label>, 3> column = {window->Label34(), window->Label10(),
                                                      window->Label33()};
    std::array<rt::String, 25> solved;
    for (size_t k = 0; k < 27; ++k) {
        if (k < solved.size())
            solved[k] = Module1::CurrentWord;
        Module1::GuessesRemaining = 99;
        TypeAlong(Module1::CurrentWord.str());
        TakeNextWord();
    }
    EXPECT_EQ(column[0]->Text(), solved[0]);
    EXPECT_EQ(column[1]->Text(), solved[1]);
    EXPECT_EQ(column[2]->Text(), solved[24]);
    EXPECT_EQ(Module1::WordsThisGame, 28);
}

TEST_F(GameTest, ASolvedWordTakesTheFocusOutOfTheGrid) {
    rt::Ref<Window1> window = StartGame();
    TypeAlong(Module1::CurrentWord.str());
    EXPECT_EQ(window->Focus().get(), nullptr);
    const int32_t guesses = Module1::GuessesRemaining;
    EXPECT_FALSE(harness().typeIntoFocus("x"));  // keys reach no letter box until the next word
    EXPECT_EQ(Module1::GuessesRemaining, guesses);
}

// Once a word is solved its rows stay editable through the pause, but nothing entered there may
// judge a row: the counter already names the row below the solution, whose check would open a
// further row in which the same word could be typed and scored again.
struct AfterSolution {
    const char* player;  // what the player does
    int32_t solvedRow;
    int32_t delay;  // ms after the solution: the pause, or the clearing before its first tick
    enum class Entry { TypedLetters, Paste, Hint } entry;
};

void PrintTo(const AfterSolution& c, std::ostream* out) {
    *out << c.player;
}

class AfterSolutionTest : public GameTest, public ::testing::WithParamInterface<AfterSolution> {};

TEST_P(AfterSolutionTest, NothingEnteredIntoTheSolvedWordChecksARowOrScores) {
    const AfterSolution& c = GetParam();
    rt::Ref<Window1> window = StartGame();
    Module1::GuessesRemaining = 50;
    SolveInRow(c.solvedRow);
    const int32_t score = Module1::StudentScore;
    const int32_t guesses = Module1::GuessesRemaining;
    Advance(c.delay);

    const int32_t fourth = 4 * c.solvedRow;
    switch (c.entry) {
        case AfterSolution::Entry::TypedLetters:
            // Clicks the fourth box and types two letters: the first makes two and is refused,
            // the second is a letter on its own.
            ASSERT_TRUE(harness().click(*Box(fourth)));
            TypeAlong("xx");
            EXPECT_EQ(Box(fourth)->Text(), "x");
            break;
        case AfterSolution::Entry::Paste:
            ASSERT_TRUE(harness().paste(*Box(fourth), "qq"));
            break;
        case AfterSolution::Entry::Hint:
            // Deletes the fourth letter, and the hint puts it back into the row being played.
            ASSERT_TRUE(harness().deleteBackward(*Box(fourth)));
            ASSERT_TRUE(harness().press(*window->BevelButton3()));
            EXPECT_EQ(Box(fourth)->Text(), Module1::L4);
            break;
    }

    EXPECT_EQ(Module1::StudentScore, score);
    EXPECT_EQ(Module1::GuessNumber, c.solvedRow + 1);
    EXPECT_EQ(Module1::GuessesRemaining, guesses - (c.entry == AfterSolution::Entry::Hint ? 3 : 0));
    for (int32_t n = fourth + 1; n <= 28; ++n) EXPECT_FALSE(Box(n)->Visible()) << n;
    EXPECT_EQ(window->Timer3()->Mode(), 0);

    // The next word comes as after any solution, and its first row is checked as usual.
    Advance(5100 - c.delay);
    EXPECT_EQ(Module1::GuessNumber, 1);
    Advance(200);
    TypeAlong(WrongRow());
    EXPECT_EQ(Module1::GuessNumber, 2);
    EXPECT_TRUE(Box(5)->Visible());
    EXPECT_EQ(Module1::StudentScore, score);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, AfterSolutionTest,
    ::testing::Values(AfterSolution{"solves row 1, then types two letters into its fourth box", 1,
                                    1000, AfterSolution::Entry::TypedLetters},
                      AfterSolution{"the same once the clearing is armed, before its first tick", 1,
                                    5050, AfterSolution::Entry::TypedLetters},
                      AfterSolution{"solves row 2, then pastes into its fourth box", 2, 1000,
                                    AfterSolution::Entry::Paste},
                      AfterSolution{"solves row 1, deletes the fourth letter and takes a hint", 1,
                                    1000, AfterSolution::Entry::Hint},
                      AfterSolution{"solves row 4, deletes the fourth letter and takes a hint", 4,
                                    1000, AfterSolution::Entry::Hint}));
