/*
 * Checks the particle system from outside: its playing state, its live count, the particles
 * themselves and the pixels they draw. The tests build a system on an inactive object, set its
 * fields, then activate the object so that playback starts from those values. RunFrames then moves
 * time on in steps of 0.02 s, which lets the tests work out expected counts and positions by hand.
 */
#include "engine/render/particle_system.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::ParticleSystem;

class ParticleTest : public RenderTest {
  protected:
    // The object is switched off before the component is added, so nothing plays until the test
    // calls SetActive(true). Until then a test can still override the burst, lifetime, speed and
    // seed set here.
    ParticleSystem* MakeSystem(const std::string& name, uint32_t seed = 1) {
        auto* go = engine::World::Get().CreateGameObject(name);
        go->SetActive(false);
        auto* p = go->AddComponent<ParticleSystem>();
        p->burstCount = 20;
        p->startLifetime = {0.5f, 1.0f};
        p->startSpeed = {1, 3};
        p->randomSeed = seed;
        return p;
    }
};

TEST_F(ParticleTest, ShowingTheObjectBurstsAndTheSystemEndsWithItsLastParticle) {
    ParticleSystem* p = MakeSystem("Confetti");
    EXPECT_FALSE(p->isPlaying());
    p->gameObject().SetActive(true);  // plays on awake
    EXPECT_TRUE(p->isPlaying());
    EXPECT_EQ(p->particleCount(), 20);
    ASSERT_NE(p->renderer(), nullptr) << "a renderer comes with the system";
    RunFrames(60);  // 1.2 s: past the longest life
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    // A finished system can start again, and its burst is there when Play returns, with no frame
    // run in between.
    p->Play();
    EXPECT_EQ(p->particleCount(), 20);
    p->gameObject().SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(ParticleTest, GravityPullsAndSeedsRepeat) {
    ParticleSystem* a = MakeSystem("A", 5);
    ParticleSystem* b = MakeSystem("B", 5);
    ParticleSystem* c = MakeSystem("C", 6);
    for (ParticleSystem* p : {a, b, c}) {
        // With no start speed, gravity alone moves the particles, so all of them share one height
        // at a given time.
        p->startSpeed = {0, 0};
        p->gravityModifier = 1;
        p->gameObject().SetActive(true);
    }
    RunFrames(25);
    // Asserted, because the loop below uses a's indices on b's particles.
    ASSERT_EQ(a->particleCount(), b->particleCount());
    for (size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].lifetime, b->particles()[i].lifetime);
        // Semi-implicit steps of 0.02 s for 0.5 s: 9.81 * 0.02^2 * (25 * 26 / 2) below the start.
        EXPECT_NEAR(a->particles()[i].position.y, -1.275f, 1e-3f);
    }
    EXPECT_NE(a->particles()[0].lifetime, c->particles()[0].lifetime);
}

TEST_F(ParticleTest, StopEndsEmissionButLetsParticlesLive) {
    ParticleSystem* p = MakeSystem("Stream");
    p->looping = true;
    // 50 frames are 1 s, so the rate asks for 100 particles on top of the burst of 20. With lives
    // of 5 s none dies meanwhile, and the cap decides the count.
    p->rateOverTime = 100;
    p->startLifetime = {5, 5};
    p->maxParticles = 50;
    p->gameObject().SetActive(true);
    RunFrames(50);
    EXPECT_EQ(p->particleCount(), 50) << "capped at maxParticles";
    p->Stop();
    EXPECT_TRUE(p->isPlaying());
    EXPECT_FALSE(p->isEmitting());
    // Stop left 50 particles alive, which kept the system playing. Once they are cleared, the next
    // frame finds it over.
    p->Clear();
    RunFrames(1);
    EXPECT_FALSE(p->isPlaying());
}

TEST_F(ParticleTest, PlayReachesChildSystems) {
    ParticleSystem* parent = MakeSystem("Win");
    // The child joins under an inactive parent, so its playOnAwake can be cleared before it wakes.
    auto* child = engine::World::Get().CreateGameObject("Sparks", &parent->gameObject());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->playOnAwake = false;
    parent->playOnAwake = false;
    parent->gameObject().SetActive(true);
    EXPECT_FALSE(sparks->isPlaying());
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
}

TEST_F(ParticleTest, RendererDrawsThroughAMaterialSwappedInByCode) {
    MakeCamera(1);
    ParticleSystem* p = MakeSystem("Emoji");
    // The camera shows 2 units on 200 pixels, so a still particle of size 1 covers 100 pixels
    // around the centre: (100, 100) is inside it and (10, 10) shows the background.
    p->startSpeed = {0, 0};
    p->startSize = {1, 1};
    p->fadeOut = false;
    p->gameObject().SetActive(true);
    auto frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(100, 100), {255, 255, 255, 255})) << "plain white squares";
    auto red = std::make_shared<engine::Texture2D>(4, 4);
    red->SetPixels32(std::vector<engine::Color32>(16, {255, 0, 0, 255}));
    auto m = std::make_shared<engine::Material>();
    m->SetMainTexture(red);
    p->renderer()->SetMaterial(m);
    frame = Draw();
    EXPECT_TRUE(Near(frame->ReadPixel(100, 100), {255, 0, 0, 255}))
        << Describe(frame->ReadPixel(100, 100));
    EXPECT_TRUE(Near(frame->ReadPixel(10, 10), {0, 0, 0, 255}));
}

}  // namespace
}  // namespace rendertest
