// Hints: the button, the free level-2 hint, what each mode shows, the drag hand and the count;
// the first-time guidance that steps aside once the player acts.

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "levelflow_test_support.h"
#include "modes/delete/hint_object.h"
#include "services/ads_manager.h"

namespace leveltest {
namespace {

using engine::PlayerPrefs;

// Levels 2 and 4 are two-point Draw levels here, and the first-time flags are already stored, so
// the guidance tied to them stays away unless a test deletes a flag. A test may overwrite a
// template before it calls Play, because the level is set up by the first frame.
class HintsTest : public LevelflowTest {
  protected:
    void SetUp() override {
        LevelflowTest::SetUp();
        for (int n : {2, 4})
            Write("Levels/Level" + std::to_string(n), DrawLevel("L", {{0, 0}, {1, 1}}));
        for (const char* key : {"FirstTutLv1", "FirstTutLv3", "FirstTutLv7"})
            PlayerPrefs::SetInt(key, 1);
    }
    Scene Play(int level) {
        PlayerPrefs::SetInt("CurrentLevel", level);
        Scene s = MakeScene();
        RunFrames(2);
        return s;
    }
    // True only if every point of the path has its sprite switched on. A level without points also
    // gives true, so the tests that use it play levels with at least one.
    bool PointsLit(Scene& s) {
        for (auto& p : s.game->currentLevelManager()->listHint)
            if (!p->GetComponent<engine::SpriteRenderer>()->enabled()) return false;
        return true;
    }
};

// ShowHintSuccess is called directly, which leaves the video out and grants the hint at once.
// Seven grants carry the count past both marks, so a second report at 4, 6 or 7 would show up as
// an extra name in the list.
TEST_F(HintsTest, ThirdAndFifthHintsAreReportedOnceEach) {
    Scene s = Play(4);
    std::vector<std::string> expected;
    for (int i = 1; i <= 7; ++i) {
        s.game->ShowHintSuccess();
        EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), i);
    }
    std::vector<std::string> sent;
    for (auto& n : EventNames())
        if (n.rfind("FB_Event_Success_Reward_", 0) == 0) sent.push_back(n);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"FB_Event_Success_Reward_3", "FB_Event_Success_Reward_5"}));
    // The marks follow the social events, which go out once the service has answered.
    RunFrames(1);
    std::vector<std::string> social;
    for (auto& e : Journal("social"))
        if (e["type"] == "event") social.push_back(e["name"]);
    EXPECT_EQ(social, sent);
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Success_Reward_3"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FB_Event_Success_Reward_5"), 1);
}

TEST_F(HintsTest, AFlagSetInAnEarlierRunKeepsTheEventFromComingAgain) {
    // One grant takes the count from 2 to 3, which is the first mark. The stored flag alone must
    // hold the event back.
    PlayerPrefs::SetInt("count_rewardads", 2);
    PlayerPrefs::SetInt("FB_Event_Success_Reward_3", 1);
    Scene s = Play(4);
    s.game->ShowHintSuccess();
    for (auto& n : EventNames()) EXPECT_NE(n, "FB_Event_Success_Reward_3");
}

TEST_F(HintsTest, LevelTwoHintIsFreeAndTakesTheTutorialAway) {
    Scene s = Play(2);
    ASSERT_TRUE(s.game->showTutLv2);
    ASSERT_TRUE(s.game->tutorial_lv2->activeSelf());
    // The scene has no AdsManager and no frame runs after the click, so the points must light
    // within this call.
    s.game->ClickButtonHint();
    EXPECT_FALSE(s.game->showTutLv2);
    EXPECT_FALSE(s.game->tutorial_lv2->activeSelf());
    EXPECT_FALSE(s.game->btnHint->activeSelf());
    EXPECT_TRUE(PointsLit(s));
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 0);
    for (auto& e : Journal("ads")) EXPECT_NE(e["type"], "show");
}

