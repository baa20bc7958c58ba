// The stand-alone sound box: its two sources take the stored switches on its first frame, and
// ChangeSound plays one of its four clips.

#include "ui/settings_manager.h"

#include "gameui_test_support.h"

namespace gameuitest {
namespace {

class SettingsManagerTest : public GameUiTest {
  protected:
    // The clip paths given in Make() name real sound files, so these tests run on the real
    // content.
    bool UseRealContent() const override { return true; }

    SettingsManager* Make() {
        auto& world = engine::World::Get();
        GameObject* root = world.CreateGameObject("Settings");
        // The root stays inactive while its parts are added and is switched on last, so the box
        // never wakes with its sources or clips unset.
        root->SetActive(false);
        auto* box = root->AddComponent<SettingsManager>();
        // Makes a child object holding one audio source. Playing on awake is turned off so that a
        // playing source can only be the work of ChangeSound.
        auto source = [&](const char* name) {
            auto* s = world.CreateGameObject(name, root)->AddComponent<engine::AudioSource>();
            s->playOnAwake = false;
            return engine::Ref<engine::AudioSource>(s);
        };
        box->_soundAudio = source("Sound");
        box->_musicAudio = source("Music");
        // The four clips answer to the numbers 0 to 3 in this order: click, pop, win, whoosh.
        box->_audioClickBt = "sounds/click.ogg";
        box->_dragWrong = "sounds/pop.ogg";
        box->_levelComplete = "sounds/win.ogg";
        box->_btNext = "sounds/whoosh.ogg";
        root->SetActive(true);
        return box;
    }
};

// The stored values of the three switches, followed by what the box must show for them after one
// frame.
struct StoredCase {
    int music, sound, vibrate;
    float musicVolume, soundVolume;
    bool vibrateOn;
};

class SettingsManagerStoredTest : public SettingsManagerTest,
                                  public ::testing::WithParamInterface<StoredCase> {};

TEST_P(SettingsManagerStoredTest, FirstFrameAppliesTheStoredSwitches) {
    const StoredCase c = GetParam();
    // Stored before the box is made, because it takes the switches over on its first frame.
    PlayerPrefs::SetInt("MusicMute", c.music);
    PlayerPrefs::SetInt("SoundMute", c.sound);
    PlayerPrefs::SetInt("VibrateOff", c.vibrate);
    SettingsManager* box = Make();
    RunFrames(1);
    EXPECT_FLOAT_EQ(box->_musicAudio->volume(), c.musicVolume);
    EXPECT_FLOAT_EQ(box->_soundAudio->volume(), c.soundVolume);
    EXPECT_EQ(box->isVibrateOn(), c.vibrateOn);
}

// A source that is on plays at 0.7 and one that is off at 0. The middle rows mute one source and
// leave the other, so a mixed-up key would show. The row of fives checks that any non-zero value
// means off here too.
INSTANTIATE_TEST_SUITE_P(Stored, SettingsManagerStoredTest,
                         ::testing::Values(StoredCase{0, 0, 0, 0.7f, 0.7f, true},
                                           StoredCase{1, 0, 1, 0.0f, 0.7f, false},
                                           StoredCase{0, 1, 0, 0.7f, 0.0f, true},
                                           StoredCase{5, 5, 5, 0.0f, 0.0f, false}));

TEST_F(SettingsManagerTest, LaterPressesDoNotReachItsSourcesUntilItStartsAgain) {
    SettingsManager* box = Make();
    RunFrames(1);
    PlayerPrefs::SetInt("MusicMute", 1);
    // Two more frames pass to show that the box does not look at the preference on every frame;
    // only the explicit UpdateMusic() call below picks up the stored 1.
    RunFrames(2);
    EXPECT_FLOAT_EQ(box->_musicAudio->volume(), 0.7f);
    box->UpdateMusic();
    EXPECT_FLOAT_EQ(box->_musicAudio->volume(), 0.0f);
}

TEST_F(SettingsManagerTest, ChangeSoundPlaysTheClipOfItsNumber) {
    SettingsManager* box = Make();
    RunFrames(1);
    const char* clips[] = {"sounds/click.ogg", "sounds/pop.ogg", "sounds/win.ogg",
                           "sounds/whoosh.ogg"};
    for (int id = 0; id < 4; ++id) {
        // Stopped before each round, so that isPlaying() speaks for this call and not for the clip
        // before it.
        box->_soundAudio->Stop();
        box->ChangeSound(id);
        EXPECT_EQ(box->_soundAudio->clipPath(), clips[id]);
        EXPECT_TRUE(box->_soundAudio->isPlaying()) << id;
    }
}

TEST_F(SettingsManagerTest, ChangeSoundOutsideTheFourPlaysNothing) {
    SettingsManager* box = Make();
    RunFrames(1);
    // 4 is the first number past the last clip. No valid number is used on this box, so a playing
    // source could come only from one of these calls.
    for (int id : {4, -1, 100}) {
        box->ChangeSound(id);
        EXPECT_FALSE(box->_soundAudio->isPlaying()) << id;
        EXPECT_EQ(box->_soundAudio->clipPath(), "");
    }
}

TEST_F(SettingsManagerTest, WithoutASourceItSaysSoInsteadOfPlaying) {
    SettingsManager* box = Make();
    // Taken away before the first frame, so both the set-up of the volumes and the later
    // ChangeSound must cope without it. The log line names the clip number that was asked for.
    box->_soundAudio.reset();
    RunFrames(1);
    box->ChangeSound(2);
    EXPECT_EQ(LogCount("warning: SettingsManager: no _soundAudio to play clip 2 on"), 1);
}

}  // namespace
}  // namespace gameuitest
