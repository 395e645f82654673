#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "runtime/core/Object.h"
#include "runtime/core/String.h"

namespace rt {

using WallTime = std::chrono::system_clock::time_point;

// Where "now" comes from: the system clock, or a test's virtual clock.
using WallClockSource = std::function<WallTime()>;
void SetWallClockSource(WallClockSource source);  // empty: the system clock
WallTime WallNow();

// A moment in local time, to the second.
class Date : public Object {
  public:
    Date();  // the current moment
    explicit Date(WallTime moment);

    static Ref<Date> Now();
    // "YYYY-MM-DD HH:MM:SS" back to a date; nil when the text is not one.
    static Ref<Date> FromSQLDateTime(const String& text);

    int32_t Year() const { return parts_.year; }
    int32_t Month() const { return parts_.month; }
    int32_t Day() const { return parts_.day; }
    int32_t Hour() const { return parts_.hour; }
    int32_t Minute() const { return parts_.minute; }
    int32_t Second() const { return parts_.second; }
    WallTime moment() const { return moment_; }

    // "YYYY-MM-DD HH:MM:SS", local time: the form stored in and read back from the database.
    String SQLDateTime() const;

  private:
    struct Parts {
        int32_t year, month, day, hour, minute, second;
    };
    WallTime moment_;
    Parts parts_;
};

}  // namespace rt
