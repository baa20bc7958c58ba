// Progress as stored on players' devices: each step goes through the owner and the raw store is
// read back by the stored names, spelled out here rather than taken from the game's constants,
// so a renamed key or a changed value fails even when every caller still agrees with the code.

#include "shell/progress.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/prefs/player_prefs.h"

namespace {

using engine::PlayerPrefs;
using Once = Progress::Once;

/// Every key that the owner may write. A case lists the ones it expects; all others must stay
/// absent, which catches a write under a wrong or extra name.
const std::vector<std::string> kProgressKeys = {
    "CurrentLevel",
    "MaxLevel",
    "CurrentLevel_Chapter_Cheating",
    "CurrentLevel_Chapter_Human",
    "CurrentLevel_Chapter_Circle",
    "CurrentLevel_Chapter_Around",
    "MaxLevel_Chapter_Cheating",
    "MaxLevel_Chapter_Human",
    "MaxLevel_Chapter_Circle",
    "MaxLevel_Chapter_Around",
    "Unlock_Chapter_Cheating",
    "Unlock_Chapter_Human",
    "Unlock_Chapter_Circle",
    "Unlock_Chapter_Around",
    "FirstOpen",
    "FirstMenu",
    "FirstTutLv1",
    "FirstTutLv2",
    "FirstTutLv3",
    "FirstTutLv7",
    "FIRSTTUT_Drag",
    "CheatLevel",
    "count_rewardads",
    "KeyStar",
    "FB_Event_Success_Reward_3",
    "FB_Event_Success_Reward_5",
    "FB_Event_Completed_Level_90",
    "FB_Event_Login_Day_3",
    "FB_Event_Login_Day_5",
    "Milestone_Outbox",
    // Keys of the same families that must never be formed.
    "CurrentLevel_Chapter_Max",
    "MaxLevel_Chapter_Max",
    "Unlock_Chapter_Max",
    "CurrentLevel_Chapter_1",
    "MaxLevel_Chapter_1",
    "Unlock_Chapter_1",
};

// One write through Progress and the exact store it must leave. An empty map means that nothing
// may be written.
struct WriteCase {
    const char* name;
    std::function<void()> play;
    std::map<std::string, int> stored;  // every progress key present afterwards, all integers
};

// Both hooks swap in an empty in-memory store, so no test sees keys left by an earlier one and
// none are left for the next.
class ProgressTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayerPrefs::Use(nullptr); }
    void TearDown() override { PlayerPrefs::Use(nullptr); }
};

