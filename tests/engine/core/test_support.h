/*
 * Recorder writes its callbacks to one list that tests compare with the order they expect.
 * CoreTest gives every test a reset engine with the types registered, and an empty list.
 */
#pragma once
// Small components and helpers shared by the core tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "tests/support/frames.h"

namespace coretest {

/// Every lifecycle call, as "name:Callback", in order.
inline std::vector<std::string>& Calls() {
    // One list for the whole program, returned by reference so that tests can also clear it.
    static std::vector<std::string> calls;
    return calls;
}

class Recorder : public engine::Component {
  public:
    std::string label = "r";
    void Awake() override { Calls().push_back(label + ":Awake"); }
    void OnEnable() override { Calls().push_back(label + ":OnEnable"); }
    void Start() override { Calls().push_back(label + ":Start"); }
    void Update() override { Calls().push_back(label + ":Update"); }
    void OnDisable() override { Calls().push_back(label + ":OnDisable"); }
    void OnDestroy() override { Calls().push_back(label + ":OnDestroy"); }
    void Ping() { Calls().push_back(label + ":Ping"); }
};

inline void RegisterTestTypes() {
    auto& r = engine::TypeRegistry::Get();
    engine::registerCoreTypes(r);
    // The registered names let prefab data set "label" and make "Ping" known as an operation.
    r.add<Recorder>("Recorder").field("label", &Recorder::label).op("Ping", &Recorder::Ping);
}

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The list is cleared last, so nothing logged during the reset or registration reaches the
        // test.
        engine::Engine::Get().Reset();
        RegisterTestTypes();
        Calls().clear();
    }
    static void RunFrames(int n) { test_support::RunFrames(n); }
};

}  // namespace coretest
