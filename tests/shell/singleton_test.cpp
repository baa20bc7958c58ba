/*
 * Checks how Instance() comes by its object. It takes a component that is already in the world,
 * even on an inactive object, and otherwise makes one on a new object, such as "EscapeManager
 * (Singleton)", in the kept scene, which scene loads leave alone. Later calls give the same object
 * until it is destroyed, and the next call after that finds or makes another. Each test starts
 * from the reset engine that ShellTest sets up.
 */
#include "shell/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "shell/escape_manager.h"
#include "shell_test_support.h"

namespace {

/// A singleton that asks for itself while it wakes, as controllers that cache their own
/// instance do.
class SelfSeeking : public Singleton<SelfSeeking> {
  public:
    static constexpr const char* kTypeName = "SelfSeeking";
    static inline int awakes = 0;
    SelfSeeking* seenInAwake = nullptr;
    void Awake() override {
        ++awakes;
        // Runs while the outer Instance() call is still adding this component, so it must be found
        // here, or a second object would be made and wake in turn.
        seenInAwake = Instance();
    }
};

/// A singleton without a declared name: it is named after its registration.
class Unnamed : public Singleton<Unnamed> {};

class SingletonTest : public shelltest::ShellTest {
  protected:
    // Counts the kept scene's root objects with this name; each match adds 1, so a duplicate shows
    // as 2 rather than hiding behind the first.
    static size_t KeptObjects(const std::string& name) {
        size_t n = 0;
        for (auto& root : engine::World::Get().keptScene().roots()) n += root->name() == name;
        return n;
    }
};

TEST_F(SingletonTest, CreatesANamedObjectKeptAcrossSceneLoads) {
    EscapeManager* made = EscapeManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "EscapeManager (Singleton)");
    EXPECT_EQ(KeptObjects("EscapeManager (Singleton)"), 1u);
    engine::World::Get().ReplaceActiveScene("Other");
    EXPECT_EQ(EscapeManager::Instance(), made);
    EXPECT_EQ(KeptObjects("EscapeManager (Singleton)"), 1u);
}

TEST_F(SingletonTest, FindsTheOneInTheSceneAndCachesIt) {
    EscapeManager* placed = shelltest::Make<EscapeManager>("Escape");
    EXPECT_EQ(EscapeManager::Instance(), placed);
    shelltest::Make<EscapeManager>("Duplicate");  // never returned while the first lives
    EXPECT_EQ(EscapeManager::Instance(), placed);
    EXPECT_EQ(KeptObjects("EscapeManager (Singleton)"), 0u);
}

TEST_F(SingletonTest, ADestroyedInstanceIsReplacedAtTheNextCall) {
    EscapeManager* placed = shelltest::Make<EscapeManager>("Escape");
    EXPECT_EQ(EscapeManager::Instance(), placed);
    engine::World::Get().ReplaceActiveScene("Next");  // the scene that held it ends
    EscapeManager* next = EscapeManager::Instance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->gameObject().name(), "EscapeManager (Singleton)");
}

TEST_F(SingletonTest, ComponentOnAnInactiveObjectIsFoundRatherThanDuplicated) {
    engine::GameObject* popup = engine::World::Get().CreateGameObject("Popup");
    popup->SetActive(false);
    EscapeManager* asleep = popup->AddComponent<EscapeManager>();
    EXPECT_EQ(EscapeManager::Instance(), asleep);
}

TEST_F(SingletonTest, AskingForItselfWhileWakingMakesOnlyOne) {
    // The counter is static and keeps its value when tests are repeated in one process.
    SelfSeeking::awakes = 0;
    SelfSeeking* made = SelfSeeking::Instance();
    EXPECT_EQ(SelfSeeking::awakes, 1);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(KeptObjects("SelfSeeking (Singleton)"), 1u);
}

TEST_F(SingletonTest, TypeWithoutADeclaredNameUsesItsRegisteredName) {
    engine::TypeRegistry::Get().add<Unnamed>("UnnamedThing");
    EXPECT_EQ(Unnamed::Instance()->gameObject().name(), "UnnamedThing (Singleton)");
}

}  // namespace
