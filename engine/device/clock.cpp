#include "engine/device/clock.h"

#include <cmath>
#include <ctime>

#include "engine/core/time.h"

namespace engine {
namespace {

std::optional<DateTime>& StartStorage() {
    static std::optional<DateTime> start;
    return start;
}

// Whole seconds of unscaled engine time. The frame sum carries float noise (50 frames of
// 0.02f add up to just under 1), so round to milliseconds before truncating.
int64_t ElapsedWholeSeconds() {
    double milliseconds = std::round(Time::unscaledTime * 1000.0);
    return static_cast<int64_t>(std::floor(milliseconds / 1000.0));
}

}  // namespace

void Clock::SetStart(const DateTime& start) {
    StartStorage() = start;
}
void Clock::ClearStart() {
    StartStorage().reset();
}
std::optional<DateTime> Clock::Start() {
    return StartStorage();
}

DateTime Clock::RealLocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return DateTime();
    // A leap second (tm_sec 60) is folded into the minute's last second.
    auto value =
        DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
    return value ? *value : DateTime();
}

DateTime DateTime::Now() {
    auto& start = StartStorage();
    // Without --now the real clock is read once, so later calls stay in step with engine time.
    if (!start) start = Clock::RealLocalNow().AddSeconds(-ElapsedWholeSeconds());
    return start->AddSeconds(ElapsedWholeSeconds());
}

}  // namespace engine
