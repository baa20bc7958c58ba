/*
 * Checks DateTime as a plain value: parsing and printing, differences, adding days or seconds,
 * calendar helpers and comparison. Most tests are tables of texts that At() or Parse turns into
 * values, with results compared as numbers or printed back as text. No clock or engine is
 * involved, so the tests do not depend on each other or on the current time.
 */
#include "engine/device/date_time.h"

#include <gtest/gtest.h>

using engine::DateTime;

namespace {

// A bad text is recorded as a failure and replaced by the default moment, so the test goes on
// without reading an empty optional. ASSERT cannot be used here, because it needs a function that
// returns void.
DateTime At(const char* text) {
    auto value = DateTime::Parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(DateTime());
}

struct ParseCase {
    const char* text;
    bool valid;
};

TEST(DateTimeTest, ParseAcceptsOnlyRealMomentsAndRoundTrips) {
    // The form is strict: each part has a fixed width, so "23:59:5" is refused, and so is "+9",
    // which a lenient number parser would take. Hour 24 and second 60 are outside the range.
    const ParseCase cases[] = {
        {"2026-03-14T09:26:53", true},
        {"2024-02-29T00:00:00", true},  // leap year
        {"2000-02-29T12:00:00", true},  // divisible by 400: leap
        {"0001-01-01T00:00:00", true},  // earliest
        {"9999-12-31T23:59:59", true},  // latest
        {"2026-12-31T23:59:59", true},
        {"2026-02-29T00:00:00", false},  // not a leap year
        {"1900-02-29T00:00:00", false},  // divisible by 100, not 400
        {"2026-04-31T00:00:00", false},  // April has 30 days
        {"2026-13-01T00:00:00", false},
        {"2026-00-10T00:00:00", false},
        {"2026-01-00T00:00:00", false},
        {"0000-01-01T00:00:00", false},
        {"2026-01-01T24:00:00", false},
        {"2026-01-01T23:60:00", false},
        {"2026-01-01T23:59:60", false},
        {"2026-01-01T23:59:59Z", false},  // trailing characters
        {"2026-01-01T23:59:5", false},
        {"2026-01-01 23:59:59", false},
        {"2026/01/01T23:59:59", false},
        {"2026-01-01T23:59:+9", false},
        {" 2026-01-01T23:59:59", false},
        {"hello", false},
        {"", false},
    };
    for (const auto& c : cases) {
        auto parsed = DateTime::Parse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        // An accepted text must print back character for character. Refused ones have no value to
        // print.
        if (parsed) {
            EXPECT_EQ(parsed->ToString(), c.text);
        }
    }
}

TEST(DateTimeTest, PartsComeBackFromParse) {
    // Neighbouring parts differ, so a mix-up between month and day or hour and minute would show.
    DateTime t = At("2031-07-04T05:06:07");
    EXPECT_EQ(t.year(), 2031);
    EXPECT_EQ(t.month(), 7);
    EXPECT_EQ(t.day(), 4);
    EXPECT_EQ(t.hour(), 5);
    EXPECT_EQ(t.minute(), 6);
    EXPECT_EQ(t.second(), 7);
    EXPECT_EQ(DateTime::FromParts(2031, 7, 4, 5, 6, 7), t);
    // The default value is the earliest moment that Parse accepts, not an invalid state.
    EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00");
}

// Holds seconds and whole days separately because the days cannot be read off the calendar: they
// count full 24-hour spans.
struct DifferenceCase {
    const char* from;
    const char* to;
    int64_t seconds;
    int64_t wholeDays;
};

TEST(DateTimeTest, DifferencesAcrossMonthsYearsAndLeapDays) {
    // 50 hours are 180000 s, and divided by 86400 that is 2.08, so 2 whole days. The reverse gives
    // -2.08, which must become -2 and not -3. One second short of a day is 0.
    const DifferenceCase cases[] = {
        {"2026-01-31T12:00:00", "2026-02-01T12:00:00", 86400, 1},          // month end
        {"2025-12-31T23:59:59", "2026-01-01T00:00:00", 1, 0},              // year end
        {"2024-02-28T00:00:00", "2024-03-01T00:00:00", 2 * 86400, 2},      // over a leap day
        {"2026-02-28T00:00:00", "2026-03-01T00:00:00", 86400, 1},          // no leap day
        {"2024-01-01T00:00:00", "2025-01-01T00:00:00", 366 * 86400, 366},  // leap year
        {"2026-03-10T08:00:00", "2026-03-12T10:00:00", 50 * 3600, 2},      // 50 hours
        {"2026-03-12T10:00:00", "2026-03-10T08:00:00", -50 * 3600, -2},    // toward zero
        {"2026-03-10T23:00:00", "2026-03-11T01:00:00", 7200, 0},           // midnight, not a day
        {"2026-03-10T08:00:00", "2026-03-11T07:59:59", 86399, 0},
    };
    for (const auto& c : cases) {
        DateTime from = At(c.from), to = At(c.to);
        EXPECT_EQ((to - from).TotalSeconds(), c.seconds) << c.from << " -> " << c.to;
        EXPECT_EQ(engine::WholeDaysBetween(from, to), c.wholeDays) << c.from << " -> " << c.to;
        // Adding the difference has to lead back to the end moment, for negative differences too.
        EXPECT_EQ(from.AddSeconds(c.seconds), to) << c.from << " + " << c.seconds;
    }
}

struct AddCase {
    const char* start;
    int64_t days;
    const char* expected;
};

TEST(DateTimeTest, AddDaysWalksTheCalendar) {
    // The time of day is kept while the date moves. Only the last two rows lose it, because a
    // result outside the years 1 to 9999 is held at the first or last second of the range.
    const AddCase cases[] = {
        {"2024-02-28T10:00:00", 1, "2024-02-29T10:00:00"},
        {"2024-02-29T10:00:00", 1, "2024-03-01T10:00:00"},
        {"2026-02-28T10:00:00", 1, "2026-03-01T10:00:00"},
        {"2026-12-31T23:59:59", 1, "2027-01-01T23:59:59"},
        {"2026-03-01T00:00:00", -1, "2026-02-28T00:00:00"},
        {"2026-01-15T06:30:00", 365, "2027-01-15T06:30:00"},
        {"1969-12-31T12:00:00", 1, "1970-01-01T12:00:00"},  // across the counting origin
        {"9999-12-31T00:00:00", 5, "9999-12-31T23:59:59"},  // held at the end of the range
        {"0001-01-01T05:00:00", -1, "0001-01-01T00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(At(c.start).AddDays(c.days).ToString(), c.expected) << c.start << " + " << c.days;
}

TEST(DateTimeTest, DayHelpers) {
    DateTime evening = At("2026-02-03T23:59:59");
    EXPECT_EQ(evening.Date().ToString(), "2026-02-03T00:00:00");
    // A moment before 1970 lies on the negative side of the counting origin. Cutting it to a day
    // must round down; rounding toward zero would give July 21.
    EXPECT_EQ(At("1969-07-20T20:17:40").Date().ToString(), "1969-07-20T00:00:00");
    // The two moments are almost 24 hours apart but share a date, while one second more, in the
    // next check, makes it another day.
    EXPECT_TRUE(evening.IsSameDay(At("2026-02-03T00:00:00")));
    EXPECT_FALSE(evening.IsSameDay(evening.AddSeconds(1)));
    // The same day of the month a month later is a different calendar day.
    DateTime nextMonth = At("2026-03-03T08:00:00");
    EXPECT_EQ(nextMonth.day(), evening.day());
    EXPECT_FALSE(nextMonth.IsSameDay(evening));

    // 1900 and 2000 test the century rule of leap years. A month outside 1 to 12 has 0 days.
    const struct {
        int year, month, days;
    } months[] = {{2026, 1, 31}, {2026, 2, 28},  {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                  {2026, 4, 30}, {2026, 12, 31}, {2026, 13, 0}, {2026, 0, 0}};
    for (const auto& m : months)
        EXPECT_EQ(DateTime::DaysInMonth(m.year, m.month), m.days) << m.year << "-" << m.month;
}

TEST(DateTimeTest, ComparisonsFollowTime) {
    DateTime a = At("2026-05-01T10:00:00");
    DateTime b = At("2026-05-01T10:00:01");
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_EQ(a, At("2026-05-01T10:00:00"));
    EXPECT_NE(a, b);
    // Every part of the earlier moment except the year is the larger one, so the year has to
    // decide first.
    EXPECT_LT(At("2025-12-31T23:59:59"), At("2026-01-01T00:00:00"));
}

}  // namespace
