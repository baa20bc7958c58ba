/*
 * Tests materials from stored properties up to the pixels they produce. The first tests need no
 * drawing: they cover defaults, loading from JSON and the private copy a renderer makes. The
 * others draw a scene through a camera and read pixels back, with properties changed between draws
 * to show that the next picture follows. The paint test also draws straight into a render texture,
 * which depends on the active target and the chosen pass staying set between calls.
 */
#include "engine/render/material.h"

#include "engine/render/graphics.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Color32;
using engine::Material;
using engine::Shader;

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

// Axis-aligned square in world units. The corners run bottom left, bottom right, top left, top
// right, and the two triangles share the edge between corners 1 and 2.
engine::Mesh Square(engine::Vector2 centre, float half) {
    engine::Mesh m;
    m.vertices = {{centre.x - half, centre.y - half, 0},
                  {centre.x + half, centre.y - half, 0},
                  {centre.x - half, centre.y + half, 0},
                  {centre.x + half, centre.y + half, 0}};
    m.uv = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    m.triangles = {0, 1, 2, 1, 3, 2};
    return m;
}

class MaterialTest : public RenderTest {};

TEST_F(MaterialTest, PropertiesReadBackAndDefaultWhenAbsent) {
    Material m(Shader::Shine);
    m.SetFloat("_Width", 0.2f);
    m.SetVector("_Scale", {2, 3, 0, 0});
    EXPECT_FLOAT_EQ(m.GetFloat("_Width"), 0.2f);
    EXPECT_EQ(m.GetVector("_Scale"), engine::Vector4(2, 3, 0, 0));
    // Reading a property that was never set is allowed and gives a neutral value: zero, the
    // identity matrix or white.
    EXPECT_FLOAT_EQ(m.GetFloat("_TimeController"), 0);
    EXPECT_EQ(m.GetMatrix("_WorldToLocal"), engine::Matrix4x4::identity());
    EXPECT_EQ(m.color(), engine::Color::white());
    EXPECT_EQ(m.GetFloat("_Scale"), 0) << "a property read as another kind reads as its default";
}

TEST_F(MaterialTest, JsonFormNamesTheBadPart) {
    std::string error;
    // A bad part makes FromJson return null and name the culprit, here the shader and below the
    // texture property.
    EXPECT_FALSE(Material::FromJson(nlohmann::json::parse(R"({"shader": "Glow"})"), &error));
    EXPECT_NE(error.find("Glow"), std::string::npos) << error;
    EXPECT_FALSE(Material::FromJson(
        nlohmann::json::parse(R"({"properties": {"_MainTex": "art/none.svg"}})"), &error));
    EXPECT_NE(error.find("_MainTex"), std::string::npos) << error;
    auto m = Material::FromJson(
        nlohmann::json::parse(R"({"shader": "Shine", "properties": {"_Width": 0.3,
        "_Color": "#FF000080", "_Scale": [1, 2, 3, 4], "_MainTex": "art/test/star.svg"}})"),
        &error);
    ASSERT_TRUE(m) << error;
    EXPECT_FLOAT_EQ(m->GetFloat("_Width"), 0.3f);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(m->color().a, 0.5f, 0.01f);
    EXPECT_EQ(m->mainTexture()->width(), 200);
}

TEST_F(MaterialTest, RendererMaterialIsAPrivateCopy) {
    auto shared = std::make_shared<Material>(Shader::Shine);
    auto* a = MakeSprite("A", nullptr, {0, 0});
    auto* b = MakeSprite("B", nullptr, {0, 0});
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // Asking for material() gives this renderer its own copy, and later calls return that same
    // copy, so the value reads back. The shared material keeps its default, and B, which never
    // asks, still points at the shared one.
    a->material()->SetFloat("_TimeController", 0.5f);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_TimeController"), 0.5f);
    EXPECT_FLOAT_EQ(shared->GetFloat("_TimeController"), 0);
    EXPECT_EQ(b->sharedMaterial, shared);
}

// The paint reveal: a brush square drawn through the sprite's world-to-local map lands in the
// alpha texture where it lies over the sprite, and the sprite then shows only there.
TEST_F(MaterialTest, BrushPaintsAlphaThatRevealsTheSprite) {
    MakeCamera(1);
    // A 200 x 200 picture at 100 pixels per unit: 2 x 2 units, filling the screen.
    auto* target = MakeSprite("Picture", SolidSprite(200, 200, kWhite), {0, 0});
    // Half the picture's resolution, so texture positions below are half the screen positions.
    auto alpha = std::make_shared<engine::RenderTexture>(100, 100);
    auto reveal = std::make_shared<Material>(Shader::SpriteExternalAlpha);
    reveal->SetTexture("_AlphaTex", alpha);
    target->SetMaterial(reveal);
    Material brush(Shader::UVSpaceBrush);
    // The target stays put in this test, so setting its world-to-local map once is enough.
    brush.SetMatrix("_WorldToLocal",
                    engine::Matrix4x4::FromAffine(target->transform().worldToLocal()));
    brush.SetVector("_Scale", {2.0f / 2, 2.0f / 2, 0, 0});

    auto frame = Draw();
    // Pixel (150, 50) is the world point (0.5, 0.5): 50 pixels right of and above the centre at
    // 100 pixels per unit.
    EXPECT_TRUE(Near(frame->ReadPixel(150, 50), kBlack)) << "nothing painted yet";

    // Order matters: the texture becomes the target, the pass selects the brush, and only then
    // does the mesh draw, at once and with whatever is set at that moment.
    engine::RenderTexture::SetActive(alpha.get());
    ASSERT_TRUE(brush.SetPass(0));
    engine::Graphics::DrawMeshNow(Square({0.5f, 0.5f}, 0.1f), engine::Matrix4x4::identity());
    // The world point (0.5, 0.5) is three quarters across and one quarter down the picture, so in
    // the 100 x 100 texture it is (75, 25), with rows counted from the top.
    EXPECT_EQ(alpha->view().at(75, 25).a, 255);  // upper right quarter of the picture
    EXPECT_EQ(alpha->view().at(25, 75).a, 0);
    frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(150, 50), kWhite)) << Describe(frame->ReadPixel(150, 50));
    EXPECT_TRUE(Near(frame->ReadPixel(50, 150), kBlack));

    // A second stroke adds to the first; the composite follows the change.
    engine::Graphics::DrawMeshNow(Square({-0.5f, -0.5f}, 0.1f), engine::Matrix4x4::identity());
    // The stroke before this draw set neither target nor pass again, so both must have survived
    // the camera drawing in between.
    frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(50, 150), kWhite)) << Describe(frame->ReadPixel(50, 150));
    EXPECT_TRUE(Near(frame->ReadPixel(150, 50), kWhite));

    // Clears the active target, so it must come before the target is reset; otherwise the strokes
    // would stay in the alpha texture.
    engine::GL::Clear(false, true, engine::Color::clear());
    engine::RenderTexture::SetActive(nullptr);
    frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(50, 150), kBlack));
}

