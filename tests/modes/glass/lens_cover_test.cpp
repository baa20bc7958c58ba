// The lens cut, pixel by pixel: fully clear inside the rim, the cover's own alpha coming back
// linearly across the rim, untouched outside the lens and where the cover was already clear,
// and every pixel back as it was once the lens has gone.
#include "modes/glass/lens_cover.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "modes/glass/glass_lens.h"

namespace {

using engine::Color32;

// At this scale the cover spans -0.6 to 0.6 by -0.45 to 0.45 world units, and the world origin
// falls on the pixel corner (60, 45).
constexpr int kW = 120, kH = 90;  // the cover, 100 pixels a world unit, centred on the origin

// Red and green store the pixel's own x and y, which fit in a byte, so a shifted or mixed-up pixel
// shows in the colour checks. Alpha varies from pixel to pixel, so the fade is tested against many
// starting values.
std::vector<Color32> CoverPixels() {
    std::vector<Color32> p(size_t(kW) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            auto a = static_cast<uint8_t>((x * 7 + y * 13) % 256);
            if ((x + y) % 11 == 0) a = 0;  // holes of its own, which the lens must leave alone
            p[size_t(y) * kW + x] = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90, a};
        }
    return p;
}

// The soft width is measured inwards from the radius, and the text serves both as failure message
// and as test name.
struct Placement {
    const char* what;
    float x, y;  // lens centre, world units
    float radius, soft;
};

class LensCutTest : public ::testing::TestWithParam<Placement> {
  protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::GameObject* o = engine::World::Get().CreateGameObject("Cover");
        o->AddComponent<engine::SpriteRenderer>()->sprite =
            engine::Sprite::Create(engine::Texture2D::FromPixels(kW, kH, CoverPixels()),
                                   {0, 0, float(kW), float(kH)}, {0.5f, 0.5f}, 100);
        cover_ = o->AddComponent<LensCover>();
        glass_ = engine::World::Get().CreateGameObject("Glass");
        lens_ = glass_->AddComponent<GlassLens>();
        glass_->SetActive(false);
        // The cover gets a first frame with the glass switched off, so the lens later arrives at a
        // cover that is already running.
        engine::Engine::Get().Frame(0.02f, 0);
    }
    void TearDown() override { engine::Engine::Get().Reset(); }

    LensCover* cover_ = nullptr;
    engine::GameObject* glass_ = nullptr;
    GlassLens* lens_ = nullptr;
};

TEST_P(LensCutTest, EveryPixelFollowsTheSoftEdgedCircleAndComesBack) {
    const Placement p = GetParam();
    // Size and place are set while the glass is inactive, so the one frame after activation
    // already cuts the final shape.
    lens_->radius = p.radius;
    lens_->softEdge = p.soft;
    glass_->transform().localPosition = {p.x, p.y, 0};
    glass_->SetActive(true);
    engine::Engine::Get().Frame(0.02f, 0);

    const auto original = CoverPixels();
    const auto& texture = cover_->workingTexture();
    ASSERT_TRUE(texture);
    // World units become pixels from the cover's lower left corner: a centre at (0.137, -0.211)
    // lands at (73.7, 23.9).
    const float cx = p.x * 100 + kW / 2.0f, cy = p.y * 100 + kH / 2.0f;
    // A rim wider than the lens would give a negative inner radius, such as 20 - 50 = -30; clamped
    // to 0, the fade starts at the centre.
    const float r = p.radius * 100, inner = std::max(0.0f, r - p.soft * 100);
    int cut = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color32 was = original[size_t(y) * kW + x];
            const Color32 now = texture->GetPixel32(x, y);
            ASSERT_EQ(now.r, was.r);
            ASSERT_EQ(now.g, was.g);
            ASSERT_EQ(now.b, was.b);
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            // Rounding can put such a pixel on either side of the boundary, and with a hard edge
            // that would flip it between clear and full alpha.
            if (std::fabs(d - r) < 1e-3f || std::fabs(d - inner) < 1e-3f) continue;  // on a rim
            int want = was.a;
            if (d < r && was.a != 0) {
                // With r = 25 and inner = 20, a pixel at d = 22 keeps 0.4 of its alpha, so 200
                // becomes 80. With a hard edge inner equals r, and each pixel inside takes the
                // zero branch.
                const float keep = d <= inner ? 0 : (d - inner) / std::max(1e-4f, r - inner);
                want = static_cast<int>(std::lround(was.a * std::clamp(keep, 0.0f, 1.0f)));
            }
            // One level of difference is allowed for rounding.
            ASSERT_NEAR(now.a, want, 1) << p.what << " at pixel " << x << ", " << y;
            cut += now.a != was.a;
        }
    // The lens beside the cover has cx = 260 and r = 30, so its left side at 230 is beyond the
    // width of 120 and no pixel may change.
    const bool touchesCover = cx + r > 0 && cx - r < kW && cy + r > 0 && cy - r < kH;
    EXPECT_EQ(cut > 0, touchesCover) << p.what;

    glass_->SetActive(false);
    engine::Engine::Get().Frame(0.02f, 0);
    // The comparison is exact, unlike the one above: restoring must bring back the stored alpha,
    // not recompute it with rounding.
    EXPECT_EQ(texture->GetPixels32(), original) << p.what << ": the cover is whole again";
    EXPECT_TRUE(cover_->holeBox().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Placements, LensCutTest,
    ::testing::Values(Placement{"centred", 0.0f, 0.0f, 0.3f, 0.08f},
                      Placement{"off-centre between pixels", 0.137f, -0.211f, 0.25f, 0.05f},
                      Placement{"hanging over the left edge", -0.62f, 0.1f, 0.3f, 0.1f},
                      Placement{"larger than the cover", 0.0f, 0.0f, 1.0f, 0.2f},
                      Placement{"rim wider than the lens", 0.1f, 0.05f, 0.2f, 0.5f},
                      Placement{"hard edge", -0.3f, 0.2f, 0.22f, 0.0f},
                      Placement{"beside the cover", 2.0f, 0.0f, 0.3f, 0.08f}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores here, and names must stay
        // unique, so "off-centre between pixels" becomes "off_centre_between_pixels".
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

}  // namespace
