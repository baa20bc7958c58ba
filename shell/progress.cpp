/*
 * Turns each question about progress into a preference key and goes straight to PlayerPrefs with
 * it. Level and chapter calls build their key from the sequence; once-only marks find key, form
 * and written value in kMarks through RowOf. Milestones add a text queue under one key:
 * TakeMilestone appends to it, MilestonesWaiting reads it and MilestoneDelivered takes a line out.
 * Both changes reread the whole text and write it back whole, so nothing may touch that key in
 * between.
 */
#include "shell/progress.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/player_prefs.h"
#include "shell/constant.h"

namespace {

using engine::PlayerPrefs;

/// How a mark is kept. A presence mark counts as soon as its key exists, whatever it holds
/// (the level-2 tutorial's is written as 0); a switch mark counts when its value is non-zero.
enum class Form { Presence, Switch };

struct MarkKey {
    Progress::Once mark;
    const char* key;
    Form form;
    // The value stored when the mark is set. A Switch row needs it non-zero, or the mark would
    // never read as done.
    int32_t written;
};

/// In the order of the enumeration, so a mark's row is its value.
constexpr std::array<MarkKey, 13> kMarks{{
    {Progress::Once::FirstOpen, Constant::FIRSTOPEN, Form::Presence, 1},
    {Progress::Once::FirstMenu, "FirstMenu", Form::Presence, 1},
    {Progress::Once::TutorialLevel1, Constant::FIRSTTUT_LV1, Form::Presence, 1},
    {Progress::Once::TutorialLevel2, Constant::FIRSTTUT_LV2, Form::Presence, 0},
    {Progress::Once::TutorialLevel3, Constant::FIRSTTUT_LV3, Form::Presence, 1},
    {Progress::Once::TutorialLevel6, Constant::FIRSTTUT_LV7, Form::Presence, 1},
    {Progress::Once::DragHint, Constant::FIRSTTUT_Drag, Form::Presence, 1},
    {Progress::Once::DeveloperMode, "CheatLevel", Form::Presence, 1},
    {Progress::Once::HintEvent3, Constant::FB_EVENT_REWARD3, Form::Switch, 1},
    {Progress::Once::HintEvent5, Constant::FB_EVENT_REWARD5, Form::Switch, 1},
    {Progress::Once::Level90Event, Constant::FB_EVENT_LEVEL90, Form::Switch, 1},
    {Progress::Once::LoginDay3Event, Constant::FB_EVENT_DAY3, Form::Switch, 1},
    {Progress::Once::LoginDay5Event, Constant::FB_EVENT_DAY5, Form::Switch, 1},
}};

// RowOf indexes kMarks by the enum's number, so a swapped row would read and write another mark's
// key; this stops the build instead.
constexpr bool RowsFollowTheEnum() {
    for (size_t i = 0; i < kMarks.size(); ++i)
        if (static_cast<size_t>(kMarks[i].mark) != i) return false;
    return true;
}
static_assert(RowsFollowTheEnum(), "kMarks rows must be in the order of Progress::Once");

/// The row of `mark`; none, with a log line, for a number outside the enumeration (a cast
/// from bad data), which is then never done and never stored.
const MarkKey* RowOf(Progress::Once mark) {
    // A negative number becomes a huge index here, so the single comparison below rejects both
    // ends of the range.
    const auto index = static_cast<size_t>(mark);
    if (index < kMarks.size()) return &kMarks[index];
    engine::Debug::LogWarning("Progress: no once-only mark " +
                              std::to_string(static_cast<int32_t>(mark)));
    return nullptr;
}

std::string CurrentKey(Chapter sequence) {
    if (!IsChapter(sequence)) return Constant::CURRENTLEVEL;
    return Constant::ChapterKey(Constant::CURRENTLEVEL_CHAPTER, sequence);
}

std::string MaxKey(Chapter sequence) {
    if (!IsChapter(sequence)) return Constant::MAXLEVEL;
    return Constant::ChapterKey(Constant::MAXLEVEL_CHAPTER, sequence);
}

// The milestone events not yet handed to their channel: one line per event and channel,
// "<channel> <event name>", oldest first. A string, so that it is stored in the same
// transaction as the mark that queued it.
constexpr const char* kOutboxKey = "Milestone_Outbox";

const char* ChannelWord(Progress::Channel channel) {
    return channel == Progress::Channel::Social ? "social" : "analytics";
}

using Outbox = std::vector<std::pair<std::string, std::string>>;  // (channel word, event)

// Lines that do not parse (another tool wrote the key) are kept as they are, never dropped.
Outbox ReadOutbox() {
    Outbox lines;
    std::istringstream text(PlayerPrefs::GetString(kOutboxKey, ""));
    for (std::string line; std::getline(text, line);) {
        if (line.empty()) continue;
        // Splits at the first space only, so an event name may contain spaces: "social a b" gives
        // "social" and "a b". A line without a space gets an empty event, which OutboxText writes
        // back as the bare word.
        const size_t space = line.find(' ');
        if (space == std::string::npos)
            lines.emplace_back(line, "");
        else
            lines.emplace_back(line.substr(0, space), line.substr(space + 1));
    }
    return lines;
}

std::string OutboxText(const Outbox& lines) {
    std::string text;
    for (const auto& [channel, event] : lines) {
        if (!text.empty()) text += '\n';
        text += event.empty() ? channel : channel + " " + event;
    }
    return text;
}

// An emptied queue removes its key instead of storing empty text; ReadOutbox finds no lines either
// way.
engine::PrefsStore::Change OutboxChange(const Outbox& lines) {
    if (lines.empty()) return {kOutboxKey, engine::PrefsStore::Change::Kind::Delete, 0, ""};
    return {kOutboxKey, engine::PrefsStore::Change::Kind::String, 0, OutboxText(lines)};
}

}  // namespace

