// Which early-player events an earned reward sends.

#include "services/reward_count_events.h"

#include <gtest/gtest.h>

namespace services {
namespace {

using Names = std::vector<std::string>;

// Compares the complete, ordered list of event names for a reward with what is expected for the
// number of rewards earned before it, the session and the day. The number ending each name is the
// earlier count plus one, so 4 gives names ending in 5.
TEST(RewardCountEvents, BySessionAndDay) {
    struct Case {
        int earlier, session, day;
        Names names;
    };
    // Session 1 yields names for sessions 1 and 2, while day 2 yields only Day_1. Earlier counts
    // of -1 and 10 yield nothing.
    const std::vector<Case> cases = {
        {0,
         1,
         1,
         {"Event_CPA_Session_1_Rewarded_1", "Event_CPA_Session_2_Rewarded_1",
          "Event_CPA_Day_0_Rewarded_1", "Event_CPA_Day_1_Rewarded_1"}},
        {4, 2, 2, {"Event_CPA_Session_2_Rewarded_5", "Event_CPA_Day_1_Rewarded_5"}},
        {0, 3, 1, {"Event_CPA_Day_0_Rewarded_1", "Event_CPA_Day_1_Rewarded_1"}},
        {0, 3, 2, {"Event_CPA_Day_1_Rewarded_1"}},
        {0, 3, 3, {}},
        {9, 1, 0, {"Event_CPA_Session_1_Rewarded_10", "Event_CPA_Session_2_Rewarded_10"}},
        {10, 1, 1, {}},  // the eleventh reward of the install
        {-1, 1, 1, {}},
        {2, 0, 5, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RewardCountEventNames(c.earlier, c.session, c.day), c.names)
            << c.earlier << " " << c.session << " " << c.day;
}

}  // namespace
}  // namespace services
