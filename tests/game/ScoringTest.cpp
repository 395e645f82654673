// Aces, levels and the cards that count them, within a game and across games.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "GameFixture.h"
#include "app/Module1.h"
#include "app/Resources.h"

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
