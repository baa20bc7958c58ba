/*
 * Runs level-flow tests on the real game code with its global services turned towards one
 * temporary folder. SetUp swaps the content root, log, journals and preferences before it resets
 * the engine and adds the input and physics systems; TearDown undoes this, starting with the
 * engine. Between them a test writes JSON templates, calls MakeScene to build the controller and
 * its references, and then runs frames. Results are read from the objects in Scene or from the
 * journal and log files. Templates, preferences and the chapter have to be set before the first
 * frame, which sets the level up.
 */
#pragma once
// A fresh engine per test with every game type registered, in-memory preferences, a temporary
// data dir for the journals and the log, and a temporary content folder that each test fills
// with the templates it needs. The game scene is put together in code, with the references the
// level flow reads.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/register_types.h"
#include "devtools/register_devtools.h"
#include "engine/audio/audio_types.h"
#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/register_physics.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/animator.h"
#include "engine/render/register_render_types.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/register_levelflow.h"
#include "modes/level_manager.h"
#include "modes/register_modes.h"
#include "services/register_services.h"
#include "services/stand_ins.h"
#include "services/tracker_controller.h"
#include "shell/game_manager.h"
#include "shell/register_shell.h"
#include "tests/support/files.h"
#include "tests/support/frames.h"

namespace leveltest {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using nlohmann::json;

/// A point of a Draw level's path.
struct Mark {
    float x, y;
};

/// A Draw level template with its points, four walls and before/after content.
inline json DrawLevel(const std::string& name, const std::vector<Mark>& marks,
                      const std::string& quest = "Draw it") {
    // Children are made in path order and named P0, P1 and so on, so a mark's place in the list is
    // its place on the path. An empty list gives a level without points.
    json hint = json::array();
    for (size_t i = 0; i < marks.size(); ++i)
        hint.push_back({{"name", "P" + std::to_string(i)},
                        {"transform", {{"position", {marks[i].x, marks[i].y, 0}}}}});
    // No transform is given, so each wall starts at the origin and leaves it only when the level
    // places its walls.
    auto wall = [](const char* n, float w, float h) {
        return json{{"name", n},
                    {"components",
                     {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {w, h}}},
                      {{"type", "Wall"}}}}};
    };
    // References are names or paths below the level's root, so a renamed child must be renamed in
    // the component too. Tests patch the manager as components[0], which works only while it is
    // the first component.
    return {{"name", name},
            {"components",
             {{{"type", "LevelManager"},
               {"mode", "Draw"},
               {"typeEmoji", "Haha"},
               {"textQuest", quest},
               {"iconSuccess", "Icon"},
               {"first", "First"},
               {"success", "Success"},
               {"hint", "Hint"},
               {"hintInstan", "Points"},
               {"listWall", {"Walls/Left", "Walls/Right", "Walls/Bottom", "Walls/Top"}}}}},
            {"children",
             {{{"name", "Icon"}, {"transform", {{"position", {1, 2, 0}}}}},
              {{"name", "First"}},
              {{"name", "Success"}, {"active", false}},
              {{"name", "Hint"}, {"children", hint}},
              {{"name", "Points"}},
              {{"name", "Walls"},
               {"children",
                {wall("Left", 0.4f, 40), wall("Right", 0.4f, 40), wall("Bottom", 40, 0.4f),
                 wall("Top", 40, 0.4f)}}}}}};
}

inline json PointTemplate() {
    // The pulse has a length but no tracks: it changes nothing on screen, and tests tell a playing
    // point by the state name PointAnimation.
    json pulse = {{"length", 0.2}, {"tracks", json::array()}};
    return {
        {"name", "Point"},
        {"components",
         {{{"type", "SpriteRenderer"}, {"sortingOrder", 6}},
          {{"type", "CircleCollider2D"}, {"isTrigger", true}, {"radius", 0.4}},
          {{"type", "Point"}},
          {{"type", "Animator"},
           {"controller",
            {{"defaultState", "Idle"},
             {"states", {{{"name", "Idle"}}, {{"name", "PointAnimation"}, {"clip", pulse}}}}}}}}}};
}

