/*
 * Walks objects through creation, activation, destruction and scene replacement, and checks the
 * exact order of the callbacks they receive. Recorder components append "label:Callback" entries
 * to the list behind Calls(), RunFrames moves the engine on, and the tests compare that list with
 * an expected one. Where only the later part matters, a test first runs one frame and clears the
 * list, so that the wake-up calls are out of the way.
 */
#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "engine/core/scheduler.h"
#include "test_support.h"

using namespace engine;
using namespace coretest;

namespace {

// Drops the entries that end in the suffix and keeps the rest in order. The size test must come
// first: for a shorter entry the subtraction would wrap around and compare would throw. With
// "Update", the 8 characters of "a:Update" are compared from position 2 and the entry goes.
std::vector<std::string> Without(const std::vector<std::string>& calls, const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& c : calls)
        if (c.size() < suffix.size() ||
            c.compare(c.size() - suffix.size(), suffix.size(), suffix) != 0)
            out.push_back(c);
    return out;
}

// Parent A holds child B, with one Recorder each. The "Recorder" type and its "label" field are
// names set up by RegisterTestTypes, so that has to run before this prefab is instantiated.
Prefab TwoObjectPrefab() {
    Prefab p;
    p.file = "test";
    p.root = nlohmann::json::parse(R"({
        "name": "A", "components": [{"type": "Recorder", "label": "a"}],
        "children": [{"name": "B", "components": [{"type": "Recorder", "label": "b"}]}]})");
    return p;
}

}  // namespace

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, InstantiatedObjectsAllWakeBeforeAnyStarts) {
    Instantiate(TwoObjectPrefab());
    RunFrames(1);
    // Awake and OnEnable come as a pair for each object, parent first. Start waits until the whole
    // tree is awake, and the first Update follows in the same frame.
    std::vector<std::string> expected = {"a:Awake", "a:OnEnable", "b:Awake",  "b:OnEnable",
                                         "a:Start", "b:Start",    "a:Update", "b:Update"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnlyWhenFirstActivated) {
    Prefab p = TwoObjectPrefab();
    // Only B is switched off, so A runs as usual and the log must hold no "b" entry at all.
    p.root["children"][0]["active"] = false;
    GameObject* a = Instantiate(p);
    RunFrames(1);
    EXPECT_EQ(Without(Calls(), "Update"),
              (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start"}));
    Calls().clear();
    // Find has to reach B while it is still inactive.
    a->Find("B")->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Without(Calls(), "Update"),
              (std::vector<std::string>{"b:Awake", "b:OnEnable", "b:Start"}));
}

// One row of the toggle table: act receives the root A after its first frame, and expected is the
// whole log that act leaves behind.
struct ToggleCase {
    const char* name;
    std::function<void(GameObject&)> act;
    std::vector<std::string> expected;
};

TEST_F(LifecycleTest, ToggleTable) {
    std::vector<ToggleCase> cases = {
        {"deactivate parent",
         [](GameObject& a) { a.SetActive(false); },
         {"a:OnDisable", "b:OnDisable"}},
        {"disable component",
         [](GameObject& a) { a.GetComponent<Recorder>()->SetEnabled(false); },
         {"a:OnDisable"}},
        {"deactivate twice",
         [](GameObject& a) {
             // The second call changes nothing, so it must not add another pair of OnDisable
             // entries.
             a.SetActive(false);
             a.SetActive(false);
         },
         {"a:OnDisable", "b:OnDisable"}},
        {"deactivate then reactivate",
         [](GameObject& a) {
             // Coming back brings OnEnable only; Awake and Start are not repeated for objects that
             // have already had them.
             a.SetActive(false);
             a.SetActive(true);
         },
         {"a:OnDisable", "b:OnDisable", "a:OnEnable", "b:OnEnable"}},
    };
    for (auto& c : cases) {
        // Each row repeats the reset and registration of CoreTest::SetUp, so a tree left inactive
        // by one row does not affect the next.
        Engine::Get().Reset();
        RegisterTestTypes();
        GameObject* a = Instantiate(TwoObjectPrefab());
        RunFrames(1);
        Calls().clear();
        // No frame runs between the action and the comparison, so the callbacks have to fire
        // inside SetActive and SetEnabled themselves.
        c.act(*a);
        EXPECT_EQ(Calls(), c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject* a = Instantiate(TwoObjectPrefab());
    RunFrames(1);
    Ref<GameObject> ref(a);
    Ref<Recorder> child(a->Find("B")->GetComponent<Recorder>());
    Calls().clear();
    World::Get().Destroy(a);
    EXPECT_TRUE(ref);  // still there until the frame ends
    // Both objects still get the Update of this frame. After it every OnDisable comes before the
    // first OnDestroy, parent before child each time.
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    std::vector<std::string> expected = {"a:Update",    "b:Update",    "a:OnDisable",
                                         "b:OnDisable", "a:OnDestroy", "b:OnDestroy"};
    EXPECT_EQ(Calls(), expected);
}

TEST_F(LifecycleTest, SceneLoadDestroysOldSceneButKeepsKeptObjects) {
    GameObject* kept = World::Get().CreateGameObject("Kept");
    kept->AddComponent<Recorder>()->label = "k";
    DontDestroyOnLoad(kept);
    GameObject* old = World::Get().CreateGameObject("Old");
    old->AddComponent<Recorder>()->label = "o";
    RunFrames(1);
    Calls().clear();
    // The old object is torn down within this call, as the log is compared without running another
    // frame.
    World::Get().ReplaceActiveScene("Next");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"o:OnDisable", "o:OnDestroy"}));
    EXPECT_NE(World::Get().FindByPath("DontDestroyOnLoad/Kept"), nullptr);
    EXPECT_EQ(World::Get().FindComponentByTypeName("Recorder"), kept->GetComponent<Recorder>());
}

TEST_F(LifecycleTest, HandlesToDestroyedObjectsReadEmptyEvenWhenTheSlotIsReused) {
    GameObject* a = World::Get().CreateGameObject("A");
    Ref<GameObject> old(a);
    World::Get().Destroy(a);
    // Carries out the pending destruction without a frame, so that B, made next, can take the
    // freed slot. The old handle must then read empty and not lead to B.
    World::Get().FlushDestroyed();
    GameObject* b = World::Get().CreateGameObject("B");
    EXPECT_FALSE(old);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(b));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    struct LateRecorder : Recorder {
        // Setting the label in the constructor puts it in place before the first callback, so that
        // Awake is already logged as "late".
        LateRecorder() { label = "late"; }
    };
    struct Spawner : Component {
        bool done = false;
        void Update() override {
            // Update runs again in the second frame; without this guard it would add a second
            // LateRecorder and spoil the last comparison.
            if (done) return;
            done = true;
            gameObject().AddComponent<LateRecorder>();
        }
    };
    World::Get().CreateGameObject("S")->AddComponent<Spawner>();
    RunFrames(1);
    // Compared unfiltered, so neither a Start nor an Update of the new component may happen in the
    // frame that added it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    RunFrames(1);
    EXPECT_EQ(Without(Calls(), "Update"),
              (std::vector<std::string>{"late:Awake", "late:OnEnable", "late:Start"}));
}
