#pragma once
/// `--memory-log FILE`: one JSON line each time a scene replaces the last one, one for each
/// level of the game scene once it has been open for 3 s (what the level before it held has
/// been let go by then), and one when the run ends, with the process's memory and the pictures
/// it holds. A level's line also says how long it took to open: the wall time from the end of the
/// frame before it to the end of its first drawn frame (two frames: a level is built between
/// frames, by a tap, and drawn in the next), and the longer of the two frames. A window's frame
/// also waits for its turn on the display, headless ones do not. A scene's line ("scene") is
/// followed, three frames later, by one with the same timings of its opening ("opened"): the
/// frame that loads it, its first, and the one after, which sees the first one drawn in a
/// window. The closing line also gives the longest frame's own work over the whole run
/// (`longest_work_ms`, `longest_work_frame`). Off by default: the figures
/// differ from run to run, so they stay out of the journals that must repeat byte for byte.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/engine.h"

class MemoryLog : public engine::EngineSystem {
  public:
    /// False, with the reason, when the file cannot be opened for writing.
    bool Open(const std::string& path, std::string* error);
    ~MemoryLog() override;

    void OnSceneLoaded() override;
    void BeginFrame() override;
    void EndFrame() override;
    /// Writes the closing line ("end") and closes the file; later calls do nothing.
    void Close();

  private:
    void Write(const std::string& event, const std::string& extra = "");
    std::FILE* file_ = nullptr;
    static constexpr long long kSettleFrames = 150;
    uint64_t levelManager_ = 0;  // id of the level open now, to notice the next
    int level_ = 0;
    long long levelOpenedAt_ = 0;
    bool written_ = true;
    static constexpr int kLoadFrames = 2;  // the frame that builds a level, then its first
    std::chrono::steady_clock::time_point lastFrameEnd_{};
    double loadMs_ = 0;
    double longestMs_ = 0;
    int loadFramesSeen_ = kLoadFrames;
    static constexpr int kSceneOpenFrames = 3;
    double sceneLoadMs_ = 0;
    double sceneLongestMs_ = 0;
    int sceneFramesSeen_ = kSceneOpenFrames;
    // The longest frame's own work over the run (its start to its end: what pacing waits and a
    // window's presenting leave out), and its number; on the closing line.
    std::chrono::steady_clock::time_point frameBegan_{};
    double longestWorkMs_ = 0;
    long long longestWorkFrame_ = 0;
};

/// Resident and peak resident memory of this process in bytes (0 where the system does not
/// say).
struct ProcessMemory {
    size_t resident = 0;
    size_t peak = 0;
    static ProcessMemory Read();
};
