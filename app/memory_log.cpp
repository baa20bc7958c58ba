#include "app/memory_log.h"

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "levelflow/game_play_manager.h"
#include "modes/level_manager.h"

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
}

void MemoryLog::EndFrame() {
    if (!file_) return;
    auto* manager = engine::World::Get().FindObjectOfType<GamePlayManager>(false);
    const LevelManager* current = manager ? manager->currentLevelManager() : nullptr;
    if (!current) return;
    const engine::ObjectId id = current->id();
    const uint64_t key = (static_cast<uint64_t>(id.index) << 32) | id.generation;
    if (key != levelManager_) {
        levelManager_ = key;
        level_ = manager->currentLevel;
        levelOpenedAt_ = engine::Time::frameCount;
        written_ = false;
    }
    if (!written_ && engine::Time::frameCount - levelOpenedAt_ >= kSettleFrames) {
        written_ = true;
        Write("level");
    }
}

void MemoryLog::Close() {
    if (!file_) return;
    Write("end");
    std::fclose(file_);
    file_ = nullptr;
}

void MemoryLog::Write(const std::string& event) {
    if (!file_) return;
    const ProcessMemory m = ProcessMemory::Read();
    std::fprintf(file_,
                 "{\"event\":\"%s\",\"scene\":\"%s\",\"level\":%d,\"frame\":%lld,\"rss\":%zu,"
                 "\"peak_rss\":%zu,"
                 "\"texture_bytes\":%zu,\"renderer_bytes\":%zu,\"cached_sprites\":%zu}\n",
                 event.c_str(), engine::SceneManager::GetActiveSceneName().c_str(), level_,
                 static_cast<long long>(engine::Time::frameCount), m.resident, m.peak,
                 engine::Texture2D::liveBytes(), engine::GpuCache::liveBytes(),
                 engine::Sprite::cachedCount());
    std::fflush(file_);
}
