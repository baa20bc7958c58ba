// The shipped "Menu1" scene: it loads on the screens we target, its controls reach the menu
// through real taps, and the drawn frame shows what the state says. With
// HUNCH_MENU_SCREENSHOTS=DIR each case also writes its frame as DIR/<case>.png.

#include <cstdlib>

#include "app/register_types.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/render/headless_display.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "gameui_test_support.h"

namespace gameuitest {
namespace {

// Drives the shipped menu through injected input. Open builds the shell in code and loads the
// scene over it, Tap and Find work on scene paths, and Shot fills the pixels that Pixel reads.
// Preferences a case depends on are written before Open, so that the shell and the menu start with
// them in place.
class MenuSceneTest : public GameUiTest {
  protected:
    bool UseRealContent() const override { return true; }
    void SetUp() override {
        // SDL's dummy driver needs no display. It is chosen ahead of the base set-up so that it is
        // in force before anything here could start video.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        GameUiTest::SetUp();
        // Tap to start opens the real game scene, which needs every module's types.
        RegisterAllTypes();
        // The engine is handed pointers to members of this fixture, so both systems have to be
        // taken out again before the fixture is destroyed.
        engine::Engine::Get().AddSystem(&input_);
        engine::Engine::Get().AddSystem(&ui_);
        engine::InstallUiDrawing();
    }
    // Undoes the set-up in reverse: the systems leave first, then the base class resets the engine
    // and removes the temporary folder.
    void TearDown() override {
        engine::Engine::Get().RemoveSystem(&ui_);
        engine::Engine::Get().RemoveSystem(&input_);
        GameUiTest::TearDown();
    }

    // The screen size is set before the scene loads, so the first layout already uses it. Boot
    // comes before the load because the tests reach the shell through shell_ and
    // GameManager::Instance().
    MenuManager* Open(int width = 1080, int height = 1920) {
        engine::Screen::width = width;
        engine::Screen::height = height;
        Boot();
        EXPECT_TRUE(engine::Engine::Get().LoadSceneImmediately("Menu1"));
        RunFrames(2);
        return engine::World::Get().FindObjectOfType<MenuManager>();
    }
    // A wrong path is reported as a failure but null is still returned, as EXPECT does not stop
    // the test. Tap therefore asserts on the result again.
    static GameObject* Find(const std::string& path) {
        GameObject* o = engine::World::Get().FindByPath(path);
        EXPECT_TRUE(o) << path;
        return o;
    }
    /// A real tap at the centre of a shown control, then the frames of its popup animation.
    void Tap(const std::string& path) {
        GameObject* o = Find(path);
        ASSERT_TRUE(o);
        auto at = engine::ScreenCenterOf(*o);
        ASSERT_TRUE(at) << path << " is not shown";
        // Press and release each get a frame of their own, so the input and UI systems see two
        // separate phases at the same point.
        engine::Input::InjectPointer(engine::PointerPhase::Down, *at);
        RunFrames(1);
        engine::Input::InjectPointer(engine::PointerPhase::Up, *at);
        RunFrames(1);
        RunSeconds(0.4f);
    }
    // Draws the current state off screen and keeps its pixels. The environment variable only
    // decides whether a PNG is written too; rendering and reading back happen either way.
    void Shot(const std::string& name) {
        engine::HeadlessDisplay display(engine::Screen::width, engine::Screen::height);
        ASSERT_TRUE(display.ok());
        engine::RenderSystem::Get().RenderFrameTo(display);
        if (const char* dir = std::getenv("HUNCH_MENU_SCREENSHOTS"))
            display.SavePng(std::string(dir) + "/" + name + ".png");
        frame_ = display.ReadPixels();
    }
    // Pixels lie row by row from index 0: on a 1080 wide screen, (10, 2) is entry 2 * 1080 + 10 =
    // 2170. Needs an earlier Shot at the same screen width and a point inside the frame, as
    // nothing is checked here.
    engine::Color32 Pixel(int x, int y) const {
        return frame_[static_cast<size_t>(y) * engine::Screen::width + x];
    }

