// Reading a remote-configuration answer and turning its numbers into the game's integers.

#include "services/remote_answer.h"

#include <gtest/gtest.h>

#include <limits>

#include "services/remote_value.h"

namespace services {
namespace {

// Parsing keeps fractions: -3.7 stays -3.7 here, and cutting it to an integer is the separate step
// tested by TruncateToInt32 below.
TEST(RemoteAnswer, NumbersByKey) {
    auto parsed = ParseRemoteAnswer(R"({"level_noads": 5, "time_load_startapp": -3.7, "x": 1e3})");
    ASSERT_TRUE(std::holds_alternative<RemoteAnswer>(parsed));
    const auto& answer = std::get<RemoteAnswer>(parsed);
    EXPECT_EQ(answer.values.at("level_noads"), 5);
    EXPECT_EQ(answer.values.at("time_load_startapp"), -3.7);
    EXPECT_EQ(answer.values.at("x"), 1000);
    EXPECT_FALSE(answer.throttleSeconds);
}

// One bad value sinks the whole answer, even beside a good key, so a caller never gets half of it.
// 1e999 is valid JSON but too large for a double, and a negative throttle time is refused as well.
TEST(RemoteAnswer, AnythingButAnObjectOfFiniteNumbersIsRefused) {
    const std::vector<std::string> bad = {
        "",
        "{",
        "[1, 2]",
        "42",
        R"({"level_noads": "5"})",
        R"({"level_noads": true})",
        R"({"level_noads": null})",
        R"({"level_noads": {"value": 5}})",
        R"({"level_noads": 5, "startapp_enable": [1]})",
        R"({"level_noads": 1e999})",
        R"({"__throttle_seconds": -1})",
        R"({"a": 1} trailing)",
    };
    for (const auto& text : bad)
        EXPECT_TRUE(std::holds_alternative<std::string>(ParseRemoteAnswer(text))) << text;
}

TEST(RemoteAnswer, BytesAfterTheJsonMakeTheWholeAnswerRefused) {
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes in the strings. Built from a plain literal, each would
    // stop at its first \0 and look like a valid answer.
    const std::vector<std::string> trailing = {
        "{\"a\": 1}\0"s,  // a body padded to its declared length
        "{\"a\": 1}\0\0\0\0"s, "{\"a\": 1}\0{\"a\": 9}"s, "{\"a\": 1}\n\0garbage"s,
        R"({"a": 1}{"a": 2})", R"({"a": 1} x)",
    };
    for (const auto& text : trailing) {
        const auto parsed = ParseRemoteAnswer(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text.size();
        EXPECT_EQ(std::get<std::string>(parsed), "the answer has bytes after its JSON")
            << text.size();
    }
    // Blank space after it is no more than a line end.
    EXPECT_TRUE(std::holds_alternative<RemoteAnswer>(ParseRemoteAnswer("{\"a\": 1}\r\n \t\n")));
}

// The throttle key wins over values sent beside it: level_noads is dropped, not applied.
TEST(RemoteAnswer, ThrottleKeyMeansNoValues) {
    auto parsed = ParseRemoteAnswer(R"({"__throttle_seconds": 60, "level_noads": 9})");
    ASSERT_TRUE(std::holds_alternative<RemoteAnswer>(parsed));
    const auto& answer = std::get<RemoteAnswer>(parsed);
    EXPECT_EQ(answer.throttleSeconds, 60);
    EXPECT_TRUE(answer.values.empty());
}

TEST(RemoteValue, TruncatesTowardZeroAndClampsToTheIntegerRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    // The range is checked around both ends: 2147483648.0 is the first whole number past the
    // maximum and becomes 2147483647. Converting such a double, or NaN, straight to int32_t is
    // undefined in C++, so the function has to settle these cases before any cast.
    const std::vector<std::pair<double, int32_t>> cases = {
        {2.9, 2},
        {-2.9, -2},
        {-3.7, -3},
        {0.999, 0},
        {-0.5, 0},
        {30, 30},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {1e12, kMax},
        {-2147483648.0, kMin},
        {-2147483649.5, kMin},
        {-1e12, kMin},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (auto [in, out] : cases) EXPECT_EQ(TruncateToInt32(in), out) << in;
}

}  // namespace
}  // namespace services
