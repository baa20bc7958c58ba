// Reading a typed level number.

#include "levelflow/whole_number.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeNumber, AcceptsOnlyWholeDecimalNumbers) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // One leading sign is accepted, but all text after it must be digits, so "12a" and "1.5" fail
    // instead of yielding 12 and 1. The eleven digits of 99999999999 exceed the int32_t maximum of
    // 2147483647 and give nullopt, not a wrapped number.
    const Case cases[] = {{"12", 12},
                          {"+7", 7},
                          {"-3", -3},
                          {"0", 0},
                          {"", std::nullopt},
                          {"abc", std::nullopt},
                          {"12a", std::nullopt},
                          {"1.5", std::nullopt},
                          {" 4", std::nullopt},
                          {"++4", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(levelflow::ParseWholeNumber(c.text), c.value) << c.text;
}

}  // namespace