// Sum of the channels without alpha; the grey used below gives 300.
float Brightness(Color32 c) {
    return c.r + c.g + c.b;
}

TEST_F(MaterialTest, ShineBandSweepsWithTimeAndStaysInsideThePicture) {
    MakeCamera(1);
    // Mid-grey picture whose left column is transparent.
    auto texture = std::make_shared<engine::Texture2D>(200, 200);
    auto pixels = std::vector<Color32>(200 * 200, Color32{100, 100, 100, 255});
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 40; ++x) pixels[static_cast<size_t>(y) * 200 + x] = {0, 0, 0, 0};
    // Pixels are set first and then handed on with Apply, before the sprite is drawn.
    texture->SetPixels32(pixels);
    texture->Apply();
    auto* r = MakeSprite("Shiny", engine::Sprite::Create(texture, {0, 0, 200, 200}), {0, 0});
    r->SetMaterial(std::make_shared<Material>(Shader::Shine));
    // Set through material(), so this and the later time changes act on the renderer's own copy.
    r->material()->SetFloat("_Width", 0.2f);

    auto before = Draw();  // t = 0: the band has not come in yet
    EXPECT_TRUE(Near(before->ReadPixel(100, 100), {100, 100, 100, 255}))
        << Describe(before->ReadPixel(100, 100));
    r->material()->SetFloat("_TimeController", 0.5f);
    auto middle = Draw();  // the band runs through the centre, along the other diagonal
    EXPECT_GT(Brightness(middle->ReadPixel(100, 100)), Brightness({100, 100, 100, 255}) + 60);
    // The band lies along x + y = 200 in pixels, which (100, 100) and (150, 50) both satisfy.
    // (180, 180) adds up to 360 and is far from it.
    EXPECT_GT(Brightness(middle->ReadPixel(150, 50)), 360);
    EXPECT_TRUE(Near(middle->ReadPixel(180, 180), {100, 100, 100, 255})) << "away from the band";
    // (20, 180) is on the band's line too, but within the 40 transparent columns, so black here
    // proves that the shine is held back by the picture's alpha.
    EXPECT_TRUE(Near(middle->ReadPixel(20, 180), kBlack))
        << "no shine where the picture is transparent";
    // At 1 the band has left again, so the centre is back to plain grey.
    r->material()->SetFloat("_TimeController", 1.0f);
    auto after = Draw();
    EXPECT_TRUE(Near(after->ReadPixel(100, 100), {100, 100, 100, 255}));
}

TEST_F(MaterialTest, CameraDrawsIntoARenderTextureUsableAsASprite) {
    auto rt = std::make_shared<engine::RenderTexture>(50, 50);
    engine::Camera* offscreen = MakeCamera(1, engine::Color(0, 0, 1, 1));
    offscreen->targetTexture = rt;
    // The tag is taken away so that the camera made next is the main one.
    offscreen->gameObject().tag = "Untagged";
    // The lower depth puts this camera ahead of the main one, so the texture is filled before the
    // sprite showing it is drawn.
    offscreen->depth = -1;
    MakeCamera(1);
    // Both cameras show only one unit either side of the origin, so at (5, 5) the sprite must
    // leave no trace in the texture.
    MakeSprite("Red", SolidSprite(20, 20, {255, 0, 0, 255}), {5, 5});  // seen by neither
    auto* shown =
        MakeSprite("Mirror", engine::Sprite::Create(rt, {0, 0, 50, 50}, {0.5f, 0.5f}, 50), {0, 0});
    Draw();
    // Pure blue, the offscreen camera's background, proves that it drew into the texture and not
    // to the screen.
    EXPECT_EQ(rt->view().at(25, 25), (Color32{0, 0, 255, 255}));
    shown->sortingOrder = 1;
    auto frame = Draw();
    // 50 pixels at 50 per unit make the sprite one unit wide, so it covers the centre pixel and
    // shows the texture's blue there.
    EXPECT_TRUE(Near(frame->ReadPixel(100, 100), {0, 0, 255, 255}))
        << Describe(frame->ReadPixel(100, 100));
}

}  // namespace
}  // namespace rendertest
