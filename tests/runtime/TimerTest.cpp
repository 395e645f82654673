/*
 * Checks when and in what order the event loop runs timers and one-off scheduled calls, in virtual
 * time that moves only as the harness is told. A typical test arms a timer with setMode, moves the
 * clock with advance and compares the "name@time" strings collected in fired. A firing goes
 * through the bound TestWindow.TimerAction to the window's onControlEvent hook, which records it.
 * Tests that need another record replace that hook, and then fired holds only what their own hook
 * puts there.
 */
#include <string>
#include <vector>

#include "runtime/core/Date.h"
#include "runtime/core/Scheduler.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/Runtime.h"
#include "tests/runtime/UiFixture.h"

namespace {

using ::testing::ElementsAre;

// Timers of a window, each bound to the window's action handler; the handler records the virtual
// time of every firing.
class TimerTest : public UiTest {
  protected:
    // The log is cleared after the build, so tests that compare the whole log see only lines
    // written from then on.
    void SetUp() override {
        window = build(make());
        log().clear();
        window->onControlEvent = [this](rt::Control& c) {
            fired.push_back(c.Name().str() + "@" + std::to_string(harness.now()));
            // The firing is recorded first, so an action that takes time cannot change its own
            // entry. While onFire is set the source must be a Timer, since the reference cast
            // throws for any other control.
            if (onFire)
                onFire(dynamic_cast<rt::Timer&>(c));
        };
    }

    // The timer comes back bound but not armed: a test starts it with setMode.
    rt::Ref<rt::Timer> timer(const char* name, int32_t period) {
        auto t = window->add<rt::Timer>(name, TestTimer::Class());
        window->bind(*t, rt::Timer::kAction, "TestWindow.TimerAction", "( Timer )");
        t->setPeriod(period);
        return t;
    }

