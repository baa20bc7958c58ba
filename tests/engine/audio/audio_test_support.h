#pragma once
// A fresh engine with the audio types registered and no output device, a temporary log, and
// a recording stand-in for the output device.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace audiotest {

// The shipped sounds and their lengths as sox reports them.
inline constexpr const char* kWin = "sounds/win.ogg";  // 1.6 s
inline constexpr double kWinSeconds = 1.6;
inline constexpr const char* kMusic = "sounds/music.ogg";  // 24 s
inline constexpr const char* kPop = "sounds/pop.ogg";      // 0.1 s

/// A source on a new live object, with playOnAwake off so tests start it themselves.
inline engine::AudioSource* MakeSource(const std::string& clip, bool loop = false) {
    auto* object = engine::World::Get().CreateGameObject("Speaker");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetLoop(loop);
    source->SetClipPath(clip);
    return source;
}

/// Headless frames: 0.02 s each.
inline void RunSeconds(double seconds) {
    for (long i = std::lround(seconds / 0.02); i > 0; --i) engine::Engine::Get().Frame(0.02f, 1);
}

class AudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::AudioOutput::Use(nullptr);
        engine::AudioClip::ClearCache();
        engine::registerCoreTypes(engine::TypeRegistry::Get());
        engine::registerAudioTypes(engine::TypeRegistry::Get());
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hunch-audio-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dir_ = pattern;
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::OpenFile(dir_ + "/log.txt");
    }
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::AudioOutput::Use(nullptr);
        engine::Debug::CloseFile();
        std::filesystem::remove_all(dir_);
    }

    std::string Log() const {
        std::ifstream in(dir_ + "/log.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::string dir_;
};

/// An output device that plays nothing and writes down every call, e.g. "play win.ogg loop=0
/// volume=0.50 -> 1", "volume 1 0.25", "pause 1".
class RecordingDevice : public engine::AudioDevice {
  public:
    struct Sound : engine::DeviceSound {
        std::string name;
        double lengthSeconds() const override { return 0.0; }
    };
    std::vector<std::string> calls;

    std::shared_ptr<engine::DeviceSound> Load(const std::string& fullPath, std::string*) override {
        auto sound = std::make_shared<Sound>();
        sound->name = std::filesystem::path(fullPath).filename().string();
        calls.push_back("load " + sound->name);
        return sound;
    }
    engine::Voice Play(const engine::DeviceSound& sound, bool loop, float volume) override {
        engine::Voice voice{++channels_, engine::AudioOutput::NextPlayId()};
        calls.push_back("play " + static_cast<const Sound&>(sound).name +
                        " loop=" + std::to_string(loop) + " volume=" + Fixed(volume) + " -> " +
                        std::to_string(voice.channel));
        return voice;
    }
    void SetVolume(const engine::Voice& v, float volume) override {
        calls.push_back("volume " + std::to_string(v.channel) + " " + Fixed(volume));
    }
    void Pause(const engine::Voice& v) override {
        calls.push_back("pause " + std::to_string(v.channel));
    }
    void Resume(const engine::Voice& v) override {
        calls.push_back("resume " + std::to_string(v.channel));
    }
    void Stop(const engine::Voice& v) override {
        calls.push_back("stop " + std::to_string(v.channel));
    }

    /// Calls since the last Take().
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

  private:
    static std::string Fixed(float v) {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.2f", v);
        return buffer;
    }
    int channels_ = 0;
};

}  // namespace audiotest
