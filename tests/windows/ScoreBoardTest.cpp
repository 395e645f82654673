/*
 * Drives the score board window as a player would, from signing in through a game to the board's
 * buttons, its close button and its design values. Tests either play a game or call OpenBoard with
 * a name and a score; that opening already stores the score and fills the list, so whatever is
 * checked afterwards includes its effects. Windows are looked up again by class name after each
 * step, because the buttons close one window and open another. Player name, score and database
 * handle are shared state in Module1, which the windows read and the tests inspect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "runtime/ui/Runtime.h"
#include "tests/windows/WindowsFixture.h"
#include "windows/Window2.h"
#include "windows/Window3.h"

namespace {

class ScoreBoardTest : public WindowsTest {
  protected:
    // The board does not create a missing score file, so an empty one has to exist before any
    // window opens.
    void SetUp() override { scores.create(); }
    // Gives an empty reference when no such window is open, which the tests use to show that a
    // window has closed.
    rt::Ref<Window1> GameWindow() const { return Open<Window1>(Window1::kClassName); }
    rt::Ref<Window3> Board() const { return Open<Window3>(Window3::kClassName); }
};

// Sign in, play a word to an ace, leave by "End Session": the board stores the game and lists
// the player's rows; "Play Again" starts a new game.
TEST_F(ScoreBoardTest, WholeFlowFromSignInToPlayAgain) {
    scores.addScores("Ann", {300, 50}, 1);
    // Idx 7 is the highest in the file, so the game played below must be stored with 8, although
    // only three rows precede it. This player's row must not appear in Ann's list.
    scores.addScores("Other", {999}, 7);

    rt::Ref<Window2> signIn = OpenSignIn();
    harness.type(*signIn->TextField1(), "Ann");
    harness.pressReturn(*signIn);
    signIn.reset();
    harness.advance(500);
    rt::Ref<Window1> game = GameWindow();
    ASSERT_TRUE(game);
    harness.advance(200);  // the first row appears
    // Read from the shared state, so the test types the right letters whichever word the game has
    // picked.
    const std::string word = Module1::CurrentWord.str();
    ASSERT_EQ(word.size(), 4u);
    for (int box = 1; box <= 4; ++box) {
        // Boxes count from 1 and letters from 0: box 1 takes word.substr(0, 1), box 4 takes
        // word.substr(3, 1).
        auto field =
            rt::ref_cast<rt::TextField>(game->ControlByName_("TextField" + std::to_string(box)));
        ASSERT_TRUE(harness.type(*field, word.substr(box - 1, 1)));
    }
    // Kept now, because "Play Again" sets the shared score back to 0. It must be above 0, since a
    // score of 0 is not stored at all.
    const int32_t score = Module1::StudentScore;
    ASSERT_GT(score, 0);
    ASSERT_TRUE(harness.press(*game->BevelButton1()));  // "End Session"
    game.reset();

    rt::Ref<Window3> board = Board();
    ASSERT_TRUE(board);
    EXPECT_FALSE(GameWindow());
    EXPECT_TRUE(board->shown());
    EXPECT_EQ(board->BackColor(), rt::RGB(0, 100, 0));
    // The board writes this date into the row it stores, so the same text identifies the game in
    // the file and in the list.
    const std::string stamp = Module1::myDate->SQLDateTime().str();
    EXPECT_EQ(scores.rows().back(), (ScoreRow{8, "Ann", score, stamp}));
    EXPECT_EQ(commits(), 1);

    rt::Ref<rt::Listbox> list = board->DataList();
    ASSERT_EQ(list->ListCount(), 3);
    // Only Ann's rows, by falling score, with the rank counted from 1. The new game is expected
    // between 300 and 50, which puts it at index 1, the row selected below.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "Ann", "300"}, {"2", "Ann", std::to_string(score)}, {"3", "Ann", "50"}};
    for (int32_t row = 0; row < 3; ++row)
        for (int32_t cell = 0; cell < 3; ++cell)
            EXPECT_EQ(list->Cell(row, cell).str(), expected[row][cell]) << row << "," << cell;
    EXPECT_EQ(list->Cell(1, 3).str(), stamp);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(board->Focus().get(), board->BevelButton1().get());
    EXPECT_EQ(board->Label1()->Text(), "Verbalune Scores");
    // The two hidden labels carry the opening's results: Label2 the number of listed rows, Label3
    // the Idx given to the new row.
    EXPECT_EQ(board->Label2()->Text(), "3");
    EXPECT_EQ(board->Label3()->Text(), "8");
    EXPECT_FALSE(board->Label2()->Visible());
    EXPECT_FALSE(board->Label3()->Visible());
    // The connection is closed again once the opening is done, not held for as long as the board
    // is shown.
    EXPECT_FALSE(Module1::db->IsConnected());

    harness.clearLogs();
    ASSERT_TRUE(harness.press(*board->BevelButton1()));
    EXPECT_EQ(harness.played().front(), "Click");
    EXPECT_FALSE(Board());
    ASSERT_TRUE(GameWindow());
    EXPECT_EQ(Module1::StudentScore, 0);  // a new game
}

// Opening the sign-in window does not clear the player's name in the shared state, and the board
// has closed by then, which leaves a single window.
TEST_F(ScoreBoardTest, NewPlayerOpensAFreshSignInWindow) {
    rt::Ref<Window3> board = OpenBoard("Ann", 0);
    harness.clearLogs();
    ASSERT_TRUE(harness.press(*board->BevelButton2()));
    EXPECT_FALSE(Board());
    rt::Ref<Window2> signIn = Open<Window2>(Window2::kClassName);
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->TextField1()->Text(), "");
    EXPECT_EQ(harness.played(), (std::vector<std::string>{"Click", "Chimes"}));
    EXPECT_EQ(Module1::StudentName, "Ann");
    EXPECT_EQ(OpenWindowCount(), 1u);
}

TEST_F(ScoreBoardTest, QuitEndsTheApplication) {
    rt::Ref<Window3> board = OpenBoard("Ann", 0);
    // Sounds from the opening are dropped, so that the next check sees only what the button plays.
    harness.clearLogs();
    ASSERT_TRUE(harness.press(*board->BevelButton4()));
    EXPECT_EQ(harness.played(), std::vector<std::string>{"Click"});
    EXPECT_TRUE(harness.finished());
    EXPECT_EQ(harness.exitCode(), 0);
    EXPECT_EQ(OpenWindowCount(), 0u);
}

TEST_F(ScoreBoardTest, CloseButtonOpensNothingElse) {
    rt::Ref<Window3> board = OpenBoard("Ann", 40);
    harness.clearLogs();
    ASSERT_TRUE(harness.closeByButton(*board));
    board.reset();
    // Long enough for a delayed opening to show itself, should closing the board have started a
    // timer.
    harness.advance(10000);
    EXPECT_EQ(OpenWindowCount(), 0u);
    EXPECT_EQ(harness.played(), std::vector<std::string>{});
    EXPECT_EQ(scores.rows().size(), 1u);  // the opening's store stands
}

TEST_F(ScoreBoardTest, AskingAgainReturnsTheOpenBoardAndItsTimerNeverFires) {
    rt::Ref<Window3> board = OpenBoard("Ann", 40);
    // The accessor returns the open instance. A second construction would store the score again,
    // which the row count below rules out.
    EXPECT_EQ(Window3::Window3_().get(), board.get());
    EXPECT_EQ(scores.rows().size(), 1u);  // no second opening, no second store
    // A running timer with a period of 1000 would come due sixty times in this span; Mode 0 keeps
    // it off.
    harness.advance(60000);
    EXPECT_EQ(board->Timer1()->Mode(), 0);
    EXPECT_EQ(board->Timer1()->Period(), 1000);
    ASSERT_TRUE(harness.doubleClick(*board->Canvas1(), 5, 5));
    EXPECT_EQ(OpenWindowCount(), 1u);
}

// Checks the layout's fixed values together with those the opening sets afterwards. The score is 0
// and the file empty, so no listed row affects them.
TEST_F(ScoreBoardTest, DesignValues) {
    rt::Ref<Window3> board = OpenBoard("Ann", 0);
    EXPECT_EQ(board->Width(), 1024);
    EXPECT_EQ(board->Height(), 768);
    EXPECT_EQ(board->Placement(), 0);
    EXPECT_EQ(board->Title(), "Verbalune created by Marrowfen");
    EXPECT_EQ(board->MenuBar(), nullptr);
    EXPECT_FALSE(board->MaximizeButton());

    // Columns are left, top, width, height, tab index and visibility. The tab indexes have gaps,
    // for example from 3 to 8, so they cannot be derived from the position in this table.
    const struct {
        const char* name;
        int32_t left, top, width, height, tabIndex;
        bool visible;
    } frames[] = {
        {"Canvas1", 0, 0, 922, 160, 0, true},        {"Label1", 30, 150, 705, 50, 1, true},
        {"BevelButton1", 25, 680, 270, 35, 2, true}, {"BevelButton2", 303, 680, 270, 35, 3, true},
        {"DataList", 25, 205, 725, 465, 8, true},    {"Label2", 771, 205, 100, 20, 12, false},
        {"Label3", 771, 237, 68, 20, 13, false},     {"BevelButton4", 580, 680, 170, 35, 14, true},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        auto c = rt::ref_cast<rt::RectControl>(board->ControlByName_(f.name));
        // Stops before the dereferences below if the name is unknown or the control is of another
        // class.
        ASSERT_TRUE(c);
        EXPECT_EQ((std::vector{c->Left(), c->Top(), c->Width(), c->Height(), c->TabIndex()}),
                  (std::vector{f.left, f.top, f.width, f.height, f.tabIndex}));
        EXPECT_EQ(c->Visible(), f.visible);
        EXPECT_EQ(c->Index(), INT32_MIN);
    }
    // The eight framed controls above plus Timer1, which has no rectangle and so cannot be in that
    // table.
    EXPECT_EQ(board->controls().size(), 9u);
    EXPECT_EQ(board->Timer1()->classTable()->name(), "Window3.Timer1");
    EXPECT_EQ(board->Label1()->TextSize(), 35.0);
    EXPECT_EQ(board->Label1()->TextUnit(), 2);
    EXPECT_EQ(board->Label2()->TextSize(), 18.0);
    EXPECT_EQ(board->Label2()->Text(), "0");  // written by the opening: the row count
    const struct {
        rt::Ref<rt::BevelButton> button;
        const char* caption;
    } buttons[] = {{board->BevelButton1(), "Play Again"},
                   {board->BevelButton2(), "New Player"},
                   {board->BevelButton4(), "Quit"}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->Caption(), b.caption);
        EXPECT_EQ(b.button->TextFont(), "System");
        EXPECT_EQ(b.button->TextSize(), 0.0);
        EXPECT_EQ(b.button->CaptionAlign(), 3);
        EXPECT_FALSE(b.button->HasBackColor());
    }
    rt::Ref<rt::Listbox> list = board->DataList();
    // The comparison is exact, so the trailing space in "Rank " counts.
    EXPECT_EQ((std::vector<rt::String>{list->Heading(0), list->Heading(1), list->Heading(2),
                                       list->Heading(3)}),
              (std::vector<rt::String>{"Rank ", "Name", "Score", "Date"}));
    // As the opening prepares the list.
    EXPECT_EQ(list->ColumnCount(), 4);
    EXPECT_EQ(list->TextSize(), 14.0);
    EXPECT_EQ(list->TextFont(), "Times New Roman");
    // One width for each of the four columns, adding up to 100%.
    EXPECT_EQ(list->ColumnWidths(), "8%,40%,22%,30%");
    EXPECT_EQ(list->ScrollBarHorizontal(), false);
    EXPECT_EQ(list->ScrollWidth_(), -1);
}

}  // namespace
