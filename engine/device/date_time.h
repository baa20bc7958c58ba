#pragma once
/// The device's local date and time, to the second. There are no time zones: a DateTime is
/// what the device's wall clock shows, and arithmetic on it is plain calendar arithmetic.
/// Text form "YYYY-MM-DDTHH:MM:SS" (ToString and Parse round-trip exactly).

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A signed length of time in whole seconds: the difference of two DateTimes.
struct TimeSpan {
    int64_t seconds = 0;

    constexpr int64_t TotalSeconds() const { return seconds; }
    constexpr double TotalDays() const { return static_cast<double>(seconds) / 86400.0; }
    /// Whole days, truncated toward zero: 50 hours is 2 days, minus 50 hours is -2.
    constexpr int64_t Days() const { return seconds / 86400; }
    constexpr auto operator<=>(const TimeSpan&) const = default;
};

class DateTime {
  public:
    /// 0001-01-01T00:00:00, the earliest representable moment.
    DateTime();

    /// The date and time from its parts; nullopt unless every part is in range (year 1..9999,
    /// month 1..12, day within the month, leap years counted, hour 0..23, minute and second
    /// 0..59).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                             int minute = 0, int second = 0);
    /// Strict "YYYY-MM-DDTHH:MM:SS": exactly 19 characters, every part checked as in FromParts.
    static std::optional<DateTime> Parse(std::string_view text);
    /// The device's local date and time now; see Clock (clock.h) for where it comes from.
    static DateTime Now();

    static bool IsLeapYear(int year);
    /// Days in that month of that year; 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    /// "YYYY-MM-DDTHH:MM:SS".
    std::string ToString() const;

    int year() const;
    int month() const;
    /// Day of the month, 1..31.
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;

    /// Midnight at the start of this day.
    DateTime Date() const;
    /// Results are kept within 0001-01-01T00:00:00 .. 9999-12-31T23:59:59.
    DateTime AddSeconds(int64_t seconds) const;
    DateTime AddDays(int64_t days) const;

    /// Same year, month and day (the time of day does not matter).
    bool IsSameDay(const DateTime& other) const;

    /// Whole seconds from `other` to this (positive when this is later).
    TimeSpan operator-(const DateTime& other) const { return {seconds_ - other.seconds_}; }
    auto operator<=>(const DateTime&) const = default;

  private:
    explicit DateTime(int64_t secondsSince1970) : seconds_(secondsSince1970) {}
    int64_t seconds_;  // since 1970-01-01T00:00:00 of the same wall clock
};

/// Whole days from `from` to `to`, truncated toward zero (the elapsed time, not the number of
/// midnights crossed: 23:00 to 01:00 the next day is 0 days).
int64_t WholeDaysBetween(const DateTime& from, const DateTime& to);

}  // namespace engine
