// The analytics stand-in's rule check: which reports a real service would reject.

#include "services/analytics_limits.h"

#include <gtest/gtest.h>

#include "services/analytics_service.h"
#include "services_test_support.h"

namespace services::test {
namespace {

// One row of the event table. The count in `problems` is compared exactly, so a row fails when a
// breach is missed and also when one is reported twice.
struct EventCase {
    const char* what;
    std::string name;
    std::vector<AnalyticsParameter> params;
    size_t problems;
};

// Names run from "p0" to "p" plus n - 1, so they are distinct and short: 26 parameters end at
// "p25". With the value "v" as well, the number of parameters is the only thing such a row can
// breach.
std::vector<AnalyticsParameter> ManyParams(size_t n) {
    std::vector<AnalyticsParameter> out;
    for (size_t i = 0; i < n; ++i) out.emplace_back("p" + std::to_string(i), "v");
    return out;
}

// Limits are tested in pairs, the last accepted size beside the first refused one: 40 and 41 for
// names, 100 and 101 for values, 25 and 26 for parameters. The last row breaks two rules at once,
// a leading digit and a long value, and expects 2, so the check must not stop at its first
// finding.
TEST(AnalyticsLimits, EventNamesParametersAndValues) {
    const std::vector<EventCase> cases = {
        {"plain", "level_status", {{"action_name", "_start"}, {"level", "3"}}, 0},
        {"name of 40", std::string(40, 'a'), {}, 0},
        {"name of 41", std::string(41, 'a'), {}, 1},
        {"empty name", "", {}, 1},
        {"starts with a digit", "1event", {}, 1},
        {"starts with underscore", "_event", {}, 1},
        {"a dash", "ad-status", {}, 1},
        {"a space", "ad status", {}, 1},
        {"longest fixed name", "RewardedVideoAdNotReady_InternetNotReady", {}, 0},
        {"value of 100", "e", {{"v", std::string(100, 'x')}}, 0},
        {"value of 101", "e", {{"v", std::string(101, 'x')}}, 1},
        {"100 Chinese characters are 100",
         "e",
         {{"v",
           [] {
               // This character takes three bytes in UTF-8, so the string is 300 bytes long.
               // Expecting no problem pins the limit to characters; a check on `size()` would
               // refuse it.
               std::string s;
               for (int i = 0; i < 100; ++i) s += "视";
               return s;
           }()}},
         0},
        {"parameter name starting with underscore", "e", {{"_x", "1"}}, 1},
        {"parameter name too long", "e", {{std::string(41, 'p'), "1"}}, 1},
        {"25 parameters", "e", ManyParams(25), 0},
        {"26 parameters", "e", ManyParams(26), 1},
        {"two breaches", "9", {{"v", std::string(101, 'x')}}, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckEvent(c.name, c.params).size(), c.problems) << c.what;
}

// User properties have tighter limits than events: 24 characters for the name and 36 for the
// value. The row with both strings empty expects one problem, not two.
TEST(AnalyticsLimits, UserProperties) {
    struct Case {
        std::string name, value;
        size_t problems;
    };
    const std::vector<Case> cases = {
        {"unlock_level", "1", 0},
        {std::string(24, 'u'), std::string(36, 'v'), 0},
        {std::string(25, 'u'), "1", 1},
        {"time_play", std::string(37, '9'), 1},
        {"2fast", "1", 1},
        {"", "", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckUserProperty(c.name, c.value).size(), c.problems) << c.name;
}

using AnalyticsServiceTest = ServicesTest;

// A breach is only reported: the badly named event must still reach the journal under its
// unchanged name.
TEST_F(AnalyticsServiceTest, ABreachIsLoggedAndTheEventStillRecorded) {
    AnalyticsService::LogEvent("bad-name", {{"level", "1"}});
    EXPECT_EQ(EventNames(), std::vector<std::string>{"bad-name"});
    bool warned = false;
    // `rfind` with position 0 matches only at the start of the line, so this is a prefix test. The
    // rest of the warning's wording is left open.
    for (auto& line : LogLines())
        warned = warned || (line.rfind("warning: analytics event 'bad-name'", 0) == 0);
    EXPECT_TRUE(warned);
}

TEST_F(AnalyticsServiceTest, JournalFormats) {
    AnalyticsService::SetUserId("abc");
    AnalyticsService::LogEvent("FB_Event_Login_Day_3");
    AnalyticsService::LogEvent("level_status", {{"action_name", "_start"}, {"level", "2"}});
    AnalyticsService::SetUserProperty("time_play", "125");
    auto lines = Journal("analytics");
    ASSERT_EQ(lines.size(), 4u);
    // The "t" entry must exist, but its value is not pinned. Once it is erased, whole objects can
    // be compared, and an unexpected extra field fails the test.
    for (auto& l : lines) {
        EXPECT_TRUE(l.contains("t"));
        l.erase("t");
    }
    EXPECT_EQ(lines[0], json::parse(R"({"type":"user_id","value":"abc"})"));
    EXPECT_EQ(lines[1],
              json::parse(R"({"type":"event","name":"FB_Event_Login_Day_3","params":[]})"));
    // Parameters are journalled as an array of pairs, so their order is part of the format, and an
    // event without parameters still carries an empty array.
    EXPECT_EQ(lines[2], json::parse(R"({"type":"event","name":"level_status",
                                       "params":[["action_name","_start"],["level","2"]]})"));
    EXPECT_EQ(lines[3],
              json::parse(R"({"type":"user_property","name":"time_play","value":"125"})"));
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace
}  // namespace services::test
