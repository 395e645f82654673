/*
 * Turns a timer's mode, period and enabled flag into due times that it hands to the event loop,
 * which calls fire_ when one is reached. Changes from code go through rearm, which counts from the
 * present moment; repeated firings go through scheduleOnGrid, which keeps the original starting
 * point.
 */
#include "runtime/ui/Timer.h"

#include <algorithm>

#include "runtime/core/Exceptions.h"
#include "runtime/ui/EventLoop.h"
#include "runtime/ui/PropertyTable.h"

namespace rt {

namespace {

// A period below 1 ms counts as 1 ms, so time always moves between two firings.
int64_t effectivePeriod(int32_t period) {
    // Also keeps the division in scheduleOnGrid away from zero.
    return std::max<int64_t>(1, period);
}

}  // namespace

ClassTable& Timer::Class() {
    static ClassTable& table =
        defineClass("Timer", &Control::Class(), factoryOf<Timer>(), designEntries(kProperties),
                    {
                        {"Timer.addActionNotificationReceiver", "( actionNotificationReceiver )",
                         invoker(&Timer::addActionNotificationReceiver)},
                        {"Timer.removeActionNotificationReceiver", "( actionNotificationReceiver )",
                         invoker(&Timer::removeActionNotificationReceiver)},
                        {"Timer.Reset", "(  )", invoker(&Timer::Reset)},
                        {"Timer._CallAction", "(  )", invoker(&Timer::CallAction_)},
                    });
    return table;
}

Timer::Timer() {
    setClassTable(&Class());
}

Timer::~Timer() {
    EventLoop::current().forget(*this);
}

void Timer::setMode(int32_t v) {
    if (v < kModeOff || v > kModeMultiple)
        throw UnsupportedFormatException("timer mode " + std::to_string(v) + " is not 0, 1 or 2");
    setProperty<&Timer::mode_>(*this, v);
    rearm();
}

void Timer::setPeriod(int32_t v) {
    setProperty<&Timer::period_>(*this, std::max(0, v));
    // An idle timer only stores the period; an armed one starts over with it.
    if (EventLoop::current().armed(*this))
        rearm();
}

void Timer::setEnabled(bool v) {
    setProperty<&Timer::enabled_>(*this, v);
    rearm();
}

void Timer::Reset() {
    if (EventLoop::current().armed(*this))
        rearm();
}

void Timer::addActionNotificationReceiver(const Ref<Object>& receiver) {
    if (receiver && std::find(receivers_.begin(), receivers_.end(), receiver) == receivers_.end())
        receivers_.push_back(receiver);
}

void Timer::removeActionNotificationReceiver(const Ref<Object>& receiver) {
    std::erase(receivers_, receiver);
}

void Timer::CallAction_() {
    raiseEvent(kAction);
}

void Timer::rearm() {
    // Counted even if the timer ends up stopped, so fire_ can tell that the action changed it.
    ++generation_;
    EventLoop& loop = EventLoop::current();
    loop.disarm(*this);
    if (mode_ == kModeOff || !enabled_ || windowClosed_())
        return;
    armedAt_ = loop.now();
    due_ = armedAt_ + effectivePeriod(period_);
    loop.arm(*this, due_);
}

void Timer::scheduleOnGrid() {
    // Whole periods from the moment the mode was set: late firings never shift the later ones.
    const int64_t period = effectivePeriod(period_);
    const int64_t now = EventLoop::current().now();
    // The first grid point strictly after now. Armed at 1000 with period 250, at 1600 it gives
    // 1000 + (2 + 1) * 250 = 1750; at exactly 1500 it is also 1750.
    due_ = armedAt_ + ((now - armedAt_) / period + 1) * period;
    EventLoop::current().arm(*this, due_);
}

void Timer::fire_() {
    if (mode_ == kModeOff || !enabled_ || windowClosed_())
        return;
    // The action may drop the last other reference, and members are read after it.
    Ref<Timer> keep(this);
    if (mode_ == kModeSingle) {
        // Written directly, since setMode would call rearm.
        setProperty<&Timer::mode_>(*this, kModeOff);
    } else {
        scheduleOnGrid();  // before the action, so that the action may stop or restart it
    }
    // If the action sets the mode, rearm has already chosen the next due time, and the changed
    // count keeps the code below from replacing it.
    const uint64_t generation = generation_;
    raiseEvent(kAction);
    // An action that ran past the next firing skips the firings it missed.
    if (mode_ == kModeMultiple && generation_ == generation && !windowClosed_() &&
        due_ <= EventLoop::current().now())
        scheduleOnGrid();
}

}  // namespace rt
