// The menu's settings popup: it opens on the stored state of the three switches, each press
// flips its stored switch as 0 or 1 and shows the matching object, music and sound volumes
// follow at once, and two presses bring everything back.

#include <optional>

#include "gameui_test_support.h"
#include "shell/stored_switch.h"
#include "ui/setting_switch.h"

namespace gameuitest {
namespace {

/// One switch of the popup: its key, its press and the shell volume it governs (if any).
struct SwitchCase {
    const char* name;
    // The PlayerPrefs key holds an off flag, not an on flag: 0 or nothing stored means on, any
    // other number means off.
    const char* key;
    int index;  // into Menu::on / Menu::off
    // A pointer to member lets one test body press whichever of the three buttons the parameter
    // names.
    void (MenuManager::*press)();
};

// Each index has to match the place of that switch's pair in Menu::on and Menu::off, or ShowsOff
// would look at another switch's faces.
const SwitchCase kSwitches[] = {
    {"Music", "MusicMute", 0, &MenuManager::ButtonMusic},
    {"Sound", "SoundMute", 1, &MenuManager::ButtonSound},
    {"Vibrate", "VibrateOff", 2, &MenuManager::ButtonVibrate},
};

class SwitchTest : public GameUiTest, public ::testing::WithParamInterface<SwitchCase> {
  protected:
    void SetUp() override {
        GameUiTest::SetUp();
        Boot();
        menu = MakeMenu();
        RunFrames(1);
    }
    void Press() { (menu.manager->*GetParam().press)(); }
    // EXPECT_NE does not stop the test, so a call with both faces lit records a failure and still
    // returns the off face's state. activeSelf reads each face's own flag, whatever its parents'
    // flags are.
    bool ShowsOff() const {
        const int i = GetParam().index;
        EXPECT_NE(menu.on[i]->activeSelf(), menu.off[i]->activeSelf()) << "exactly one face";
        return menu.off[i]->activeSelf();
    }
    /// The shell volume this switch governs: the music, or the button click.
    float Volume() const {
        // Copied into a std::string so that == compares the text rather than two char pointers.
        const std::string key = GetParam().key;
        if (key == "MusicMute") return shell_->audioBG->volume();
        if (key == "SoundMute") return shell_->audioButton->volume();
        // Vibration has no volume. The value -1 lies below any real one, so the fresh-install test
        // skips its volume check, and the two-press test compares -1 with -1.
        return -1;
    }
    Menu menu;
};

TEST_P(SwitchTest, FreshInstallPressTurnsTheSwitchOff) {
    menu.manager->ClickButtonSetting();
    EXPECT_FALSE(ShowsOff());
    Press();
    // The default of -1 tells a missing key from a stored 0: a press that stored nothing would
    // read as -1 and fail here.
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key, -1), 1);
    EXPECT_TRUE(ShowsOff());
    if (Volume() >= 0) {
        EXPECT_FLOAT_EQ(Volume(), 0.0f);
    }
}

TEST_P(SwitchTest, AStoredFiveCountsAsOffAndOnePressStoresZero) {
    // Stored before the popup opens, because opening is when the faces take up the stored state.
    // The press must then give exactly 0, not some other change of the 5.
    PlayerPrefs::SetInt(GetParam().key, 5);
    menu.manager->ClickButtonSetting();
    EXPECT_TRUE(ShowsOff()) << "the popup opens on the stored state, not the scene's";
    EXPECT_TRUE(stored_switch::IsOff(GetParam().key));
    Press();
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key, -1), 0);
    EXPECT_FALSE(ShowsOff());
}

TEST_P(SwitchTest, TwoPressesRestoreTheValueAndTheVolume) {
    menu.manager->ClickButtonSetting();
    const float before = Volume();
    Press();
    Press();
    EXPECT_EQ(PlayerPrefs::GetInt(GetParam().key, -1), 0);
    EXPECT_FALSE(ShowsOff());
    EXPECT_FLOAT_EQ(Volume(), before);
}

