// The settings panel, the rating popup, the quit popup and the back key over them.

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "levelflow_test_support.h"
#include "services/ad_network.h"
#include "services/ads_manager.h"
#include "shell/escape_manager.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;

// Tests call the game's button handlers directly and read back three things: the popup state, the
// pictures on the switches, and the journal of what was asked of the device.
class PopupsTest : public LevelflowTest {
  protected:
    // The template and the stored number are both written before the scene is made, because the
    // set-up reads them in its first frames. A test that needs a stored switch writes it before
    // calling this.
    Scene Play() {
        Write("Levels/Level4", DrawLevel("L", {{0, 0}}));
        PlayerPrefs::SetInt("CurrentLevel", 4);
        Scene s = MakeScene();
        RunFrames(2);
        return s;
    }
    // Adds 1 for each journal line whose type matches. The count is a running total, so a test
    // that looks twice compares totals, not differences.
    int DeviceLines(const char* type) const {
        int n = 0;
        for (auto& e : Journal("device")) n += e["type"] == type;
        return n;
    }
};

TEST_F(PopupsTest, SettingsButtonOpensAndClosesThePanel) {
    Scene s = Play();
    s.game->ClickButtonSetting();
    EXPECT_EQ(s.game->settingAnimator->currentState(), "SettingsOn");
    EXPECT_EQ(EscapeManager::Instance()->currentPopup, CurrentPopup::Setting);
    s.game->ClickButtonSetting();
    EXPECT_EQ(s.game->settingAnimator->currentState(), "SettingsOff");
    EXPECT_EQ(EscapeManager::Instance()->currentPopup, CurrentPopup::GamePlay);
}

// The keys hold "off": a 1 in MusicMute shows the off picture. SoundMute is left unset, and an
// absent key shows as on.
TEST_F(PopupsTest, OpeningTheSettingsShowsTheStoredSwitches) {
    PlayerPrefs::SetInt("MusicMute", 1);
    PlayerPrefs::SetInt("VibrateOff", 1);
    Scene s = Play();
    s.game->ClickButtonSetting();
    EXPECT_EQ(s.game->music->sprite, "art/music_off.svg");
    EXPECT_EQ(s.game->sound->sprite, "art/sound_on.svg");
    EXPECT_EQ(s.game->vibrate->sprite, "art/vibrate_off.svg");
}

TEST_F(PopupsTest, SwitchesToggleTheirKeysAndFaces) {
    Scene s = Play();
    struct Case {
        void (GamePlayManager::*press)();
        const char* key;
        // A function instead of a string, since the picture must be read again after each press.
        std::function<std::string()> face;
        const char* on;
        const char* off;
    };
    const Case cases[] = {
        {&GamePlayManager::ButtonMusic, "MusicMute", [&] { return s.game->music->sprite; },
         "art/music_on.svg", "art/music_off.svg"},
        {&GamePlayManager::ButtonSound, "SoundMute", [&] { return s.game->sound->sprite; },
         "art/sound_on.svg", "art/sound_off.svg"},
        {&GamePlayManager::ButtonVibrate, "VibrateOff", [&] { return s.game->vibrate->sprite; },
         "art/vibrate_on.svg", "art/vibrate_off.svg"}};
    // Nothing is stored beforehand, so each switch starts on: the first press stores 1 and shows
    // the off picture, the second stores 0 and shows the on picture.
    for (const Case& c : cases) {
        (s.game->*c.press)();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 1) << c.key;
        EXPECT_EQ(c.face(), c.off);
        (s.game->*c.press)();
        EXPECT_EQ(PlayerPrefs::GetInt(c.key), 0) << c.key;
        EXPECT_EQ(c.face(), c.on);
    }
}

