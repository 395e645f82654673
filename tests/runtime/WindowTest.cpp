/*
 * Tests the life of runtime windows: which handlers construction runs, when a window can be found
 * by its class name, when it is released, and when the application ends. A test makes a
 * TestWindow, fills in its handler hooks and only then calls build, which runs the constructor;
 * layout and createControls run inside build, so setting them afterwards has no effect. The
 * handlers append to one log shared by all test windows, and the tests compare that log to check
 * order. Button presses, the virtual clock and the exit code come from the harness, so nothing
 * waits in real time.
 */
#include <string>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/PropertyListWriter.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/SetProperties.h"
#include "tests/runtime/UiFixture.h"

namespace {

using ::testing::ElementsAre;

class WindowTest : public UiTest {};

TEST_F(WindowTest, ConstructionRunsLayoutCreateControlsShowThenOpen) {
    // The step lines say whether the window was shown when the handler ran.
    auto shownAtDesign = make();
    shownAtDesign->layout = [](TestWindow& w) {
        rt::SetProperties_(
            w, rt::PropertyListWriter().string("Title", "Shown").boolean("Visible", true).list());
    };
    build(shownAtDesign);
    EXPECT_THAT(log(), ElementsAre("Layout", "CreateControls", "Open shown"));
    // All windows write to the same log, so the first window's steps must be gone before the
    // second's exact sequence is compared.
    log().clear();

    auto hiddenAtDesign = make();
    hiddenAtDesign->layout = [](TestWindow& w) { w.setVisible(false); };
    build(hiddenAtDesign);
    // Being open and being visible are separate: a window hidden by its own layout still gets its
    // Open handler and counts as open, but the step line lacks "shown".
    EXPECT_THAT(log(), ElementsAre("Layout", "CreateControls", "Open"));
    EXPECT_TRUE(hiddenAtDesign->isOpen());
    hiddenAtDesign->Show();
    EXPECT_TRUE(hiddenAtDesign->shown());
    // The presenter lists windows in the order they were shown: the first during construction, the
    // second only through the explicit Show() above.
    EXPECT_EQ(harness.presenter().shownWindows(), std::vector<std::string>({"Shown", ""}));
}

// Allocation and construction are two steps. After make() alone the object has its class table, so
// methods can be dispatched on it, but no handler has run and the lookup by class name does not
// find it.
TEST_F(WindowTest, NewObjectRunsNoConstructor) {
    auto w = make();
    EXPECT_TRUE(log().empty());
    EXPECT_EQ(w->state(), rt::Window::State::New);
    EXPECT_FALSE(rt::GetImplicitWindow_("TestWindow.TestWindow"));
    EXPECT_EQ(w->classTable(), &TestWindow::Class());
}

TEST_F(WindowTest, ImplicitWindowIsTheOpenOneAndNeverAClosedOne) {
    EXPECT_FALSE(rt::GetImplicitWindow_("TestWindow.TestWindow"));
    // The test holds this reference to the end, so the failed lookups below come from closing and
    // not from destruction.
    auto first = build(make());
    auto other = build(make(OtherWindow::Class()));
    EXPECT_EQ(rt::GetImplicitWindow_("TestWindow.TestWindow").get(), first.get());
    EXPECT_EQ(rt::GetImplicitWindow_(rt::String("OtherWindow.OtherWindow")).get(), other.get());
    // Asked from the window's own Close handler, the window is already gone.
    first->close = [&](TestWindow&) {
        EXPECT_FALSE(rt::GetImplicitWindow_("TestWindow.TestWindow"));
    };
    first->Close();
    EXPECT_FALSE(rt::GetImplicitWindow_("TestWindow.TestWindow"));  // though the object lives on
    // A new instance of the same class takes over the name, even while the closed one still
    // exists.
    auto second = build(make());
    EXPECT_EQ(rt::GetImplicitWindow_("TestWindow.TestWindow").get(), second.get());
    first->Show();  // a closed window never comes back
    EXPECT_EQ(rt::GetImplicitWindow_("TestWindow.TestWindow").get(), second.get());
}

TEST_F(WindowTest, AWindowClosingItselfStaysValidUntilItsHandlerReturns) {
    // A weak reference lets the test reach the window without keeping it alive. The strong one, w,
    // ends with the inner scope.
    rt::WeakRef<TestWindow> watch;
    {
        auto w = make();
        w->createControls = [](TestWindow& win) {
            auto b = win.add<rt::BevelButton>("Bevel1");
            win.bind(*b, rt::BevelButton::kAction, "TestWindow.BevelAction", "( BevelButton )");
            win.add<rt::Label>("Label1");
        };
        w->onControlEvent = [](rt::Control& c) {
            // This strong reference is dropped right after Close(), so that from then on nothing
            // in the handler or the test owns the window.
            rt::Ref<rt::Window> self = c.window();
            self->Close();
            self.reset();
            // Only the runtime holds the window now; it must still be whole.
            rt::Ref<rt::Window> again = c.window();
            // A failed ASSERT returns from this lambda only, not from the test; the missing
            // "handler end" would then also break the log comparison below.
            ASSERT_TRUE(again);
            rt::ref_cast<rt::Label>(again->ControlByName_("Label1"))->setText("still here");
            TestWindow::log().push_back("handler end");
        };
        build(w);
        watch = rt::WeakRef<TestWindow>(w.get());
    }
    // The temporary from lock() ends with this statement. The test keeps only the button, which
    // must not keep its window alive.
    auto button = rt::ref_cast<rt::BevelButton>(watch.lock()->ControlByName_("Bevel1"));
    EXPECT_TRUE(harness.press(*button));
    // "Close shown" stands between the action and "handler end" because Close() runs the Close
    // handler at once, nested in the button's handler, and then returns to it.
    EXPECT_THAT(log(), ElementsAre("Layout", "CreateControls", "Open shown", "Action Bevel1",
                                   "Close shown", "handler end"));
    EXPECT_TRUE(watch.expired());  // released once the handler was done
    // The button outlives its window, and its link back then reads as empty instead of dangling.
    EXPECT_FALSE(button->window());
}

// The application goes on while one window is open and finishes with the last. closeByButton
// returns false when the window has no close button or is closed already, so a refused close does
// not count towards the end.
TEST_F(WindowTest, TheLastWindowClosingEndsTheApplication) {
    auto a = build(make());
    auto b = build(make(OtherWindow::Class()));
    EXPECT_TRUE(harness.closeByButton(*a));
    EXPECT_FALSE(harness.finished());
    b->setCloseButton(false);
    EXPECT_FALSE(harness.closeByButton(*b));
    b->setCloseButton(true);
    EXPECT_TRUE(harness.closeByButton(*b));
    EXPECT_TRUE(harness.finished());
    EXPECT_FALSE(harness.closeByButton(*b));  // closed already
}

// Between Close() and the build that follows, no window is open. The end of the application must
// therefore be decided after the handler returns, or the new window would come too late.
TEST_F(WindowTest, ClosingOneWindowThenShowingAnotherInAHandlerGoesOn) {
    auto a = make();
    a->createControls = [](TestWindow& w) {
        auto b = w.add<rt::PushButton>("Push1");
        w.bind(*b, rt::PushButton::kAction, "TestWindow.PushAction", "( PushButton )");
    };
    a->onControlEvent = [&](rt::Control& c) {
        c.window()->Close();
        build(make(OtherWindow::Class()));
    };
    build(a);
    harness.press(*rt::ref_cast<rt::PushButton>(a->ControlByName_("Push1")));
    EXPECT_FALSE(harness.finished());
    EXPECT_TRUE(rt::GetImplicitWindow_("OtherWindow.OtherWindow"));
}

// Quit only records the request and the exit code. The handler runs on to its end, which is why
// "after Quit" precedes both Close steps.
TEST_F(WindowTest, QuitClosesEveryWindowAfterTheHandlerReturns) {
    auto a = build(make());
    auto b = make(OtherWindow::Class());
    b->createControls = [](TestWindow& w) {
        auto item = w.add<rt::PushButton>("Quit");
        w.bind(*item, rt::PushButton::kAction, "TestWindow.PushAction", "( PushButton )");
    };
    b->onControlEvent = [](rt::Control&) {
        rt::Quit(3);
        TestWindow::log().push_back("after Quit");
    };
    build(b);
    log().clear();
    harness.press(*rt::ref_cast<rt::PushButton>(b->ControlByName_("Quit")));
    // One "Close shown" for each of the two windows; the step does not name the window.
    EXPECT_THAT(log(), ElementsAre("Action Quit", "after Quit", "Close shown", "Close shown"));
    EXPECT_FALSE(a->isOpen());
    EXPECT_FALSE(b->isOpen());
    EXPECT_TRUE(harness.finished());
    EXPECT_EQ(harness.exitCode(), 3);
    EXPECT_EQ(rt::RuntimeExit(), 3);
}

TEST_F(WindowTest, RunReturnsWhenNothingIsLeftToRun) {
    rt::RuntimeRun_();  // no window: at once
    EXPECT_EQ(harness.now(), 0);

    auto w = make();
    // The single-shot timer is the one thing left to wait for. It starts at virtual time 0 with a
    // period of 3000, so the loop returns with the clock at 3000.
    w->createControls = [](TestWindow& win) {
        auto t = win.add<rt::Timer>("Timer1", TestTimer::Class());
        win.bind(*t, rt::Timer::kAction, "TestWindow.TimerAction", "( Timer )");
        t->setPeriod(3000);
        t->setMode(rt::Timer::kModeSingle);
    };
    w->onControlEvent = [](rt::Control& c) { c.window()->Close(); };
    build(w);
    rt::RuntimeRun_();  // the loop waits on the virtual clock for the timer, which closes the
                        // window
    EXPECT_EQ(harness.now(), 3000);
    EXPECT_TRUE(harness.finished());
}

// Names are compared without regard to case: "label1" finds "Label1", and "LABEL1" is refused as a
// duplicate. An unknown name gives an empty reference, while a null control throws.
TEST_F(WindowTest, ControlsAreRegisteredOnceByName) {
    auto w = build(make());
    auto label = w->add<rt::Label>("Label1");
    EXPECT_EQ(w->ControlByName_("label1").get(), label.get());
    EXPECT_FALSE(w->ControlByName_("Label2"));
    EXPECT_THROW(w->AddControl_("LABEL1", rt::make<rt::Label>()), rt::RuntimeException);
    EXPECT_THROW(w->AddControl_("Label2", nullptr), rt::NilObjectException);
    auto other = build(make(OtherWindow::Class()));
    // The name is free in this window, so the refusal comes from the control already belonging to
    // the first one.
    EXPECT_THROW(other->AddControl_("Label1", label),
                 rt::RuntimeException);  // one window per control
    // The refused additions must leave nothing behind in the window's list.
    EXPECT_EQ(w->controls().size(), 1u);
}

TEST_F(WindowTest, ClassesAndMethodTables) {
    // The runtime's window operations come first, in the runtime's order, in every window class.
    const std::vector<std::string> runtimeOrder = {
        "Window.Constructor", "Window.Close",       "Window.Show",
        "Window.Hide",        "Window._AddControl", "Window._ControlByName",
        "Window.__New",       "Window.MenuBar.Get", "Window.MenuBar.Set"};
    auto methods = TestWindow::Class().methods();
    ASSERT_GE(methods.size(), runtimeOrder.size());
    for (size_t i = 0; i < runtimeOrder.size(); ++i) EXPECT_EQ(methods[i].name, runtimeOrder[i]);
    EXPECT_EQ(methods[runtimeOrder.size()].name, "TestWindow.Layout");

    // Through the table, as the program calls them.
    auto w = make();
    std::vector<rt::Value> none;
    // Invoking the constructor entry opens the window just as build does, so a caller holding only
    // the table can construct one.
    TestWindow::Class().method("Window.Constructor").invoke(*w, none);
    EXPECT_TRUE(w->isOpen());
    // __New takes a class name and returns an object that belongs to no window yet; _AddControl
    // then registers it under its own name.
    std::vector<rt::Value> newArgs = {rt::Value(rt::String("Label"))};
    rt::Value made = TestWindow::Class().method("Window.__New").invoke(*w, newArgs);
    // The table returns a general object reference. The checked cast narrows it to Label and
    // throws if the class does not fit.
    auto label =
        rt::RuntimeCheckCast<rt::Label>(std::get<rt::Ref<rt::Object>>(made), rt::Label::Class());
    std::vector<rt::Value> addArgs = {rt::Value(rt::String("Label1")),
                                      rt::Value(rt::Ref<rt::Object>(label))};
    TestWindow::Class().method("Window._AddControl").invoke(*w, addArgs);
    std::vector<rt::Value> byName = {rt::Value(rt::String("Label1"))};
    EXPECT_EQ(std::get<rt::Ref<rt::Object>>(
                  TestWindow::Class().method("Window._ControlByName").invoke(*w, byName))
                  .get(),
              label.get());

    // Casts follow the runtime's hierarchy.
    struct Case {
        rt::Ref<rt::Object> object;
        const rt::ClassTable& to;
        bool passes;
    };
    // A cast passes for the object's own class or an ancestor, never for a sibling: a TextField is
    // a TextEdit and a RectControl but not a Label. A Timer has no rectangle, and a Window is not
    // a Control.
    const std::vector<Case> casts = {
        {rt::make<rt::TextField>(), rt::RectControl::Class(), true},
        {rt::make<rt::TextField>(), rt::TextEdit::Class(), true},
        {rt::make<rt::TextField>(), rt::Label::Class(), false},
        {rt::RuntimeNewObject(TestTimer::Class()), rt::Timer::Class(), true},
        {rt::make<rt::Timer>(), rt::RectControl::Class(), false},
        {w, rt::Window::Class(), true},
        {w, rt::Control::Class(), false},
    };
    for (const Case& c : casts) {
        if (c.passes) {
            EXPECT_NO_THROW(rt::RuntimeCheckCast(c.object, c.to)) << c.to.name();
        } else {
            EXPECT_THROW(rt::RuntimeCheckCast(c.object, c.to), rt::IllegalCastException)
                << c.to.name();
        }
    }
}

}  // namespace
