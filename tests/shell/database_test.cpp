/*
 * Checks the Database component against the record that PlayerPrefs holds under DATABASE. Each
 * test makes a Database on the fixture's engine, drives it with pauses, a quit or a restart, and
 * compares the memory side with the stored side. The two may differ until something saves, so
 * stored text is read back through GameDataFromText. Reports to analytics are read from the
 * fixture's journal.
 */
#include "shell/database.h"

#include <gtest/gtest.h>

#include "services/tracker_controller.h"
#include "shell/game_data.h"
#include "shell_test_support.h"

namespace {

using engine::PlayerPrefs;

class DatabaseTest : public shelltest::ShellTest {
  protected:
    /// The analytics back-end, ready to pass user properties on.
    void ReadyAnalytics() {
        auto* tracker = shelltest::Make<TrackerController>("TrackerController");
        tracker->firebaseIsReady = true;
        tracker->SetEnabled(false);  // no dependency check of its own
    }
    // Journal order is kept, so comparing with a list checks the number of reports as well as
    // their values.
    std::vector<std::string> TimePlayProperties() const {
        std::vector<std::string> values;
        for (const auto& e : Journal("analytics"))
            if (e["type"] == "user_property" && e["name"] == "time_play")
                values.push_back(e["value"]);
        return values;
    }
    // The time is absolute engine time, not a step. It is set before the pause because the pause
    // is what reads it.
    static void PauseAt(double engineTime) {
        engine::Time::time = engineTime;
        engine::Engine::Get().SetPaused(true);
        engine::Engine::Get().SetPaused(false);
    }
};

TEST_F(DatabaseTest, FreshInstallWritesTheRecordAndTheFirstStartDate) {
    Database* db = shelltest::Make<Database>("Database");
    EXPECT_EQ(Database::instance.get(), db);
    EXPECT_TRUE(db->isFirstSession);
    EXPECT_EQ(db->dayActive, 0);
    EXPECT_EQ(PlayerPrefs::GetString("DATABASE"), GameDataToText(GameData{}));
    EXPECT_EQ(PlayerPrefs::GetString("DATE_INITIALIZED"), "2026-12-01T09:00:00");
}

TEST_F(DatabaseTest, AStartFiftyHoursLaterIsDayTwo) {
    shelltest::Make<Database>("Database");
    // From 2026-12-01 09:00 to 2026-12-03 11:00 is 50 hours, two whole days and two hours, which
    // gives 2. The stored first date has to survive the restart for this.
    Restart("2026-12-03T11:00:00");
    Database* db = shelltest::Make<Database>("Database");
    EXPECT_FALSE(db->isFirstSession);
    EXPECT_EQ(db->dayActive, 2);
}

TEST_F(DatabaseTest, EachPauseAddsWholeSecondsSinceTheLastOneAndSaves) {
    ReadyAnalytics();
    Database* db = shelltest::Make<Database>("Database");
    PauseAt(90.9);
    EXPECT_EQ(db->database.timePlay, 90);
    EXPECT_EQ(GameDataFromText(PlayerPrefs::GetString("DATABASE")).data.timePlay, 90);
    // 121.4 - 90.9 is 30.5 seconds, counted as 30, so the total is 120. Measuring from whole
    // second 90 would give 31 and a total of 121.
    PauseAt(121.4);
    EXPECT_EQ(db->database.timePlay, 120);
    EXPECT_EQ(GameDataFromText(PlayerPrefs::GetString("DATABASE")).data.timePlay, 120);
    // The property carries the running total, not the seconds just added.
    EXPECT_EQ(TimePlayProperties(), (std::vector<std::string>{"90", "120"}));
}

TEST_F(DatabaseTest, ChangesInMemoryAreSavedAtQuit) {
    Database* db = shelltest::Make<Database>("Database");
    // Neither change reaches the store by itself. A negative amount is not clamped, so diamond
    // goes from 0 to -3.
    db->database.countRewardAds += 2;
    db->SetDiamond(-3);
    EXPECT_EQ(GameDataFromText(PlayerPrefs::GetString("DATABASE")).data.countRewardAds, 0);
    engine::Engine::Get().Quit();
    GameData stored = GameDataFromText(PlayerPrefs::GetString("DATABASE")).data;
    EXPECT_EQ(stored.countRewardAds, 2);
    EXPECT_EQ(stored.diamond, -3);
}

TEST_F(DatabaseTest, UnlockSkinHopSavesAtOnceAndIgnoresSkinsThatDoNotExist) {
    Database* db = shelltest::Make<Database>("Database");
    // 26 is the last index of the 27 skins. The store is read with no pause or quit in between,
    // which proves the immediate save.
    db->UnlockSkinHop(26);
    GameData stored = GameDataFromText(PlayerPrefs::GetString("DATABASE")).data;
    EXPECT_TRUE(stored.hopSkins[26]);
    EXPECT_EQ(stored.curHop, 26);
    // One past the end and one below the start: both must leave curHop alone and must not grow the
    // list.
    db->UnlockSkinHop(27);
    db->UnlockSkinHop(-1);
    EXPECT_EQ(db->database.curHop, 26);
    EXPECT_EQ(db->database.hopSkins.size(), 27u);
}

TEST_F(DatabaseTest, UnreadableRecordKeepsTheGameRunningOnAFreshOne) {
    // JSON cut off in the middle. Its text has to be copied to the backup key before the fresh
    // record takes its place under DATABASE.
    PlayerPrefs::SetString("DATABASE", "{\"level\":");
    Database* db = shelltest::Make<Database>("Database");
    EXPECT_TRUE(db->isFirstSession);
    EXPECT_EQ(db->database, GameData{});
    EXPECT_EQ(PlayerPrefs::GetString("DATABASE_unreadable"), "{\"level\":");
    EXPECT_EQ(PlayerPrefs::GetString("DATABASE"), GameDataToText(GameData{}));
}

TEST_F(DatabaseTest, TheFirstRecordHolderStaysTheInstance) {
    Database* first = shelltest::Make<Database>("First");
    shelltest::Make<Database>("Second");
    EXPECT_EQ(Database::instance.get(), first);
    // The frame lets the destruction take effect. The instance is then empty; it does not pass on
    // to the second holder.
    engine::Destroy(&first->gameObject());
    RunFrames(1);
    EXPECT_FALSE(Database::instance);
}

}  // namespace
