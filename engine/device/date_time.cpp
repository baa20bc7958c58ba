/*
 * Keeps a moment as one count of wall-clock seconds from 1970 and converts to calendar fields only
 * at the edges. FromParts checks the fields and folds them into the count; Parse cuts text into
 * the same fields and leaves the range checks to it. The getters go the other way, splitting the
 * count into a day number, which civil turns into a date, and a second of that day. Shifts work on
 * the count alone and saturate at both ends of the range.
 */
#include "engine/device/date_time.h"

#include <algorithm>
#include <cstdio>

#include "engine/device/civil_days.h"

namespace engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kMinSeconds = civil::DaysFromCivil(1, 1, 1) * kSecondsPerDay;
constexpr int64_t kMaxSeconds = civil::DaysFromCivil(9999, 12, 31) * kSecondsPerDay + 86399;

// Floor division, so times before 1970 still land on the right day.
int64_t DayOf(int64_t seconds) {
    // Plain division would round toward zero. For -1 this gives -((1 + 86399) / 86400) = -1, which
    // is 1969-12-31, and SecondOfDay then gets -1 + 86400 = 86399, which is 23:59:59.
    return seconds >= 0 ? seconds / kSecondsPerDay
                        : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}
int64_t SecondOfDay(int64_t seconds) {
    return seconds - DayOf(seconds) * kSecondsPerDay;
}

// Reads `count` decimal digits at `at`; -1 if any is not a digit.
int Digits(std::string_view text, size_t at, size_t count) {
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool SeparatorsAt(std::string_view text) {
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
           text[16] == ':';
}

}  // namespace

DateTime::DateTime() : seconds_(kMinSeconds) {}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > civil::DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    int64_t days = civil::DaysFromCivil(year, month, day);
    return DateTime(days * kSecondsPerDay + hour * 3600 + minute * 60 + second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // The length test must come first: SeparatorsAt and Digits index as far as position 18 without
    // a bounds check.
    if (text.size() != 19 || !SeparatorsAt(text)) return std::nullopt;
    int parts[6] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2),
                    Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2)};
    if (std::any_of(std::begin(parts), std::end(parts), [](int p) { return p < 0; }))
        return std::nullopt;
    return FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

bool DateTime::IsLeapYear(int year) {
    return civil::IsLeapYear(year);
}
int DateTime::DaysInMonth(int year, int month) {
    return civil::DaysInMonth(year, month);
}

std::string DateTime::ToString() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year(), month(), day(),
                  hour(), minute(), second());
    return buffer;
}

int DateTime::year() const {
    return civil::CivilFromDays(DayOf(seconds_)).year;
}
int DateTime::month() const {
    return civil::CivilFromDays(DayOf(seconds_)).month;
}
int DateTime::day() const {
    return civil::CivilFromDays(DayOf(seconds_)).day;
}
int DateTime::hour() const {
    return static_cast<int>(SecondOfDay(seconds_) / 3600);
}
int DateTime::minute() const {
    return static_cast<int>(SecondOfDay(seconds_) / 60 % 60);
}
int DateTime::second() const {
    return static_cast<int>(SecondOfDay(seconds_) % 60);
}

DateTime DateTime::Date() const {
    return DateTime(DayOf(seconds_) * kSecondsPerDay);
}

DateTime DateTime::AddSeconds(int64_t seconds) const {
    // Saturate instead of overflowing: the range ends long before int64 does.
    int64_t room = seconds >= 0 ? kMaxSeconds - seconds_ : kMinSeconds - seconds_;
    // For negative seconds the room is negative or zero too, so max picks the smaller step. At
    // 9999-12-31T23:59:50 the room is 9, and adding 60 stops at 23:59:59.
    int64_t result =
        seconds >= 0 ? seconds_ + std::min(seconds, room) : seconds_ + std::max(seconds, room);
    return DateTime(result);
}

DateTime DateTime::AddDays(int64_t days) const {
    // The number of days in the whole range. A larger shift would hit the end anyway, so clamping
    // to it changes no result, while it keeps the multiplication below from overflowing before
    // AddSeconds can saturate.
    const int64_t limit = (kMaxSeconds - kMinSeconds) / kSecondsPerDay + 1;
    return AddSeconds(std::clamp(days, -limit, limit) * kSecondsPerDay);
}

bool DateTime::IsSameDay(const DateTime& other) const {
    return DayOf(seconds_) == DayOf(other.seconds_);
}

int64_t WholeDaysBetween(const DateTime& from, const DateTime& to) {
    return (to - from).Days();
}

}  // namespace engine
