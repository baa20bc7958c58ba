#pragma once
/// How far the player has come, as the device remembers it between runs: the level to play
/// next and the furthest level won in the main sequence and in each chapter, the chapters
/// unlocked, the hints granted, the star rating given, and the once-only marks (first open,
/// first menu visit, first-time tutorials, developer mode, the milestone events already sent)
/// with the milestone events still to be handed to a channel.
///
/// This is the only place that knows the stored names and forms of these values; the rest of
/// the game asks it in game terms. Nothing is held in memory: every read goes to the
/// preference store with its default and every change is written at once, so two runs, or a
/// test that set the store up by hand, always see the same progress.
///
/// A sequence is a `Chapter`: `Max` is the main sequence, `Cheating` to `Around` the chapters.
/// Any other value is treated as the main sequence, which is what the level flow plays when no
/// chapter is chosen.
///
/// Main thread only, like the preference store.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/game_types.h"

class Progress {
  public:
    /// Things that happen once per installation, each remembered by a stored mark.
    enum class Once : int32_t {
        FirstOpen,       // the game has been opened before
        FirstMenu,       // the menu's first-visit guidance has been shown
        TutorialLevel1,  // first-time tutorials of levels 1, 2, 3 and 6
        TutorialLevel2,
        TutorialLevel3,
        TutorialLevel6,
        DragHint,        // the first drag level's free hint has been given
        DeveloperMode,   // developer mode is on
        HintEvent3,      // the third-hint milestone event has been sent
        HintEvent5,      // the fifth-hint milestone event has been sent
        Level90Event,    // the level-90 milestone event has been sent
        LoginDay3Event,  // the third-login-day milestone event has been sent
        LoginDay5Event,  // the fifth-login-day milestone event has been sent
    };

    // ---- Levels ----

    /// The level to play next in `sequence`, as stored (1 when nothing is); the caller holds
    /// it to the levels that exist.
    static int32_t CurrentLevel(Chapter sequence);
    /// Where `CurrentLevel` is stored, for the log line that says a stored number was changed.
    static std::string CurrentLevelName(Chapter sequence);
    /// Makes `level` the one the next set-up of `sequence` plays: the developer jumps, the
    /// test setting and the level checker choose a level through this.
    static void PlayLevel(int32_t level, Chapter sequence = Chapter::Max);
    /// One more than the furthest level of `sequence` ever won (1 when none is).
    static int32_t MaxLevel(Chapter sequence);
    /// Counts every level of `sequence` below `maxLevel` as won, whatever was won before.
    static void ReachLevel(int32_t maxLevel, Chapter sequence = Chapter::Max);
    /// Stores the win of `level` in `sequence`, whose last level is `lastLevel`: the next level
    /// becomes the one to play (the last one stays, so a finished sequence replays its end),
    /// and the furthest level moves on when this one was at or beyond it. True when it moved.
    static bool StoreWin(Chapter sequence, int32_t level, int32_t lastLevel);

    // ---- Chapters ----

    /// The chapter has been unlocked. The main sequence is no chapter: never unlocked.
    static bool IsChapterUnlocked(Chapter chapter);
    /// Unlocks the chapter for good; the main sequence stores nothing.
    static void UnlockChapter(Chapter chapter);
    /// Where the unlock is stored, for the log line that reports it.
    static std::string ChapterUnlockName(Chapter chapter);
    /// The chapter's furthest won level is past its `lastLevel`.
    static bool IsChapterCompleted(Chapter chapter, int32_t lastLevel);

    // ---- Hints and rating ----

    /// The number of hints granted so far, free tutorial hints included.
    static int32_t HintsUsed();
    /// Counts one more hint; the milestone mark this hint reaches (the third or the fifth),
    /// whether or not it has been taken before, or nothing.
    static std::optional<Once> CountHint();
    /// The star rating last chosen, 1 to 5, or 0 before any.
    static int32_t RatingStars();
    static void StoreRatingStars(int32_t stars);

    // ---- Once-only marks ----

    static bool Done(Once mark);
    static void MarkDone(Once mark);
    /// True the first time only: marks `mark` done when it was not.
    static bool TakeOnce(Once mark);
    // ---- Milestone events ----

    /// Where a milestone event is reported.
    enum class Channel { Analytics, Social };

    /// The first time only: marks `mark` done and queues `eventName` for every channel, both in
    /// one write, so that a kill leaves either nothing or the mark with its events waiting. The
    /// queue outlives the run: what a channel was not ready for goes out in a later one.
    static bool TakeMilestone(Once mark, const std::string& eventName);
    /// The events queued for `channel` and not handed to it yet, oldest first.
    static std::vector<std::string> MilestonesWaiting(Channel channel);
    /// `eventName` is being handed to `channel`: no longer queued for it. Written before the
    /// event goes, like the mark.
    static void MilestoneDelivered(Channel channel, const std::string& eventName);

    /// The mark's stored name. The hint and login-day milestone marks are named after the
    /// event they guard, so for them this is also the event's name.
    ///
    /// A value outside the enumeration (a cast from bad data) is logged, never done, never
    /// stored, and has an empty name.
    static const char* Name(Once mark);
};