  private:
    engine::InputSystem input_;
    engine::UiSystem ui_;
    // Empty until the first Shot, and replaced by each later one.
    std::vector<engine::Color32> frame_;
};

TEST_F(MenuSceneTest, EveryReferenceOfTheMenuIsSet) {
    MenuManager* menu = Open();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->popupUnlock && menu->contentPopupUnlock && menu->iconModePopupUnlock &&
                menu->textPopupUnlock && menu->tutorial && menu->handTutorial && menu->Object_BG &&
                menu->popupSetting && menu->contentPopupSetting);
    EXPECT_TRUE(menu->musicOn && menu->musicOff && menu->soundOn && menu->soundOff &&
                menu->vibrateOn && menu->vibrateOff);
    ASSERT_EQ(menu->iconChapter.size(), 4u);
    ASSERT_EQ(menu->lock_Chapter.size(), 4u);
    ASSERT_EQ(menu->complete_Chapter.size(), 4u);
    for (int c = 0; c < 4; ++c) {
        EXPECT_TRUE(menu->lock_Chapter[c] && menu->complete_Chapter[c]);
        EXPECT_TRUE(engine::SpritePixelSize(menu->iconChapter[c])) << menu->iconChapter[c];
        // All four chapter buttons share one handler, so the bound argument, 0 to 3, is what tells
        // them apart. The two controls checked further down are bound with no argument.
        EXPECT_TRUE(engine::FindBoundControl("MenuManager", "ClickButtonSelectChapter", json(c)))
            << "chapter button " << c;
    }
    for (const char* op : {"ClickButtonTapToStart", "ClickButtonSetting"})
        EXPECT_TRUE(engine::FindBoundControl("MenuManager", op, std::nullopt)) << op;
    // rfind with position 0 can match only at the start of the line, so a line that merely
    // mentions the word further on still passes. The log was opened in the set-up, so lines from
    // Boot count as well.
    for (auto& line : LogLines()) EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
    for (auto& line : LogLines()) EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
}

TEST_F(MenuSceneTest, FreshInstallShowsLocksAndTapsOpenTheUnlockPopup) {
    Open();
    Shot("fresh_1080x1920");
    for (const char* name : kChapterNames)
        EXPECT_TRUE(Find(std::string("Canvas/Grid/Chapter") + name + "/Lock")->activeSelf());
    Tap("Canvas/Grid/ChapterCircle");
    EXPECT_TRUE(Find("Canvas/PopupUnlock")->activeInHierarchy());
    // Circle is chapter index 2, and Boot gives each chapter the unlock number 10 * (index + 1),
    // hence 30.
    EXPECT_EQ(
        Find("Canvas/PopupUnlock/ContentPopupUnlock/Number")->GetComponent<engine::Text>()->text,
        "30");
    Shot("unlock_circle");
    Tap("Canvas/PopupUnlock/ContentPopupUnlock/BtnClose");
    EXPECT_FALSE(Find("Canvas/PopupUnlock")->activeInHierarchy());
}

TEST_F(MenuSceneTest, SettingsPopupOpensOnTheStoredSwitchesAndTapsFlipThem) {
    // 1 means muted. Only sound is stored, so the music row also shows the default: with no value
    // saved, it is on.
    PlayerPrefs::SetInt("SoundMute", 1);
    Open();
    Tap("Canvas/BtnSetting");
    const std::string rows = "Canvas/PopupSetting/ContentPopupSetting/";
    EXPECT_TRUE(Find(rows + "MusicRow/MusicOn")->activeSelf());
    EXPECT_TRUE(Find(rows + "SoundRow/SoundOff")->activeSelf());
    EXPECT_FALSE(Find(rows + "SoundRow/SoundOn")->activeSelf());
    Shot("settings");
    Tap(rows + "MusicRow");
    EXPECT_EQ(PlayerPrefs::GetInt("MusicMute", 0), 1);
    EXPECT_TRUE(Find(rows + "MusicRow/MusicOff")->activeSelf());
    Tap(rows + "BtnDone");
    EXPECT_FALSE(Find("Canvas/PopupSetting")->activeInHierarchy());
}

// Muting is silent: the sound row's click is its handler's, played after the new volume; the
// click of unmuting is heard.
TEST_F(MenuSceneTest, TheSoundRowIsSilentWhenItMutesAndHeardWhenItUnmutes) {
    Open();
    Tap("Canvas/BtnSetting");
    engine::Ref<engine::AudioSource> click = GameManager::Instance()->audioButton;
    ASSERT_TRUE(click);
    // Boot creates this source without a clip. Giving it one and seeing it play first keeps the
    // silence checks below from passing merely because nothing could sound.
    click->SetClipPath("sounds/click.ogg");
    click->Play();
    ASSERT_TRUE(click->isPlaying()) << "the click can be heard in this test";
    click->Stop();
    GameObject* row = Find("Canvas/PopupSetting/ContentPopupSetting/SoundRow");
    ASSERT_TRUE(row);
    auto at = engine::ScreenCenterOf(*row);
    ASSERT_TRUE(at);
    engine::Input::InjectPointer(engine::PointerPhase::Down, *at);
    RunFrames(1);
    // A click that plays at volume 0 counts as silent, so both conditions are needed.
    EXPECT_FALSE(click->isPlaying() && click->volume() > 0) << "no click heard on the press";
    engine::Input::InjectPointer(engine::PointerPhase::Up, *at);
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundMute", 0), 1);
    EXPECT_FALSE(click->isPlaying() && click->volume() > 0) << "nor after muting";
    RunSeconds(0.4f);
    // Clears whatever the first tap left playing, so a click found after the second tap must come
    // from unmuting.
    click->Stop();
    engine::Input::InjectPointer(engine::PointerPhase::Down, *at);
    RunFrames(1);
    engine::Input::InjectPointer(engine::PointerPhase::Up, *at);
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt("SoundMute", 0), 0);
    EXPECT_TRUE(click->isPlaying() && click->volume() > 0) << "unmuting is heard";
}

