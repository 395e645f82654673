// Submitted rows: their colours, their cost, and what a failed row opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "GameFixture.h"
#include "game/RowJudgement.h"
#include "game_state/Module1.h"
#include "game_window/layout/GameColors.h"
#include "runtime/core/Text.h"
#include "runtime/ui/Runtime.h"
#include "windows/Window3.h"

using GameColors::BoxWhite;
using GameColors::ElsewhereYellow;
using GameColors::MatchGreen;

// The rules compare texts without the runtime; the window's boxes hold runtime strings, and the
// letter test and the row check must keep to the runtime's one case rule.
TEST(GameRules, SameTextIsTheRuntimesStringEquality) {
    for (int a = 1; a < 128; ++a) {
        for (int b = 1; b < 128; ++b) {
            const std::string x(1, static_cast<char>(a));
            const std::string y(1, static_cast<char>(b));
            ASSERT_EQ(game::SameText(x, y), rt::RuntimeStringCompare(x, y) == 0) << a << " " << b;
        }
    }
    for (const auto& [x, y] : {std::pair{"Cats", "cATS"}, std::pair{"ab", "a"}, std::pair{"", ""},
                               std::pair{"\xc3\xa9", "\xc3\x89"}})
        EXPECT_EQ(game::SameText(x, y), rt::RuntimeStringCompare(x, y) == 0) << x << " " << y;
}

TEST_F(GameTest, EachBoxIsJudgedByItself) {
    rt::Ref<Window1> window = StartGame();
    // The word "bear" (index 0 is never played, so it is put in place for this round).
    Module1::CurrentWord = "bear";
    Module1::L1 = "b";
    Module1::L2 = "e";
    Module1::L3 = "a";
    Module1::L4 = "r";
    TypeAlong("eeee");
    EXPECT_EQ(Box(1)->BackColor(), ElsewhereYellow);
    EXPECT_EQ(Box(2)->BackColor(), MatchGreen);
    EXPECT_EQ(Box(3)->BackColor(), ElsewhereYellow);
    EXPECT_EQ(Box(4)->BackColor(), ElsewhereYellow);
    // The letters typed stay, and so does the editable row.
    EXPECT_EQ(Box(1)->Text(), "e");
    EXPECT_FALSE(Box(1)->ReadOnly());

    // The next row: "r" elsewhere, "x" absent, a capital that counts as the letter.
    TypeAlong("rxAr");
    EXPECT_EQ(Box(5)->BackColor(), ElsewhereYellow);
    EXPECT_EQ(Box(6)->BackColor(), BoxWhite);
    EXPECT_EQ(Box(7)->BackColor(), MatchGreen);
    EXPECT_EQ(Box(8)->BackColor(), MatchGreen);
}

TEST_F(GameTest, FailedRowsOpenTheNextRowAndMoveTheMessages) {
    struct Step {
        int32_t definitionTop;
        int32_t pointsTop;
        const char* points;
        bool titleRed;
        bool blinking;
        int32_t freshness;  // after the failed row
    };
    constexpr std::array<Step, 6> kSteps = {{
        {335, 275, "Add 80 points", false, false, 1},
        {390, 330, "Add 60 points", false, false, 1},
        {445, 385, "Add 40 points", false, false, 0},  // row 3 spent the flag
        {500, 440, "Add 20 points", false, false, 1},
        {555, 495, "Add 10 points", true, false, 1},
        {610, 560, "Add 5 points", true, true, 1},
    }};
    rt::Ref<Window1> window = StartGame();
    TakeSounds();
    for (int32_t row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        const Step& step = kSteps[static_cast<size_t>(row - 1)];
        TypeAlong(WrongRow());
        EXPECT_EQ(window->Label3()->Text().str(), std::to_string(99 - row));
        EXPECT_EQ(Module1::GuessNumber, row + 1);
        for (int32_t n = 4 * row + 1; n <= 4 * row + 4; ++n) EXPECT_TRUE(Box(n)->Visible()) << n;
        if (row < 6) {
            EXPECT_FALSE(Box(4 * row + 5)->Visible());
        }
        EXPECT_EQ(window->Focus().get(), Box(4 * row + 1).get());
        EXPECT_EQ(window->Label4()->Top(), step.definitionTop);
        EXPECT_EQ(window->Label8()->Top(), step.pointsTop);
        EXPECT_EQ(window->Label8()->Text(), step.points);
        EXPECT_FALSE(window->Label8()->Visible());
        EXPECT_EQ(window->Label1()->TextColor(),
                  step.titleRed ? GameColors::TitleRed : GameColors::TitleYellow);
        EXPECT_EQ(window->Timer7()->Mode(), step.blinking ? 2 : 0);
        EXPECT_EQ(Module1::Freshness, step.freshness);
        // The failed row clicks at once and once more 200 ms later.
        const auto now = TakeSounds();
        ASSERT_FALSE(now.empty());
        EXPECT_EQ(now.back(), "Click");
        Advance(200);
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Click"});
    }
    EXPECT_EQ(window->Timer7()->Period(), 400);

    // The title blinks every 400 ms.
    const bool shown = window->Label1()->Visible();
    Advance(199);  // 399 ms since the blink started
    EXPECT_EQ(window->Label1()->Visible(), shown);
    Advance(1);
    EXPECT_EQ(window->Label1()->Visible(), !shown);
    Advance(400);
    EXPECT_EQ(window->Label1()->Visible(), shown);
}