TEST_P(SwitchTest, ReopeningShowsWhatTheGameScreenStoredMeanwhile) {
    menu.manager->ClickButtonSetting();
    menu.manager->ClickButtonCloseSetting();
    // Closing is animated, so the popup is checked only after 0.4 seconds of frames.
    RunSeconds(0.4f);
    EXPECT_FALSE(menu.popupSetting->activeSelf());
    // Written straight to the store, past the menu's buttons, so a popup that merely kept its
    // earlier faces would still show on and fail.
    PlayerPrefs::SetInt(GetParam().key, 1);
    menu.manager->ClickButtonSetting();
    EXPECT_TRUE(menu.popupSetting->activeSelf());
    EXPECT_TRUE(ShowsOff());
}

// Runs the four tests above once per switch, twelve in all; the generator ends each test's name
// with Music, Sound or Vibrate instead of a number.
INSTANTIATE_TEST_SUITE_P(ThreeSwitches, SwitchTest, ::testing::ValuesIn(kSwitches),
                         [](const auto& info) { return std::string(info.param.name); });

class MenuSettingsTest : public GameUiTest {};

TEST_F(MenuSettingsTest, SoundSwitchSetsEveryEffectSourceAndTheHalfVolumeNext) {
    Boot();
    Menu menu = MakeMenu();
    RunFrames(1);
    menu.manager->ButtonSound();
    for (auto* s :
         {&shell_->audioButton, &shell_->audioWin, &shell_->audioItems, &shell_->audioNext})
        EXPECT_FLOAT_EQ((*s)->volume(), 0.0f);
    menu.manager->ButtonSound();
    EXPECT_FLOAT_EQ(shell_->audioButton->volume(), 1.0f);
    // This source comes back at half volume while the button's comes back at 1, so switching sound
    // on cannot set one volume for all.
    EXPECT_FLOAT_EQ(shell_->audioNext->volume(), 0.5f);
}

TEST_F(MenuSettingsTest, ThePopupGrowsInAndOutThroughTheAnimator) {
    Boot();
    Menu menu = MakeMenu();
    RunFrames(1);
    menu.manager->ClickButtonSetting();
    EXPECT_TRUE(menu.contentSetting->activeSelf());
    RunSeconds(0.4f);
    EXPECT_FLOAT_EQ(menu.contentSetting->transform().localScale.x, 1.0f);
    menu.manager->ClickButtonCloseSetting();
    RunSeconds(0.4f);
    EXPECT_FALSE(menu.contentSetting->activeSelf());
    EXPECT_FALSE(menu.popupSetting->activeSelf());
}

TEST(StoredSwitchRule, ReadsAnyNonZeroAsOffAndWritesOnlyZeroOrOne) {
    struct Case {
        std::optional<int> stored;
        bool off;
        int afterPress;
    } cases[] = {
        {std::nullopt, false, 1}, {0, false, 1}, {1, true, 0}, {5, true, 0}, {-3, true, 0}};
    for (const Case& c : cases) {
        for (const char* key : {"MusicMute", "SoundMute", "VibrateOff"}) {
            SCOPED_TRACE(std::string(key) + " stored " +
                         (c.stored ? std::to_string(*c.stored) : std::string("nothing")));
            // Comes before the case's value is stored, since the case with nothing stored expects
            // the key to read as unset.
            PlayerPrefs::Use(nullptr);
            if (c.stored) PlayerPrefs::SetInt(key, *c.stored);
            EXPECT_EQ(stored_switch::IsOff(key), c.off);
            // VibrationOn takes no key, so it is compared only while the vibration key holds the
            // case's value.
            if (std::string(key) == "VibrateOff") {
                EXPECT_EQ(stored_switch::VibrationOn(), !c.off);
            }
            // The returned value and the stored one are checked apart, as both must be the new
            // state: -3 counts as off, so Toggle returns 0 and stores 0.
            EXPECT_EQ(stored_switch::Toggle(key), c.afterPress);
            EXPECT_EQ(PlayerPrefs::GetInt(key, -1), c.afterPress);
        }
    }
}

}  // namespace
}  // namespace gameuitest