TEST_F(MenuSceneTest, GuidanceAndBadgesShowWhereThePlayerStands) {
    PlayerPrefs::SetInt("Unlock_Chapter_Cheating", 1);
    PlayerPrefs::SetInt("Unlock_Chapter_Around", 1);
    // One past the chapter's last level marks it as finished: with 3 levels, the stored value is
    // 4.
    PlayerPrefs::SetInt("MaxLevel_Chapter_Around", kChapterLevels + 1);
    PlayerPrefs::SetInt("MaxLevel", 12);
    Open();
    RunSeconds(0.5f);
    EXPECT_TRUE(Find("Canvas/Grid/Tutorial")->activeSelf());
    EXPECT_TRUE(Find("Canvas/Grid/HandTutorial")->activeSelf());
    EXPECT_TRUE(Find("Canvas/Grid/ChapterAround/Complete")->activeSelf());
    // MaxLevel is the level reached, not yet solved, so 12 reads as 11 solved.
    EXPECT_EQ(Find("Canvas/Progress/Count")->GetComponent<engine::Text>()->text, "11");
    Shot("guidance_and_badge");
    // The guidance does not stand in the way: the chapter under it still starts.
    Tap("Canvas/Grid/ChapterCheating");
    EXPECT_EQ(shell_->currentChapter, Chapter::Cheating);
}

TEST_F(MenuSceneTest, TheSolvedCountReadsApartFromItsLabel) {
    // The label is right-aligned against the count; with no gap they read as one word.
    PlayerPrefs::SetInt("MaxLevel", 27);
    Open();
    Shot("progress_row");
    auto row = Find("Canvas/Progress")->GetComponent<engine::RectTransform>()->screenRect();
    ASSERT_TRUE(row);
    // Sums the differences of the three colour channels, which lets slightly blended glyph edges
    // count. The two inks are 122 + 22 + 41 = 185 apart, more than twice the limit of 60, so no
    // pixel can match both.
    auto near = [](engine::Color32 p, engine::Color32 ink) {
        return std::abs(p.r - ink.r) + std::abs(p.g - ink.g) + std::abs(p.b - ink.b) < 60;
    };
    const engine::Color32 labelInk{0x6D, 0x59, 0x7A, 255}, countInk{0xE7, 0x6F, 0x51, 255};
    // Both start at values no pixel can give, so the asserts after the scan can tell when an ink
    // was never found.
    int labelEnd = -1, countStart = engine::Screen::width;
    for (int y = static_cast<int>(row->y); y < static_cast<int>(row->y + row->height); ++y)
        for (int x = static_cast<int>(row->x); x < static_cast<int>(row->x + row->width); ++x) {
            if (near(Pixel(x, y), labelInk)) labelEnd = std::max(labelEnd, x);
            if (near(Pixel(x, y), countInk)) countStart = std::min(countStart, x);
        }
    ASSERT_GE(labelEnd, 0) << "the label is drawn";
    ASSERT_LT(countStart, engine::Screen::width) << "the count is drawn";
    // Clearly more than a space of the label's font (44) apart.
    EXPECT_GE(countStart - labelEnd, 16)
        << "label ends at " << labelEnd << ", count starts at " << countStart;
}

