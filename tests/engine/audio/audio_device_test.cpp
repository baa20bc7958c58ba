// What an AudioSource asks of the output device, through a recording stand-in.
#include <gtest/gtest.h>

#include "audio_test_support.h"

namespace {

using namespace audiotest;
using Calls = std::vector<std::string>;

// The device is a fixture member and so outlives the test body; a device local to a test has to be
// detached before that body ends.
class AudioDeviceTest : public AudioTest {
  protected:
    RecordingDevice device_;
};

TEST_F(AudioDeviceTest, ClipsAreDecodedOnlyOnceADeviceIsOpenAndOncePerDevice) {
    engine::AudioSource* s = MakeSource(kWin);
    s->Play();  // silent: nothing to decode for
    s->Stop();
    engine::AudioOutput::Use(&device_);
    s->Play();
    s->Play();
    // Take hands over the calls recorded since the last Take. The first Play after the device
    // opens loads the clip and starts voice 1; the second stops that voice and starts voice 2
    // without loading again.
    EXPECT_EQ(device_.Take(), (Calls{"load win.ogg", "play win.ogg loop=0 volume=1.00 -> 1",
                                     "stop 1", "play win.ogg loop=0 volume=1.00 -> 2"}));

    RecordingDevice other;
    engine::AudioOutput::Use(&other);
    s->Play();
    // A new device needs its own load, and its voice numbers begin again at 1.
    EXPECT_EQ(other.Take(), (Calls{"load win.ogg", "play win.ogg loop=0 volume=1.00 -> 1"}))
        << "the first device's voice is not stopped on the second";
    engine::AudioOutput::Use(nullptr);  // `other` ends with this test
}

TEST_F(AudioDeviceTest, VolumeAndMuteReachEverySoundAtOnce) {
    engine::AudioOutput::Use(&device_);
    engine::AudioSource* s = MakeSource(kMusic, true);
    s->SetVolume(0.8f);
    s->Play();
    s->PlayOneShot(engine::AudioClip::Load(kPop), 0.5f);
    // Discards the load and play calls, so that the checks below see volume changes alone.
    device_.Take();

    s->SetVolume(0.5f);
    // A voice's volume is the source's volume times the scale given at its start: 0.5 for the
    // music and 0.5 * 0.5 = 0.25 for the one-shot.
    EXPECT_EQ(device_.Take(), (Calls{"volume 1 0.50", "volume 2 0.25"}));
    // Muting sends volume 0 and leaves the voices running, so unmuting can bring back the same two
    // volumes without a restart.
    s->SetMute(true);
    EXPECT_EQ(device_.Take(), (Calls{"volume 1 0.00", "volume 2 0.00"}));
    s->SetMute(false);
    EXPECT_EQ(device_.Take(), (Calls{"volume 1 0.50", "volume 2 0.25"}));
}

TEST_F(AudioDeviceTest, LoopFlagAndVolumeGoWithEachStart) {
    engine::AudioOutput::Use(&device_);
    engine::AudioSource* s = MakeSource(kMusic, true);
    s->SetVolume(0.3f);
    s->Play();
    s->SetMute(true);
    s->PlayOneShot(kPop);
    auto calls = device_.Take();
    // The five calls are load and play for the music, the volume change from muting, then load and
    // play for the pop, which puts the plays at 1 and 4. The assertion ends the test before a
    // shorter list could be indexed out of range.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1], "play music.ogg loop=1 volume=0.30 -> 1");
    // The one-shot ignores the source's loop flag but takes over its mute, hence loop=0 and volume
    // 0.
    EXPECT_EQ(calls[4], "play pop.ogg loop=0 volume=0.00 -> 2");
}

TEST_F(AudioDeviceTest, PauseResumeAndStopFollowTheSource) {
    engine::AudioOutput::Use(&device_);
    engine::AudioSource* s = MakeSource(kMusic, true);
    s->Play();
    s->PlayOneShot(kWin);
    device_.Take();

    s->Pause();
    EXPECT_EQ(device_.Take(), (Calls{"pause 1", "pause 2"}));
    s->PlayOneShot(kPop);  // joins the pause
    EXPECT_EQ(device_.Take(),
              (Calls{"load pop.ogg", "play pop.ogg loop=0 volume=1.00 -> 3", "pause 3"}));
    s->UnPause();
    EXPECT_EQ(device_.Take(), (Calls{"resume 1", "resume 2", "resume 3"}));
    // Pausing the engine reaches the device as the same calls as pausing the source, one-shots
    // included.
    engine::Engine::Get().SetPaused(true);
    EXPECT_EQ(device_.Take(), (Calls{"pause 1", "pause 2", "pause 3"}));
    engine::Engine::Get().SetPaused(false);
    EXPECT_EQ(device_.Take(), (Calls{"resume 1", "resume 2", "resume 3"}));
    s->Stop();
    EXPECT_EQ(device_.Take(), (Calls{"stop 1", "stop 2", "stop 3"}));
}

TEST_F(AudioDeviceTest, SoundsStartedBeforeTheDeviceOpenedJoinItWhenItDoes) {
    // A window opens the device after its first frame; the first scene's music has started.
    engine::AudioSource* music = MakeSource(kMusic, true);
    music->Play();
    // Four sources cover the states a sound can be in when the device arrives: playing, paused,
    // stopped and played out. The first two should get a voice.
    engine::AudioSource* held = MakeSource(kWin);
    held->Play();
    held->Pause();
    engine::AudioSource* stopped = MakeSource(kPop);
    stopped->Play();
    stopped->Stop();
    engine::AudioSource* over = MakeSource(kPop);
    over->Play();
    RunSeconds(0.5);  // the pop has played out, silently
    engine::AudioOutput::Use(&device_);
    for (engine::AudioSource* s : {music, held, stopped, over}) s->StartMissingVoices();
    // The paused sound is started and paused at once, so the later UnPause needs just a resume.
    // The stopped and the finished pop cause no call, not even a load.
    EXPECT_EQ(device_.Take(),
              (Calls{"load music.ogg", "play music.ogg loop=1 volume=1.00 -> 1", "load win.ogg",
                     "play win.ogg loop=0 volume=1.00 -> 2", "pause 2"}));
    music->StartMissingVoices();
    EXPECT_EQ(device_.Take(), Calls{}) << "a sound that has its voice is not started again";
    held->UnPause();
    EXPECT_EQ(device_.Take(), (Calls{"resume 2"}));
}

TEST_F(AudioDeviceTest, ADestroyedOrResetSourceFallsSilent) {
    engine::AudioOutput::Use(&device_);
    engine::AudioSource* s = MakeSource(kMusic, true);
    s->Play();
    engine::Destroy(&s->gameObject());
    // The short run lets the destruction take effect before the calls are checked.
    RunSeconds(0.02);
    EXPECT_EQ(device_.Take(),
              (Calls{"load music.ogg", "play music.ogg loop=1 volume=1.00 -> 1", "stop 1"}));

    MakeSource(kMusic, true)->Play();
    device_.Take();
    engine::Engine::Get().Reset();  // frees components without callbacks
    // The number is 2 because this is the second voice on the same device. The stop has to arrive
    // although no callback runs, or a looping sound would play on without an owner.
    EXPECT_EQ(device_.Take(), (Calls{"stop 2"}));
}

}  // namespace
