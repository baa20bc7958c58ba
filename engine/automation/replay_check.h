#pragma once
/// Compares what a replay left in its data dir with what the recorded run left in its own:
/// the journals, the stored preferences and the last frame.

#include <map>
#include <string>

namespace engine {

/// The journals a session is judged by, in the order ties are reported.
inline constexpr const char* kComparedJournals[] = {"analytics", "ads", "social", "device"};
/// The picture of the last frame a recording or a replay leaves in its data dir.
inline constexpr const char* kLastFrameFile = "last_frame.png";

struct SessionComparison {
    /// Lines of NAME.jsonl in the recorded dir that predate the session (a player's data dir
    /// keeps earlier sessions); they are skipped.
    std::map<std::string, long long> recordedJournalStart;
    bool compareLastFrame = true;
};

/// "" when the replay matches, else its first difference as one line: the earliest differing
/// journal line (by its time), else the first differing stored key, else the last frame.
std::string CompareSessions(const std::string& recordedDir, const std::string& replayDir,
                            const SessionComparison& how);

/// Lines in DIR/NAME.jsonl (0 when there is none).
long long CountJournalLines(const std::string& dir, const std::string& name);

}  // namespace engine
