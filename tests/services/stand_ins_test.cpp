// Checking and applying the stand-ins' command-line options.

#include "services/stand_ins.h"

#include <gtest/gtest.h>

#include "services/ad_network.h"
#include "services/network.h"
#include "services/remote_config_service.h"
#include "services_test_support.h"

namespace services::test {
namespace {

using StandInsTest = ServicesTest;

TEST_F(StandInsTest, BadOptionsAreRefusedWithTheOptionNamedAndChangeNothing) {
    struct Case {
        std::string ads, remote, error;
    };
    const std::vector<Case> cases = {
        {"ready", "", ""},
        {"close-early", "off", ""},
        {"show-fail", "http://127.0.0.1:9/config", ""},
        {"sometimes", "",
         "--ads: unknown ads mode 'sometimes' (ready, unavailable, show-fail, close-early)"},
        {"Ready", "",
         "--ads: unknown ads mode 'Ready' (ready, unavailable, show-fail, close-early)"},
        {"ready", "/no/such/answer.json", "--remote: cannot read file '/no/such/answer.json'"},
    };
    for (const auto& c : cases) {
        StandInOptions o;
        o.ads = c.ads;
        o.remote = c.remote;
        EXPECT_EQ(CheckStandInOptions(o), c.error) << c.ads << " " << c.remote;
        // Sets a mode that no case asks for, and the next line asks for no network, so a refused
        // configuration that was applied even in part would show.
        AdNetwork::SetMode(AdsMode::Unavailable);
        o.network = false;
        EXPECT_EQ(ConfigureStandIns(o), c.error);
        if (!c.error.empty()) {
            EXPECT_EQ(AdNetwork::Mode(), AdsMode::Unavailable) << c.ads;
            EXPECT_TRUE(Network::IsReachable());
        }
        // Accepted cases switch the network off. Restoring the test's options lets the next
        // refused case expect it to be reachable.
        ConfigureStandIns(Options());
    }
}

TEST_F(StandInsTest, ScriptStepsChangeTheBehaviourFromNowOn) {
    EXPECT_EQ(SetAdsMode("close-early"), "");
    EXPECT_EQ(AdNetwork::Mode(), AdsMode::CloseEarly);
    EXPECT_NE(SetAdsMode("never"), "");
    // The refused mode leaves the previous one in place.
    EXPECT_EQ(AdNetwork::Mode(), AdsMode::CloseEarly);
    SetNetwork(false);
    EXPECT_FALSE(Network::IsReachable());
}

}  // namespace
}  // namespace services::test
