/*
 * Appends JSON lines about memory use to a log as the frame loop reports scene loads and frame
 * ends. Two clocks run side by side: a frame's own work, from its start to its end, and the wall
 * time from one frame end to the next, which feeds the opening times of scenes and levels. Without
 * an open file nothing is measured or written. Closing adds the run's longest work and ends the
 * log.
 */
#include "app/memory_log.h"

#include <algorithm>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "levelflow/game_play_manager.h"
#include "modes/level_manager.h"

// Scans the status text word by word, so values and units pass through as keys that match nothing.
// The figures are in units of 1024 bytes; if the file cannot be opened, both stay 0.
ProcessMemory ProcessMemory::Read() {
    ProcessMemory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    size_t kb = 0;
    while (status >> key) {
        if (key == "VmRSS:" && status >> kb)
            m.resident = kb * 1024;
        else if (key == "VmHWM:" && status >> kb)
            m.peak = kb * 1024;
    }
    return m;
}

namespace {

// Starts with a comma because Write puts the text straight after its last member, before the
// closing brace.
std::string Timings(double loadMs, double longestMs) {
    char extra[96];
    std::snprintf(extra, sizeof extra, ",\"load_ms\":%.2f,\"longest_frame_ms\":%.2f", loadMs,
                  longestMs);
    return extra;
}

}  // namespace

bool MemoryLog::Open(const std::string& path, std::string* error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_ && error) *error = "--memory-log: cannot write '" + path + "'";
    return file_ != nullptr;
}

MemoryLog::~MemoryLog() {
    Close();
}

void MemoryLog::OnSceneLoaded() {
    Write("scene");
    // Restarts the count, so a scene replaced within three frames gets no "opened" line.
    sceneLoadMs_ = sceneLongestMs_ = 0;
    sceneFramesSeen_ = 0;
}

void MemoryLog::BeginFrame() {
    frameBegan_ = std::chrono::steady_clock::now();
}

void MemoryLog::EndFrame() {
    if (!file_) return;
    const auto now = std::chrono::steady_clock::now();
    if (frameBegan_.time_since_epoch().count() != 0) {
        const double workMs = std::chrono::duration<double, std::milli>(now - frameBegan_).count();
        if (workMs > longestWorkMs_) {
            longestWorkMs_ = workMs;
            longestWorkFrame_ = static_cast<long long>(engine::Time::frameCount);
        }
    }
    // Measured end to end, so work done between frames counts too. The first frame has no earlier
    // end and counts as 0.
    const double frameMs =
        lastFrameEnd_.time_since_epoch().count() == 0
            ? 0
            : std::chrono::duration<double, std::milli>(now - lastFrameEnd_).count();
    lastFrameEnd_ = now;
    if (sceneFramesSeen_ < kSceneOpenFrames) {
        ++sceneFramesSeen_;
        sceneLoadMs_ += frameMs;
        sceneLongestMs_ = std::max(sceneLongestMs_, frameMs);
        if (sceneFramesSeen_ == kSceneOpenFrames)
            Write("opened", Timings(sceneLoadMs_, sceneLongestMs_));
    }
    auto* manager = engine::World::Get().FindObjectOfType<GamePlayManager>(false);
    const LevelManager* current = manager ? manager->currentLevelManager() : nullptr;
    if (!current) return;
    const engine::ObjectId id = current->id();
    // Both halves of the id go into the key: index 5 with generation 2 gives 0x500000002, and a
    // new generation at the same index still reads as a new level.
    const uint64_t key = (static_cast<uint64_t>(id.index) << 32) | id.generation;
    if (key != levelManager_) {
        levelManager_ = key;
        level_ = manager->currentLevel;
        levelOpenedAt_ = engine::Time::frameCount;
        written_ = false;
        loadMs_ = longestMs_ = 0;
        loadFramesSeen_ = 0;
    }
    if (loadFramesSeen_ < kLoadFrames) {
        ++loadFramesSeen_;
        loadMs_ += frameMs;
        longestMs_ = std::max(longestMs_, frameMs);
    }
    // A level first seen at frame 1000 is written at frame 1150; one replaced sooner gets no line.
    if (!written_ && engine::Time::frameCount - levelOpenedAt_ >= kSettleFrames) {
        written_ = true;
        Write("level", Timings(loadMs_, longestMs_));
    }
}

void MemoryLog::Close() {
    if (!file_) return;
    char extra[96];
    std::snprintf(extra, sizeof extra, ",\"longest_work_ms\":%.2f,\"longest_work_frame\":%lld",
                  longestWorkMs_, longestWorkFrame_);
    Write("end", extra);
    std::fclose(file_);
    // Makes the destructor's own Close do nothing after an explicit one.
    file_ = nullptr;
}

void MemoryLog::Write(const std::string& event, const std::string& extra) {
    if (!file_) return;
    const ProcessMemory m = ProcessMemory::Read();
    std::fprintf(file_,
                 "{\"event\":\"%s\",\"scene\":\"%s\",\"level\":%d,\"frame\":%lld,\"rss\":%zu,"
                 "\"peak_rss\":%zu,"
                 "\"texture_bytes\":%zu,\"renderer_bytes\":%zu,\"cached_sprites\":%zu%s}\n",
                 event.c_str(), engine::SceneManager::GetActiveSceneName().c_str(), level_,
                 static_cast<long long>(engine::Time::frameCount), m.resident, m.peak,
                 engine::Texture2D::liveBytes(), engine::GpuCache::liveBytes(),
                 engine::Sprite::cachedCount(), extra.c_str());
    // Hands each line to the system at once, so an abrupt end of the process keeps those already
    // written.
    std::fflush(file_);
}
