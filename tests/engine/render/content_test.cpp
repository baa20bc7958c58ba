/*
 * Tests how scene data becomes live render components. The good path loads the "RenderTest" scene
 * through the engine and reads components back, partly through their reflected fields. The bad
 * path wraps a component list in a tiny scene, builds it directly and inspects the returned error
 * text. Between them, a test changes a field from the world's creation hook while a scene is
 * loading.
 */
#include "engine/core/content_loader.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

class RenderContentTest : public RenderTest {
  protected:
    // Takes the text of a JSON array of components and returns the loader's error. The objects
    // built are owned by the local vector and go away on return, so only the message is left to
    // check.
    static std::string Build(const std::string& components) {
        auto scene = nlohmann::json::parse(
            R"({"name": "T", "children": [{"name": "Thing", "components": )" + components + "}]}");
        std::vector<std::unique_ptr<engine::GameObject>> roots;
        return engine::ContentLoader::BuildScene("T.json", scene, roots);
    }
};

TEST_F(RenderContentTest, TestSceneLoadsEveryRendererWithItsFields) {
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("RenderTest"));
    auto& world = engine::World::Get();
    EXPECT_EQ(engine::Camera::main()->gameObject().name(), "Main Camera");
    EXPECT_NEAR(engine::Camera::main()->orthographicSize, 10.67f, 1e-4f);
    EXPECT_TRUE(world.FindObjectOfType<engine::LineRenderer>());
    EXPECT_TRUE(world.FindObjectOfType<engine::MeshRenderer>());
    // This count and the one below are tied to the scene file: adding or removing a renderer there
    // means changing them here.
    EXPECT_EQ(world.FindObjectsOfType<engine::ParticleSystem>().size(), 2u);
    EXPECT_EQ(engine::RenderSystem::Get().CollectRenderers().size(), 9u);

    auto* buddy = world.FindByPath("Buddy Shadow")->GetComponent<engine::SpriteRenderer>();
    const engine::TypeInfo* type = buddy->typeInfo();
    // Going through the field table checks the form used for dumps: a sprite is written as its
    // content path, and a colour as an array whose fourth entry is alpha.
    EXPECT_EQ(type->FindField("sortingOrder")->write(*buddy), 2);
    EXPECT_EQ(type->FindField("sprite")->write(*buddy), "art/test/buddy.svg");
    EXPECT_TRUE(buddy->flipX);
    EXPECT_NEAR(type->FindField("color")->write(*buddy)[3].get<float>(), 0.85f, 1e-4f);
    auto* sun = world.FindByPath("Sun")->GetComponent<engine::Animator>();
    // The default state is already current after the load, before any frame; the parameter then
    // needs one frame to take effect.
    EXPECT_EQ(sun->typeInfo()->FindField("currentState")->write(*sun), "Glow");
    sun->SetBool("still", true);
    RunFrames(1);
    EXPECT_EQ(sun->currentState(), "Still");
}

TEST_F(RenderContentTest, OverridesReachRendererFields) {
    // The hook must be in place before the load, since it runs as components are created. It
    // passes over other component types, and an empty string from read means the value was
    // accepted.
    engine::World::Get().componentCreatedHook = [](engine::Component& c) {
        if (c.typeName() != "SpriteRenderer") return;
        engine::LoadContext ctx;
        ctx.resolveNow = true;
        EXPECT_EQ(c.typeInfo()->FindField("sortingOrder")->read(c, 9, ctx), "");
    };
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("RenderTest"));
    // The world outlives this test, so the hook is removed to keep it from changing sprites
    // created later.
    engine::World::Get().componentCreatedHook = nullptr;
    EXPECT_EQ(engine::World::Get()
                  .FindByPath("Tree")
                  ->GetComponent<engine::SpriteRenderer>()
                  ->sortingOrder,
              9);
}

// The last member is text the error must contain, usually the component type and field, so a
// content author can find the bad key.
struct BadCase {
    const char* name;
    const char* components;
    const char* mentions;
};

// The fixture is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BadContentTest : public RenderContentTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadContentTest, FailsTheLoadNamingTheKey) {
    std::string error = Build(GetParam().components);
    // This also fails when the load succeeds, because an empty error contains none of the expected
    // texts.
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// Each case spoils one value. The mesh, for example, has a single vertex, so 0 is its only valid
// index and 3 is refused. The lambda turns the case name into the test name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadContentTest,
    ::testing::Values(
        BadCase{"MissingSprite", R"([{"type": "SpriteRenderer", "sprite": "art/test/none.svg"}])",
                "Thing: SpriteRenderer.sprite"},
        BadCase{"UnsafeSpritePath", R"([{"type": "SpriteRenderer", "sprite": "../secret.svg"}])",
                "SpriteRenderer.sprite"},
        BadCase{"UnknownShader", R"([{"type": "SpriteRenderer", "material": {"shader": "Toon"}}])",
                "SpriteRenderer.material"},
        BadCase{
            "MeshIndexOutOfRange",
            R"([{"type": "MeshFilter", "mesh": {"vertices": [[0, 0]], "triangles": [0, 0, 3]}}])",
            "MeshFilter.mesh"},
        BadCase{
            "TransitionToNowhere",
            R"([{"type": "Animator", "controller": {"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "Z"}]}}])",
            "Animator.controller"},
        BadCase{"BadRange", R"([{"type": "ParticleSystem", "startSpeed": [1, 2, 3]}])",
                "ParticleSystem.startSpeed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rendertest
