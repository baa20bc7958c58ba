// The fetch sequence of the remote switches: what is loaded, applied, stored and logged.

#include "services/remote_config_control.h"

#include "engine/core/world.h"
#include "engine/device/date_time.h"
#include "engine/prefs/player_prefs.h"
#include "services/dependency_check.h"
#include "services/network.h"
#include "services/remote_config_keys.h"
#include "services/remote_config_service.h"
#include "services/tracker_controller.h"
#include "services_test_support.h"
#include "shell/game_manager.h"

namespace services::test {
namespace {

using engine::PlayerPrefs;

// The order matches Fields and kDefaults, so one position means the same switch in all three
// lists. A new switch has to go into each at the same place.
const std::vector<std::string> kKeys = {"fullads_enable",
                                        "banner_enable",
                                        "startapp_enable",
                                        "ads_interval",
                                        "ads_interval_ios",
                                        "time_load_startapp",
                                        "imposter_enable",
                                        "level_noads",
                                        "iOS_Content",
                                        "level_active_shop",
                                        "level_noads_mode_delete",
                                        "level_unlock_mode_delete"};

// Puts the switches into one list, so that a single comparison also catches a field that changed
// when it should not have.
std::vector<int32_t> Fields(const RemoteConfigControl& c) {
    return {c.fullads_enable,
            c.banner_enable,
            c.startapp_enable,
            c.ads_interval,
            c.ads_interval_ios,
            c.time_load_startapp,
            c.imposter_enable,
            c.level_noads,
            c.iOS_Content,
            c.level_active_shop,
            c.level_noads_mode_delete,
            c.level_unlock_mode_delete};
}

// What a control holds when nothing is stored and nothing was fetched, by position: ads_interval
// is 20, time_load_startapp 6, level_noads 2 and level_unlock_mode_delete 30.
const std::vector<int32_t> kDefaults = {1, 1, 1, 20, 20, 6, 0, 2, 0, 20, 2, 30};

class RemoteConfigControlTest : public ServicesTest {
  protected:
    // Call this before Boot, so that the source is in place when the fetch starts. The answer is
    // written into the test's own directory, which TearDown removes.
    void Serve(const std::string& answer) {
        RemoteConfigService::SetSource(RemoteSource::FromOption(WriteFile("remote.json", answer)));
    }
    /// The boot scene's services: shell, analytics back-end and remote configuration.
    RemoteConfigControl* Boot() {
        // The shell and the tracker are created before the control because the sequence raises
        // flags on both. OnFetchDone can be set after AddComponent because the tests run frames
        // only later, in Settle, and the fetch reports its end there.
        GameManager::Instance();
        auto* object = engine::World::Get().CreateGameObject("Services");
        tracker = object->AddComponent<TrackerController>();
        auto* control = object->AddComponent<RemoteConfigControl>();
        control->OnFetchDone = [this] { ++fetchDone; };
        return control;
    }
    // Six frames are enough for the whole sequence, since the fixture's worker is deterministic
    // and not a thread.
    void Settle() { RunFrames(6); }
    // Asks for the keys and not their values, because a stored default would read the same as a
    // key that was never stored.
    bool NoKeyStored() const {
        for (auto& k : kKeys)
            if (PlayerPrefs::HasKey(k)) return false;
        return true;
    }
    /// Log lines of the fetch sequence, in order (the shell and the service write others).
    std::vector<std::string> SequenceLines() const {
        // Prefixes are matched at the start of a line only. "Fetch" therefore covers "Fetching
        // data...", "Fetch completed", "Fetch failed" and "Fetch throttled", while "Latest Fetch"
        // needs its own entry.
        static const std::vector<std::string> prefixes = {
            "RemoteConfig configured", "Fetch", "Latest Fetch", "Remote data", "OnRemoteDone",
            "error: Could not resolve"};
        std::vector<std::string> out;
        for (auto& l : LogLines())
            for (auto& p : prefixes)
                if (l.rfind(p, 0) == 0) {
                    out.push_back(l);
                    // A line is taken once, even if a second prefix would match it too, so the
                    // line counts in the tests stay exact.
                    break;
                }
        return out;
    }

