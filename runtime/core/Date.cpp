/*
 * Converts between clock moments, local calendar parts and SQL date-time text. Construction ends
 * in the WallTime constructor, which works out the local parts once, so the getters and
 * SQLDateTime only read stored fields.
 */
#include "runtime/core/Date.h"

#include <cstdio>
#include <ctime>

namespace rt {

namespace {
WallClockSource& source() {
    static WallClockSource s;
    return s;
}
}  // namespace

void SetWallClockSource(WallClockSource s) {
    source() = std::move(s);
}

WallTime WallNow() {
    return source() ? source()() : std::chrono::system_clock::now();
}

Date::Date() : Date(WallNow()) {}

// Floor rounds towards the past, also before 1970: half a second before the epoch becomes -1 s,
// not 0.
Date::Date(WallTime moment) : moment_(std::chrono::floor<std::chrono::seconds>(moment)) {
    std::time_t t = std::chrono::system_clock::to_time_t(moment_);
    std::tm local{};
    localtime_r(&t, &local);
    parts_ = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
              local.tm_hour,        local.tm_min,     local.tm_sec};
}

Ref<Date> Date::Now() {
    return make<Date>();
}

Ref<Date> Date::FromSQLDateTime(const String& text) {
    std::tm local{};
    // Filled only when something follows the seconds: "2024-01-02 03:04:05x" converts 7 items
    // instead of 6 and is refused.
    char tail = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon,
                    &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec, &tail) != 6)
        return nullptr;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // Lets mktime decide whether daylight saving applies at that moment.
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1))
        return nullptr;
    return make<Date>(std::chrono::system_clock::from_time_t(t));
}

String Date::SQLDateTime() const {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", parts_.year, parts_.month,
                  parts_.day, parts_.hour, parts_.minute, parts_.second);
    return String(text);
}

}  // namespace rt