    rt::Ref<TestWindow> window;
    std::vector<std::string> fired;
    std::function<void(rt::Timer&)> onFire;
};

TEST_F(TimerTest, SingleModeFiresOnceAndIsOffWhenTheActionRuns) {
    auto t = timer("Timer1", 1500);
    std::vector<int32_t> modeInAction;
    // The parameter hides the fixture's fired vector inside this lambda.
    onFire = [&](rt::Timer& fired) { modeInAction.push_back(fired.Mode()); };
    t->setMode(rt::Timer::kModeSingle);
    // One millisecond short of the period; the next step reaches 1500 exactly, and the long one
    // after it would reveal a second firing.
    harness.advance(1499);
    EXPECT_TRUE(fired.empty());
    harness.advance(1);
    harness.advance(10000);
    EXPECT_THAT(fired, ElementsAre("Timer1@1500"));
    EXPECT_THAT(modeInAction, ElementsAre(0));
    EXPECT_EQ(t->Mode(), 0);
}

// Deadlines count from the arming time, not from the end of a step. In the last case the clock
// stands at 299, 301, 599 and 1000, yet the firings must read 300, 600 and 900.
TEST_F(TimerTest, MultipleModeKeepsItsGridWhateverTheSteps) {
    struct Case {
        const char* what;
        std::vector<int64_t> steps;
    };
    const std::vector<Case> cases = {
        {"one jump", {1000}},
        {"uneven steps", {143, 143, 143, 143, 143, 143, 142}},
        {"steps across deadlines", {299, 2, 298, 401}},
    };
    for (const Case& c : cases) {
        fired.clear();
        auto t = timer(c.what, 300);
        // The clock runs on from case to case, so expected times are relative to this start.
        const int64_t start = harness.now();
        t->setMode(rt::Timer::kModeMultiple);
        for (int64_t step : c.steps) harness.advance(step);
        // Left running, the timer would fire into the next case's list.
        t->setMode(rt::Timer::kModeOff);
        std::vector<std::string> expected;
        for (int64_t at : {300, 600, 900})
            expected.push_back(std::string(c.what) + "@" + std::to_string(start + at));
        EXPECT_EQ(fired, expected) << c.what;
    }
}

TEST_F(TimerTest, ASlowActionDoesNotShiftTheLaterFirings) {
    auto t = timer("Timer1", 100);
    onFire = [&](rt::Timer&) {
        // The action itself takes 250 ms of (virtual) time.
        harness.clock().waitUntil(harness.now() + 250);
    };
    t->setMode(rt::Timer::kModeMultiple);
    // The firing at 400 lasts until 650 and so skips 500 and 600; 700 is the next on the grid and
    // just within the advance.
    harness.advance(700);
    // 100 runs until 350; the firings at 200 and 300 were missed, the next on the grid is 400.
    EXPECT_THAT(fired, ElementsAre("Timer1@100", "Timer1@400", "Timer1@700"));
}

TEST_F(TimerTest, SettingTheModeAgainRestartsThePeriod) {
    for (int32_t mode : {rt::Timer::kModeSingle, rt::Timer::kModeMultiple}) {
        fired.clear();
        const std::string name = "Mode" + std::to_string(mode);
        auto t = timer(name.c_str(), 1000);
        const int64_t start = harness.now();
        t->setMode(mode);
        harness.advance(600);
        // The same mode is set again at 600, so the firing moves from 1000 to 1600. In multiple
        // mode the one after that would be at 2600, long after the timer is turned off.
        t->setMode(mode);
        harness.advance(1000);
        t->setMode(rt::Timer::kModeOff);
        EXPECT_THAT(fired, ElementsAre(name + "@" + std::to_string(start + 1600)));
    }
}

TEST_F(TimerTest, DueTimersFireInDeadlineOrderTiesInArmingOrder) {
    auto a = timer("A", 200);
    auto b = timer("B", 100);
    auto c = timer("C", 200);
    auto d = timer("D", 300);
    // Armed in another order than created, so the two cannot be confused. B is armed again after
    // each firing, behind A and C for 200 and behind D for 300, and therefore comes last in both
    // ties.
    d->setMode(rt::Timer::kModeSingle);
    a->setMode(rt::Timer::kModeSingle);
    c->setMode(rt::Timer::kModeSingle);
    b->setMode(rt::Timer::kModeMultiple);
    harness.advance(300);
    EXPECT_THAT(fired, ElementsAre("B@100", "A@200", "C@200", "B@200", "D@300", "B@300"));
}

TEST_F(TimerTest, AnActionRunsOnlyAfterTheHandlerThatArmedIt) {
    auto t = timer("Timer1", 0);
    auto button = window->add<rt::PushButton>("Push1");
    window->bind(*button, rt::PushButton::kAction, "TestWindow.PushAction", "( PushButton )");
    // This replaces the hook from SetUp, so the order is read from the log. The window writes its
    // own line before it calls the hook, which puts "Action Push1" ahead of "handler done".
    window->onControlEvent = [&](rt::Control& c) {
        if (c.Name() == "Push1") {
            t->setMode(rt::Timer::kModeSingle);  // due at once, yet not inside the setter
            log().push_back("handler done");
        } else {
            log().push_back("timer");
        }
    };
    harness.press(*button);
    EXPECT_THAT(log(), ElementsAre("Action Push1", "handler done"));
    harness.advance(1);
    EXPECT_THAT(log(), ElementsAre("Action Push1", "handler done", "Timer Timer1", "timer"));
}

TEST_F(TimerTest, ATimerOfAClosedWindowNeverFires) {
    auto running = timer("Timer1", 100);
    auto later = timer("Timer2", 100);
    running->setMode(rt::Timer::kModeMultiple);
    harness.advance(150);
    window->Close();
    // Arming after the close must have no effect either; the missing deadline at the end shows
    // that neither timer is still queued.
    later->setMode(rt::Timer::kModeSingle);
    harness.advance(1000);
    EXPECT_THAT(fired, ElementsAre("Timer1@100"));
    EXPECT_FALSE(rt::EventLoop::current().nextDeadline().has_value());
}

TEST_F(TimerTest, TimersWaitWhileAMessageBoxIsOpen) {
    auto t = timer("Timer1", 1000);
    auto button = window->add<rt::PushButton>("Push1");
    window->bind(*button, rt::PushButton::kAction, "TestWindow.PushAction", "( PushButton )");
    t->setMode(rt::Timer::kModeMultiple);
    harness.advance(500);
    window->onControlEvent = [&](rt::Control& c) {
        if (c.Name() == "Push1")
            rt::MsgBox("Could not find the database DB4");
        else
            fired.push_back(c.Name().str() + "@" + std::to_string(harness.now()));
    };
    // The hook runs while the box is open and lets 2200 ms pass there, from 500 to 2700.
    harness.presenter().setMessageBoxHook([&](const rt::String&) { harness.advance(2200); });
    harness.press(*button);
    EXPECT_TRUE(fired.empty());  // 1000, 2000 passed while the box was open
    EXPECT_EQ(harness.now(), 2700);
    // A step of zero moves no time but still runs what is due, hence the entry at 2700.
    harness.advance(0);  // dismissed: what waited runs once, then the grid goes on
    harness.advance(300);
    EXPECT_THAT(fired, ElementsAre("Timer1@2700", "Timer1@3000"));
}

TEST_F(TimerTest, InvalidModesAreRefused) {
    auto t = timer("Timer1", 100);
    EXPECT_THROW(t->setMode(3), rt::UnsupportedFormatException);
    EXPECT_THROW(t->setMode(-1), rt::UnsupportedFormatException);
    // A refused mode leaves the old one in place.
    EXPECT_EQ(t->Mode(), 0);
}

TEST_F(TimerTest, VirtualTimeIsTheWallClock) {
    harness.setWallTime(
        std::chrono::system_clock::from_time_t(946684800 + 10));  // hh:00:10 in whole-hour zones
    // A Date takes the time at its construction, so one is made before the advance and one after.
    rt::Date start;
    harness.advance(61000);
    rt::Date later;
    EXPECT_EQ(start.Second(), 10);
    EXPECT_EQ(later.Second(), 11);
    // 61 seconds lead from second 10 to second 11 of the next minute; the modulo covers minute 59.
    EXPECT_EQ(later.Minute(), (start.Minute() + 1) % 60);
}

}  // namespace