TEST_F(HintsTest, OtherLevelsPayWithARewardedVideo) {
    engine::World::Get().CreateGameObject("Ads")->AddComponent<AdsManager>()->adsID = "5e1f7a93";
    // Chapter level 2 shares its number with the free main level, so a check on the number alone
    // would light the points at the click.
    PlayerPrefs::SetInt("CurrentLevel_Chapter_Human", 2);
    Write("LevelsChapterHuman/Level2", DrawLevel("H2", {{0, 0}}));
    Scene s = MakeScene();
    // The chapter must be set between MakeScene and the first frame, because that frame decides
    // which level to load.
    s.shell->currentChapter = Chapter::Human;
    RunFrames(2);
    s.game->ClickButtonHint();
    EXPECT_FALSE(PointsLit(s)) << "chapter level 2 is not free";
    // The points must light between 5.2 s and 5.6 s after the click. With the 0.3 s wait taken
    // off, the reward itself falls roughly 4.9 s to 5.3 s after the click.
    RunSeconds(5.2f);
    EXPECT_FALSE(PointsLit(s)) << "the continuation waits 0.3 s after the reward";
    RunSeconds(0.4f);
    EXPECT_TRUE(PointsLit(s));
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 1);
}

TEST_F(HintsTest, NoVideoNoHint) {
    engine::World::Get().CreateGameObject("Ads")->AddComponent<AdsManager>()->adsID = "5e1f7a93";
    ASSERT_EQ(services::SetAdsMode("unavailable"), "");
    Scene s = Play(4);
    s.game->ClickButtonHint();
    // Six seconds is longer than the 5.6 s in which a watched video lights the points, so a late
    // grant would be caught here too.
    RunSeconds(6);
    EXPECT_FALSE(PointsLit(s));
    EXPECT_TRUE(s.game->btnHint->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("count_rewardads"), 0);
}

TEST_F(HintsTest, DragHandRepeatsEveryFiveSecondsUntilTheWin) {
    json t = DrawLevel("Level4", {});
    t["components"][0]["mode"] = "Drag";
    t["components"][0]["itemDrag"] = "Item";
    t["components"][0]["posSuccessDrag"] = "Target";
    t["children"].push_back({{"name", "Item"}, {"transform", {{"position", {-1, 2, 0}}}}});
    t["children"].push_back({{"name", "Target"}, {"transform", {{"position", {2, -1, 0}}}}});
    Write("Levels/Level4", t);
    PlayerPrefs::SetInt("CurrentLevel", 4);
    Scene s = MakeScene();
    RunFrames(1);  // the first drag level of the install: the hint comes at once
    engine::Transform& hand = *s.game->modeDrag_Tut;
    EXPECT_TRUE(hand.gameObject().activeSelf());
    // The hand stands 0.55 right of and 0.45 below the spot it shows: Item at (-1, 2) gives
    // (-0.45, 1.55), and Target at (2, -1) gives (2.55, -1.45). The start is checked loosely
    // because the hand may already have moved within the frame; the end is checked tightly because
    // it has arrived.
    EXPECT_NEAR(hand.position().x, -0.45f, 0.05f);
    EXPECT_NEAR(hand.position().y, 1.55f, 0.05f);
    RunSeconds(2.6f);
    EXPECT_FALSE(hand.gameObject().activeSelf());
    EXPECT_NEAR(hand.position().x, 2.55f, 1e-4);
    EXPECT_NEAR(hand.position().y, -1.45f, 1e-4);
    RunSeconds(2.5f);
    EXPECT_TRUE(hand.gameObject().activeSelf()) << "the next cycle starts 5 s after the first";
    RunSeconds(2.6f);
    s.game->WinLevel(1);
    RunSeconds(6);
    EXPECT_FALSE(hand.gameObject().activeSelf()) << "the win stops the cycles";
}

