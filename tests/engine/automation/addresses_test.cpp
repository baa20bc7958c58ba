// Scripts address the n-th of several same-named objects: steps, selectors and the dump agree.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/automation/automation_hooks.h"
#include "engine/automation/script_runner.h"
#include "engine/core/engine.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Carries the string that the `text:` selectors compare, different on each slot so that a wrong
// pick shows.
class Slot : public Component {
  public:
    std::string text;
};

// Holds references both in a list and on their own, so that `@Shelf.slots[2]` and `@Shelf.last`
// can be tried as addresses.
class Shelf : public Component {
  public:
    std::vector<Ref<GameObject>> slots;
    Ref<GameObject> last;
};

class AddressesTest : public ::testing::Test {
  protected:
    // Builds one shelf with three children that share the name "Slot", which leaves position among
    // siblings as the only way to tell them apart by path. The automation hooks are then replaced
    // so that clicks can be observed without real input.
    void SetUp() override {
        Engine::Get().Reset();
        auto& r = TypeRegistry::Get();
        registerCoreTypes(r);
        r.add<Slot>("Slot").field("text", &Slot::text);
        r.add<Shelf>("Shelf").field("slots", &Shelf::slots).field("last", &Shelf::last);

        World& w = World::Get();
        GameObject* shelf = w.CreateGameObject("Shelf");
        auto* list = shelf->AddComponent<Shelf>();
        const char* labels[] = {"one", "two", "three"};
        for (int i = 0; i < 3; ++i) {
            GameObject* slot = w.CreateGameObject("Slot", shelf);
            // The x coordinate identifies the slot: 100, 200 and 300 for indices 0, 1 and 2.
            slot->transform().localPosition = Vector3(100.0f * static_cast<float>(i + 1), 50, 0);
            slot->AddComponent<Slot>()->text = labels[i];
            list->slots.emplace_back(slot);
            // Overwritten on each pass, so it ends up pointing at the third slot.
            list->last = Ref<GameObject>(slot);
            slots.push_back(slot);
        }

        AutomationHooks& hooks = AutomationHooks::Get();
        // The hooks are global and the new ones capture this fixture, so the old set is kept and
        // put back in TearDown before the fixture goes away.
        saved = hooks;
        hooks.injectPointer = [this](PointerPhase phase, Vector2 at) {
            // Only the press is stored, so one click adds one entry whatever other phases it
            // sends.
            if (phase == PointerPhase::Down) downs.push_back(at);
        };
        hooks.controlCenter = [](const GameObject& o) -> std::optional<Vector2> {
            // Uses the world position directly as the pointer position, so a click on the third
            // slot lands at x = 300.
            return o.transform().position().xy();
        };
    }
    void TearDown() override { AutomationHooks::Get() = saved; }

    /// Runs the script; its exit status, with whatever it reported in `report`.
    int Run(const json& script, std::string& report) {
        // A script that does not parse gives 2 without running anything; otherwise the status is
        // the runner's own, 0 for success and 1 for a failed step. The runner advances the engine
        // through the callback, one 0.02 s frame at a time, and writes dumps to the test temp
        // folder.
        std::vector<ScriptStep> steps;
        std::string err = ScriptRunner::Parse(script, steps);
        if (!err.empty()) {
            report = err;
            return 2;
        }
        ScriptRunner runner(
            std::move(steps), [] { Engine::Get().Frame(0.02f, 1); }, ::testing::TempDir());
        std::ostringstream out;
        int status = runner.Run(out);
        report = out.str();
        return status;
    }

    AutomationHooks saved;
    // Plain pointers to objects the world owns; they are not to be used after the world is reset.
    std::vector<GameObject*> slots;
    std::vector<Vector2> downs;
};

