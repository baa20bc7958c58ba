// The small effects: the shine sweep through its picture's material, the flying coin and the
// gift box that hides itself.

#include <cstdlib>

#include "engine/core/scheduler.h"
#include "engine/core/tween.h"
#include "engine/render/headless_display.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_draw.h"
#include "gameui_test_support.h"
#include "ui/box_gift_process.h"
#include "ui/effect_coin.h"
#include "ui/shining.h"

namespace gameuitest {
namespace {

// Builds a button whose picture draws through shared_, so a test can tell the material that
// Shining animates from the one it was given. The button starts hidden: a test adds and sets up
// its components first, and SetActive(true) then starts the sweep with those values. Shining puts
// its own copy on the picture at that point, so image->material has to be read after the object is
// shown.
class ShiningTest : public GameUiTest {
  protected:
    bool UseRealContent() const override { return true; }

    /// A shown button picture on a canvas, drawn through a fresh Shine material.
    engine::Image* Button(GameObject** out = nullptr) {
        auto& world = engine::World::Get();
        GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>();
        GameObject* o = world.CreateGameObject("Button", canvas);
        // Kept inactive so that a Shining added later does not start before its width and time are
        // set.
        o->SetActive(false);
        auto* rect = o->AddComponent<engine::RectTransform>();
        rect->sizeDelta = {600, 240};
        auto* image = o->AddComponent<engine::Image>();
        image->sprite = "art/ui/button.svg";
        image->material = shared_;
        if (out) *out = o;
        return image;
    }
    std::shared_ptr<engine::Material> shared_ =
        std::make_shared<engine::Material>(engine::Shader::Shine);
};

TEST_F(ShiningTest, OneSweepDrivesTheTimeControllerFromZeroToOneThenRestsOneSecond) {
    GameObject* o = nullptr;
    engine::Image* image = Button(&o);
    auto* shine = o->AddComponent<Shining>();
    shine->width = 0.3f;
    shine->shiningTime = 0.5f;
    o->SetActive(true);
    engine::Material* m = image->material.get();
    ASSERT_NE(m, shared_.get()) << "the image shines through its own copy";
    EXPECT_FLOAT_EQ(m->GetFloat("_Width"), 0.3f);
    std::vector<float> seen;
    // Each value is read before its frame runs, so seen[0] is the state right after showing.
    // Frames last 0.02 seconds: twelve make 0.24 of the 0.5 second sweep, or 0.48, and twenty-five
    // complete it. The last readings stay at 1.
    for (int i = 0; i < 30; ++i) {
        seen.push_back(m->GetFloat("_TimeController"));
        RunFrames(1);
    }
    EXPECT_FLOAT_EQ(seen[0], 0.0f);  // the sweep starts as the object shows
    EXPECT_NEAR(seen[12], 0.48f, 1e-4);
    EXPECT_FLOAT_EQ(seen[25], 1.0f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]) << i;
    // Other pictures may use the same material, so the sweep must not write to it.
    EXPECT_FLOAT_EQ(shared_->GetFloat("_TimeController"), 0.0f);
    // The rest: a second passes before the next sweep starts again from the beginning.
    RunSeconds(0.8f);
    // About 1.4 seconds have passed since the start: 0.5 of sweep and 0.9 of rest, so the next
    // sweep is still about 0.1 seconds away.
    EXPECT_FLOAT_EQ(m->GetFloat("_TimeController"), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return m->GetFloat("_TimeController") < 0.5f; }, 20));
}

TEST_F(ShiningTest, HidingStopsTheSweepAndShowingRestartsIt) {
    GameObject* o = nullptr;
    engine::Image* image = Button(&o);
    o->AddComponent<Shining>();
    o->SetActive(true);
    RunSeconds(0.5f);
    const float midway = image->material->GetFloat("_TimeController");
    EXPECT_GT(midway, 0.4f);
    o->SetActive(false);
    RunSeconds(0.5f);
    // The value stays where it was when the object was hidden; it neither runs on nor falls back
    // to zero.
    EXPECT_FLOAT_EQ(image->material->GetFloat("_TimeController"), midway);
    o->SetActive(true);
    // Checked before any frame runs, so showing the object must itself write the start value. A
    // sweep that resumed would still be above 0.4.
    EXPECT_LT(image->material->GetFloat("_TimeController"), 0.05f) << "a fresh sweep";
}

TEST_F(ShiningTest, SwitchingTheComponentOffStopsItToo) {
    GameObject* o = nullptr;
    engine::Image* image = Button(&o);
    auto* shine = o->AddComponent<Shining>();
    o->SetActive(true);
    RunSeconds(0.2f);
    // The object stays active here, so the stop has to come from the component being disabled and
    // not from its object being hidden.
    shine->SetEnabled(false);
    const float held = image->material->GetFloat("_TimeController");
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(image->material->GetFloat("_TimeController"), held);
}

TEST_F(ShiningTest, AnImageWinsOverASpriteRendererOnTheSameObject) {
    GameObject* o = nullptr;
    engine::Image* image = Button(&o);
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    // The renderer gets a material of its own, apart from shared_, so that its untouched zero
    // shows that only the image was driven.
    renderer->SetMaterial(std::make_shared<engine::Material>(engine::Shader::Shine));
    o->AddComponent<Shining>();
    o->SetActive(true);
    RunSeconds(0.3f);
    EXPECT_GT(image->material->GetFloat("_TimeController"), 0.2f);
    EXPECT_FLOAT_EQ(renderer->material()->GetFloat("_TimeController"), 0.0f);
}

