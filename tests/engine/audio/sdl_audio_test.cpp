// The real SDL_mixer path. No sound card is needed: an unknown driver makes the first open
// fail, which is exactly the machine-without-a-device case, and SDL's dummy driver takes over.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "audio_test_support.h"
#include "engine/audio/audio_system.h"
#include "engine/core/content_path.h"

namespace {

using namespace audiotest;

class SdlAudioTest : public AudioTest {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        // Set after the base setup and before any test calls Start(), since the driver name has to
        // be in place when the device is opened.
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }
    void TearDown() override {
        // Runs before the base teardown resets the engine and deletes the log folder. It may be a
        // second Shutdown(), or one with no Start() before it, so both must be harmless.
        system_.Shutdown();
        AudioTest::TearDown();
    }
    engine::AudioSystem system_;
};

TEST_F(SdlAudioTest, WithoutADeviceTheDummyDriverIsOpenedAndSoundsDecode) {
    ASSERT_TRUE(system_.Start(false)) << Log();
    ASSERT_NE(engine::AudioOutput::device(), nullptr);

    auto music = engine::AudioClip::Load(kMusic);
    ASSERT_NE(music, nullptr);
    const engine::DeviceSound* decoded = music->sound();
    ASSERT_NE(decoded, nullptr) << Log();
    // Compares two separate results: the length of the decoded samples and the one the clip
    // reports itself.
    EXPECT_NEAR(decoded->lengthSeconds(), music->length(), 0.01);

    engine::Voice voice = engine::AudioOutput::device()->Play(*decoded, true, 0.5f);
    EXPECT_FALSE(voice.empty());
    engine::AudioOutput::device()->Stop(voice);
}

TEST_F(SdlAudioTest, SourcesPlayThroughTheDeviceAndSurviveItsClosing) {
    ASSERT_TRUE(system_.Start(false));
    engine::AudioSource* music = MakeSource(kMusic, true);
    engine::AudioSource* effect = MakeSource(kWin);
    music->Play();
    effect->Play();
    effect->SetVolume(0.2f);
    effect->Pause();
    // 0.5 s is 25 frames, well inside the 1.6 s effect, so the effect is not playing because of
    // the pause and not because it ran out.
    RunSeconds(0.5);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(effect->isPlaying());
    effect->UnPause();
    EXPECT_TRUE(effect->isPlaying());

    system_.Shutdown();
    EXPECT_EQ(engine::AudioOutput::device(), nullptr);
    EXPECT_TRUE(music->isPlaying()) << "the state outlives the device";
    // These calls reach sources that were started on the device just closed; they must work on the
    // source's own state alone, and a new Play() must still start.
    music->SetVolume(0.1f);
    music->Stop();
    effect->Play();
    EXPECT_TRUE(effect->isPlaying());
}

TEST_F(SdlAudioTest, HeadlessNeverOpensADevice) {
    EXPECT_FALSE(system_.Start(true));
    EXPECT_FALSE(system_.hasDevice());
    EXPECT_EQ(engine::AudioOutput::device(), nullptr);
    engine::AudioSource* s = MakeSource(kWin);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(SdlAudioTest, AResetOfTheWorldDropsCachedClips) {
    // The system has to be registered for the engine's Reset() to reach it.
    engine::Engine::Get().AddSystem(&system_);
    auto before = engine::AudioClip::Load(kWin);
    engine::Engine::Get().Reset();
    EXPECT_NE(engine::AudioClip::Load(kWin), before);
    // The engine is a singleton that outlives the fixture, so the member system is taken out
    // before it is destroyed.
    engine::Engine::Get().RemoveSystem(&system_);
}

}  // namespace
