/*
 * Supplies real time by sleeping and virtual time by moving a counter. The virtual clock derives
 * its wall time from that counter, and advance() lets the event loop do the moving when the clock
 * is installed there.
 */
#include "runtime/ui/Clock.h"

#include <chrono>
#include <thread>

#include "runtime/ui/EventLoop.h"

namespace rt {

namespace {

// A fixed start, so that a test sees the same dates on every run unless it sets its own.
constexpr int64_t kDefaultWallSeconds = 1704110400;  // 2024-01-01 12:00:00 UTC

}  // namespace

int64_t SteadyClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::waitUntil(int64_t deadlineMs) {
    int64_t left = deadlineMs - nowMs();
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

VirtualClock::VirtualClock() : wallAtZero_(std::chrono::seconds(kDefaultWallSeconds)) {}

void VirtualClock::waitUntil(int64_t deadlineMs) {
    if (deadlineMs > now_)
        now_ = deadlineMs;
}

void VirtualClock::advance(int64_t ms) {
    if (ms < 0)
        ms = 0;
    EventLoop& loop = EventLoop::current();
    // The installed clock is moved by the loop, which fires timers on the way; one that is not
    // installed just jumps.
    if (&loop.clock() == this)
        loop.runUntil(now_ + ms);
    else
        waitUntil(now_ + ms);
}

void VirtualClock::setWallTime(WallTime wall) {
    // Stores the wall time of instant 0. Setting 12:00:00 at 5000 ms stores 11:59:55, so wallNow()
    // at 7000 ms gives 12:00:02.
    wallAtZero_ = wall - std::chrono::milliseconds(now_);
}

WallTime VirtualClock::wallNow() const {
    return wallAtZero_ +
           std::chrono::duration_cast<WallTime::duration>(std::chrono::milliseconds(now_));
}

}  // namespace rt
