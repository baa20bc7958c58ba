/*
 * Tests the text form of the game record and how it is loaded from PlayerPrefs. GameDataToText and
 * GameDataFromText convert in memory, and the parse outcome tells how much of the text was usable.
 * LoadOrCreateRecord applies the same parsing to the DATABASE key, stores a fresh record when
 * there is nothing usable, and keeps bad text under a backup key.
 */
#include "shell/game_data.h"

#include <gtest/gtest.h>

#include "shell/record_store.h"
#include "shell_test_support.h"

namespace {

using engine::PlayerPrefs;

// The adjacent literals join into one text without spaces. Member order, defaults and the number
// of skins are all part of the comparison, so a change to one of them has to be made here too.
const char* const kFreshText =
    R"({"level":0,"diamond":0,"curHop":0,"sound":true,"haptic":true,"hopSkins":[true,false,)"
    R"(false,false,false,false,false,false,false,false,false,false,false,false,false,false,)"
    R"(false,false,false,false,false,false,false,false,false,false,false],"timePlay":0,)"
    R"("loopLevel":0,"countFullAds":0,"countRewardAds":0})";

class GameDataTest : public shelltest::ShellTest {};

TEST_F(GameDataTest, FreshRecordTextHasEveryMemberInOrderAnd27Skins) {
    EXPECT_EQ(GameDataToText(GameData{}), kFreshText);
    EXPECT_EQ(GameData{}.hopSkins.size(), 27u);
}

// All members but haptic and countFullAds get a value other than the default, so a member lost on
// the way would show.
TEST_F(GameDataTest, StoredTextReadsBackToTheSameRecord) {
    GameData d;
    d.level = 4;
    d.diamond = -7;
    d.curHop = 3;
    d.sound = false;
    d.hopSkins[3] = true;
    d.timePlay = 125;
    d.loopLevel = 1;
    d.countRewardAds = 9;
    GameDataParse back = GameDataFromText(GameDataToText(d));
    EXPECT_EQ(back.outcome, GameDataParse::Outcome::Read);
    EXPECT_EQ(back.data, d);
    // The shown level is not a stored member; level 4 with loopLevel 1 gives 385.
    EXPECT_EQ(back.data.GetLevelShow(), 385);
}

TEST_F(GameDataTest, OlderRecordTakesFreshValuesForMissingMembers) {
    // Missing members are no damage: the outcome is Filled, not Repaired. The two stored skins are
    // padded with locked ones up to 27.
    GameDataParse p = GameDataFromText(R"({"level":12,"diamond":30,"hopSkins":[true,true]})");
    EXPECT_EQ(p.outcome, GameDataParse::Outcome::Filled);
    EXPECT_EQ(p.data.level, 12);
    EXPECT_EQ(p.data.diamond, 30);
    EXPECT_TRUE(p.data.sound);
    EXPECT_TRUE(p.data.haptic);
    EXPECT_EQ(p.data.timePlay, 0);
    EXPECT_EQ(p.data.countRewardAds, 0);
    ASSERT_EQ(p.data.hopSkins.size(), 27u);
    EXPECT_TRUE(p.data.hopSkins[0]);
    EXPECT_TRUE(p.data.hopSkins[1]);  // what was stored stays
    EXPECT_FALSE(p.data.hopSkins[2]);
}

// One text with the outcome expected for it; the name becomes the suffix of the generated test.
struct BadText {
    const char* name;
    const char* text;
    GameDataParse::Outcome outcome;
};

class UnreadableRecordTest : public GameDataTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(UnreadableRecordTest, BadTextIsKeptAsBackupAndTheGameGoesOn) {
    const BadText& bad = GetParam();
    PlayerPrefs::SetString("DATABASE", bad.text);
    LoadedRecord loaded = LoadOrCreateRecord();

    // The backup is made for a repaired record as well as for an unreadable one, since both lose
    // something of the stored text.
    EXPECT_EQ(PlayerPrefs::GetString("DATABASE_unreadable"), bad.text);
    EXPECT_EQ(GameDataFromText(bad.text).outcome, bad.outcome);
    if (bad.outcome == GameDataParse::Outcome::Unreadable) {
        EXPECT_TRUE(loaded.created);
        EXPECT_EQ(loaded.data, GameData{});
        EXPECT_EQ(PlayerPrefs::GetString("DATABASE"), kFreshText);
    } else {
        EXPECT_FALSE(loaded.created);
        EXPECT_EQ(loaded.data.diamond, 5);  // the readable members survive
        EXPECT_EQ(loaded.data.level, 0);    // the malformed one is fresh
    }
}

// "[1,2]" is valid JSON but not an object, so nothing can be saved from it. In the repaired rows
// only level is bad: 3000000000 is above 2147483647, the largest 32-bit int, and 1.5 is not cut to
// 1; level becomes 0 and diamond stays 5.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableRecordTest,
    ::testing::Values(
        BadText{"NotJson", "{level:1", GameDataParse::Outcome::Unreadable},
        BadText{"Empty", "", GameDataParse::Outcome::Unreadable},
        BadText{"Array", "[1,2]", GameDataParse::Outcome::Unreadable},
        BadText{"WrongType", R"({"level":"x","diamond":5})", GameDataParse::Outcome::Repaired},
        BadText{"OutOfRange", R"({"level":3000000000,"diamond":5})",
                GameDataParse::Outcome::Repaired},
        BadText{"Fraction", R"({"level":1.5,"diamond":5})", GameDataParse::Outcome::Repaired}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, AnEarlierBackupIsNeverOverwritten) {
    PlayerPrefs::SetString("DATABASE", "first garbage");
    LoadOrCreateRecord();
    // The first backup key is taken by now, so this text goes to the key ending in _2.
    PlayerPrefs::SetString("DATABASE", "second garbage");
    LoadOrCreateRecord();
    EXPECT_EQ(PlayerPrefs::GetString("DATABASE_unreadable"), "first garbage");
    EXPECT_EQ(PlayerPrefs::GetString("DATABASE_unreadable_2"), "second garbage");
}

TEST_F(GameDataTest, AbsentRecordIsCreatedAndStoredAtOnce) {
    LoadedRecord loaded = LoadOrCreateRecord();
    EXPECT_TRUE(loaded.created);
    EXPECT_EQ(PlayerPrefs::GetString("DATABASE"), kFreshText);
    // There was no text to lose, so no backup key may appear.
    EXPECT_FALSE(PlayerPrefs::HasKey("DATABASE_unreadable"));
}

}  // namespace
