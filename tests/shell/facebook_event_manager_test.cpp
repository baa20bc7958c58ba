// The social channel: initialisation, activation on resume, events only once initialised.

#include "services/facebook_event_manager.h"

#include "services/social_service.h"
#include "services_test_support.h"

namespace services::test {
namespace {

using Names = std::vector<std::string>;

class FacebookEventManagerTest : public ServicesTest {
  protected:
    Names SocialTypes() const {
        Names out;
        for (auto& l : Journal("social")) out.push_back(l["type"]);
        return out;
    }
};

TEST_F(FacebookEventManagerTest, InitialisesThenActivatesAndOnlyThenSendsEvents) {
    FacebookEventManager* social = FacebookEventManager::Instance();
    ASSERT_NE(social, nullptr);
    EXPECT_EQ(social->gameObject().name(), "FacebookEventManager (Singleton)");
    social->LogEventFacebook("FB_Event_Login_Day_3");  // not initialised yet: dropped
    RunFrames(1);
    social->LogEventFacebook("FB_Event_Login_Day_5");
    EXPECT_EQ(SocialTypes(), (Names{"init", "activate", "event"}));
    EXPECT_EQ(JournalOf("social", "event")[0]["name"], "FB_Event_Login_Day_5");
}

TEST_F(FacebookEventManagerTest, ResumingActivatesAgainButPausingDoesNot) {
    FacebookEventManager::Instance();
    RunFrames(1);
    engine::Engine::Get().SetPaused(true);
    EXPECT_EQ(SocialTypes(), (Names{"init", "activate"}));
    engine::Engine::Get().SetPaused(false);
    EXPECT_EQ(SocialTypes(), (Names{"init", "activate", "activate"}));
}

TEST_F(FacebookEventManagerTest, ASecondManagerFindsTheSdkInitialisedAndActivatesAtOnce) {
    FacebookEventManager::Instance();
    RunFrames(1);
    engine::World::Get().CreateGameObject("Other")->AddComponent<FacebookEventManager>();
    EXPECT_EQ(SocialTypes(), (Names{"init", "activate", "activate"}));
}

}  // namespace
}  // namespace services::test