namespace {

// The scheduled calls are constants whose lambdas capture nothing, so they reach the test's list
// through this pointer. It must be set before a call runs.
std::vector<std::string>* gCallLog = nullptr;
int64_t CallTime() {
    return rt::CurrentScheduler()->nowMs();
}
constexpr rt::ScheduledCall kFirstCall{
    [] { gCallLog->push_back("first@" + std::to_string(CallTime())); }};
constexpr rt::ScheduledCall kSecondCall{
    [] { gCallLog->push_back("second@" + std::to_string(CallTime())); }};

// The loop is the scheduler that runtime code below the windows (the sound output) arms: a call
// waits in the timers' schedule, runs once at its time in deadline order with them, is replaced by
// a later arming and can be cancelled.
TEST_F(TimerTest, ScheduledCallsRunInTheTimersScheduleOnce) {
    gCallLog = &fired;
    rt::Scheduler* scheduler = rt::CurrentScheduler();
    ASSERT_EQ(scheduler, &rt::EventLoop::current());
    auto t = timer("Timer1", 300);
    t->setMode(rt::Timer::kModeSingle);
    scheduler->callAt(kFirstCall, 100);
    scheduler->callAt(kFirstCall, 400);  // in place of 100
    // Due together with Timer1 but armed after it, so it runs second.
    scheduler->callAt(kSecondCall, 300);
    EXPECT_EQ(scheduler->dueAt(kFirstCall), 400);
    harness.advance(350);
    // A call that has already run can be armed again; cancelling it leaves no due time and no
    // second entry.
    scheduler->callAt(kSecondCall, 500);
    scheduler->cancel(kSecondCall);
    EXPECT_FALSE(scheduler->dueAt(kSecondCall));
    harness.advance(1000);
    EXPECT_THAT(fired, ElementsAre("Timer1@300", "second@300", "first@400"));
    EXPECT_FALSE(scheduler->dueAt(kFirstCall));
    // The list belongs to the fixture and ends with the test, so the pointer must not outlive it.
    gCallLog = nullptr;
}

}  // namespace
