// The brush of Delete levels: selecting a picture, the delay before clearing, the release that
// restores every picture, and the verdict of one stroke.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "delete_support.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "log_capture.h"
#include "modes/delete/hint_object.h"
#include "modes/delete/press_area.h"
#include "modes/delete/rub_reaction.h"
#include "shell/game_manager.h"

namespace modestest {
namespace {

class EraserTest : public ModesTest {
  protected:
    /// The press surface over the whole screen, as the Delete controls have it.
    void MakePressArea(Eraser* brush) {
        GameObject* canvas = Make("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        GameObject* area = Make("PressArea", {}, canvas);
        // Anchors at opposite corners with no extra size stretch the area over its parent canvas,
        // whatever the size of the screen.
        auto* rect = area->AddComponent<engine::RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        area->AddComponent<engine::Image>()->color = {1, 1, 1, 0};
        // The listener holds a reference it tests before use, so a press that arrives once the
        // brush is gone does nothing.
        engine::Ref<Eraser> target(brush);
        area->AddComponent<PressArea>()->onPress.AddListener([target] {
            if (target) target->EventOnMouseDown();
        });
    }
    Eraser* brush_ = nullptr;
    LevelManager* level_ = nullptr;

    void SetUp() override {
        ModesTest::SetUp();
        // The level is made before the brush here. The release-frame test builds the two itself,
        // in both orders, because their update order matters to it.
        level_ = MakeLevel(GameMode::Delete);
        brush_ = MakeBrush(3);
        MakePressArea(brush_);
    }
};

TEST_F(EraserTest, PressStartsAStrokeOnlyInAPlayedDeleteLevel) {
    Frames();
    game_->gameMode = GameMode::Draw;
    Down({3, 0});
    EXPECT_FALSE(brush_->isMouseDown);
    // Each refused press is released again, so that the next Down is a new press and not the old
    // one still held.
    Up({3, 0});
    game_->gameMode = GameMode::Delete;
    game_->gameState = GameState::Win;
    Down({3, 0});
    EXPECT_FALSE(brush_->isMouseDown);
    Up({3, 0});
    game_->gameState = GameState::Playing;
    Down({3, 0});
    EXPECT_TRUE(brush_->isMouseDown);
    EXPECT_TRUE(brush_->eraserRender->enabled());
    EXPECT_NEAR(brush_->transform().position().x, 3, 1e-5);
    Up({3, 0});
    EXPECT_FALSE(brush_->isMouseDown);
    EXPECT_FALSE(brush_->eraserRender->enabled());
}

TEST_F(EraserTest, ClearingStartsInTheThirdFrameOnThePicture) {
    ObjectEraser* picture = MakePicture("P", {0, 0}, 100, 100, true, 0.9f);
    Frames();
    // The press is outside the picture, whose touch area reaches 0.5 + 0.26 = 0.76 from its
    // centre. The three moves then take one stage each: select the picture, record the start
    // pixel, clear from there to the new position.
    Down({3, 0});
    Move({0, 0});  // enters: the picture is selected
    EXPECT_EQ(brush_->current(), picture);
    EXPECT_EQ(ClearedIn(*picture), 0);
    Move({0.05f, 0});  // its start pixel
    EXPECT_TRUE(picture->isFirstLastPos);
    EXPECT_EQ(ClearedIn(*picture), 0);
    Move({0.1f, 0});  // the first step
    EXPECT_GT(ClearedIn(*picture), 0);
    EXPECT_GT(ClearedOnTexture(*picture), 0);
}

TEST_F(EraserTest, SmoothingMovesAShareOfTheWayAtAnOffset) {
    brush_->smoothMouse = 0.25f;
    brush_->offset = {0, 1};
    Frames();
    Down({0, 0});
    // The target is the pointer plus the offset, (0, 1), and the brush covers a quarter of the way
    // each frame. The move makes the target (4, 1): x goes from 0 to 1, and y from 0.25 by a
    // quarter of the remaining 0.75 to 0.4375.
    EXPECT_EQ(brush_->transform().position().xy(), Vector2(0, 0.25f));
    Move({4, 0});
    EXPECT_NEAR(brush_->transform().position().x, 1.0f, 1e-5);
    EXPECT_NEAR(brush_->transform().position().y, 0.4375f, 1e-5);
}

TEST_F(EraserTest, ReleaseRestoresEveryPictureWhateverTheVerdict) {
    ObjectEraser* a = MakePicture("A", {0, 0}, 100, 100, true, 0.99f);
    ObjectEraser* b = MakePicture("B", {0, 3}, 100, 100, false, 0.5f);
    Frames();
    Down({-2, 0});
    for (float x : {-0.4f, -0.3f, -0.2f, 0.0f, 0.2f, 0.4f}) Move({x, 0});
    // This step leaves A and only drops it. Of the three moves that follow, the first selects B,
    // the second records its start pixel and the third clears, so none of them can be left out.
    Move({0, 3});
    for (float x : {0.1f, 0.2f, 0.3f}) Move({x, 3});
    ASSERT_GT(ClearedOnTexture(*a), 0);
    ASSERT_GT(ClearedOnTexture(*b), 0);
    Up({0.3f, 3});
    EXPECT_EQ(ClearedOnTexture(*a), 0);
    EXPECT_EQ(ClearedOnTexture(*b), 0);
    // The working pixels and the texture are checked separately, since restoring one without the
    // other would leave the picture and its count out of step.
    EXPECT_EQ(ClearedIn(*a), 0);
    EXPECT_EQ(game_->gameState, GameState::Playing);  // A was not cleared enough
    // The start pixel must be forgotten too, or the next stroke would begin with a step from where
    // this one ended.
    EXPECT_FALSE(a->isFirstLastPos);
    EXPECT_FALSE(brush_->holdsPicture());
}

// Three strokes that each clear a bit over a quarter, together more than the 60 % asked: no
// stroke adds to another's count.
TEST_F(EraserTest, EachStrokeIsJudgedAlone) {
    // A step at this size visits 16 of the picture's 60 rows, about 27 %. The strokes lie 20 rows
    // apart and do not overlap, so together they would reach about 80 %.
    brush_->erSize = 8;
    ObjectEraser* picture = MakePicture("P", {0, 0}, 100, 60, true, 0.6f);
    Frames();
    auto strokeAcross = [&](float y) {
        Down({-2, y});
        Move({-0.6f, y});
        // Repeated addition of 0.1f may land slightly above 0.6, so the bound of 0.61 keeps the
        // last position in the sweep.
        for (float x = -0.6f; x <= 0.61f; x += 0.1f) Move({x, y});
        Up({0.6f, y});
    };
    strokeAcross(-0.2f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    strokeAcross(0.0f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    strokeAcross(0.2f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    EXPECT_FLOAT_EQ(picture->countedPixels(), 0);
}

TEST_F(EraserTest, OneStrokeClearingEnoughWinsAndForgetsThePictures) {
    brush_->erSize = 25;
    MakePicture("P", {0, 0}, 100, 60, true, 0.6f);
    // This picture must stay below its ratio of 0.1. The stroke never comes near it, so it passes
    // with nothing cleared and the win depends on P alone.
    MakePicture("Keep", {0, 4}, 100, 60, false, 0.1f);
    Frames();
    Down({-2, 0});
    for (float y : {-0.2f, 0.0f, 0.2f}) {
        for (float x = -0.6f; x <= 0.61f; x += 0.1f) Move({x, y});
    }
    Up({0.6f, 0.2f});
    EXPECT_EQ(game_->gameState, GameState::Success);
    // The win empties the brush's list, unlike a failed stroke, after which the same pictures can
    // be tried again.
    EXPECT_TRUE(brush_->objectErasers.empty());
}

// The release frame's own step is the only one that clears anything here: it must count
// towards this stroke, whichever of the brush and the level controller updates first.
TEST_F(EraserTest, TheReleaseFramesStepCountsTowardsItsOwnStroke) {
    for (bool levelFirst : {false, true}) {
        engine::Engine::Get().Reset();
        // Only the base set-up is repeated: the fixture's own would make the level before the
        // brush in both passes.
        ModesTest::SetUp();
        if (levelFirst) level_ = MakeLevel(GameMode::Delete);
        // A radius of 30 along the middle of a 60-row picture reaches top and bottom, so the
        // single step from x -0.45 to 0.45 clears far more than the half asked.
        brush_ = MakeBrush(30);
        MakePressArea(brush_);
        if (!levelFirst) level_ = MakeLevel(GameMode::Delete);
        ObjectEraser* picture = MakePicture("P", {0, 0}, 100, 60, true, 0.5f);
        Frames();
        Down({-2, 0});
        Move({-0.45f, 0});  // selected
        Move({-0.45f, 0});  // start pixel
        ASSERT_EQ(ClearedIn(*picture), 0);
        Up({0.45f, 0});  // one long step, then the release
        EXPECT_EQ(game_->gameState, GameState::Success)
            << (levelFirst ? "level first" : "brush first");
    }
}

TEST_F(EraserTest, OnlyTheFirstPictureInListOrderIsErased) {
    ObjectEraser* first = MakePicture("First", {0, 0}, 100, 100, true, 0.5f);
    // Second's touch area runs from -0.56 to 0.96 across, so all positions of this stroke lie in
    // both areas and only the list order decides.
    ObjectEraser* second = MakePicture("Second", {0.2f, 0}, 100, 100, true, 0.5f);
    Frames();
    Down({0, 0});
    for (float x : {0.05f, 0.1f, 0.15f, 0.2f}) Move({x, 0});
    EXPECT_GT(ClearedIn(*first), 0);
    EXPECT_EQ(ClearedIn(*second), 0);
}

TEST_F(EraserTest, LeavingAPictureLetsTheNextOneBeFound) {
    ObjectEraser* left = MakePicture("Left", {-1, 0}, 100, 100, true, 0.5f);
    ObjectEraser* right = MakePicture("Right", {1.2f, 0}, 100, 100, true, 0.5f);
    Frames();
    Down({-1, 0});
    Move({-1, 0});
    EXPECT_EQ(brush_->current(), left);
    Move({1.2f, 0});  // leaves Left's area in the step on Left
    EXPECT_EQ(brush_->current(), nullptr);
    // The pointer has not moved: dropping Left used up the previous frame, and Right is looked for
    // only in this one.
    Move({1.2f, 0});
    EXPECT_EQ(brush_->current(), right);
    Move({1.25f, 0});
    Move({1.3f, 0});
    EXPECT_GT(ClearedIn(*right), 0);
}

// Two small pictures side by side whose touch areas (each grown by 0.26) overlap: the
// neighbour spans x in [-0.2, 0.2], the target [0.3, 0.7]. The brush takes the one it is on,
// in either list order; only in the margins' overlap does the list order decide, as it always
// did, and a held picture keeps the brush while it stays in its touch area.
TEST_F(EraserTest, WhereTouchAreasOverlapTheDrawnPictureIsTaken) {
    const struct {
        const char* name;
        bool neighbourFirst;
        std::vector<float> path;  // brush x after the press, y 0
        const char* taken;        // the picture held at the end
    } cases[] = {
        {"on the target's pixels, neighbour listed first", true, {0.4f}, "Target"},
        {"on the target's pixels, target listed first", false, {0.4f}, "Target"},
        {"on the neighbour's pixels, target listed first", false, {0.1f}, "Neighbour"},
        {"in the gap between them, neighbour first", true, {0.25f}, "Neighbour"},
        {"in the gap between them, target first", false, {0.25f}, "Target"},
        {"off the target's area, on the neighbour's", false, {-0.3f}, "Neighbour"},
        {"from the neighbour onto the target: still the neighbour",
         true,
         {0.0f, 0.0f, 0.4f, 0.4f},
         "Neighbour"},
        {"from the target into the gap: still the target", true, {0.4f, 0.4f, 0.25f}, "Target"},
    };
    for (const auto& c : cases) {
        TearDown();  // a fresh scene for each case
        SetUp();
        auto neighbour = [] { return MakePicture("Neighbour", {0, 0}, 40, 40, false, 0.1f); };
        auto target = [] { return MakePicture("Target", {0.5f, 0}, 40, 40, true, 0.5f); };
        if (c.neighbourFirst) {
            neighbour();
            target();
        } else {
            target();
            neighbour();
        }
        Frames();
        Down({c.path.front(), 0});
        for (float x : c.path) Move({x, 0});
        ASSERT_NE(brush_->current(), nullptr) << c.name;
        EXPECT_EQ(brush_->current()->gameObject().name(), c.taken) << c.name;
        Up({c.path.back(), 0});
    }
}

// Overlapping extents: the picture drawn on top takes the brush, then the one whose drawing
// is under it, whatever the list order.
TEST_F(EraserTest, OnOverlappingExtentsTheTopThenTheDrawnPictureIsTaken) {
    const struct {
        const char* name;
        bool firstListedFirst;
        int firstOrder, secondOrder;
        bool firstHollowOnTheRight;  // the first picture's right half is transparent
        const char* taken;
    } cases[] = {
        {"the second on top, listed last", true, 2, 3, false, "Second"},
        {"the second on top, listed first", false, 2, 3, false, "Second"},
        {"the first on top, even where it is hollow", true, 3, 2, true, "First"},
        {"same order, the first hollow there, listed first", true, 2, 2, true, "Second"},
        {"same order, both drawn there: the list decides", false, 2, 2, false, "Second"},
    };
    for (const auto& c : cases) {
        TearDown();  // a fresh scene for each case
        SetUp();
        // First spans x in [-0.3, 0.3], Second [0.1, 0.7]; the brush works at x 0.2.
        auto first = [&] {
            ObjectEraser* p = MakePicture("First", {0, 0}, 60, 40, false, 0.1f);
            auto* sprite = p->GetComponent<engine::SpriteRenderer>();
            sprite->sortingOrder = c.firstOrder;
            if (c.firstHollowOnTheRight) {
                auto texture =
                    std::dynamic_pointer_cast<engine::Texture2D>(sprite->sprite->texture());
                for (int y = 0; y < 40; ++y)
                    for (int x = 30; x < 60; ++x) texture->SetPixel32(x, y, {0, 0, 0, 0});
            }
        };
        auto second = [&] {
            MakePicture("Second", {0.4f, 0}, 60, 40, true, 0.5f)
                ->GetComponent<engine::SpriteRenderer>()
                ->sortingOrder = c.secondOrder;
        };
        if (c.firstListedFirst) {
            first();
            second();
        } else {
            second();
            first();
        }
        Frames();
        Down({0.2f, 0});
        Move({0.2f, 0});
        ASSERT_NE(brush_->current(), nullptr) << c.name;
        EXPECT_EQ(brush_->current()->gameObject().name(), c.taken) << c.name;
        Up({0.2f, 0});
    }
}

// The fault the pick mends: a stroke along the target, beside a must-stay neighbour listed
// first, rubs out the target and wins.
TEST_F(EraserTest, AStrokeBesideAMustStayNeighbourListedFirstErasesTheTarget) {
    ObjectEraser* neighbour = MakePicture("Neighbour", {0, 0}, 40, 40, false, 0.1f);
    ObjectEraser* target = MakePicture("Target", {0.5f, 0}, 40, 40, true, 0.3f);
    Frames();
    Down({0.35f, -0.15f});
    for (float y = -0.15f; y <= 0.15f; y += 0.05f) Move({0.35f, y});
    EXPECT_EQ(ClearedIn(*neighbour), 0);
    EXPECT_GT(ClearedIn(*target), 0);
}

TEST_F(EraserTest, PressCancelsTheBlinkingHints) {
    ObjectEraser* picture = MakePicture("P", {0, 0}, 100, 100, true, 0.5f);
    auto* blink = picture->gameObject().AddComponent<engine::Animator>();
    // The marker is added before the first frame so that the picture has found it by the time the
    // hint is called.
    auto* marker = picture->gameObject().AddComponent<HintObject>();
    Frames();
    ASSERT_EQ(picture->hintObject.get(), marker);
    marker->CallHint();
    ASSERT_TRUE(blink->enabled());
    // Pressed well away from the picture, so the hint stops because of the press itself and not
    // because the picture was touched.
    Down({3, 0});
    EXPECT_FALSE(blink->enabled());
}

// A rub that was judged and failed is answered: the fail sound, the log line the level bot
// listens for, and a shake of what the level says reacts. A tap that rubbed nothing and the
// winning stroke are not.
TEST_F(EraserTest, OnlyAFailedRubIsAnswered) {
    brush_->erSize = 25;
    GameObject* shell = Make("GameManager");
    auto* sound = Make("Button", {}, shell)->AddComponent<engine::AudioSource>();
    sound->playOnAwake = false;
    shell->AddComponent<GameManager>()->audioButton = sound;
    MakePicture("Mustache", {0, 0}, 100, 60, true, 0.6f);
    MakePicture("Face", {0, 4}, 100, 60, false, 0.1f);
    GameObject* head = Make("Head", {}, &level_->gameObject());
    head->AddComponent<RubReaction>()->strength = 0.1f;
    Frames();
    LogCapture log;
    auto scrub = [&](std::initializer_list<float> rows) {
        Down({-2, *rows.begin()});
        for (float y : rows)
            for (float x = -0.6f; x <= 0.61f; x += 0.1f) Move({x, y});
        Up({0.6f, *(rows.end() - 1)});
    };

    Down({3, -3});
    Up({3, -3});
    EXPECT_EQ(log.Count("failed rub"), 0) << "a tap beside every picture tried nothing";
    EXPECT_FALSE(sound->isPlaying());

    scrub({4.0f});
    EXPECT_EQ(log.Count("failed rub"), 1) << "the face rubbed instead of the mustache";
    EXPECT_TRUE(sound->isPlaying());
    float shake = 0;
    for (int i = 0; i < 10; ++i) {
        Frames();
        shake = std::max(shake, std::abs(head->transform().localPosition.x));
    }
    EXPECT_GT(shake, 0.0f);
    Seconds(0.7f);
    EXPECT_NEAR(head->transform().localPosition.x, 0, 1e-4) << "back where it stood";

    scrub({-0.2f, 0.0f, 0.2f});
    EXPECT_EQ(game_->gameState, GameState::Success);
    EXPECT_EQ(log.Count("failed rub"), 1) << "the win is answered by the win";
}

TEST_F(EraserTest, NoPictureMeansNoWin) {
    Frames();
    // With an empty list no picture fails its check, so the empty case has to be refused
    // explicitly.
    EXPECT_FALSE(brush_->CheckWin());
}

}  // namespace
}  // namespace modestest