int32_t Progress::CurrentLevel(Chapter sequence) {
    return PlayerPrefs::GetInt(CurrentKey(sequence), 1);
}

std::string Progress::CurrentLevelName(Chapter sequence) {
    return CurrentKey(sequence);
}

void Progress::PlayLevel(int32_t level, Chapter sequence) {
    PlayerPrefs::SetInt(CurrentKey(sequence), level);
}

int32_t Progress::MaxLevel(Chapter sequence) {
    return PlayerPrefs::GetInt(MaxKey(sequence), 1);
}

void Progress::ReachLevel(int32_t maxLevel, Chapter sequence) {
    PlayerPrefs::SetInt(MaxKey(sequence), maxLevel);
}

bool Progress::StoreWin(Chapter sequence, int32_t level, int32_t lastLevel) {
    // Saturating, so the largest int32_t stays put instead of overflowing.
    const int32_t next = engine::SaturatingAdd(level, 1);
    // Runs for replays too: with lastLevel 90 and a stored maximum of 91, winning level 40 again
    // makes 41 the level to play, yet returns false below.
    if (level < lastLevel) PlayLevel(next, sequence);
    // An equal level counts as progress because the maximum is one past the furthest win: with
    // nothing stored it is 1, and winning level 1 moves it to 2.
    if (level < MaxLevel(sequence)) return false;
    ReachLevel(next, sequence);
    engine::Debug::Log("MaxLevel :" + std::to_string(next));
    return true;
}

bool Progress::IsChapterUnlocked(Chapter chapter) {
    if (!IsChapter(chapter)) return false;
    return PlayerPrefs::GetInt(Constant::ChapterKey(Constant::UnlockChapter, chapter), 0) != 0;
}

void Progress::UnlockChapter(Chapter chapter) {
    if (!IsChapter(chapter)) return;
    PlayerPrefs::SetInt(Constant::ChapterKey(Constant::UnlockChapter, chapter), 1);
}

std::string Progress::ChapterUnlockName(Chapter chapter) {
    if (!IsChapter(chapter)) return "";
    return Constant::ChapterKey(Constant::UnlockChapter, chapter);
}

bool Progress::IsChapterCompleted(Chapter chapter, int32_t lastLevel) {
    if (!IsChapter(chapter)) return false;
    // The maximum equals lastLevel while that level is still to be won, hence the strict
    // comparison.
    return MaxLevel(chapter) > lastLevel;
}

int32_t Progress::HintsUsed() {
    return PlayerPrefs::GetInt(Constant::CountRewardAds, 0);
}

std::optional<Progress::Once> Progress::CountHint() {
    const int32_t before = HintsUsed();
    PlayerPrefs::SetInt(Constant::CountRewardAds, engine::SaturatingAdd(before, 1));
    // The count before this hint decides: 2 makes this one the third, 4 the fifth. The mark is
    // only returned, not set; taking it is left to the caller.
    if (before == 2) return Once::HintEvent3;
    if (before == 4) return Once::HintEvent5;
    return std::nullopt;
}

int32_t Progress::RatingStars() {
    return PlayerPrefs::GetInt(Constant::KeyStar, 0);
}

void Progress::StoreRatingStars(int32_t stars) {
    PlayerPrefs::SetInt(Constant::KeyStar, stars);
}

bool Progress::Done(Once mark) {
    const MarkKey* row = RowOf(mark);
    if (!row) return false;
    if (row->form == Form::Presence) return PlayerPrefs::HasKey(row->key);
    return PlayerPrefs::GetInt(row->key, 0) != 0;
}

void Progress::MarkDone(Once mark) {
    if (const MarkKey* row = RowOf(mark)) PlayerPrefs::SetInt(row->key, row->written);
}

bool Progress::TakeOnce(Once mark) {
    // Done answers false for an unknown mark too, so without the RowOf test such a mark would be
    // taken on every call.
    if (!RowOf(mark) || Done(mark)) return false;
    MarkDone(mark);
    return true;
}

const char* Progress::Name(Once mark) {
    const MarkKey* row = RowOf(mark);
    return row ? row->key : "";
}

bool Progress::TakeMilestone(Once mark, const std::string& eventName) {
    const MarkKey* row = RowOf(mark);
    if (!row || Done(mark)) return false;
    // New lines go behind those an earlier run left. The name must be non-empty and free of line
    // breaks, since ReadOutbox splits on them and MilestonesWaiting skips empty events.
    Outbox lines = ReadOutbox();
    for (Channel channel : {Channel::Analytics, Channel::Social})
        lines.emplace_back(ChannelWord(channel), eventName);
    PlayerPrefs::Write(
        {{row->key, engine::PrefsStore::Change::Kind::Int, row->written, ""}, OutboxChange(lines)});
    return true;
}

// The result is a separate copy, so a caller can remove entries through MilestoneDelivered while
// looping over it.
std::vector<std::string> Progress::MilestonesWaiting(Channel channel) {
    std::vector<std::string> events;
    for (const auto& [word, event] : ReadOutbox())
        if (word == ChannelWord(channel) && !event.empty()) events.push_back(event);
    return events;
}

void Progress::MilestoneDelivered(Channel channel, const std::string& eventName) {
    Outbox lines = ReadOutbox();
    // Erases the first match only, so an event queued twice for a channel needs two calls; one
    // that is not queued causes no write.
    const auto it = std::find(lines.begin(), lines.end(),
                              std::make_pair(std::string(ChannelWord(channel)), eventName));
    if (it == lines.end()) return;
    lines.erase(it);
    PlayerPrefs::Write({OutboxChange(lines)});
}