TEST_F(HintsTest, ATapLevelsHintPointsAtThePressThatMovesItOn) {
    // The temporary content folder has no art or tap hand of its own, so the real prefab, picture
    // and animation come from the root that SetUp saved before switching. copy_file makes no
    // missing folders, hence the create_directories before it.
    for (const char* file :
         {"Prefabs/TapHint.json", "art/gameplay/hand.svg", "anim/menu/hand_point.json"}) {
        auto to = std::filesystem::path(content_) / file;
        std::filesystem::create_directories(to.parent_path());
        std::filesystem::copy_file(std::filesystem::path(savedRoot_) / file, to);
    }
    // The mode stays Drag; what makes this a tap level is the Level2_Tutorial component together
    // with buttons that call its ChangeAnimation.
    json t = DrawLevel("Level4", {});
    t["components"][0]["mode"] = "Drag";
    t["children"].push_back(
        {{"name", "Tutorial"}, {"components", {{{"type", "Level2_Tutorial"}}}}});
    json controls = json::array();
    // Part2 is placed before Part1, so the first child is the wrong answer. The hand has to find
    // the button by its argument, 1 before 2.
    for (int id : {2, 1})
        controls.push_back({{"name", "Part" + std::to_string(id)},
                            {"components",
                             {{{"type", "Button"},
                               {"onClick",
                                {{{"target", "Tutorial:Level2_Tutorial"},
                                  {"operation", "ChangeAnimation"},
                                  {"argument", id}}}}}}}});
    t["children"].push_back({{"name", "Parts"}, {"children", controls}});
    Write("Levels/Level4", t);
    PlayerPrefs::SetInt("FIRSTTUT_Drag", 1);
    Scene s = Play(4);
    s.game->ShowHintSuccess();
    RunFrames(1);
    auto hand = [](const char* part) {
        return engine::World::Get().FindByPath(std::string("GamePlay/Levels/Level4/Parts/") + part +
                                               "/TapHint");
    };
    ASSERT_NE(hand("Part1"), nullptr) << "on the first part to press";
    EXPECT_TRUE(hand("Part1")->activeInHierarchy());
    EXPECT_EQ(hand("Part2"), nullptr);
    RunSeconds(1);
    EXPECT_FALSE(s.game->modeDrag_Tut->gameObject().activeSelf()) << "no drag hand on a tap level";
    EXPECT_FALSE(s.game->btnHint->activeSelf()) << "granted like any hint";
}

// Press and lift each get a frame of their own, so the game sees the pointer down before it is up.
// Only two frames pass, short enough for the shake test to catch the line off its rest position.
void TouchPlayArea() {
    const Vector2 at(540, 900);
    engine::Input::InjectPointer(engine::PointerPhase::Down, at);
    test_support::RunFrames(1);
    engine::Input::InjectPointer(engine::PointerPhase::Up, at);
    test_support::RunFrames(1);
}

