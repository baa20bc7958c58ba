#pragma once
/// What the command line asked for; filled by main() and read by the two loops.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RunOptions {
    bool headless = false;
    std::string scriptPath;          // empty: no script
    std::string dataDir;             // always set (defaults to the XDG data folder)
    std::optional<std::string> now;  // --now, "YYYY-MM-DDTHH:MM:SS"
    std::optional<uint64_t> seed;    // --seed
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string ads = "ready";
    bool network = true;
    std::string remote;  // empty: bundled default
    /// Why `remote`, read once for a recording (or by the recorded run), gave no answer.
    std::string remoteUnanswered;
    bool servicesOk = true;
    std::vector<std::string> sets;    // --set Type.field=VALUE, as given
    std::string firstScene = "Boot";  // the scene the game opens in
    std::string recordPath;           // --record: empty for none (a window then records by default)
    bool videoOverlay = false;  // videos show their overlay headless too (a replayed window run)
    std::string memoryLog;      // --memory-log: empty for none
    std::string lang;           // --lang: "en" or "zh" for this run; empty: stored or system's
    bool quitAfterFirstFrame = false;  // --quit-after-first-frame: a window run's start-up time
    std::string frameLog;              // --frame-log: headless, every frame drawn and timed
};
