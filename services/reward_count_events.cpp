/*
 * Builds the names from three counters; session and day add theirs independently, so either can
 * contribute without the other.
 */
#include "services/reward_count_events.h"

namespace services {

std::vector<std::string> RewardCountEventNames(int earlier, int session, int day) {
    std::vector<std::string> names;
    if (earlier < 0 || earlier > 9) return names;
    // Rewards are numbered from 1: with `earlier` 0, session 1 and day 1, four names result, all
    // ending in "_1".
    const std::string n = std::to_string(earlier + 1);
    if (session == 2) {
        names.push_back("Event_CPA_Session_2_Rewarded_" + n);
    } else if (session == 1) {
        names.push_back("Event_CPA_Session_1_Rewarded_" + n);
        names.push_back("Event_CPA_Session_2_Rewarded_" + n);
    }
    if (day == 1) {
        names.push_back("Event_CPA_Day_0_Rewarded_" + n);
        names.push_back("Event_CPA_Day_1_Rewarded_" + n);
    } else if (day == 2) {
        names.push_back("Event_CPA_Day_1_Rewarded_" + n);
    }
    return names;
}

}  // namespace services
