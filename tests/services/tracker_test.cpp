// The record channel: which parameters each record turns into, in which order, and when
// reports are dropped.

#include "services/tracker.h"

#include "engine/core/world.h"
#include "services/analytics_service.h"
#include "services_test_support.h"

namespace services::test {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Sends records through the static Tracker calls and reads back what reached the analytics
// journal. A test first creates a TrackerController, whose ready flag decides whether records and
// user properties pass or are lost, then compares journal lines by name, order and content.
// Records carry their fields as enumerators or strings, and the tests fix how those turn into
// parameters and which are left out.
class TrackerTest : public ServicesTest {
  protected:
    TrackerController* MakeTracker(bool ready) {
        auto* object = engine::World::Get().CreateGameObject("Tracker");
        auto* tracker = object->AddComponent<TrackerController>();
        tracker->firebaseIsReady = ready;
        return tracker;
    }
};

// use_help is deliberately not set, and the expected event therefore has no such parameter.
Feature_LEVEL_STATUS LevelStart(int level) {
    Feature_LEVEL_STATUS r;
    r.action_name = Feature_LEVEL_STATUS::ACTION_NAME::_start;
    r.level = std::to_string(level);
    return r;
}

Feature_LEVEL_STATUS LevelFinish(int level, bool hint) {
    Feature_LEVEL_STATUS r;
    r.action_name = Feature_LEVEL_STATUS::ACTION_NAME::_finish;
    // Both answers are real values, so a finish reports use_help even when no hint was used. That
    // is different from leaving it unset.
    r.use_help = hint ? Feature_LEVEL_STATUS::USE_HELP::_yes : Feature_LEVEL_STATUS::USE_HELP::_no;
    r.level = std::to_string(level);
    return r;
}

// No position and an empty one differ: nullopt leaves the parameter out, while an empty string is
// sent as it is.
Feature_AD_STATUS AdStatus(std::optional<std::string> position,
                           Feature_AD_STATUS::STATUS_RESULT result,
                           Feature_AD_STATUS::STATUS_INTERNET internet) {
    Feature_AD_STATUS r;
    r.action_name = Feature_AD_STATUS::ACTION_NAME::_ads_reward;
    r.status_Ad_position = std::move(position);
    r.status_result = result;
    r.status_internet = internet;
    return r;
}

struct ConversionCase {
    const char* what;
    // Holds a callable and not a record, because the cases send different record types and each
    // must be sent inside the loop, after the events have been counted.
    std::function<void()> send;
    const char* event;
    Pairs params;
};

TEST_F(TrackerTest, RecordsBecomeEventsWithTheirFieldsInOrderLeavingOutNoneAndUnset) {
    MakeTracker(true);
    using R = Feature_AD_STATUS::STATUS_RESULT;
    using I = Feature_AD_STATUS::STATUS_INTERNET;
    // Enumerator names become the values, leading underscore included, as in "_start". NONE drops
    // a parameter whether it is an enumerator or the text of a string field, and the rest keep
    // their order.
    const std::vector<ConversionCase> cases = {
        {"level start",
         [] { Tracker::LogEvent(LevelStart(7)); },
         "level_status",
         {{"action_name", "_start"}, {"level", "7"}}},
        {"level finish with hint",
         [] { Tracker::LogEvent(LevelFinish(12, true)); },
         "level_status",
         {{"action_name", "_finish"}, {"use_help", "_yes"}, {"level", "12"}}},
        {"level finish without hint",
         [] { Tracker::LogEvent(LevelFinish(3, false)); },
         "level_status",
         {{"action_name", "_finish"}, {"use_help", "_no"}, {"level", "3"}}},
        {"not ready before any video",
         [] { Tracker::LogEvent(AdStatus(std::nullopt, R::_fail, I::_no)); },
         "ad_status",
         {{"action_name", "_ads_reward"}, {"status_result", "_fail"}, {"status_internet", "_no"}}},
        {"not ready after a video",
         [] { Tracker::LogEvent(AdStatus("ra_unlock_chapter", R::_fail, I::_yes)); },
         "ad_status",
         {{"action_name", "_ads_reward"},
          {"status_Ad_position", "ra_unlock_chapter"},
          {"status_result", "_fail"},
          {"status_internet", "_yes"}}},
        {"reward",
         [] { Tracker::LogEvent(AdStatus("ra_hint", R::_succeed, I::NONE)); },
         "ad_status",
         {{"action_name", "_ads_reward"},
          {"status_Ad_position", "ra_hint"},
          {"status_result", "_succeed"}}},
        {"a string that reads NONE is left out",
         [] { Tracker::LogEvent(AdStatus("NONE", R::_fail, I::NONE)); },
         "ad_status",
         {{"action_name", "_ads_reward"}, {"status_result", "_fail"}}},
        {"an empty string is sent",
         [] { Tracker::LogEvent(AdStatus("", R::_fail, I::NONE)); },
         "ad_status",
         {{"action_name", "_ads_reward"}, {"status_Ad_position", ""}, {"status_result", "_fail"}}},
        {"only the name",
         [] { Tracker::LogEvent(Feature_AD_IMPRESSION_IRON{}); },
         "ad_impression_iron",
         {}},
    };
    for (const auto& c : cases) {
        // All cases share one journal, so the count taken before sending shows that each record
        // adds exactly one event, which is then the last line.
        const size_t before = JournalOf("analytics", "event").size();
        c.send();
        auto events = JournalOf("analytics", "event");
        ASSERT_EQ(events.size(), before + 1) << c.what;
        EXPECT_EQ(events.back()["name"], c.event) << c.what;
        EXPECT_EQ(Params(events.back()), c.params) << c.what;
    }
}

TEST_F(TrackerTest, UserPropertiesPassNameAndValueAsTheyAreEvenNone) {
    MakeTracker(true);
    USER_PROPERTIES p;
    p.user_properties = USER_PROPERTIES_TYPE::time_play;
    // The text that would drop a parameter from an event record is kept here, since user
    // properties do not go through that filter.
    p.value = "NONE";
    Tracker::SetUserProperties(p);
    p.user_properties = USER_PROPERTIES_TYPE::unlock_level;
    p.value = "14";
    Tracker::SetUserProperties(p);
    auto props = JournalOf("analytics", "user_property");
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0]["name"], "time_play");
    EXPECT_EQ(props[0]["value"], "NONE");
    EXPECT_EQ(props[1]["name"], "unlock_level");
    EXPECT_EQ(props[1]["value"], "14");
}

