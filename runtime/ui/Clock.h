#pragma once

#include <cstdint>

#include "runtime/core/Date.h"

namespace rt {

// Where the event loop takes the time from, in milliseconds since an arbitrary start.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual int64_t nowMs() const = 0;
    // Returns once the clock reads `deadlineMs` or later (at once when it already does).
    virtual void waitUntil(int64_t deadlineMs) = 0;
};

// The program's clock: the monotonic system clock; waiting sleeps.
class SteadyClock : public Clock {
  public:
    int64_t nowMs() const override;
    void waitUntil(int64_t deadlineMs) override;
};

// The tests' clock: time moves only when a test moves it. While installed in the event loop it is
// also the wall clock (Date, WallNow), so seconds and minutes are under the test's control.
class VirtualClock : public Clock {
  public:
    VirtualClock();

    int64_t nowMs() const override { return now_; }
    // Jumps to the deadline (never backwards); fires nothing by itself.
    void waitUntil(int64_t deadlineMs) override;

    // Moves time forward by `ms`, firing every timer that comes due on the way in deadline order
    // (ties in arming order), each at its own deadline. Timers wait while a message box is open.
    void advance(int64_t ms);

    // The wall time that corresponds to the current virtual instant; later instants follow it.
    void setWallTime(WallTime wall);
    WallTime wallNow() const;

  private:
    int64_t now_ = 0;
    WallTime wallAtZero_;  // the wall time of virtual instant 0
};

}  // namespace rt