TEST_F(HintsTest, FirstTimeGuidanceStepsAsideAtTheFirstTouch) {
    struct Case {
        int level;
        const char* seenKey;
        engine::Ref<GameObject> GamePlayManager::*guidance;
    };
    // Level 6 goes with the key and the field whose names end in 7; the other two rows match their
    // numbers.
    const Case cases[] = {{1, "FirstTutLv1", &GamePlayManager::tutorial_lv1},
                          {3, "FirstTutLv3", &GamePlayManager::tutorial_lv3},
                          {6, "FirstTutLv7", &GamePlayManager::tutorial_lv7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // SetUp runs once for the whole test, so each case clears the last one's objects itself.
        // The key is then deleted because the fixture stored it as already seen.
        engine::Engine::Get().Reset();
        PlayerPrefs::DeleteKey(c.seenKey);
        Write("Levels/Level" + std::to_string(c.level), DrawLevel("L", {{0, 0}}));
        Scene s = Play(c.level);
        ASSERT_TRUE((s.game->*c.guidance)->activeSelf());
        RunSeconds(1);
        EXPECT_TRUE((s.game->*c.guidance)->activeSelf()) << "it waits for the player";
        TouchPlayArea();
        EXPECT_FALSE((s.game->*c.guidance)->activeSelf());
    }
}

TEST_F(HintsTest, LevelTwoKeepsItsLineUntilTheBulbAndShakesIt) {
    Scene s = Play(2);
    ASSERT_TRUE(s.game->tutorial_lv2->activeSelf());
    // Read before the touch, since two frames later the line is already off this position.
    const Vector3 rest = s.game->tutorial_lv2->transform().localPosition;
    TouchPlayArea();
    EXPECT_TRUE(s.game->tutorial_lv2->activeSelf()) << "the drawing still waits for the bulb";
    EXPECT_NE(s.game->tutorial_lv2->transform().localPosition, rest) << "the line shakes";
    RunSeconds(0.5f);
    EXPECT_EQ(s.game->tutorial_lv2->transform().localPosition, rest);
    s.game->ClickButtonHint();
    EXPECT_FALSE(s.game->tutorial_lv2->activeSelf());
}

TEST_F(HintsTest, NoGuidanceStaysThroughTheWin) {
    Scene s = Play(4);
    // All six are switched on by hand, whatever the level would show, so one win has to hide every
    // field. No frame runs in between: WinLevel must do it within the call.
    for (auto* guidance : {&s.game->tutorial_lv1, &s.game->tutorial_lv2, &s.game->tutorial_lv3,
                           &s.game->tutorial_lv7, &s.game->tutorial_lv8, &s.game->tutorial_lv13})
        (*guidance)->SetActive(true);
    s.game->WinLevel(1);
    for (auto* guidance : {&s.game->tutorial_lv1, &s.game->tutorial_lv2, &s.game->tutorial_lv3,
                           &s.game->tutorial_lv7, &s.game->tutorial_lv8, &s.game->tutorial_lv13})
        EXPECT_FALSE((*guidance)->activeSelf()) << (*guidance)->name();
}

TEST_F(HintsTest, ActingClearsTheSearchHintAndTheOverlays) {
    Scene s = Play(4);
    s.game->isShowHint = true;
    s.game->tutorial_lv7->SetActive(true);
    s.game->tutorial_lv8->SetActive(true);
    s.game->tutorial_lv13->SetActive(true);
    s.game->CheckHintTut();
    EXPECT_FALSE(s.game->isShowHint);
    EXPECT_FALSE(s.game->tutorial_lv7->activeSelf());
    EXPECT_FALSE(s.game->tutorial_lv8->activeSelf());
    EXPECT_FALSE(s.game->tutorial_lv13->activeSelf());
}

TEST_F(HintsTest, SearchHintBlinksTheItemsWhileItRuns) {
    json t = {
        {"name", "Level4"},
        {"components",
         {{{"type", "LevelManager"},
           {"mode", "Search"},
           {"iconSuccess", "Icon"},
           {"listObjectItem", {"Item"}},
           {"Destination", "Slots"}}}},
        {"children",
         {{{"name", "Icon"}},
          {{"name", "Item"}, {"components", {{{"type", "SpriteRenderer"}, {"sortingOrder", 3}}}}},
          {{"name", "Slots"}, {"children", {{{"name", "S0"}}}}}}}};
    Write("Levels/Level4", t);
    Scene s = Play(4);
    auto* sprite =
        s.game->currentLevelManager()->listObjectItem[0]->GetComponent<engine::SpriteRenderer>();
    s.game->ShowHintSuccess();
    EXPECT_TRUE(s.game->isShowHint);
    // Counted from the grant, the order is 3 at 0.46 s, 7 at 0.52 s, 3 at 1.02 s and 7 at 1.52 s,
    // so it changes every 0.5 s and each check stands just beside a change.
    RunSeconds(0.46f);
    EXPECT_EQ(sprite->sortingOrder, 3);
    RunSeconds(0.06f);
    EXPECT_EQ(sprite->sortingOrder, 7);
    RunSeconds(0.5f);
    EXPECT_EQ(sprite->sortingOrder, 3);
    RunSeconds(0.5f);
    EXPECT_EQ(sprite->sortingOrder, 7);
    s.game->CheckHintTut();
    RunSeconds(0.52f);
    EXPECT_EQ(sprite->sortingOrder, 3) << "the blinking ends at rest";
}

TEST_F(HintsTest, DeleteMarkerStopsWithItsPictureWhole) {
    auto* object = engine::World::Get().CreateGameObject("Marker");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    auto* animator = object->AddComponent<engine::Animator>();
    auto* marker = object->AddComponent<HintObject>();
    animator->SetEnabled(false);
    RunFrames(1);
    sprite->color = engine::Color(1, 1, 1, 0.3f);
    marker->CancelHint();
    EXPECT_FLOAT_EQ(sprite->color.a, 0.3f) << "a marker that is not blinking keeps its colour";
    marker->CallHint();
    EXPECT_TRUE(animator->enabled());
    // This time the marker was blinking: the cancel stops the animator and restores full white,
    // since a stop in mid-blink would otherwise leave the picture half faded.
    marker->CancelHint();
    EXPECT_FALSE(animator->enabled());
    EXPECT_EQ(sprite->color, engine::Color::white());
}

}  // namespace
}  // namespace leveltest