inline json LineTemplate() {
    return {{"name", "Line"},
            {"tag", "line"},
            {"components",
             {{{"type", "LineRenderer"}, {"positions", {{0, 0, 0}, {0, 0, 0}}}},
              {{"type", "EdgeCollider2D"}},
              {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}}}};
}

/// Every type the game knows, as the game registers them.
inline void RegisterAll() {
    RegisterAllTypes();
}

/// The objects of the game scene that tests look at.
struct Scene {
    // Plain pointers into the engine's world, which owns the objects. They hold until the next
    // engine reset, so a test that resets in a loop makes a new Scene each time.
    GameManager* shell = nullptr;
    GamePlayManager* game = nullptr;
    GameObject* levels = nullptr;
    engine::Text* title = nullptr;
    engine::Text* quest = nullptr;
};

class LevelflowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "hunch-levelflow-XXXXXX").string();
        // mkdtemp writes the unique name over the XXXXXX in place, so it needs the string's own
        // buffer; pattern holds the finished path afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        content_ = dir_ + "/content";
        std::filesystem::create_directories(content_);
        // The game's own texts: titles and captions are looked up in them.
        std::filesystem::copy(std::filesystem::path(HUNCH_CONTENT_DIR) / "Strings",
                              content_ + "/Strings");
        // The root in force before the switch is kept for TearDown and for tests that copy real
        // content files.
        savedRoot_ = engine::ContentPath::Root();
        engine::ContentPath::SetRoot(content_);
        // Tests reuse template paths such as Levels/Level7 with other contents, so a cached copy
        // from an earlier test must not survive.
        engine::Resources::ClearCache();
        engine::Debug::SetEchoToStderr(false);
        engine::Debug::OpenFile(dir_ + "/log.txt");
        engine::Journal::SetDirectory(dir_);
        engine::PlayerPrefs::Use(nullptr);
        services::StandInOptions options;
        // Without a worker thread the services' answers do not depend on thread timing, and tests
        // can count frames and seconds.
        options.threadedWorker = false;
        ASSERT_EQ(services::ConfigureStandIns(options), "");
        engine::Engine::Get().Reset();
        // A local static is set up once per process, so the types are registered for the first
        // test only, while the engine is reset for each one.
        static const bool registered = [] {
            RegisterAll();
            return true;
        }();
        (void)registered;
        // The engine is given only a pointer to input_, which is a member of the fixture, so
        // TearDown has to take it out again before the fixture is gone.
        engine::Engine::Get().AddSystem(&input_);
        engine::Engine::Get().AddSystem(&engine::PhysicsSystem::Get());
        // MakeScene loads Prefabs/Point, so the file has to be there before a test calls it.
        Write("Prefabs/Point", PointTemplate());
        Write("Prefabs/Line", LineTemplate());
    }

    void TearDown() override {
        // Objects go first, while the systems and the content they may still use are in place.
        engine::Engine::Get().Reset();
        engine::Engine::Get().RemoveSystem(&engine::PhysicsSystem::Get());
        engine::Engine::Get().RemoveSystem(&input_);
        services::ConfigureStandIns(services::StandInOptions{});
        engine::Resources::ClearCache();
        engine::ContentPath::SetRoot(savedRoot_);
        engine::Journal::SetDirectory("");
        engine::Debug::CloseFile();
        engine::PlayerPrefs::Use(nullptr);
        // The folder is removed last, after the log is closed and the journals are turned away
        // from it. The error_code form does not throw, so a file that cannot be removed does not
        // fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    /// Writes content/PATH.json.
    void Write(const std::string& path, const json& j) {
        auto file = std::filesystem::path(content_) / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before anything loads it. An existing template is overwritten.
        std::ofstream(file) << j.dump(2);
    }

    /// The shell (with the analytics channels ready) and the game scene's controller, wired to
    /// plain objects. Nothing has started yet: the first frame sets the level up.
    Scene MakeScene(int32_t maxLevel = 10) {
        Scene s;
        auto& world = engine::World::Get();
        auto* tracker = world.CreateGameObject("Tracker")->AddComponent<TrackerController>();
        tracker->firebaseIsReady = true;
        s.shell = world.CreateGameObject("GameManager")->AddComponent<GameManager>();
        s.shell->maxLevel = maxLevel;
        s.shell->firebaseIsReady = true;
        for (int c = 0; c < 4; ++c)
            s.shell->listChapter.push_back({static_cast<Chapter>(c), 10, 5});
        GameObject* root = world.CreateGameObject("GamePlay");
        s.game = root->AddComponent<GamePlayManager>();
        GamePlayManager& g = *s.game;
        // Each object made here hangs below GamePlay, and the flag sets the state a test starts
        // from. The Ref is only a handle and the object belongs to the world, which is why the
        // address of a transform can be taken through a temporary Ref, as for DragHand.
        auto child = [&](const char* name, bool active) {
            GameObject* o = world.CreateGameObject(name, root);
            o->SetActive(active);
            return engine::Ref<GameObject>(o);
        };
        // Levels are created below this object, so a test can find parts by paths such as
        // GamePlay/Levels/Level4/Parts; the names given here belong to those paths.
        s.levels = child("Levels", true).get();
        g.parentLevel = &s.levels->transform();
        s.title = child("Title", true)->AddComponent<engine::Text>();
        s.quest = child("Quest", true)->AddComponent<engine::Text>();
        g.textLevel = s.title;
        g.textQuest = s.quest;
        g.btnHint = child("BtnHint", true);
        g.btnNext = child("BtnNext", false);
        g.iconSuccess = child("IconSuccess", false);
        g.commingSoon = child("CommingSoon", false);
        g.transitionNext = child("Transition", false);
        g.tutorial_lv1 = child("Tut1", false);
        g.tutorial_lv2 = child("Tut2", false);
        g.tutorial_lv3 = child("Tut3", false);
        g.tutorial_lv7 = child("Tut7", false);
        g.tutorial_lv8 = child("Tut8", false);
        g.tutorial_lv13 = child("Tut13", false);
        g.modeDraw_Line = child("ModeDraw", false);
        g.modeDelete_onMouseEvent = child("ModeDeleteInput", false);
        g.modeDelete_Erase = child("ModeDeleteEraser", false);
        g.modeSearch_Glass = child("SearchGlass", false);
        g.modeXray_Glass = child("XrayGlass", false);
        g.modeDrag_Tut = &child("DragHand", false)->transform();
        for (const char* panel : {"UIDraw", "UIDelete", "UISearch", "UIDrag"})
            g.listUIMode.push_back(child(panel, false));
        g.DevMode = child("DevMode", false);
        g.input = child("DevInput", true)->AddComponent<engine::InputField>();
        MakePopups(g, child);
        MakeSettings(g, child);
        g.hintObject = {"Prefabs/Point", engine::Resources::Load("Prefabs/Point")};
        return s;
    }

    /// Popup roots with their content panels, the rating views and stars.
    template <class Child>
    static void MakePopups(GamePlayManager& g, Child& child) {
        // Root and content are both off at first, so a popup shows its content only once the two
        // have been switched on. The Refs are filled here, so this must run before anything is
        // created below them.
        auto popup = [&](const char* name, engine::Ref<GameObject>& root,
                         engine::Ref<GameObject>& content) {
            root = child(name, false);
            content = engine::World::Get().CreateGameObject("Content", root.get());
            content->SetActive(false);
        };
        popup("PopupRate", g.popupRate, g.contentPopRate);
        popup("PopupQuit", g.popupQuit, g.contentPopQuit);
        popup("PopupCompleteChapter", g.popupCompleteChapter, g.contentPopupCompleteChapter);
        popup("PopupUnlockChapter", g.popupUnlockChapter, g.contentPopupUnlockChapter);
        auto& world = engine::World::Get();
        g.Rate = world.CreateGameObject("Rate", g.contentPopRate.get());
        g.Rate_success = world.CreateGameObject("RateSuccess", g.contentPopRate.get());
        // Just paths: the fixture puts no pictures in the temporary content folder, so tests can
        // compare which path is set but not what is drawn.
        g.starOn = "art/star_on.svg";
        g.starOff = "art/star_off.svg";
        for (int i = 0; i < 5; ++i)
            g._Star.push_back(world.CreateGameObject("Star" + std::to_string(i), g.Rate.get())
                                  ->AddComponent<engine::Image>());
        g.avatarChapter = world.CreateGameObject("Avatar", g.contentPopupCompleteChapter.get())
                              ->AddComponent<engine::Image>();
        g.textChapter = world.CreateGameObject("ChapterName", g.contentPopupCompleteChapter.get())
                            ->AddComponent<engine::Text>();
        g.listAvatarChapter = {"art/a0.svg", "art/a1.svg", "art/a2.svg", "art/a3.svg"};
    }

    /// The settings panel's animator and its three switch images.
    template <class Child>
    static void MakeSettings(GamePlayManager& g, Child& child) {
        GameObject* panel = child("Settings", true).get();
        auto* animator = panel->AddComponent<engine::Animator>();
        std::string error;
        // The states have no clips, so the animator serves only to show which state is current.
        animator->controller = engine::AnimatorController::FromJson(
            json::parse(R"({"defaultState": "Closed", "states": [{"name": "Closed"},
                {"name": "SettingsOn"}, {"name": "SettingsOff"}]})"),
            &error);
        g.settingAnimator = animator;
        auto& world = engine::World::Get();
        g.music = world.CreateGameObject("Music", panel)->AddComponent<engine::Image>();
        g.sound = world.CreateGameObject("Sound", panel)->AddComponent<engine::Image>();
        g.vibrate = world.CreateGameObject("Vibrate", panel)->AddComponent<engine::Image>();
        g.musicOn = "art/music_on.svg";
        g.musicOff = "art/music_off.svg";
        g.soundOn = "art/sound_on.svg";
        g.soundOff = "art/sound_off.svg";
        g.vibrateOn = "art/vibrate_on.svg";
        g.vibrateOff = "art/vibrate_off.svg";
    }

    static void RunFrames(int n) { test_support::RunFrames(n); }
    static void RunSeconds(float seconds) { test_support::RunSeconds(seconds); }

    /// A tap: the primary pointer goes down in one frame and up in the next.
    static void Release() {
        // The two frames take time, 0.04 s at the step the tests run with, which timed checks
        // after a release have to count in.
        engine::Input::InjectPointer(engine::PointerPhase::Down, {540, 960});
        RunFrames(1);
        engine::Input::InjectPointer(engine::PointerPhase::Up, {540, 960});
        RunFrames(1);
    }

    std::vector<json> Journal(const std::string& name) const {
        // The file is read anew at each call, so the result is a snapshot and later entries need
        // another call.
        return test_support::JournalLines(dir_, name, test_support::Stamps::Drop);
    }
    /// The analytics events with their parameters, in order.
    std::vector<json> Events() const {
        std::vector<json> out;
        for (auto& e : Journal("analytics"))
            if (e["type"] == "event") out.push_back(e);
        return out;
    }
    std::vector<std::string> EventNames() const {
        // Names keep the order of the journal, repeats included, so a test can check that an event
        // was sent just once.
        std::vector<std::string> names;
        for (auto& e : Events()) names.push_back(e["name"]);
        return names;
    }
    std::vector<std::string> LogLines() const { return test_support::LogLines(dir_); }
    bool LogContains(const std::string& part) const {
        for (const auto& l : LogLines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::string dir_;
    std::string content_;
    std::string savedRoot_;
    engine::InputSystem input_;
};

}  // namespace leveltest