TEST_F(ProgressTest, WritesTheStoredKeysWithTheirNamesAndValues) {
    // The StoreWin cases together fix one rule for winning level n of a sequence whose last level
    // is the third argument. The furthest level rises to n + 1 if that is higher than the stored
    // one, and the result tells whether it rose. The level to play becomes n + 1 only while that
    // level exists: winning 200 of 200 stores MaxLevel 201 and leaves CurrentLevel unwritten.
    const std::vector<WriteCase> cases = {
        {"main level chosen", [] { Progress::PlayLevel(7); }, {{"CurrentLevel", 7}}},
        {"chapter level chosen by the enum's name",
         [] { Progress::PlayLevel(4, Chapter::Human); },
         {{"CurrentLevel_Chapter_Human", 4}}},
        {"an out-of-range sequence plays the main one",
         [] { Progress::PlayLevel(3, static_cast<Chapter>(9)); },
         {{"CurrentLevel", 3}}},
        {"first win of the main sequence",
         [] { EXPECT_TRUE(Progress::StoreWin(Chapter::Max, 1, 200)); },
         {{"CurrentLevel", 2}, {"MaxLevel", 2}}},
        {"win of a replayed level moves only the level to play",
         [] {
             // ReachLevel sets only the furthest level. Winning level 4 then offers 5, which is
             // below 10, so MaxLevel stays and the result is false.
             Progress::ReachLevel(10);
             EXPECT_FALSE(Progress::StoreWin(Chapter::Max, 4, 200));
         },
         {{"CurrentLevel", 5}, {"MaxLevel", 10}}},
        {"win of the furthest level reached",
         [] {
             // Winning level 10 when 10 is the furthest offers 11, so both keys move and the
             // result is true.
             Progress::ReachLevel(10);
             EXPECT_TRUE(Progress::StoreWin(Chapter::Max, 10, 200));
         },
         {{"CurrentLevel", 11}, {"MaxLevel", 11}}},
        {"the last main level stays the one to play",
         [] { EXPECT_TRUE(Progress::StoreWin(Chapter::Max, 200, 200)); },
         {{"MaxLevel", 201}}},
        {"the last chapter level stays the one to play",
         [] { EXPECT_TRUE(Progress::StoreWin(Chapter::Around, 3, 3)); },
         {{"MaxLevel_Chapter_Around", 4}}},
        {"a chapter win",
         [] { EXPECT_TRUE(Progress::StoreWin(Chapter::Cheating, 1, 30)); },
         {{"CurrentLevel_Chapter_Cheating", 2}, {"MaxLevel_Chapter_Cheating", 2}}},
        {"every main level reached", [] { Progress::ReachLevel(300); }, {{"MaxLevel", 300}}},
        {"chapter unlocked",
         [] { Progress::UnlockChapter(Chapter::Circle); },
         {{"Unlock_Chapter_Circle", 1}}},
        {"the main sequence is no chapter to unlock",
         [] { Progress::UnlockChapter(Chapter::Max); },
         {}},
        {"hints counted",
         [] {
             // The third and fifth calls reach milestones, yet no event mark is expected:
             // CountHint reports a milestone and leaves marking it to the caller.
             for (int i = 0; i < 5; ++i) Progress::CountHint();
         },
         {{"count_rewardads", 5}}},
        {"rating", [] { Progress::StoreRatingStars(4); }, {{"KeyStar", 4}}},
        {"first open", [] { Progress::MarkDone(Once::FirstOpen); }, {{"FirstOpen", 1}}},
        {"first menu", [] { Progress::MarkDone(Once::FirstMenu); }, {{"FirstMenu", 1}}},
        {"tutorial 1", [] { Progress::MarkDone(Once::TutorialLevel1); }, {{"FirstTutLv1", 1}}},
        {"tutorial 2 is written as 0",
         [] { Progress::MarkDone(Once::TutorialLevel2); },
         {{"FirstTutLv2", 0}}},
        {"tutorial 3", [] { Progress::MarkDone(Once::TutorialLevel3); }, {{"FirstTutLv3", 1}}},
        {"tutorial 6 keeps the name of 7",
         [] { Progress::MarkDone(Once::TutorialLevel6); },
         {{"FirstTutLv7", 1}}},
        {"drag hint", [] { Progress::MarkDone(Once::DragHint); }, {{"FIRSTTUT_Drag", 1}}},
        {"developer mode", [] { Progress::MarkDone(Once::DeveloperMode); }, {{"CheatLevel", 1}}},
        {"third-hint event",
         [] { Progress::MarkDone(Once::HintEvent3); },
         {{"FB_Event_Success_Reward_3", 1}}},
        {"fifth-hint event",
         [] { Progress::MarkDone(Once::HintEvent5); },
         {{"FB_Event_Success_Reward_5", 1}}},
        {"level-90 event",
         [] { Progress::MarkDone(Once::Level90Event); },
         {{"FB_Event_Completed_Level_90", 1}}},
        {"login-day-3 event",
         [] { Progress::MarkDone(Once::LoginDay3Event); },
         {{"FB_Event_Login_Day_3", 1}}},
        {"login-day-5 event",
         [] { Progress::MarkDone(Once::LoginDay5Event); },
         {{"FB_Event_Login_Day_5", 1}}},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole table, so each case has to empty the store itself.
        PlayerPrefs::Use(nullptr);
        c.play();
        // Walks the full key list instead of the case's own map, so that extra writes are caught
        // too. A key that a case expects must therefore also be in kProgressKeys, or it is not
        // looked at.
        for (const std::string& key : kProgressKeys) {
            auto expected = c.stored.find(key);
            if (expected == c.stored.end()) {
                EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
                continue;
            }
            // An assertion, so the first missing key ends the whole test and the remaining cases
            // do not run.
            ASSERT_TRUE(PlayerPrefs::HasKey(key)) << key;
            // The default is a number that no case expects, so a stored 0, as for tutorial 2,
            // cannot be confused with a fallback.
            EXPECT_EQ(PlayerPrefs::GetInt(key, -12345), expected->second) << key;
            // An integer, not text: the store gives a string reader its default.
            EXPECT_EQ(PlayerPrefs::GetString(key, "not text"), "not text") << key;
        }
    }
}