TEST_F(TrackerTest, ReportsBeforeReadyAreLostNotDelayed) {
    TrackerController* tracker = MakeTracker(false);
    Tracker::LogEvent(LevelStart(1));
    USER_PROPERTIES p;
    p.value = "1";
    Tracker::SetUserProperties(p);
    tracker->firebaseIsReady = true;
    // Gives a queued report the chance to appear after the flag turns true. None does, so whatever
    // is sent too early is gone.
    RunFrames(3);
    EXPECT_TRUE(JournalOf("analytics", "event").empty());
    EXPECT_TRUE(JournalOf("analytics", "user_property").empty());
    // Shows that the same tracker now passes records, so the empty journal above was due to the
    // flag.
    Tracker::LogEvent(LevelStart(2));
    EXPECT_EQ(EventNames(), std::vector<std::string>{"level_status"});
}

TEST_F(TrackerTest, ParameterlessModelEventsAreSentWhetherReadyOrNot) {
    MakeTracker(false);
    Tracker::LogEventML(ML_EVENT_TYPE::feature_selecterd_level_fail_01);
    // The event name is the enumerator's spelling, letter for letter, so renaming the enumerator
    // would change what is sent.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"feature_selecterd_level_fail_01"});
}

TEST_F(TrackerTest, WithoutABackEndEveryReportIsDropped) {
    Tracker::LogEvent(LevelStart(1));
    // Model events ignore the ready flag but still need a controller, and none is created in this
    // test.
    Tracker::LogEventML(ML_EVENT_TYPE::feature_selected_lost_coin_01);
    EXPECT_TRUE(JournalOf("analytics", "event").empty());
}

TEST_F(TrackerTest, ASecondBackEndRemovesItselfAndTheFirstStaysTheOne) {
    TrackerController* first = MakeTracker(true);
    auto* second =
        engine::World::Get().CreateGameObject("Tracker2")->AddComponent<TrackerController>();
    // The reference tests false once the component is destroyed, whereas the raw pointer could no
    // longer be used. The frame after it lets the removal take place.
    engine::Ref<TrackerController> secondRef(second);
    RunFrames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(TrackerController::Instance(), first);
    // One user id: the survivor's.
    EXPECT_EQ(JournalOf("analytics", "user_id").size(), 1u);
}

TEST_F(TrackerTest, TheBackEndKeepsItsListsBetweenConversions) {
    TrackerController* tracker = MakeTracker(true);
    // The finish record carries use_help and the start record does not, so a leftover from the
    // first conversion would show in the lists.
    Tracker::LogEvent(LevelFinish(5, true));
    Tracker::LogEvent(LevelStart(6));
    // The working lists hold the last conversion only, not an accumulation.
    const auto* info = tracker->typeInfo();
    ASSERT_NE(info, nullptr);
    const auto* names = info->FindField("parameterName");
    ASSERT_NE(names, nullptr);
    // parameterName holds only what was sent, while propertyInfo also names use_help, which the
    // start record left unset. Both begin with eventName, which is not among the event's
    // parameters.
    EXPECT_EQ(names->write(*tracker), json({"eventName", "action_name", "level"}));
    EXPECT_EQ(info->FindField("propertyInfo")->write(*tracker),
              json({"eventName", "action_name", "use_help", "level"}));
}

}  // namespace
}  // namespace services::test
