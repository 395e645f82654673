/*
 * Keeps timers and scheduled calls in one unsorted list, runs those that are due, and settles work
 * that had to wait for a running handler. Each due item goes from runDue through dispatch, where
 * depth_ counts the nesting. When depth_ is back at zero, afterHandler carries out a requested
 * quit, then checks for open windows, then drops the deferred objects. An open message box or a
 * finished quit stops due items from running.
 */
#include "runtime/ui/EventLoop.h"

#include <algorithm>
#include <exception>

#include "runtime/core/ExceptionHelper.h"
#include "runtime/present/Presenter.h"
#include "runtime/ui/Runtime.h"
#include "runtime/ui/Timer.h"
#include "runtime/ui/Window.h"

namespace rt {

namespace {

SteadyClock& steadyClock() {
    static SteadyClock clock;
    return clock;
}

}  // namespace

EventLoop& EventLoop::current() {
    static EventLoop loop;
    return loop;
}

EventLoop::EventLoop() : clock_(&steadyClock()) {
    RegisterScheduler(this);
}

EventLoop::~EventLoop() {
    RegisterScheduler(nullptr);
}

void EventLoop::setClock(Clock* clock) {
    clock_ = clock ? clock : &steadyClock();
    notifySchedule();
}

std::optional<int64_t> EventLoop::nextDeadline() const {
    if (quitDone_ || schedule_.empty())
        return std::nullopt;
    auto earliest =
        std::min_element(schedule_.begin(), schedule_.end(),
                         [](const Entry& a, const Entry& b) { return a.deadline < b.deadline; });
    return earliest->deadline;
}

void EventLoop::runDue() {
    while (!modal() && !quitDone_) {
        // The clock is read again on each round, because the item just run may have taken time or
        // changed the schedule.
        const int64_t now = clock_->nowMs();
        auto next = schedule_.end();
        // The smallest deadline wins, then the smallest sequence: at time 120, of two entries with
        // deadline 100 and sequences 4 and 2, the one with 2 runs first.
        for (auto it = schedule_.begin(); it != schedule_.end(); ++it) {
            if (it->deadline > now)
                continue;
            if (next == schedule_.end() || it->deadline < next->deadline ||
                (it->deadline == next->deadline && it->sequence < next->sequence))
                next = it;
        }
        if (next == schedule_.end())
            break;
        // The call and timer are copied out because erase invalidates next. The entry goes before
        // the work runs, so work that arms itself again keeps its new entry. An entry whose timer
        // no longer exists is simply dropped.
        const ScheduledCall* call = next->call;
        Ref<Timer> timer = next->timer.lock();
        schedule_.erase(next);
        if (call)
            dispatch([call] { call->run(); });
        else if (timer)
            dispatch([&] { timer->fire_(); });
    }
}

void EventLoop::runUntil(int64_t deadline) {
    // Timers are held while a message box is open, so time only moves on then.
    while (!modal() && !quitDone_) {
        // Asked anew on each round, since handlers can arm timers: one due at 30 that arms itself
        // for 60 fires twice on the way to 100.
        std::optional<int64_t> next = nextDeadline();
        if (!next || *next > deadline)
            break;
        clock_->waitUntil(*next);
        runDue();
    }
    // Also reached when a message box or a quit ends the loop early, so the clock is still waited
    // on up to the deadline.
    clock_->waitUntil(deadline);
}

// Exceptions are caught whatever the policy, so that depth_ is lowered on failure too; otherwise
// inHandler would stay true and deferred work would never be settled.
void EventLoop::dispatch(const std::function<void()>& work, EscapePolicy policy) {
    std::exception_ptr escaped;
    ++depth_;
    try {
        work();
    } catch (...) {
        escaped = std::current_exception();
    }
    --depth_;
    if (escaped && policy == EscapePolicy::Report)
        UnhandledException_(escaped);
    // Comes before the rethrow, so a propagated exception does not skip a pending quit or release.
    // Nested dispatches leave this to the outermost one.
    if (depth_ == 0)
        afterHandler();
    if (escaped && policy == EscapePolicy::Propagate)
        std::rethrow_exception(escaped);
}

void EventLoop::leaveModal() {
    // A surplus call cannot take the count below zero. With two boxes open, closing one leaves the
    // loop modal.
    if (modal_ > 0)
        --modal_;
    if (modal_ == 0)
        notifySchedule();  // timers held meanwhile may be due now
}

void EventLoop::releaseLater(Ref<Object> object) {
    if (depth_ > 0)
        releaseLater_.push_back(std::move(object));
}

void EventLoop::requestQuit(int32_t exitCode) {
    exitCode_ = exitCode;
    quitRequested_ = true;
    if (depth_ == 0)
        afterHandler();
}

void EventLoop::windowsMayBeGone() {
    windowCheckPending_ = true;
    if (depth_ == 0)
        checkWindows();
}

void EventLoop::checkWindows() {
    // Judged once the handler is done, so that closing one window before showing the next does
    // not end the application.
    windowCheckPending_ = false;
    if (OpenWindows_().empty())
        lastWindowClosed_ = true;
}

void EventLoop::afterHandler() {
    if (quitRequested_ && !quitting_ && !quitDone_)
        carryOutQuit();
    if (windowCheckPending_)
        checkWindows();
    // Destructors may hand over more objects; keep going until nothing waits.
    while (!releaseLater_.empty()) {
        // Swapping empties the member first, so destructors that run as batch goes out of scope
        // append to a different vector from the one being destroyed.
        std::vector<Ref<Object>> batch;
        batch.swap(releaseLater_);
    }
}

void EventLoop::carryOutQuit() {
    quitting_ = true;
    ++depth_;  // the windows' Close handlers run as one handler would
    bool cancelled = false;
    // The local vector holds a reference to each window, so isOpen can still be asked after Close.
    // Windows close from the end of the list to its start.
    std::vector<Ref<Window>> windows = OpenWindows_();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        try {
            (*it)->Close();
        } catch (...) {
            UnhandledException_(std::current_exception());
        }
        if ((*it)->isOpen())
            cancelled = true;  // its CancelClose kept it open
    }
    --depth_;
    quitting_ = false;
    // Cleared in both cases: after a cancelled quit a later request starts afresh, and after a
    // completed one quitDone_ bars another round.
    quitRequested_ = false;
    if (!cancelled) {
        quitDone_ = true;
        schedule_.clear();
    }
    notifySchedule();
}