TEST_F(GameTest, SolvedLaterRowsChimeTwiceAndScoreByRow) {
    constexpr std::array<int32_t, 7> kPoints = {100, 80, 60, 40, 20, 10, 5};
    rt::Ref<Window1> window = StartGame();
    int32_t score = 0;
    for (int32_t row = 1; row <= 7; ++row) {
        SCOPED_TRACE(row);
        Module1::GuessesRemaining = 50;
        FailRowsUpTo(row);
        TakeSounds();
        Module1::GuessesRemaining = 5;
        TypeAlong(Module1::CurrentWord.str());
        score += kPoints[static_cast<size_t>(row - 1)];
        EXPECT_EQ(Module1::StudentScore, score);
        EXPECT_EQ(window->Label3()->Text(), "4");  // the solving row costs a guess
        EXPECT_TRUE(window->Label8()->Visible());
        if (row > 1) {
            EXPECT_EQ(window->Label8()->Text().str(),
                      "Add " + std::to_string(kPoints[static_cast<size_t>(row - 1)]) + " points");
        }
        EXPECT_EQ(window->Label1()->TextColor(), GameColors::TitleYellow);
        EXPECT_EQ(window->Timer7()->Mode(), 0);
        const auto sounds = TakeSounds();
        const size_t chimes =
            static_cast<size_t>(std::count(sounds.begin(), sounds.end(), "Chimes"));
        EXPECT_EQ(chimes, row == 1 ? 1u : 2u);
        Advance(row == 7 ? 6000 + 200 : 5100 + 200);  // the clearing and the next word's first row
        EXPECT_TRUE(Box(1)->Visible());
    }
    EXPECT_EQ(Module1::Aces, 1);
}

TEST_F(GameTest, LastGuessStillScoresAndTheBoardOpensAfterTheClearing) {
    rt::Ref<Window1> window = StartGame();
    Module1::GuessesRemaining = 1;
    TypeAlong("cats");
    EXPECT_EQ(window->Label3()->Text(), "0");
    EXPECT_EQ(window->Timer3()->Mode(), 2);
    EXPECT_EQ(Module1::StudentScore, 100);
    // The scoring counts the shared step counter from 0 again, and the clearing's tick at 5.1 s
    // adds to it, so the sequence ends one tick early.
    Advance(5000);
    SetSecondParity(true);
    Advance(849);
    EXPECT_TRUE(OpenGameWindow());
    EXPECT_EQ(Module1::CurrentWord, "mole");  // the clearing still took the next word
    Advance(1);
    EXPECT_FALSE(OpenGameWindow());
    EXPECT_TRUE(rt::GetImplicitWindow_(Window3::kClassName));
}

// The countdown's expiry that takes the last guess lets play go on with 0 left; the next row
// the player submits, solved or not, then ends the game instead of going below 0.
TEST_F(GameTest, RowCheckAfterTheCountdownTookTheLastGuessEndsTheGame) {
    struct Case {
        const char* player;
        bool solves;
    };
    for (const Case& c : {Case{"fails row 1", false}, Case{"solves the word in row 1", true}}) {
        SCOPED_TRACE(c.player);
        rt::Ref<Window1> window = StartGame();
        Module1::GuessesRemaining = 1;
        Advance(9000);  // nine seconds into the countdown; its expiry takes the last guess
        TypeAlong(Module1::CurrentWord.str().substr(0, 3));
        Advance(1000);
        ASSERT_EQ(window->Label3()->Text(), "0");
        ASSERT_EQ(window->Timer3()->Mode(), 0);

        TypeAlong(c.solves ? Module1::CurrentWord.str().substr(3) : "z");
        EXPECT_EQ(Module1::GuessesRemaining, 0);
        EXPECT_EQ(window->Label3()->Text(), "0");
        EXPECT_EQ(window->Timer3()->Mode(), 2);
        EXPECT_EQ(Module1::StudentScore, c.solves ? 100 : 0);  // the word is still scored
        Advance(6000);
        EXPECT_FALSE(OpenGameWindow());
        if (rt::Ref<rt::Window> board = rt::GetImplicitWindow_(Window3::kClassName))
            board->Close();
    }
}
