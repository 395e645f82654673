#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/core/Object.h"
#include "runtime/core/Scheduler.h"
#include "runtime/ui/Clock.h"

namespace rt {

class Timer;

// Whether an exception that escapes dispatched work is reported there (the loop's rule) or passed
// on to the caller (start-up, which has a handler of its own).
enum class EscapePolicy { Report, Propagate };

// The one event loop of the process. It owns the timer schedule and the work that must wait until
// the running handler has returned (a requested quit, releasing closed windows). Presenters drive
// it: they ask for the next deadline, wait for it in their own way (a QTimer, a sleep, a virtual
// jump) and call runDue(); user input reaches the model through the model objects' user* methods,
// which dispatch through the loop. It is also the runtime's Scheduler: a scheduled call waits in
// the same schedule as the timers and runs as a timer's action does.
class EventLoop : public Scheduler {
  public:
    static EventLoop& current();
    ~EventLoop();

    Clock& clock() const { return *clock_; }
    // nullptr restores the steady clock. The loop does not own the clock.
    void setClock(Clock* clock);
    int64_t now() const { return clock_->nowMs(); }

    // The earliest deadline of an armed timer; nothing when no timer is armed.
    std::optional<int64_t> nextDeadline() const;
    // Fires, one at a time, every timer due at the clock's current time, in deadline order (ties
    // in arming order). Does nothing while a modal message box is open or after the quit.
    void runDue();
    // Waits on the clock until `deadline`, firing the timers due on the way; see VirtualClock.
    void runUntil(int64_t deadline);

    // Runs program-facing work to its end; once the outermost dispatch returns, a quit requested
    // meanwhile is carried out and closed windows are released.
    void dispatch(const std::function<void()>& work, EscapePolicy policy = EscapePolicy::Report);
    bool inHandler() const { return depth_ > 0; }

    // While a modal message box is open no program code runs: due timers wait.
    void enterModal() { ++modal_; }
    void leaveModal();
    bool modal() const { return modal_ > 0; }

    // Keeps an object alive until the running handler has returned (released at once outside one).
    void releaseLater(Ref<Object> object);

    // Quit: every open window is closed after the running handler returns, then the loop ends.
    void requestQuit(int32_t exitCode);
    bool quitRequested() const { return quitRequested_; }
    // True once the application has quit, or its last window has closed and no new one opened:
    // RuntimeRun_ returns then.
    bool finished() const { return quitDone_ || lastWindowClosed_; }
    bool quitDone() const { return quitDone_; }
    int32_t exitCode() const { return exitCode_; }

    // The runtime's window list tells the loop when windows come and go: once no window is open
    // after a handler (or outside one), the application is done.
    void windowOpened() { lastWindowClosed_ = false; }
    void windowsMayBeGone();
    void markFinished() { lastWindowClosed_ = true; }

    // Timer schedule (used by Timer).
    void arm(Timer& timer, int64_t deadline);
    void disarm(Timer& timer);
    // A timer that is being destroyed leaves the schedule without telling the presenter.
    void forget(const Timer& timer);
    bool armed(const Timer& timer) const;

    // Scheduler.
    int64_t nowMs() const override { return now(); }
    void callAt(const ScheduledCall& call, int64_t deadlineMs) override;
    void cancel(const ScheduledCall& call) override;
    std::optional<int64_t> dueAt(const ScheduledCall& call) const override;

    // Forgets every timer, deferred object and quit state (RuntimeInit, the test harness).
    void reset();

  private:
    EventLoop();
    void afterHandler();
    void carryOutQuit();
    void notifySchedule();
    void checkWindows();

    struct Entry {
        WeakRef<Timer> timer;       // nil for a scheduled call
        const ScheduledCall* call;  // nil for a timer
        const void* key;            // the timer or the call
        int64_t deadline;
        uint64_t sequence;  // arming order breaks ties
    };
    // Arms the entry's timer or call in place of its earlier arming; the sequence is set here.
    void schedule(Entry entry);

    Clock* clock_;
    std::vector<Entry> schedule_;
    uint64_t nextSequence_ = 0;
    int depth_ = 0;
    int modal_ = 0;
    std::vector<Ref<Object>> releaseLater_;
    bool quitRequested_ = false;
    bool quitting_ = false;
    bool quitDone_ = false;
    bool lastWindowClosed_ = false;
    bool windowCheckPending_ = false;  // a window closed during the running handler
    int32_t exitCode_ = 0;
};

}  // namespace rt