    TrackerController* tracker = nullptr;
    // Counts the calls of OnFetchDone. A failed fetch counts as well; only a failed dependency
    // check leaves it at 0.
    int fetchDone = 0;
};

TEST_F(RemoteConfigControlTest, AFetchIsAppliedTruncatedStoredAndRaisesTheFlags) {
    Serve(R"({"fullads_enable": 0, "banner_enable": 0, "level_noads": 5.9,
              "time_load_startapp": -3.7, "startapp_enable": 0, "ads_interval": 45})");
    RemoteConfigControl* control = Boot();
    EXPECT_EQ(RemoteConfigControl::instance.get(), control);
    Settle();

    EXPECT_TRUE(control->isDataFetched);
    // 5.9 is cut to 5 and -3.7 to -3, toward zero. Switches missing from the answer, such as
    // ads_interval_ios at 20, keep their defaults.
    EXPECT_EQ(Fields(*control), (std::vector<int32_t>{0, 0, 0, 45, 20, -3, 0, 5, 0, 20, 2, 30}));
    // The field holds the served 0 while the store gets 1, because SaveData writes 1 for the two
    // ad switches whatever their fields hold. The served 0 thus lasts for this run only.
    EXPECT_EQ(PlayerPrefs::GetInt("fullads_enable", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("banner_enable", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("level_noads", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("time_load_startapp", -1), -3);
    // This key was not in the answer: saving writes every switch, not just the served ones.
    EXPECT_EQ(PlayerPrefs::GetInt("level_unlock_mode_delete", -1), 30);
    EXPECT_TRUE(GameManager::Instance()->loadRemoveConfigSuccess);
    EXPECT_TRUE(GameManager::Instance()->firebaseIsReady);
    EXPECT_TRUE(tracker->firebaseIsReady);
    EXPECT_EQ(fetchDone, 1);

    auto lines = SequenceLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "RemoteConfig configured and ready!");
    EXPECT_EQ(lines[1], "Fetching data...");
    EXPECT_EQ(lines[2], "Fetch completed successfully!");
    const std::string prefix = "Remote data loaded and ready (last fetch time ";
    // This has to stop the test on a mismatch, because the substr calls below would throw on a
    // line shorter than the prefix.
    ASSERT_EQ(lines[3].rfind(prefix, 0), 0u) << lines[3];
    EXPECT_TRUE(engine::DateTime::Parse(lines[3].substr(prefix.size(), 19))) << lines[3];
    EXPECT_EQ(lines[3].substr(prefix.size() + 19), ").");
    EXPECT_EQ(lines[4], "OnRemoteDone 0 --");
}

TEST_F(RemoteConfigControlTest, AKeyTheServerLeavesOutKeepsItsLastStoredValue) {
    // 7 differs from the default of 2, so finding it afterwards proves that the stored value was
    // loaded before the answer was applied.
    PlayerPrefs::SetInt("level_noads", 7);
    PlayerPrefs::SetInt("fullads_enable", 0);  // only ever stored as 1 by the game; still read
    Serve(R"({"startapp_enable": 0})");
    RemoteConfigControl* control = Boot();
    Settle();
    EXPECT_EQ(control->level_noads, 7);
    EXPECT_EQ(control->fullads_enable, 0);
    EXPECT_EQ(control->startapp_enable, 0);
    // The field still holds 0, but the save after the fetch has replaced the stored 0 with 1.
    EXPECT_EQ(PlayerPrefs::GetInt("fullads_enable", -1), 1);
}

TEST_F(RemoteConfigControlTest, FirstStartOfflineKeepsTheDefaultsAndStoresNothing) {
    Network::SetReachable(false);
    RemoteConfigControl* control = Boot();
    Settle();
    EXPECT_EQ(Fields(*control), kDefaults);
    EXPECT_TRUE(NoKeyStored());
    EXPECT_FALSE(control->isDataFetched);
    EXPECT_FALSE(GameManager::Instance()->loadRemoveConfigSuccess);
    // The services platform itself passed: the analytics channels are ready all the same.
    EXPECT_TRUE(GameManager::Instance()->firebaseIsReady);
    EXPECT_EQ(fetchDone, 1);
    auto lines = SequenceLines();
    // Four lines, not five: after the configured and fetching lines come the two failure lines,
    // and neither "Remote data" nor "OnRemoteDone" is written.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2], "Fetch encountered an error.");
    EXPECT_EQ(lines[3], "Fetch failed for unknown reason");
    Network::SetReachable(true);
}

TEST_F(RemoteConfigControlTest, ABadAnswerIsAFailedFetchThatChangesNothing) {
    const std::vector<std::string> answers = {"not json", R"({"level_noads": "9"})", R"([1, 2, 3])",
                                              R"({"level_noads": true})"};
    for (const auto& answer : answers) {
        // All answers share one fixture, so each round has to clear the engine first and then the
        // preferences. Otherwise the earlier control or its stored values would reach into the
        // next round.
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        // 4 is neither the default 2 nor the 9 that one answer carries, so it can only come from
        // the store.
        PlayerPrefs::SetInt("level_noads", 4);
        Serve(answer);
        fetchDone = 0;
        RemoteConfigControl* control = Boot();
        Settle();
        EXPECT_EQ(control->level_noads, 4) << answer;
        EXPECT_FALSE(control->isDataFetched) << answer;
        // A missing key shows that the failed fetch skipped the save, which would have written all
        // the switches.
        EXPECT_FALSE(PlayerPrefs::HasKey("startapp_enable")) << answer;
        EXPECT_FALSE(GameManager::Instance()->loadRemoveConfigSuccess) << answer;
        EXPECT_EQ(fetchDone, 1) << answer;
        EXPECT_EQ(SequenceLines().back(), "Fetch failed for unknown reason") << answer;
    }
}

TEST_F(RemoteConfigControlTest, AThrottlingServerIsReportedWithItsEndTime) {
    Serve(R"({"__throttle_seconds": 120})");
    // Taken before the boot, so the time the boot itself needs falls into the five seconds of
    // slack allowed below.
    const engine::DateTime before = engine::DateTime::Now();
    RemoteConfigControl* control = Boot();
    Settle();
    EXPECT_FALSE(control->isDataFetched);
    auto lines = SequenceLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Fetch encountered an error.");
    const std::string prefix = "Fetch throttled until ";
    ASSERT_EQ(lines.back().rfind(prefix, 0), 0u) << lines.back();
    // The whole rest of the line is parsed, so the end time has to be the last thing on it.
    auto until = engine::DateTime::Parse(lines.back().substr(prefix.size()));
    ASSERT_TRUE(until);
    const auto ahead = (*until - before).TotalSeconds();
    EXPECT_GE(ahead, 120);
    EXPECT_LE(ahead, 125);
}

TEST_F(RemoteConfigControlTest, AFailedDependencyCheckStopsEverything) {
    ServicesPlatform::SetCheckPasses(false);
    // The value differs from the default so that the check below can tell whether the store was
    // read at all.
    PlayerPrefs::SetInt("level_noads", 9);
    RemoteConfigControl* control = Boot();
    Settle();
    EXPECT_EQ(control->level_noads, 2);  // not even the stored values are loaded
    EXPECT_FALSE(GameManager::Instance()->firebaseIsReady);
    EXPECT_FALSE(GameManager::Instance()->loadRemoveConfigSuccess);
    // The callback stays silent here, unlike after a failed fetch, which calls it once. Code that
    // waits for OnFetchDone must not count on it when the dependency check fails.
    EXPECT_EQ(fetchDone, 0);
    EXPECT_TRUE(
        LogHas("error: Could not resolve all remote config dependencies: "
               "UnavailableMissing (3)"));
    EXPECT_FALSE(LogHas("Fetching data..."));
    // Reads the field by name through its type information and gets it as a number: the same 3
    // that the log line shows in brackets.
    EXPECT_EQ(control->typeInfo()->FindField("dependencyStatus")->write(*control), 3);
    ServicesPlatform::SetCheckPasses(true);
}

// A source that is switched off takes the same path as any failed fetch, down to the same last log
// line, so callers need no special case for it.
TEST_F(RemoteConfigControlTest, TheServiceSwitchedOffFailsEveryFetch) {
    RemoteConfigService::SetSource(RemoteSource::FromOption("off"));
    RemoteConfigControl* control = Boot();
    Settle();
    EXPECT_FALSE(control->isDataFetched);
    EXPECT_EQ(SequenceLines().back(), "Fetch failed for unknown reason");
}

TEST_F(RemoteConfigControlTest, TheBundledAnswerBoots) {
    RemoteConfigService::SetSource(RemoteSource::FromOption(""));
    RemoteConfigControl* control = Boot();
    Settle();
    EXPECT_TRUE(control->isDataFetched);
    // The value itself is left open, so the bundled answer can change without breaking this test.
    // What counts is that the store and the field agree; the fallback of -1 stands for a key that
    // was never stored.
    EXPECT_EQ(PlayerPrefs::GetInt("level_unlock_mode_delete", -1),
              control->level_unlock_mode_delete);
}

TEST_F(RemoteConfigControlTest, ValuesAreKeptAndStoredAsServedWhateverTheirRange) {
    struct Case {
        const char* key;
        // Raw JSON text, put into the answer without quotes, so that forms such as 1e12 and 3.9
        // reach the parser as numbers.
        const char* served;
        int32_t kept;
    };
    const std::vector<Case> cases = {
        {"time_load_startapp", "2147483647", 2147483647},  // the boot holds the wait itself
        {"time_load_startapp", "-2147483648", -2147483648},
        {"startapp_enable", "-1", -1},  // non-zero: on
        {"startapp_enable", "7", 7},
        {"ads_interval", "-5", -5},                // not read by the game: kept all the same
        {"ads_interval_ios", "1e12", 2147483647},  // past 32 bits: the nearest whole number
        {"level_noads", "123456789", 123456789},
        {"level_unlock_mode_delete", "-1", -1},
        {"imposter_enable", "3.9", 3},
    };
    for (const Case& c : cases) {
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        // For the ads_interval case this builds {"ads_interval": -5}.
        Serve(std::string("{\"") + c.key + "\": " + c.served + "}");
        RemoteConfigControl* control = Boot();
        Settle();
        ASSERT_TRUE(control->isDataFetched) << c.key;
        // The table entry gives the member pointer for the key's name, so the loop can check any
        // switch without a branch for each.
        const RemoteConfigKey* key = nullptr;
        for (const auto& k : kRemoteConfigKeys)
            if (std::string(k.name) == c.key) key = &k;
        ASSERT_NE(key, nullptr);
        // The arrow binds tighter than ->*, so this reads the member of control that key->field
        // points to.
        EXPECT_EQ(control->*key->field, c.kept) << c.key << " " << c.served;
        // The fallback 12345 is none of the expected values, so a key that was never stored cannot
        // pass as a match.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.kept) << c.key << " " << c.served;
    }
}

TEST_F(RemoteConfigControlTest, StoredValuesAreReadAsStoredHeldOnesToo) {
    // 15 and 0: what an earlier version stored for 2^31 - 1 and -1; -3 as a server sent it.
    PlayerPrefs::SetInt("time_load_startapp", 15);
    PlayerPrefs::SetInt("startapp_enable", 0);
    PlayerPrefs::SetInt("level_noads", -3);
    // Being offline makes the fetch fail, so the fields show just what was loaded from the store.
    // The -3 comes through as it is: loading sets no lower bound.
    Network::SetReachable(false);
    RemoteConfigControl* control = Boot();
    Settle();
    EXPECT_EQ(control->time_load_startapp, 15);
    EXPECT_EQ(control->startapp_enable, 0);
    EXPECT_EQ(control->level_noads, -3);
}

TEST_F(RemoteConfigControlTest, SaveDataWritesOnesForTheTwoAdSwitches) {
    // There is no Boot and no frame here: saving and loading are called directly, so no fetch can
    // change the fields in between.
    auto* control = engine::World::Get().CreateGameObject("C")->AddComponent<RemoteConfigControl>();
    control->fullads_enable = 0;
    control->banner_enable = 5;
    control->level_noads = 4;
    control->SaveData();
    EXPECT_EQ(PlayerPrefs::GetInt("fullads_enable", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("banner_enable", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("level_noads", 0), 4);
    // Loading brings the written 1 back over the 0 set above, so a save followed by a load does
    // not return fullads_enable unchanged, while level_noads keeps its 4.
    control->LoadData();
    EXPECT_EQ(control->fullads_enable, 1);
    EXPECT_EQ(control->level_noads, 4);
}

}  // namespace
}  // namespace services::test
