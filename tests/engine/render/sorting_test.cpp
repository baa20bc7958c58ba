/*
 * Checks which renderers the render system collects, in what order it draws them, and when it
 * draws at all. Most tests compare the names from CollectRenderers, whose last entry ends up on
 * top, and some confirm that order by reading a pixel where the sprites overlap. The later tests
 * add overlay passes, which run after the world, and count their calls to see when a frame is
 * really drawn.
 */
#include <SDL_image.h>

#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Color32;

// Turns the collected list into names, keeping its order, so that a mismatch prints readably.
std::vector<std::string> Names(const std::vector<engine::Renderer*>& renderers) {
    std::vector<std::string> out;
    for (auto* r : renderers) out.push_back(r->gameObject().name());
    return out;
}

class SortingTest : public RenderTest {};

TEST_F(SortingTest, HigherSortingOrderDrawsOnTop) {
    MakeCamera(1);
    // The orders 2, 0, 1 differ from the order of creation, which would have put Blue on top. At
    // 100 pixels per unit each sprite covers 80 to 120 on screen, so all three overlap at the
    // centre.
    MakeSprite("Red", SolidSprite(40, 40, {255, 0, 0, 255}), {0, 0}, 2);
    MakeSprite("Green", SolidSprite(40, 40, {0, 255, 0, 255}), {0, 0}, 0);
    MakeSprite("Blue", SolidSprite(40, 40, {0, 0, 255, 255}), {0, 0}, 1);
    EXPECT_EQ(Names(engine::RenderSystem::Get().CollectRenderers()),
              (std::vector<std::string>{"Green", "Blue", "Red"}));
    auto frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(100, 100), {255, 0, 0, 255}))
        << Describe(frame->ReadPixel(100, 100));
}

TEST_F(SortingTest, EqualOrdersFollowTheHierarchyDepthFirst) {
    MakeCamera(1);
    auto* first = MakeSprite("First", SolidSprite(40, 40, {255, 0, 0, 255}), {0, 0});
    auto* second = MakeSprite("Second", SolidSprite(40, 40, {0, 0, 255, 255}), {0, 0});
    // Made last, but it sits under the first root, so it comes before the second root.
    MakeSprite("Child", SolidSprite(40, 40, {0, 255, 0, 255}), {0, 0}, 0, &first->gameObject());
    EXPECT_EQ(Names(engine::RenderSystem::Get().CollectRenderers()),
              (std::vector<std::string>{"First", "Child", "Second"}));
    auto frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(100, 100), {0, 0, 255, 255}))
        << Describe(frame->ReadPixel(100, 100));

    // The list becomes Second, First, Child, so the green child is now drawn last.
    second->sortingOrder = -1;  // an order beats the hierarchy
    frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(100, 100), {0, 255, 0, 255}))
        << Describe(frame->ReadPixel(100, 100));
}

TEST_F(SortingTest, HiddenDisabledAndDestroyedRenderersAreLeftOut) {
    MakeCamera(1);
    auto* shown = MakeSprite("Shown", SolidSprite(4, 4, {255, 0, 0, 255}), {0, 0});
    // Four ways to drop out: renderer disabled, own object inactive, parent inactive, renderer
    // destroyed. The destroyed one must be missing at once, with no frame run before the check.
    MakeSprite("Off", SolidSprite(4, 4, {255, 0, 0, 255}), {0, 0})->SetEnabled(false);
    MakeSprite("Hidden", SolidSprite(4, 4, {255, 0, 0, 255}), {0, 0})
        ->gameObject()
        .SetActive(false);
    auto* parent = engine::World::Get().CreateGameObject("Parent");
    MakeSprite("UnderHidden", SolidSprite(4, 4, {255, 0, 0, 255}), {0, 0}, 0, parent);
    parent->SetActive(false);
    engine::Destroy(MakeSprite("Doomed", SolidSprite(4, 4, {255, 0, 0, 255}), {0, 0}));
    EXPECT_EQ(Names(engine::RenderSystem::Get().CollectRenderers()),
              std::vector<std::string>{"Shown"});
    engine::Destroy(&shown->gameObject());
    RunFrames(1);
    EXPECT_TRUE(engine::RenderSystem::Get().CollectRenderers().empty());
}

TEST_F(SortingTest, OverlayPassesDrawAfterTheWorldByOrder) {
    MakeCamera(1);
    // Order 100 is above both pass numbers, yet the passes still cover the sprite: sorting orders
    // and pass orders are not compared with each other.
    MakeSprite("World", SolidSprite(200, 200, {255, 0, 0, 255}), {0, 0}, 100);
    std::vector<int> calls;
    auto& rs = engine::RenderSystem::Get();
    // Registered first but numbered higher, so it must run second. Both passes fill the same
    // corner, which therefore ends up blue.
    int late = rs.AddOverlayPass(20, [&](engine::DrawContext& c) {
        calls.push_back(20);
        c.FillRect({0, 0, 10, 10}, engine::Color(0, 0, 1, 1));
    });
    int early = rs.AddOverlayPass(10, [&](engine::DrawContext& c) {
        calls.push_back(10);
        EXPECT_EQ(c.width(), 200);
        c.FillRect({0, 0, 10, 10}, engine::Color(0, 1, 0, 1));
    });
    auto frame = Draw();
    // The passes capture locals by reference and the render system outlives this test, so they
    // must be removed before it returns.
    rs.RemoveOverlayPass(late);
    rs.RemoveOverlayPass(early);
    EXPECT_EQ(calls, (std::vector<int>{10, 20}));
    EXPECT_TRUE(Near(frame->ReadPixel(5, 5), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(frame->ReadPixel(50, 50), {255, 0, 0, 255}));
}

TEST_F(SortingTest, HeadlessDrawsOnlyWhenAsked) {
    MakeCamera(1);
    int passes = 0;
    int id = engine::RenderSystem::Get().AddOverlayPass(0, [&](engine::DrawContext&) { ++passes; });
    // Running frames advances the engine without drawing here; the single pass counted below comes
    // from Screenshot, which returns an empty string on success.
    RunFrames(3);
    EXPECT_EQ(passes, 0);
    std::string shot = ::testing::TempDir() + "headless_shot.png";
    EXPECT_EQ(engine::RenderSystem::Get().Screenshot(shot), "");
    // Removed before the assertion below, which could leave the test early with the pass still
    // pointing at `passes`.
    engine::RenderSystem::Get().RemoveOverlayPass(id);
    EXPECT_EQ(passes, 1);
    SDL_Surface* saved = IMG_Load(shot.c_str());
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->w, 200);
    SDL_FreeSurface(saved);
}

}  // namespace
}  // namespace rendertest