// The game screen reads and writes its switches by the same rule as the menu: a value stored
// by something else (a 5) shows as off, and one press stores 0.
TEST_F(PopupsTest, AStoredFiveShowsAsOffAndOnePressTurnsItOn) {
    struct Case {
        void (GamePlayManager::*press)();
        const char* key;
        // Pointers to members, because each case builds a scene of its own and there is no object
        // to bind to when the table is made.
        engine::Ref<engine::Image> GamePlayManager::*image;
        const char* off;
        // Vibrate lines expected after the one press: only vibration coming back on makes the
        // device buzz.
        int buzzes;
    } cases[] = {{&GamePlayManager::ButtonMusic, "MusicMute", &GamePlayManager::music,
                  "art/music_off.svg", 0},
                 {&GamePlayManager::ButtonSound, "SoundMute", &GamePlayManager::sound,
                  "art/sound_off.svg", 0},
                 {&GamePlayManager::ButtonVibrate, "VibrateOff", &GamePlayManager::vibrate,
                  "art/vibrate_off.svg", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Each case starts from a new world and new preferences. The 5 goes in after that and
        // before the scene, so the first thing the panel shows comes from it.
        engine::Engine::Get().Reset();
        PlayerPrefs::Use(nullptr);
        PlayerPrefs::SetInt(c.key, 5);
        Scene s = Play();
        s.game->ClickButtonSetting();
        EXPECT_EQ((s.game->*c.image)->sprite, c.off);
        (s.game->*c.press)();
        // The default of -1 tells a stored 0 from a key that was removed.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), 0);
        EXPECT_NE((s.game->*c.image)->sprite, c.off);
        EXPECT_EQ(DeviceLines("vibrate"), c.buzzes);
    }
}

// Times count from the tap on the third star: the form still shows at 0.98 s and has given way to
// the thanks at 1.02 s, so the swap falls at about 1 s. By 1.52 s the game counts as uncovered,
// and by 1.92 s the panel's root is off.
TEST_F(PopupsTest, ThreeStarsAreStoredThankedAndClosed) {
    Scene s = Play();
    s.game->ShowPopRateUs();
    EXPECT_EQ(EscapeManager::Instance()->currentPopup, CurrentPopup::PopupRate);
    EXPECT_TRUE(s.game->popupRate->activeSelf());
    EXPECT_TRUE(s.game->Rate->activeSelf());
    EXPECT_FALSE(s.game->Rate_success->activeSelf());
    for (auto& star : s.game->_Star) EXPECT_EQ(star->sprite, "art/star_off.svg");
    RunSeconds(0.4f);
    s.game->Rate_Star(3);
    EXPECT_EQ(PlayerPrefs::GetInt("KeyStar"), 3);
    // Three stars light indices 0, 1 and 2; indices 3 and 4 keep the off picture.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(s.game->_Star[i]->sprite, i < 3 ? "art/star_on.svg" : "art/star_off.svg") << i;
    EXPECT_EQ(DeviceLines("open_url"), 0);
    RunSeconds(0.98f);
    EXPECT_TRUE(s.game->Rate->activeSelf());
    RunSeconds(0.04f);
    EXPECT_FALSE(s.game->Rate->activeSelf());
    EXPECT_TRUE(s.game->Rate_success->activeSelf());
    RunSeconds(0.5f);
    // The state is back to GamePlay before the root is checked, since the panel still has its exit
    // to play.
    EXPECT_EQ(EscapeManager::Instance()->currentPopup, CurrentPopup::GamePlay);
    RunSeconds(0.4f);
    EXPECT_FALSE(s.game->popupRate->activeSelf()) << "the panel's exit switches its root off";
}

// The counterpart of the three-star test, where the same count stays 0.
TEST_F(PopupsTest, FiveStarsOpenTheStorePage) {
    Scene s = Play();
    s.game->ShowPopRateUs();
    s.game->Rate_Star(5);
    EXPECT_EQ(PlayerPrefs::GetInt("KeyStar"), 5);
    EXPECT_EQ(DeviceLines("open_url"), 1);
}

TEST_F(PopupsTest, ClosingBeforeTheThanksIsNotRepeatedByTheRoutine) {
    Scene s = Play();
    s.game->ShowPopRateUs();
    s.game->Rate_Star(2);
    // 1.2 s is past the swap to the thanks, so the popup is closed by hand while the rating
    // routine is still under way.
    RunSeconds(1.2f);
    s.game->ClosePopRate();
    // The settings panel opens meanwhile; a second close would mark the game as uncovered.
    s.game->ClickButtonSetting();
    // This ends 1.7 s after the tap, beyond the 1.52 s by which the three-star test sees the
    // routine's own close. A repeated close would have put GamePlay in place of Setting by now.
    RunSeconds(0.5f);
    EXPECT_FALSE(s.game->popupRate->activeSelf());
    EXPECT_EQ(EscapeManager::Instance()->currentPopup, CurrentPopup::Setting);
}

TEST_F(PopupsTest, QuitPopupOpensOnceAndTheBackKeyOpensIt) {
    Scene s = Play();
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    RunFrames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    RunFrames(1);
    EXPECT_TRUE(s.game->popupQuit->activeSelf());
    RunSeconds(0.4f);
    EXPECT_EQ(s.game->contentPopQuit->transform().localScale, Vector3(1, 1, 1));
    // The scale has already settled at 1, so a restarted entrance would show as another scale one
    // frame later.
    s.game->OpenPopupQuit();
    RunFrames(1);
    EXPECT_EQ(s.game->contentPopQuit->transform().localScale, Vector3(1, 1, 1))
        << "a second open does not restart the entrance";
    s.game->ClosePopupQuit();
    RunSeconds(0.4f);
    EXPECT_FALSE(s.game->popupQuit->activeSelf());
    s.game->QuitGame();
    // In the tests quitting is only a line in the device journal, so the process runs on and can
    // count it.
    EXPECT_EQ(DeviceLines("quit"), 1);
}

// Holds the key down for one frame and lets it go for the next. Without the release, a second call
// would not be a new press.
void PressBack() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    test_support::RunFrames(1);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    test_support::RunFrames(1);
}