// The reverse of WriteCase: integers put straight into the store, then read through Progress.
struct ReadCase {
    const char* name;
    std::map<std::string, int> stored;  // raw store before the read
    std::function<void()> check;
};

TEST_F(ProgressTest, ReadsTheStoredKeysWithTheirDefaults) {
    const std::vector<ReadCase> cases = {
        {"defaults on a fresh install",
         {},
         [] {
             // Levels count from 1, so a sequence with nothing stored starts at level 1 and has
             // reached level 1.
             EXPECT_EQ(Progress::CurrentLevel(Chapter::Max), 1);
             EXPECT_EQ(Progress::MaxLevel(Chapter::Max), 1);
             EXPECT_EQ(Progress::CurrentLevel(Chapter::Human), 1);
             EXPECT_EQ(Progress::MaxLevel(Chapter::Around), 1);
             EXPECT_FALSE(Progress::IsChapterUnlocked(Chapter::Cheating));
             EXPECT_EQ(Progress::HintsUsed(), 0);
             EXPECT_EQ(Progress::RatingStars(), 0);
             // Casts every number from 0 to LoginDay5Event to a mark. A mark declared after that
             // one would fall outside the loop, so the bound has to move with the enumeration.
             for (int m = 0; m <= static_cast<int>(Once::LoginDay5Event); ++m)
                 EXPECT_FALSE(Progress::Done(static_cast<Once>(m))) << m;
         }},
        {"sequences read their own keys",
         {{"CurrentLevel", 40},
          {"MaxLevel", 55},
          {"CurrentLevel_Chapter_Circle", 6},
          {"MaxLevel_Chapter_Circle", 9}},
         [] {
             EXPECT_EQ(Progress::CurrentLevel(Chapter::Max), 40);
             EXPECT_EQ(Progress::MaxLevel(Chapter::Max), 55);
             EXPECT_EQ(Progress::CurrentLevel(Chapter::Circle), 6);
             EXPECT_EQ(Progress::MaxLevel(Chapter::Circle), 9);
             // Human has nothing stored and reads as 1: a chapter does not fall back to the main
             // sequence's 40.
             EXPECT_EQ(Progress::CurrentLevel(Chapter::Human), 1);
         }},
        {"a chapter is completed once its furthest level is past its last",
         {{"MaxLevel_Chapter_Human", 31}, {"MaxLevel_Chapter_Around", 30}},
         [] {
             // With 30 levels, a furthest level of 31 means the last one was won, while 30 means
             // it was only reached.
             EXPECT_TRUE(Progress::IsChapterCompleted(Chapter::Human, 30));
             EXPECT_FALSE(Progress::IsChapterCompleted(Chapter::Around, 30));
             // Nothing is stored for the main sequence, so its furthest level reads as 1, which is
             // past 0. The answer is still false, because Max is never a completed chapter.
             EXPECT_FALSE(Progress::IsChapterCompleted(Chapter::Max, 0));
         }},
        {"any non-zero unlock counts",
         {{"Unlock_Chapter_Around", 2}, {"Unlock_Chapter_Human", 0}},
         [] {
             EXPECT_TRUE(Progress::IsChapterUnlocked(Chapter::Around));
             // The key is present but holds 0, so an unlock is judged by its value and not by its
             // presence.
             EXPECT_FALSE(Progress::IsChapterUnlocked(Chapter::Human));
             EXPECT_FALSE(Progress::IsChapterUnlocked(Chapter::Max));
         }},
        {"presence marks count whatever they hold",
         {{"FirstTutLv2", 0}, {"CheatLevel", 0}, {"FirstOpen", 5}},
         [] {
             // Tutorial 2 is stored as 0 when done, so a check for a non-zero value would show
             // that tutorial again to players who finished it.
             EXPECT_TRUE(Progress::Done(Once::TutorialLevel2));
             EXPECT_TRUE(Progress::Done(Once::DeveloperMode));
             EXPECT_TRUE(Progress::Done(Once::FirstOpen));
             EXPECT_FALSE(Progress::Done(Once::TutorialLevel1));
         }},
        {"event marks count only when non-zero",
         {{"FB_Event_Success_Reward_3", 0}, {"FB_Event_Completed_Level_90", 1}},
         [] {
             // A mark holding 0 is still open: the first TakeOnce sets it and returns true, the
             // second finds it set and returns false.
             EXPECT_FALSE(Progress::Done(Once::HintEvent3));
             EXPECT_TRUE(Progress::TakeOnce(Once::HintEvent3));
             EXPECT_FALSE(Progress::TakeOnce(Once::HintEvent3));
             EXPECT_TRUE(Progress::Done(Once::Level90Event));
             EXPECT_FALSE(Progress::TakeOnce(Once::Level90Event));
         }},
        {"stored rating and hint count",
         {{"KeyStar", 5}, {"count_rewardads", 12}},
         [] {
             EXPECT_EQ(Progress::RatingStars(), 5);
             EXPECT_EQ(Progress::HintsUsed(), 12);
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Use(nullptr);
        // Written directly to the store and not through Progress, so a wrong key shared by its
        // readers and writers cannot go unnoticed.
        for (const auto& [key, value] : c.stored) PlayerPrefs::SetInt(key, value);
        c.check();
    }
}

// The queue of milestone events is a string of lines "<channel> <event>", stored with the mark.
TEST_F(ProgressTest, AMilestoneIsQueuedForEachChannelWithItsMark) {
    using Channel = Progress::Channel;
    const std::string day3 = "FB_Event_Login_Day_3";
    // The event name carries a day suffix that its mark lacks: the queue holds the full name,
    // while the mark is stored as FB_Event_Completed_Level_90.
    const std::string level90 = "FB_Event_Completed_Level_90_Day4";
    // One call stores the mark and adds a line per channel, analytics first. Since the mark blocks
    // a second call, an event marked without being queued would never be sent.
    EXPECT_TRUE(Progress::TakeMilestone(Once::LoginDay3Event, day3));
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Login_Day_3", 0), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Milestone_Outbox"),
              "analytics FB_Event_Login_Day_3\nsocial FB_Event_Login_Day_3");
    EXPECT_FALSE(Progress::TakeMilestone(Once::LoginDay3Event, day3));  // once only
    EXPECT_TRUE(Progress::TakeMilestone(Once::Level90Event, level90));
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Completed_Level_90", 0), 1);
    // Each event appears once and in the order taken, so the refused second call for day 3 added
    // nothing to the queue.
    EXPECT_EQ(Progress::MilestonesWaiting(Channel::Analytics),
              (std::vector<std::string>{day3, level90}));

    // Delivery removes the line of one channel only. The same event stays queued for the social
    // channel until that channel reports it as well.
    Progress::MilestoneDelivered(Channel::Analytics, day3);
    Progress::MilestoneDelivered(Channel::Analytics, day3);  // already gone: no change
    EXPECT_EQ(Progress::MilestonesWaiting(Channel::Analytics), (std::vector<std::string>{level90}));
    EXPECT_EQ(Progress::MilestonesWaiting(Channel::Social),
              (std::vector<std::string>{day3, level90}));
    Progress::MilestoneDelivered(Channel::Analytics, level90);
    Progress::MilestoneDelivered(Channel::Social, day3);
    Progress::MilestoneDelivered(Channel::Social, level90);
    EXPECT_FALSE(PlayerPrefs::HasKey("Milestone_Outbox"));  // an empty queue leaves no key
}

