#pragma once

#include <cstdint>
#include <optional>

namespace rt {

// A routine that the event loop calls later on its own thread. Calls are armed by address, so
// each must outlive its arming: a constant at namespace scope serves.
struct ScheduledCall {
    void (*run)();
};

// Time and deferred work on the event loop's clock, for runtime code below the user interface
// (the sound output closes an idle device with it). The event loop implements it and registers
// itself when it is made.
class Scheduler {
  public:
    virtual int64_t nowMs() const = 0;
    // Makes `call` due at `deadlineMs`, in place of any time it was due at before. When its time
    // comes it runs once, one at a time with timers and events and as they are, and is disarmed.
    virtual void callAt(const ScheduledCall& call, int64_t deadlineMs) = 0;
    // Nothing happens when `call` is not armed.
    virtual void cancel(const ScheduledCall& call) = 0;
    // The time `call` is due at; nothing when it is not armed.
    virtual std::optional<int64_t> dueAt(const ScheduledCall& call) const = 0;

  protected:
    ~Scheduler() = default;
};

// The registered scheduler; nil before the event loop exists.
Scheduler* CurrentScheduler();
void RegisterScheduler(Scheduler* scheduler);

}  // namespace rt
