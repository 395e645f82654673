#pragma once

#include <cstdint>
#include <vector>

#include "runtime/ui/Control.h"

namespace rt {

// A timer control. Its Action runs through the event loop, never inside the setter that armed it:
// Mode 1 fires once, one Period after the mode was set, and the mode is 0 again by the time the
// action runs; Mode 2 fires every Period from the moment it was set, without drift; setting the
// mode (or the period) of an armed timer starts its period anew; Mode 0 stops it. A timer of a
// closed window never fires.
class Timer : public Control {
  public:
    static constexpr int32_t kAction = 0;  // a timer's list holds only its own event

    static constexpr int32_t kModeOff = 0;
    static constexpr int32_t kModeSingle = 1;
    static constexpr int32_t kModeMultiple = 2;

    static ClassTable& Class();  // "Timer"

    Timer();
    ~Timer() override;

    int32_t Mode() const { return mode_; }
    void setMode(int32_t v);  // outside 0 to 2 raises UnsupportedFormatException
    int32_t Period() const { return period_; }
    void setPeriod(int32_t v);  // milliseconds; negative counts as 0
    bool Enabled() const { return enabled_; }
    void setEnabled(bool v);  // a disabled timer keeps its mode and does not fire

    // Starts the period of an armed timer anew.
    void Reset();
    // Receivers are kept for the platform's interface; the runtime raises Action to the bound
    // handler only.
    void addActionNotificationReceiver(const Ref<Object>& receiver);
    void removeActionNotificationReceiver(const Ref<Object>& receiver);
    // Raises Action now, as a firing would (without changing the mode).
    void CallAction_();

    // The loop calls this when the timer is due.
    void fire_();
    int64_t nextFiring_() const { return due_; }

  private:
    void rearm();
    void scheduleOnGrid();

    int32_t mode_ = 0;
    int32_t period_ = 1000;
    bool enabled_ = true;
    int64_t armedAt_ = 0;      // when the current mode was set; mode 2 counts its periods from here
    int64_t due_ = 0;          // the next firing while armed
    uint64_t generation_ = 0;  // counts the times the mode or period was set
    std::vector<Ref<Object>> receivers_;

  public:
    static constexpr std::tuple kProperties{
        declare(PropertyId::Mode, "Mode", &Timer::mode_, &Timer::setMode),
        declare(PropertyId::Period, "Period", &Timer::period_, &Timer::setPeriod),
        declare(PropertyId::Enabled, "Enabled", &Timer::enabled_, &Timer::setEnabled),
    };
};

}  // namespace rt
