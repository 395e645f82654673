/*
 * Drives the sign-in window on the harness's simulated clock and checks its sounds, the name it
 * stores and the windows left open. The tests type into the name field and press OK, which copies
 * the text to Module1::StudentName and starts a 500 ms hand-over to the game window; a separate
 * timer plays the name prompt at 1500 ms. Before time is advanced past the hand-over, a test lets
 * go of its own reference and afterwards looks windows up by class name, so the checks rest on
 * what the program itself keeps open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_state/Module1.h"
#include "game_window/layout/Window1.h"
#include "runtime/core/Text.h"
#include "runtime/media/Picture.h"
#include "tests/windows/WindowsFixture.h"
#include "windows/Window2.h"

namespace {

using rt::testing::SoundRecord;
using Event = rt::SoundEvent;

class SignInTest : public WindowsTest {
  protected:
    // Looks the window up afresh on each call and gives an empty reference while no game window is
    // open, which the tests use to tell "not yet" from "handed over".
    rt::Ref<Window1> GameWindow() const { return Open<Window1>(Window1::kClassName); }
};

TEST_F(SignInTest, OpensGreenWithChimesFocusInNameFieldAndPromptsAfter1500ms) {
    rt::Ref<Window2> w = OpenSignIn();
    ASSERT_TRUE(w);
    EXPECT_EQ(OpenWindowCount(), 1u);
    EXPECT_TRUE(w->shown());
    EXPECT_EQ(w->BackColor(), rt::RGB(0, 100, 0));
    EXPECT_EQ(w->Focus().get(), w->TextField1().get());
    EXPECT_EQ(w->TextField1()->Text(), "");
    // Building the window plays no click: only the chimes.
    EXPECT_EQ(harness.sounds(), (std::vector<SoundRecord>{{0, "Chimes", Event::Played}}));

    // Stops one millisecond short of the prompt's 1500 ms, so the following advance(1) pins the
    // exact moment at which it plays.
    harness.advance(1499);
    EXPECT_EQ(harness.played(), std::vector<std::string>{"Chimes"});
    harness.advance(1);
    EXPECT_EQ(harness.sounds().back(), (SoundRecord{1500, "TypeNameOK", Event::Played}));
    harness.advance(10000);  // single mode: the prompt is not repeated
    EXPECT_EQ(Count("TypeNameOK"), 1);
}

// What OK makes of the field's text: only an empty field is replaced; nothing is trimmed.
TEST_F(SignInTest, NameIsTakenAsTyped) {
    const struct {
        std::string typed;
        std::string name;
    } cases[] = {
        {"", "Anonymous student"},  {"   ", "   "},
        {" Ann Lee ", " Ann Lee "}, {"ann", "ann"},
        {"a\tb", "a\tb"},           {"Zoë 🦉", "Zoë 🦉"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A name that no case types: if typing alone changed the stored name, the check before OK
        // would notice.
        Module1::StudentName = "previous player";
        rt::Ref<Window2> w = OpenSignIn();
        ASSERT_TRUE(w);
        harness.clearLogs();
        harness.type(*w->TextField1(), c.typed);
        // One click per change of the text, then OK's own click.
        EXPECT_EQ(Count("Click"), static_cast<int32_t>(rt::Len(c.typed)));
        EXPECT_EQ(Module1::StudentName, "previous player");
        ASSERT_TRUE(harness.press(*w->PushButton1()));
        EXPECT_EQ(Module1::StudentName.str(), c.name);
        EXPECT_EQ(Count("Click"), static_cast<int32_t>(rt::Len(c.typed)) + 1);
        // sounds() also records stops, while Count goes by played(). OK's stop of the prompt is
        // therefore the last record here although the prompt has not been heard in this case.
        EXPECT_EQ(harness.sounds().back().name, "TypeNameOK");
        EXPECT_EQ(harness.sounds().back().event, Event::Stopped);
        w.reset();
        harness.advance(500);
        ASSERT_TRUE(GameWindow());
        // The cases share one harness, so the game window has to go before the next sign-in;
        // otherwise GameWindow() could find the previous case's window.
        GameWindow()->Close();
    }
}

TEST_F(SignInTest, GameWindowOpens500msAfterOkAndSignInCloses) {
    rt::Ref<Window2> w = OpenSignIn();
    harness.advance(2000);
    harness.type(*w->TextField1(), "Ann");
    ASSERT_TRUE(harness.pressReturn(*w));  // Return in the name field presses OK, the default
    EXPECT_EQ(Module1::StudentName, "Ann");
    w.reset();

    // At 499 ms the sign-in window must still be there without a game window; one millisecond
    // later the two have changed places, with no moment at which both count as open.
    harness.advance(499);
    EXPECT_FALSE(GameWindow());
    EXPECT_TRUE(Open<Window2>(Window2::kClassName));
    harness.advance(1);
    ASSERT_TRUE(GameWindow());
    EXPECT_TRUE(GameWindow()->shown());
    EXPECT_FALSE(Open<Window2>(Window2::kClassName));
    EXPECT_EQ(OpenWindowCount(), 1u);
}

TEST_F(SignInTest, SecondOkBeforeHandOverTakesTheFieldAgainAndOpensOneGame) {
    rt::Ref<Window2> w = OpenSignIn();
    harness.type(*w->TextField1(), "Bo");
    harness.press(*w->PushButton1());
    harness.advance(300);
    // Two deletions empty the field holding "Bo", so the second OK stores the replacement name
    // over the first one.
    harness.deleteBackward(*w->TextField1(), 2);
    harness.press(*w->PushButton1());
    EXPECT_EQ(Module1::StudentName, "Anonymous student");
    w.reset();
    // The first OK alone would hand over at 500 ms. The second comes at 300 ms and moves that to
    // 800: at 799 there is no game window yet, at 800 there is.
    harness.advance(499);  // the second OK set the hand-over anew
    EXPECT_FALSE(GameWindow());
    harness.advance(1);
    EXPECT_TRUE(GameWindow());
    // Extra time for a leftover of the first hand-over to show itself as a second window.
    harness.advance(1000);
    EXPECT_EQ(OpenWindowCount(), 1u);
}

// The prompt timer is not stopped by OK: it plays if the window is still open when it fires.
TEST_F(SignInTest, PromptPlaysAfterOkOnlyWhileTheWindowIsOpen) {
    // OK at 100 ms closes the window at 600, before the prompt is due, so the count is 0. OK at
    // 1200 ms closes it at 1700, so the prompt at 1500 is still heard once.
    for (int64_t okAt : {100, 1200}) {
        SCOPED_TRACE(okAt);
        rt::Ref<Window2> w = OpenSignIn();
        harness.clearLogs();
        harness.advance(okAt);
        harness.press(*w->PushButton1());
        w.reset();
        harness.advance(3000);
        EXPECT_EQ(Count("TypeNameOK"), okAt + 500 > 1500 ? 1 : 0);
        ASSERT_TRUE(GameWindow());
        GameWindow()->Close();
    }
}

TEST_F(SignInTest, CloseButtonBeforeOkStoresNoNameAndOpensNothing) {
    rt::Ref<Window2> w = OpenSignIn();
    harness.type(*w->TextField1(), "Ann");
    ASSERT_TRUE(harness.closeByButton(*w));
    w.reset();
    // Longer than both the 1500 ms prompt and the 500 ms hand-over, so a timer that outlived its
    // window would have fired by now.
    harness.advance(5000);
    EXPECT_EQ(Module1::StudentName, "");
    EXPECT_FALSE(GameWindow());
    EXPECT_EQ(OpenWindowCount(), 0u);
}

TEST_F(SignInTest, ALaterSignInWindowStartsEmptyAndKeepsTheOldNameUntilOk) {
    rt::Ref<Window2> first = OpenSignIn();
    harness.type(*first->TextField1(), "Ann");
    harness.press(*first->PushButton1());
    first.reset();
    harness.advance(500);
    GameWindow()->Close();

    harness.clearLogs();
    rt::Ref<Window2> second = OpenSignIn();
    EXPECT_EQ(second->TextField1()->Text(), "");
    EXPECT_EQ(harness.played(), std::vector<std::string>{"Chimes"});
    // The name lives in Module1 and not in the window, so it outlasts both the first sign-in
    // window and the game window.
    EXPECT_EQ(Module1::StudentName, "Ann");
}

TEST_F(SignInTest, LongPastedNameIsKeptWhole) {
    rt::Ref<Window2> w = OpenSignIn();
    // The field's LimitText is 0, as DesignValues checks, and 10000 characters must pass through
    // it uncut.
    const std::string name(10000, 'x');
    harness.paste(*w->TextField1(), name);
    harness.press(*w->PushButton1());
    EXPECT_EQ(Module1::StudentName.str(), name);
}

// The design values, as the window and its controls hold them once it is open.
TEST_F(SignInTest, DesignValues) {
    rt::Ref<Window2> w = OpenSignIn();
    EXPECT_EQ(w->Width(), 1024);
    EXPECT_EQ(w->Height(), 768);
    EXPECT_EQ(w->Title(), "Verbalune created by Marrowfen");
    EXPECT_EQ(w->Placement(), 2);
    EXPECT_FALSE(w->MaximizeButton());
    EXPECT_TRUE(w->CloseButton());
    EXPECT_EQ(w->MenuBar(), nullptr);

    const struct {
        const char* name;
        int32_t left, top, width, height, tabIndex;
    } frames[] = {{"Canvas1", 0, 0, 922, 160, 0},
                  {"Label1", 30, 150, 406, 45, 1},
                  {"TextField1", 30, 210, 235, 25, 0},
                  {"PushButton1", 277, 210, 80, 20, 5}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.name);
        auto c = rt::ref_cast<rt::RectControl>(w->ControlByName_(f.name));
        ASSERT_TRUE(c);
        // INT32_MIN is the Index held by a control whose design list carries the bytes 80 00 00
        // 00, as Canvas1 of the score board does in WindowClassesTest.
        EXPECT_EQ(c->Index(), INT32_MIN);
        // Compared as one vector, so a mismatch prints the five numbers together.
        EXPECT_EQ((std::vector{c->Left(), c->Top(), c->Width(), c->Height(), c->TabIndex()}),
                  (std::vector{f.left, f.top, f.width, f.height, f.tabIndex}));
        EXPECT_TRUE(c->Visible());
        EXPECT_TRUE(c->LockLeft() && c->LockTop() && !c->LockRight() && !c->LockBottom());
    }
    EXPECT_TRUE(w->Canvas1()->Backdrop());
    EXPECT_FALSE(w->Canvas1()->AcceptFocus());
    EXPECT_EQ(w->Label1()->Text(), "Verbalune");
    EXPECT_EQ(w->Label1()->TextColor(), rt::RGB(255, 229, 2));
    EXPECT_EQ(w->Label1()->TextSize(), 35.0);
    EXPECT_EQ(w->Label1()->TextUnit(), 2);
    EXPECT_EQ(w->Label1()->TextFont(), "Times New Roman");
    EXPECT_EQ(w->TextField1()->TextSize(), 16.0);
    EXPECT_EQ(w->TextField1()->LimitText(), 0);
    EXPECT_EQ(w->TextField1()->TextFont(), "Times New Roman");
    EXPECT_EQ(w->PushButton1()->Caption(), "OK");
    EXPECT_TRUE(w->PushButton1()->Default());
    EXPECT_EQ(w->PushButton1()->TextFont(), "System");
    EXPECT_EQ(w->PushButton1()->TextSize(), 0.0);  // the font's default size

    const struct {
        const char* name;
        const char* className;
        int32_t period;
    } timers[] = {{"Timer1", "Window2.Timer1", 1500}, {"Timer2", "Window2.Timer2", 500}};
    for (const auto& t : timers) {
        SCOPED_TRACE(t.name);
        auto timer = rt::ref_cast<rt::Timer>(w->ControlByName_(t.name));
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->classTable()->name(), t.className);
        EXPECT_EQ(timer->Period(), t.period);
    }
    // The hand-over timer must be off on opening; if it were running, the game window would appear
    // 500 ms later without an OK.
    EXPECT_EQ(w->Timer2()->Mode(), 0);
    // The four framed controls and the two timers; a control added to the window has to be added
    // to the tables above as well.
    EXPECT_EQ(w->controls().size(), 6u);
}

}  // namespace