// Indices count from zero, and a path without one means the first match, so `Shelf/Slot` and
// `Shelf/Slot[0]` both read "one". The leading scene name "Untitled" is optional.
TEST_F(AddressesTest, TheThirdOfThreeIsClickedCheckedAndDumpedUnderItsOwnAddress) {
    json script = json::parse(R"([
      {"expect": {"Shelf/Slot[2].active": true, "Untitled/Shelf/Slot[1].active": true,
                  "text:Shelf/Slot": "one", "text:Shelf/Slot[0]": "one", "text:Shelf/Slot[2]": "three",
                  "text:@Shelf.slots[2]": "three", "text:@Shelf.last": "three"}},
      {"click": "Shelf/Slot[2]"},
      {"dump": "addresses_state.json"}
    ])");
    std::string report;
    ASSERT_EQ(Run(script, report), 0) << report;
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].x, 300.0f);

    std::ifstream in(::testing::TempDir() + "/addresses_state.json");
    json state = json::parse(in);
    std::vector<std::string> paths;
    json shelf;
    for (const auto& o : state["objects"]) {
        paths.push_back(o["path"]);
        if (o["path"] == "Untitled/Shelf") shelf = o["components"]["Shelf"];
    }
    // The dump writes the first of the same-named siblings without an index and numbers the others
    // from [1].
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Untitled/Shelf", "Untitled/Shelf/Slot",
                                        "Untitled/Shelf/Slot[1]", "Untitled/Shelf/Slot[2]"}));
    EXPECT_EQ(shelf["last"], "Untitled/Shelf/Slot[2]");
    EXPECT_EQ(shelf["slots"],
              json({"Untitled/Shelf/Slot", "Untitled/Shelf/Slot[1]", "Untitled/Shelf/Slot[2]"}));

    // What the dump wrote is itself an address a later step accepts.
    slots[1]->SetActive(false);
    // The nested braces build a script of one step: [{"expect": {"Untitled/Shelf/Slot[1].active":
    // false}}].
    json again = {{{"expect", {{std::string(shelf["slots"][1]) + ".active", false}}}}};
    EXPECT_EQ(Run(again, report), 0) << report;
}

struct BadAddress {
    const char* step;
    const char* message;
};

// Two kinds of failure are kept apart: a well-formed index past the end finds no object or entry,
// while a malformed one is a bad path or address. The twenty-digit index does not fit in 64 bits
// and must be refused, not wrapped round to some valid slot.
TEST_F(AddressesTest, BadOrMissingAddressesFailTheStepNamingThePath) {
    const BadAddress cases[] = {
        {R"({"click": "Shelf/Slot[3]"})", "no object at 'Shelf/Slot[3]'"},
        {R"({"click": "Shelf/Slot[x]"})", "bad object path 'Shelf/Slot[x]'"},
        {R"({"click": "Shelf/Slot["})", "bad object path 'Shelf/Slot['"},
        {R"({"expect": {"Shelf/Slot[-1].active": true}})", "bad object path 'Shelf/Slot[-1]'"},
        {R"({"expect": {"text:Shelf/Slot[99999999999999999999]": "x"}})",
         "bad object path 'Shelf/Slot[99999999999999999999]'"},
        {R"({"click": "@Shelf.slots[99999999999999999999]"})",
         "bad address '@Shelf.slots[99999999999999999999]'"},
        {R"({"click": "@Shelf.slots[3]"})", "Shelf.slots has no entry 3"},
        {R"({"until": {"Shelf//Slot.active": true}, "timeout": 0.1})",
         "bad object path 'Shelf//Slot'"},
    };
    for (const auto& c : cases) {
        std::string report;
        // Status 1 and not 2: the script itself parses, and the address is rejected when the step
        // runs.
        EXPECT_EQ(Run(json::array({json::parse(c.step)}), report), 1) << c.step;
        EXPECT_NE(report.find(c.message), std::string::npos) << c.step << " -> " << report;
    }
    // No failed click may have sent a press on its way to the error.
    EXPECT_TRUE(downs.empty());
}

}  // namespace