void EventLoop::schedule(Entry entry) {
    // Keeps at most one entry per key. Arming again also takes a new sequence, which puts the item
    // behind others with the same deadline.
    std::erase_if(schedule_, [&](const Entry& e) { return e.key == entry.key; });
    entry.sequence = nextSequence_++;
    schedule_.push_back(std::move(entry));
    notifySchedule();
}

void EventLoop::arm(Timer& timer, int64_t deadline) {
    schedule(Entry{WeakRef<Timer>(&timer), nullptr, &timer, deadline, 0});
}

void EventLoop::callAt(const ScheduledCall& call, int64_t deadlineMs) {
    schedule(Entry{WeakRef<Timer>(), &call, &call, deadlineMs, 0});
}

void EventLoop::cancel(const ScheduledCall& call) {
    if (std::erase_if(schedule_, [&](const Entry& e) { return e.key == &call; }) > 0)
        notifySchedule();
}

std::optional<int64_t> EventLoop::dueAt(const ScheduledCall& call) const {
    for (const Entry& e : schedule_)
        if (e.key == &call)
            return e.deadline;
    return std::nullopt;
}

void EventLoop::disarm(Timer& timer) {
    if (std::erase_if(schedule_, [&](const Entry& e) { return e.key == &timer; }) > 0)
        notifySchedule();
}

void EventLoop::forget(const Timer& timer) {
    std::erase_if(schedule_, [&](const Entry& e) { return e.key == &timer; });
}

bool EventLoop::armed(const Timer& timer) const {
    return std::any_of(schedule_.begin(), schedule_.end(),
                       [&](const Entry& e) { return e.key == &timer; });
}

// The clock, the nesting depth and the sequence counter keep their values, and the presenter is
// not notified.
void EventLoop::reset() {
    schedule_.clear();
    releaseLater_.clear();
    modal_ = 0;
    quitRequested_ = false;
    quitting_ = false;
    quitDone_ = false;
    lastWindowClosed_ = false;
    windowCheckPending_ = false;
    exitCode_ = 0;
}

void EventLoop::notifySchedule() {
    present::Current().scheduleChanged(*this);
}

}  // namespace rt
