#pragma once
/// The early-player events of an earned reward: how many rewards the install had before this
/// one (`earlier`), the session number and the daily-login day count decide which are sent.

#include <string>
#include <vector>

namespace services {

/// The names to send, in order, not counting the closing "RewardedVideoAdRewardedEvent".
/// Empty from the eleventh reward of an install on.
std::vector<std::string> RewardCountEventNames(int earlier, int session, int day);

}  // namespace services