// All cases share one scene, so each popup has to be gone before the next opens. The last two are
// simply switched on, with no opening call on the game, and back must close them as well.
TEST_F(PopupsTest, BackClosesTheOpenPopupAndNothingElse) {
    Scene s = Play();
    GamePlayManager& g = *s.game;
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    // The inner function copies the reference, so it stays valid after this call has returned.
    auto shown = [](const engine::Ref<GameObject>& o) { return [o] { return o->activeSelf(); }; };
    const Case cases[] = {
        {"settings", [&] { g.ClickButtonSetting(); },
         [&] { return g.settingAnimator->currentState() == "SettingsOn"; }},
        {"rating", [&] { g.ShowPopRateUs(); }, shown(g.popupRate)},
        {"quit", [&] { g.OpenPopupQuit(); }, shown(g.popupQuit)},
        {"chapter unlock", [&] { g.ShowPopupUnlockChapter(); }, shown(g.popupUnlockChapter)},
        {"chapter complete", [&] { g.CompleteChapter(); }, shown(g.popupCompleteChapter)},
        {"coming soon", [&] { g.commingSoon->SetActive(true); }, shown(g.commingSoon)},
        {"developer panel", [&] { g.DevMode->SetActive(true); }, shown(g.DevMode)},
    };
    for (const Case& c : cases) {
        c.open();
        RunSeconds(0.4f);
        ASSERT_TRUE(c.isOpen()) << c.name;
        PressBack();
        RunSeconds(0.5f);
        EXPECT_FALSE(c.isOpen()) << c.name << " stays open after back";
        // Back with nothing open brings up the quit popup, so seeing it here would mean the press
        // was not used up by the popup it closed. For the quit case itself, the check above
        // already covers it.
        if (std::string(c.name) != "quit") {
            EXPECT_FALSE(g.popupQuit->activeSelf()) << "back over " << c.name << " asked to quit";
        }
    }
}

// The rating popup opens over the settings. One press must take only the rating away, and the
// settings need a second.
TEST_F(PopupsTest, BackClosesTheTopMostPopupFirst) {
    Scene s = Play();
    s.game->ClickButtonSetting();
    s.game->ShowPopRateUs();
    RunSeconds(0.4f);
    PressBack();
    RunSeconds(0.5f);
    EXPECT_FALSE(s.game->popupRate->activeSelf());
    EXPECT_EQ(s.game->settingAnimator->currentState(), "SettingsOn");
    PressBack();
    EXPECT_EQ(s.game->settingAnimator->currentState(), "SettingsOff");
}

TEST_F(PopupsTest, BackWithNothingOpenAsksToQuitAndBackAgainStays) {
    Scene s = Play();
    PressBack();
    EXPECT_TRUE(s.game->popupQuit->activeSelf());
    RunSeconds(0.4f);
    PressBack();
    RunSeconds(0.5f);
    EXPECT_FALSE(s.game->popupQuit->activeSelf());
    // The second back closed the question; it did not count as a yes.
    EXPECT_EQ(DeviceLines("quit"), 0);
}

TEST_F(PopupsTest, BackWaitsWhileARewardedVideoPlays) {
    engine::World::Get().CreateGameObject("Ads")->AddComponent<AdsManager>()->adsID = "5e1f7a93";
    Scene s = Play();
    s.game->ClickButtonHint();
    ASSERT_TRUE(services::AdNetwork::IsShowing());
    PressBack();
    // Long enough for a quit popup to have shown, had the press been taken.
    RunSeconds(0.4f);
    EXPECT_FALSE(s.game->popupQuit->activeSelf());
    EXPECT_TRUE(services::AdNetwork::IsShowing()) << "back does not end the video";
    // Part of the video has already run, so a full length from here is sure to pass its end.
    RunSeconds(services::AdNetwork::kVideoSeconds);
    ASSERT_FALSE(services::AdNetwork::IsShowing());
    PressBack();
    EXPECT_TRUE(s.game->popupQuit->activeSelf());
}

// Starts from off, so the first press turns vibration on and buzzes once. The total staying at 1
// after the second press shows that turning it off is silent.
TEST_F(PopupsTest, TurningVibrationOnGivesAPreviewBuzz) {
    PlayerPrefs::SetInt("VibrateOff", 1);
    Scene s = Play();
    s.game->ButtonVibrate();  // on
    EXPECT_EQ(DeviceLines("vibrate"), 1);
    s.game->ButtonVibrate();  // off
    EXPECT_EQ(DeviceLines("vibrate"), 1) << "turning it off buzzes nothing";
}

// The stored 1 means vibration is off, yet the 40 ms request must still reach the device. The
// length is matched so that another buzz can't pass for it.
TEST_F(PopupsTest, VibrationControlIgnoresTheSwitch) {
    PlayerPrefs::SetInt("VibrateOff", 1);
    Scene s = Play();
    s.game->ClickVibration(40);
    bool found = false;
    for (auto& e : Journal("device")) found = found || (e["type"] == "vibrate" && e["ms"] == 40);
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace leveltest
