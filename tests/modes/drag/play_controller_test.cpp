// The paint reveal: its mesh follows the brushes, and the squares accumulate in the alpha
// texture that the target sprite takes its transparency from.

#include "modes/drag/play_controller.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "glass_support.h"

namespace modestest {
namespace {

// Runs a paint reveal over a 4 x 4 unit sprite centred at the origin and checks its two results,
// the brush mesh and the alpha texture. SetUp wires the sprite, both materials and the texture
// size before any frame runs. A test then adds brushes or changes a field, runs frames, and reads
// the mesh directly or the texture through CoverageAt.
class PlayControllerTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        GameObject* target = Make("View", {0, 0});
        view_ = target->AddComponent<engine::SpriteRenderer>();
        view_->sprite = FlatSprite(400, 400, {142, 202, 230, 255}, "view");
        GameObject* o = Make("Reveal");
        controller_ = o->AddComponent<PlayController>();
        controller_->targetSpriteRenderer = view_;
        controller_->spriteExternalAlphaMaterial =
            std::make_shared<engine::Material>(engine::Shader::SpriteExternalAlpha);
        controller_->uvSpaceMaterial =
            std::make_shared<engine::Material>(engine::Shader::UVSpaceBrush);
        controller_->alphaTextureSize = 64;
    }
    PaintObject* AddBrush(Vector2 at, float radius) {
        auto* brush = Make("Brush", at)->AddComponent<PaintObject>();
        brush->radius = radius;
        controller_->paintObjects.emplace_back(brush);
        return brush;
    }
    /// Alpha of the reveal texture at a point of the target sprite (world units).
    int CoverageAt(Vector2 world) {
        auto view = controller_->revealTexture()->view();
        // Maps -2..2 to 0..64 and flips y, because row 0 is the top: (-1, 1) reads texel (16, 16)
        // and (1, -1) reads (48, 48). Points must lie inside the sprite, since x = 2 would already
        // give column 64.
        int x = static_cast<int>((world.x + 2) / 4 * 64),
            y = static_cast<int>((2 - world.y) / 4 * 64);
        return view.at(x, y).a;
    }
    engine::SpriteRenderer* view_ = nullptr;
    PlayController* controller_ = nullptr;
};

TEST_F(PlayControllerTest, WithoutBrushesTheMeshIsEmpty) {
    Frames(2);
    EXPECT_TRUE(controller_->brushMesh().vertices.empty());
    EXPECT_TRUE(controller_->brushMesh().triangles.empty());
    ASSERT_TRUE(controller_->revealTexture());
    // The reveal is hooked up even with nothing to paint: the sprite gets the external-alpha
    // material, which reads the reveal texture.
    EXPECT_EQ(view_->sharedMaterial.get(), controller_->spriteExternalAlphaMaterial.get());
    EXPECT_EQ(controller_->spriteExternalAlphaMaterial->GetTexture("_AlphaTex"),
              controller_->revealTexture().get());
    EXPECT_EQ(controller_->uvSpaceMaterial->GetVector("_Scale"), engine::Vector4(0.5f, 0.5f, 0, 0));
}

TEST_F(PlayControllerTest, TwoBrushesGiveEightVerticesAndTwelveIndices) {
    AddBrush({-1, 1}, 0.25f);
    AddBrush({1, -1}, 0.5f);
    Frames(2);
    const auto& mesh = controller_->brushMesh();
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
    // Lower left of the second brush: (1 - 0.5, -1 - 0.5).
    EXPECT_EQ(mesh.vertices[4], Vector3(0.5f, -1.5f, 0));
    EXPECT_EQ(mesh.uv[7], Vector2(1, 1));
}

TEST_F(PlayControllerTest, TheTrailStaysWhereTheBrushHasBeen) {
    PaintObject* brush = AddBrush({-1, 1}, 0.3f);
    Frames(2);
    EXPECT_GT(CoverageAt({-1, 1}), 200);
    EXPECT_EQ(CoverageAt({1, -1}), 0);
    // At its new place the brush covers only 0.7..1.3 by -1.3..-0.7, so any alpha left at (-1, 1)
    // must come from the earlier frames.
    brush->transform().localPosition = {1, -1, 0};
    Frames(2);
    EXPECT_GT(CoverageAt({1, -1}), 200);
    EXPECT_GT(CoverageAt({-1, 1}), 200);  // never cleared by itself
    controller_->Clear();
    // No frame runs after Clear, so both the texture and the mesh must be emptied by the call
    // itself.
    EXPECT_EQ(CoverageAt({-1, 1}), 0);
    EXPECT_TRUE(controller_->brushMesh().vertices.empty());
}

TEST_F(PlayControllerTest, AnAlphaTextureSizeOutOfRangeIsHeldInRange) {
    controller_->alphaTextureSize = -5;
    Frames(1);
    ASSERT_TRUE(controller_->revealTexture());
    EXPECT_EQ(controller_->revealTexture()->width(), 1);
    // The limited value is written back to the field, not just used for the texture.
    EXPECT_EQ(controller_->alphaTextureSize, 1);
}

TEST_F(PlayControllerTest, MissingMaterialsLeaveThePictureAlone) {
    // One missing material out of the two is enough to hold back the whole set-up.
    controller_->uvSpaceMaterial.reset();
    Frames(2);
    EXPECT_FALSE(controller_->revealTexture());
    EXPECT_FALSE(view_->sharedMaterial);
}

}  // namespace
}  // namespace modestest
