#pragma once
// A fresh engine per test with every menu-side type registered, in-memory preferences, a
// temporary data dir for the journals and the log, the ad network stand-in, and a temporary
// content folder holding a stub "GamePlay" scene, so that loading it can be watched. The shell
// and the menu scene are put together in code.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_types.h"
#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/register_render_types.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "services/ads_manager.h"
#include "services/register_services.h"
#include "services/stand_ins.h"
#include "services/tracker_controller.h"
#include "shell/game_manager.h"
#include "shell/register_shell.h"
#include "tests/support/files.h"
#include "tests/support/frames.h"
#include "ui/animation_popup.h"
#include "ui/menu_manager.h"
#include "ui/register_game_ui.h"

namespace gameuitest {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector3;
using nlohmann::json;

inline constexpr const char* kChapterNames[] = {"Cheating", "Human", "Circle", "Around"};
/// The chapter table of the tests: 3 levels each, shown unlock numbers 10 to 40.
inline constexpr int32_t kChapterLevels = 3;

inline void RegisterAll() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    engine::registerCoreTypes(r);
    engine::registerAudioTypes(r);
    engine::registerRenderTypes(r);
    engine::registerUiTypes(r);
    registerServicesTypes(r);
    registerShellTypes(r);
    registerAnimationPopupType(r);
    registerGameUiTypes(r);
}

/// The menu scene's objects that the tests look at.
struct Menu {
    MenuManager* manager = nullptr;
    GameObject* lock[4] = {};
    GameObject* badge[4] = {};
    GameObject* tutorial = nullptr;
    GameObject* hand = nullptr;
    GameObject* background = nullptr;
    GameObject* popupUnlock = nullptr;
    GameObject* contentUnlock = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* unlockText = nullptr;
    GameObject* popupSetting = nullptr;
    GameObject* contentSetting = nullptr;
    GameObject* on[3] = {};   // music, sound, vibrate
    GameObject* off[3] = {};  // music, sound, vibrate
};

class GameUiTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "hunch-gameui-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        std::filesystem::create_directories(dir_ + "/content/scenes");
        std::ofstream(dir_ + "/content/scenes/GamePlay.json") << R"({"name": "GamePlay"})";
        savedRoot_ = engine::ContentPath::Root();
        engine::ContentPath::SetRoot(UseRealContent() ? HUNCH_CONTENT_DIR : dir_ + "/content");
        engine::Resources::ClearCache();
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::OpenFile(dir_ + "/log.txt");
        engine::Journal::SetDirectory(dir_);
        PlayerPrefs::Use(nullptr);
        services::StandInOptions options;
        options.threadedWorker = false;
        options.ads = AdsMode();
        ASSERT_EQ(services::ConfigureStandIns(options), "");
        engine::Engine::Get().Reset();
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        static const bool registered = [] {
            RegisterAll();
            return true;
        }();
        (void)registered;
        AdsManager::actionRewarded = nullptr;
        AdsManager::rewardAdsPosition.reset();
    }

    void TearDown() override {
        engine::Engine::Get().Reset();
        services::ConfigureStandIns(services::StandInOptions{});
        engine::Resources::ClearCache();
        engine::ContentPath::SetRoot(savedRoot_);
        engine::Journal::SetDirectory("");
        engine::Debug::CloseFile();
        PlayerPrefs::Use(nullptr);
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    /// The ad network stand-in's mode for the whole test.
    virtual std::string AdsMode() const { return "ready"; }
    /// Tests of shipped content read content/ itself.
    virtual bool UseRealContent() const { return false; }

    /// The shell with its sound sources and the test chapter table, plus the ad manager and
    /// analytics back-end with their channels ready. One frame runs, so all of them start.
    GameManager* Boot() {
        auto& world = engine::World::Get();
        GameObject* root = world.CreateGameObject("GameManager");
        root->SetActive(false);
        shell_ = root->AddComponent<GameManager>();
        for (int c = 0; c < 4; ++c)
            shell_->listChapter.push_back({static_cast<Chapter>(c), 10 * (c + 1), kChapterLevels});
        shell_->maxLevel = 20;
        auto source = [&](const char* name) {
            GameObject* o = world.CreateGameObject(name, root);
            auto* s = o->AddComponent<engine::AudioSource>();
            s->playOnAwake = false;
            return engine::Ref<engine::AudioSource>(s);
        };
        shell_->audioBG = source("Music");
        shell_->audioButton = source("Button");
        shell_->audioWin = source("Win");
        shell_->audioOutLevel = source("OutLevel");
        shell_->audioAchieved = source("Achieved");
        shell_->audioNext = source("Next");
        shell_->audioItems = source("Items");
        GameObject* services = world.CreateGameObject("Services");
        tracker_ = services->AddComponent<TrackerController>();
        auto* ads = services->AddComponent<AdsManager>();
        ads->adsID = "0a1b2c3d";
        root->SetActive(true);
        RunFrames(1);
        shell_->firebaseIsReady = true;
        tracker_->firebaseIsReady = true;
        return shell_;
    }

    /// The menu scene's objects, all under one root, in their scene-start state: locks and
    /// badges shown as placed (lock on, badge off), guidance and popups hidden, every switch's
    /// on object shown. Nothing has started yet: the next frame runs the menu's first frame.
    Menu MakeMenu() {
        auto& world = engine::World::Get();
        Menu m;
        GameObject* root = world.CreateGameObject("Menu");
        root->SetActive(false);
        m.manager = root->AddComponent<MenuManager>();
        MenuManager& mm = *m.manager;
        auto child = [&](const std::string& name, GameObject* parent, bool active) {
            GameObject* o = world.CreateGameObject(name, parent ? parent : root);
            o->SetActive(active);
            return o;
        };
        for (int c = 0; c < 4; ++c) {
            GameObject* button = child(std::string("Chapter") + kChapterNames[c], nullptr, true);
            m.lock[c] = child("Lock", button, true);
            m.badge[c] = child("Complete", button, false);
            mm.lock_Chapter.push_back(m.lock[c]);
            mm.complete_Chapter.push_back(m.badge[c]);
            mm.iconChapter.push_back(std::string("art/menu/chapter_") + kChapterNames[c] + ".svg");
        }
        m.tutorial = child("Tutorial", nullptr, false);
        m.hand = child("Hand", nullptr, false);
        mm.tutorial = m.tutorial;
        mm.handTutorial = m.hand;
        m.background = child("Background", nullptr, true);
        m.background->transform().localPosition = {0.15f, 0.4f, 0};
        mm.Object_BG = &m.background->transform();
        m.popupUnlock = child("PopupUnlock", nullptr, false);
        m.contentUnlock = child("Content", m.popupUnlock, false);
        m.icon = child("Icon", m.contentUnlock, true)->AddComponent<engine::Image>();
        m.unlockText = child("Number", m.contentUnlock, true)->AddComponent<engine::Text>();
        mm.popupUnlock = m.popupUnlock;
        mm.contentPopupUnlock = m.contentUnlock;
        mm.iconModePopupUnlock = m.icon;
        mm.textPopupUnlock = m.unlockText;
        m.popupSetting = child("PopupSetting", nullptr, false);
        m.contentSetting = child("Content", m.popupSetting, false);
        mm.popupSetting = m.popupSetting;
        mm.contentPopupSetting = m.contentSetting;
        const char* switches[] = {"Music", "Sound", "Vibrate"};
        for (int i = 0; i < 3; ++i) {
            m.on[i] = child(std::string(switches[i]) + "On", m.contentSetting, true);
            m.off[i] = child(std::string(switches[i]) + "Off", m.contentSetting, false);
        }
        mm.musicOn = m.on[0];
        mm.musicOff = m.off[0];
        mm.soundOn = m.on[1];
        mm.soundOff = m.off[1];
        mm.vibrateOn = m.on[2];
        mm.vibrateOff = m.off[2];
        root->SetActive(true);
        return m;
    }

    static void RunFrames(int n) { test_support::RunFrames(n); }
    static void RunSeconds(float seconds) { test_support::RunSeconds(seconds); }
    /// Runs frames until `done` holds; false when it never did within `maxFrames`.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        return test_support::RunUntilFrames(done, maxFrames);
    }

    std::vector<std::string> LogLines() const { return test_support::LogLines(dir_); }
    int LogCount(const std::string& line) const {
        int n = 0;
        for (auto& l : LogLines()) n += l == line;
        return n;
    }
    /// The log lines from `first` on that equal one of `wanted`, in order.
    std::vector<std::string> LogOf(const std::vector<std::string>& wanted) const {
        std::vector<std::string> out;
        for (auto& l : LogLines())
            for (auto& w : wanted)
                if (l == w) out.push_back(l);
        return out;
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        std::ifstream in(dir_ + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line);
            if (j["type"] == "event") names.push_back(j["name"]);
        }
        return names;
    }
    std::vector<std::string> ScenesLoaded() const {
        std::vector<std::string> names;
        std::ifstream in(dir_ + "/device.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = json::parse(line);
            if (j["type"] == "scene") names.push_back(j["name"]);
        }
        return names;
    }
    static std::string ActiveScene() { return engine::SceneManager::GetActiveSceneName(); }

    const std::string& dir() const { return dir_; }
    GameManager* shell_ = nullptr;
    TrackerController* tracker_ = nullptr;

  private:
    std::string dir_;
    std::string savedRoot_;
};

}  // namespace gameuitest