TEST_F(ProgressTest, ALineOfTheQueueThatDoesNotParseIsKept) {
    // Four lines, of which only the second has a known channel followed by an event: "junk" has no
    // event, the third is empty, and "post" is not a channel.
    PlayerPrefs::SetString("Milestone_Outbox", "junk\nsocial FB_Event_Login_Day_5\n\npost x");
    EXPECT_EQ(Progress::MilestonesWaiting(Progress::Channel::Social),
              (std::vector<std::string>{"FB_Event_Login_Day_5"}));
    EXPECT_TRUE(Progress::MilestonesWaiting(Progress::Channel::Analytics).empty());
    Progress::MilestoneDelivered(Progress::Channel::Social, "FB_Event_Login_Day_5");
    // Delivering the event rewrites the queue. The two unknown lines keep their text and order,
    // while the empty line is dropped.
    EXPECT_EQ(PlayerPrefs::GetString("Milestone_Outbox"), "junk\npost x");
}

TEST_F(ProgressTest, HintMilestonesAreTheThirdAndFifthHintsOnly) {
    // Collects the result of every call, so a milestone reported too early, too late or twice
    // shows up at its position.
    std::vector<std::optional<Once>> reached;
    for (int i = 0; i < 7; ++i) reached.push_back(Progress::CountHint());
    const std::vector<std::optional<Once>> expected = {
        std::nullopt,     std::nullopt, Once::HintEvent3, std::nullopt,
        Once::HintEvent5, std::nullopt, std::nullopt};
    EXPECT_EQ(reached, expected);
    // A count stored at the top of the range stays there instead of wrapping negative.
    PlayerPrefs::SetInt("count_rewardads", 2147483647);
    // 2147483647 is the largest 32-bit int, so one more hint has no value to move to; the call
    // reports no milestone either.
    EXPECT_EQ(Progress::CountHint(), std::nullopt);
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads", 0), 2147483647);
}