TEST_F(ShiningTest, ASpriteRendererAloneShinesThroughItsOwnMaterial) {
    GameObject* o = engine::World::Get().CreateGameObject("Star");
    o->SetActive(false);
    auto* renderer = o->AddComponent<engine::SpriteRenderer>();
    renderer->SetMaterial(shared_);
    o->AddComponent<Shining>();
    o->SetActive(true);
    RunSeconds(0.3f);
    EXPECT_GT(renderer->material()->GetFloat("_TimeController"), 0.2f);
    EXPECT_FLOAT_EQ(shared_->GetFloat("_TimeController"), 0.0f);
}

TEST_F(ShiningTest, NothingToShineOnDoesNothing) {
    GameObject* o = engine::World::Get().CreateGameObject("Empty");
    o->AddComponent<Shining>();
    RunSeconds(1.0f);
    // Without a picture no routine may be left waiting in the scheduler, even after a full second.
    EXPECT_EQ(engine::Scheduler::Get().routineCount(), 0u);
}

// No Shining is added here: the test sets the material's values by hand and compares rendered
// pixels, so it covers the Shine shader and the UI drawing alone.
TEST_F(ShiningTest, TheBandBrightensThePictureWhereItPasses) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::InstallUiDrawing();
    // The engine outlives this test, so the render system is taken out again below. No ASSERT
    // stands between the two calls, as its early return would leave the system registered for
    // later tests.
    engine::Engine::Get().AddSystem(&engine::RenderSystem::Get());
    engine::Image* image = Button();
    image->gameObject().SetActive(true);
    auto centre = [](const char* name) {
        engine::HeadlessDisplay display(1080, 1920);
        engine::RenderSystem::Get().RenderFrameTo(display);
        if (const char* dir = std::getenv("HUNCH_SHINE_SCREENSHOTS"))
            display.SavePng(std::string(dir) + "/" + name + ".png");
        // The middle of the 1080 by 1920 picture, where the button lies.
        return display.ReadPixel(540, 960);
    };
    // Drops only the image's reference. The fixture still holds the material, which goes back on
    // for the next two pictures.
    image->material.reset();
    const engine::Color32 plain = centre("plain");
    image->material = shared_;
    shared_->SetFloat("_Width", 0.4f);
    shared_->SetFloat("_TimeController", 0.5f);
    const engine::Color32 lit = centre("lit");
    shared_->SetFloat("_TimeController", 0.0f);
    const engine::Color32 before = centre("before");
    engine::Engine::Get().RemoveSystem(&engine::RenderSystem::Get());
    // Halfway through the sweep the band must raise green by more than 40 levels, while at time
    // zero the same material may differ from the plain picture by no more than 3.
    EXPECT_GT(lit.g, plain.g + 40) << "the band over the middle";
    EXPECT_NEAR(before.g, plain.g, 3) << "no band before the sweep starts";
}

class CoinAndGiftTest : public GameUiTest {};

TEST_F(CoinAndGiftTest, CoinFliesStraightToTheEndAndDisappears) {
    GameObject* o = engine::World::Get().CreateGameObject("Coin");
    o->SetActive(false);
    auto* coin = o->AddComponent<EffectCoin>();
    // SetUp also shows the coin, which was hidden until now. The checks put the end of the flight
    // between 0.4 and 0.52 seconds, with the coin exactly on its target.
    coin->SetUp(Vector3(3, 4, 0));
    EXPECT_TRUE(o->activeSelf());
    RunSeconds(0.4f);
    EXPECT_TRUE(o->activeSelf());
    RunSeconds(0.12f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(o->transform().position().x, 3);
    EXPECT_FLOAT_EQ(o->transform().position().y, 4);
}

TEST_F(CoinAndGiftTest, CoinThroughAMiddlePointTakesOneSecond) {
    GameObject* o = engine::World::Get().CreateGameObject("Coin");
    auto* coin = o->AddComponent<EffectCoin>();
    coin->SetUpInGame(Vector3(-2, 1, 0), Vector3(0, 6, 0));
    RunSeconds(0.62f);
    // At 0.62 seconds the coin is about at the middle point. The wider margin in y allows for a
    // second leg that climbs 5 units while it moves only 2 across.
    EXPECT_NEAR(o->transform().position().x, -2, 0.05f);
    EXPECT_NEAR(o->transform().position().y, 1, 0.3f);
    EXPECT_TRUE(o->activeSelf());
    RunSeconds(0.42f);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_FLOAT_EQ(o->transform().position().y, 6);
}

TEST_F(CoinAndGiftTest, ACoinDestroyedOnTheWayTakesItsFlightWithIt) {
    GameObject* o = engine::World::Get().CreateGameObject("Coin");
    o->AddComponent<EffectCoin>()->SetUp(Vector3(1, 1, 0), Vector3(2, 2, 0));
    RunSeconds(0.3f);
    // Destroyed in mid-flight: a tween that outlived the coin would go on moving an object that is
    // gone.
    engine::World::Get().Destroy(o);
    RunSeconds(1.0f);
    EXPECT_EQ(engine::TweenManager::Get().count(), 0u);
}

TEST_F(CoinAndGiftTest, GiftBoxHidesItsOwnObject) {
    GameObject* o = engine::World::Get().CreateGameObject("Gift");
    auto* gift = o->AddComponent<BoxGiftProcess>();
    // Takes effect at once, as no frame runs before the check.
    gift->Hide();
    EXPECT_FALSE(o->activeSelf());
}

}  // namespace
}  // namespace gameuitest