TEST_F(MenuSceneTest, FirstVisitGuidanceStepsAsideAtTheFirstPress) {
    PlayerPrefs::SetInt("Unlock_Chapter_Cheating", 1);
    Open();
    // A full second without input shows that the guidance does not leave by itself. The tap that
    // follows is on the settings button, so pressing the highlighted chapter is not required.
    RunSeconds(1);
    ASSERT_TRUE(Find("Canvas/Grid/HandTutorial")->activeSelf()) << "it waits for the player";
    Tap("Canvas/BtnSetting");
    EXPECT_FALSE(Find("Canvas/Grid/Tutorial")->activeSelf());
    EXPECT_FALSE(Find("Canvas/Grid/HandTutorial")->activeSelf());
}

TEST_F(MenuSceneTest, BackClosesEachPopupThenReturnsToTheGame) {
    Open();
    const std::pair<const char*, const char*> popups[] = {
        {"Canvas/BtnSetting", "Canvas/PopupSetting"},
        {"Canvas/Grid/ChapterCircle", "Canvas/PopupUnlock"}};
    auto back = [this] {
        engine::Input::InjectKey(engine::KeyCode::Escape, true);
        RunFrames(1);
        engine::Input::InjectKey(engine::KeyCode::Escape, false);
        RunFrames(1);
        RunSeconds(0.5f);
    };
    for (const auto& [control, popup] : popups) {
        Tap(control);
        ASSERT_TRUE(Find(popup)->activeInHierarchy()) << popup;
        back();
        EXPECT_FALSE(Find(popup)->activeInHierarchy()) << popup << " stays open after back";
        // Back must be used up by the popup: the same press may not also leave the menu.
        EXPECT_EQ(ActiveScene(), "Menu1");
    }
    // With both popups closed, the same key now leads to the game scene.
    back();
    EXPECT_EQ(ActiveScene(), "GamePlay");
}

// Adds a width and height pair to the menu fixture, so one test body runs once for each screen.
class MenuScreenTest : public MenuSceneTest,
                       public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MenuScreenTest, LaysOutOnTheScreenAndTheStartButtonPlays) {
    const auto [w, h] = GetParam();
    Open(w, h);
    Shot("screen_" + std::to_string(w) + "x" + std::to_string(h));
    // Every control lies fully on the screen.
    for (engine::Button* b : engine::ShownButtons()) {
        auto rect = b->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        ASSERT_TRUE(rect);
        EXPECT_GE(rect->x, 0) << b->gameObject().Path();
        EXPECT_GE(rect->y, 0) << b->gameObject().Path();
        // Right and bottom edges may touch the border: on a 1080 wide screen, x + width may be
        // exactly 1080.
        EXPECT_LE(rect->x + rect->width, w) << b->gameObject().Path();
        EXPECT_LE(rect->y + rect->height, h) << b->gameObject().Path();
    }
    Tap("Canvas/BtnTapToStart");
    EXPECT_EQ(ActiveScene(), "GamePlay");
}

// The shapes run from 4:3 (1440x1920) through 16:9 and 2:1 to 20:9 (1080x2400), covering both wide
// and tall layouts.
INSTANTIATE_TEST_SUITE_P(Screens, MenuScreenTest,
                         ::testing::Values(std::pair{1080, 1920}, std::pair{1080, 2160},
                                           std::pair{1080, 2400}, std::pair{1440, 1920}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names and needs them unique, so sizes are joined with an x, as in
                             // 1080x2400.
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace gameuitest