TEST_F(ProgressTest, LogLinesNameTheStoredKeys) {
    // Chapter::Max stands for the main sequence, whose key has no chapter suffix.
    EXPECT_EQ(Progress::CurrentLevelName(Chapter::Max), "CurrentLevel");
    EXPECT_EQ(Progress::CurrentLevelName(Chapter::Circle), "CurrentLevel_Chapter_Circle");
    EXPECT_EQ(Progress::ChapterUnlockName(Chapter::Human), "Unlock_Chapter_Human");
}

TEST_F(ProgressTest, AMarkOutsideTheEnumerationIsNeverDoneNorStored) {
    // 99 matches no mark. TakeOnce has to refuse it, since true would tell a caller to go ahead
    // with something that can never be recorded as done.
    const auto stray = static_cast<Once>(99);
    EXPECT_FALSE(Progress::TakeOnce(stray));
    Progress::MarkDone(stray);
    EXPECT_FALSE(Progress::Done(stray));
    // The name is an empty string and not null, so callers can use it as text without a check.
    EXPECT_STREQ(Progress::Name(stray), "");
    for (const std::string& key : kProgressKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

// For these four the mark's key and the event's name are the same text. Level90Event is left out
// because its event name adds a day suffix to the key.
TEST_F(ProgressTest, EventMarksAreNamedAfterTheirEvents) {
    EXPECT_STREQ(Progress::Name(Once::HintEvent3), "FB_Event_Success_Reward_3");
    EXPECT_STREQ(Progress::Name(Once::HintEvent5), "FB_Event_Success_Reward_5");
    EXPECT_STREQ(Progress::Name(Once::LoginDay3Event), "FB_Event_Login_Day_3");
    EXPECT_STREQ(Progress::Name(Once::LoginDay5Event), "FB_Event_Login_Day_5");
}

}  // namespace
