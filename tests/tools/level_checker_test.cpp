// The level checker's rules, one broken template per case.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/tools/level_types.h"
#include "tools/level_checker/level_contract.h"

namespace {

using nlohmann::json;

// The collider is component 0 and the Wall component 1; the case that switches off a trigger
// reaches the collider by that position.
json Wall(const char* name, float w, float h) {
    return {
        {"name", name},
        {"components",
         {{{"type", "BoxCollider2D"}, {"isTrigger", true}, {"size", {w, h}}}, {{"type", "Wall"}}}}};
}

/// A Draw level that keeps the contract; each case breaks one thing.
json GoodDraw() {
    // Cases edit the children by position, so their order is part of the contract here: Icon 0,
    // First 1, Success 2, Hint 3, Points 4, Walls 5. The two points under Hint are what makes the
    // four walls necessary.
    json level = json::parse(R"({
      "name": "L",
      "components": [{"type": "LevelManager", "mode": "Draw", "textQuest": "Q", "iconSuccess": "Icon",
                      "first": "First", "success": "Success", "hint": "Hint", "hintInstan": "Points",
                      "listWall": ["Walls/Left", "Walls/Right", "Walls/Bottom", "Walls/Top"]}],
      "children": [{"name": "Icon"}, {"name": "First"}, {"name": "Success"},
                   {"name": "Hint", "children": [{"name": "P0", "transform": {"position": [-2, -1, 0]}},
                                                 {"name": "P1", "transform": {"position": [2, 5, 0]}}]},
                   {"name": "Points"},
                   {"name": "Walls"}]})");
    // Same order as listWall, so Top is child 3 of Walls. A length of 40 passes the check on wall
    // length, while the 12 used in ShortWall does not.
    level["children"][5]["children"] = {Wall("Left", 0.4f, 40), Wall("Right", 0.4f, 40),
                                        Wall("Bottom", 40, 0.4f), Wall("Top", 40, 0.4f)};
    return level;
}

// Relies on the LevelManager being the first component of the root, so a case that adds another
// component has to append it.
json& Manager(json& level) {
    return level["components"][0];
}

/// A Search level with `items` items and `slots` slots.
json Search(int items, int slots) {
    // Leaves out first, success and hint, and GoodSearch still expects no breach: a Search level
    // is not asked for a hint as a Draw level is. Icon and Slots take children 0 and 1, so the
    // items start at child 2.
    json level = {
        {"name", "S"},
        {"components",
         {{{"type", "LevelManager"},
           {"mode", "Search"},
           {"textQuest", "Q"},
           {"iconSuccess", "Icon"},
           {"Destination", "Slots"},
           {"listObjectItem", json::array()}}}},
        {"children", {{{"name", "Icon"}}, {{"name", "Slots"}, {"children", json::array()}}}}};
    // Each item is added twice, as a child of the root and by name in listObjectItem. Its
    // SpriteRenderer is component 2, which ItemNotResting edits by position.
    for (int i = 0; i < items; ++i) {
        std::string name = "Item" + std::to_string(i);
        level["children"].push_back({{"name", name},
                                     {"tag", "ObjectSearch"},
                                     {"components",
                                      {{{"type", "ItemSearch"}},
                                       {{"type", "CircleCollider2D"}, {"isTrigger", true}},
                                       {{"type", "SpriteRenderer"}, {"sortingOrder", 3}}}}});
        Manager(level)["listObjectItem"].push_back(name);
    }
    for (int i = 0; i < slots; ++i)
        level["children"][1]["children"].push_back({{"name", "Slot" + std::to_string(i)}});
    return level;
}

struct Case {
    const char* name;
    // A function rather than a finished json, so the template is built inside the test that uses
    // it and no case can alter another's copy.
    std::function<json()> make;
    const char* breach;  // part of the expected breach; null for none
};

class CheckerFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::Debug::SetEchoToStderr(false);
        leveltypes::RegisterOnce();
    }
};

class LevelCheckerTest : public CheckerFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(LevelCheckerTest, ReportsTheBreach) {
    const Case& c = GetParam();
    engine::Prefab prefab{"Levels/Test.json", c.make()};
    levelcheck::Report report = levelcheck::CheckTemplate(prefab);
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    if (!c.breach) {
        EXPECT_TRUE(report.breaches.empty()) << report.breaches.front();
        return;
    }
    // Exactly one breach: a fault that also set off a second rule would fail here. The assertion
    // also ends the test before breaches[0] is read from an empty list.
    ASSERT_EQ(report.breaches.size(), 1u) << c.name;
    EXPECT_NE(report.breaches[0].find(c.breach), std::string::npos) << report.breaches[0];
}

INSTANTIATE_TEST_SUITE_P(
    Templates, LevelCheckerTest,
    ::testing::Values(
        Case{"GoodDraw", GoodDraw, nullptr},
        Case{"NoController",
             [] {
                 return json{{"name", "X"}};
             },
             "carries no LevelManager"},
        Case{"UnknownType",
             [] {
                 json l = GoodDraw();
                 // Appended, so the LevelManager stays component 0 and the unknown type is the
                 // only thing wrong.
                 l["components"].push_back({{"type", "NoSuchThing"}});
                 return l;
             },
             "does not load"},
        Case{"NoIcon",
             [] {
                 json l = GoodDraw();
                 Manager(l).erase("iconSuccess");
                 return l;
             },
             "iconSuccess is not set"},
        Case{"NoHint",
             [] {
                 json l = GoodDraw();
                 Manager(l).erase("hint");
                 return l;
             },
             "hint is not set"},
        Case{"PointsWithoutWalls",
             [] {
                 json l = GoodDraw();
                 // The hint still has its two points, so walls are still required and the count in
                 // the message is 3 of 4.
                 Manager(l)["listWall"] = {"Walls/Left", "Walls/Right", "Walls/Bottom"};
                 return l;
             },
             "3 of the 4 walls"},
        Case{"ShortWall",
             [] {
                 json l = GoodDraw();
                 l["children"][5]["children"][0] = Wall("Left", 0.4f, 12);
                 return l;
             },
             "left wall 'Left' is too short"},
        Case{"WallWithoutTrigger",
             [] {
                 json l = GoodDraw();
                 // Walls is child 5, Top its child 3, and the collider component 0 of that.
                 l["children"][5]["children"][3]["components"][0]["isTrigger"] = false;
                 return l;
             },
             "no trigger collider"},
        Case{"NoPointsNoWallsNeeded",
             [] {
                 json l = GoodDraw();
                 // Points and walls go together: with no points under the hint, an empty listWall
                 // is accepted. Emptying only the wall list would bring the wall rule back.
                 l["children"][3]["children"] = json::array();
                 Manager(l)["listWall"] = json::array();
                 return l;
             },
             nullptr},
        Case{"GoodSearch", [] { return Search(3, 3); }, nullptr},
        Case{"ItemsBeyondTheSlots", [] { return Search(3, 2); }, "3 search items but only 2 slots"},
        Case{"UntaggedItem",
             [] {
                 json l = Search(1, 1);
                 // Child 2 is the first item, after Icon and Slots.
                 l["children"][2]["tag"] = "Untagged";
                 return l;
             },
             "not tagged ObjectSearch"},
        Case{"ItemNotResting",
             [] {
                 json l = Search(1, 1);
                 // Any order other than 3 would do; 3 is the one the checker expects of an item at
                 // rest.
                 l["children"][2]["components"][2]["sortingOrder"] = 5;
                 return l;
             },
             "not 3"},
        Case{"DragWithoutItem",
             [] {
                 json l = GoodDraw();
                 Manager(l)["mode"] = "Drag";
                 // Set so that the missing itemDrag is the only breach left.
                 Manager(l)["posSuccessDrag"] = "Icon";
                 return l;
             },
             "itemDrag is not set"},
        Case{"XrayCoverWithoutSprite",
             [] {
                 json l = GoodDraw();
                 Manager(l)["mode"] = "Xray";
                 Manager(l)["posSuccessXray"] = "Icon";
                 // The null entry is passed over without a breach of its own; only First, which
                 // has no components at all, is reported.
                 Manager(l)["listObjectRemove_Xray"] = {nullptr, "First"};
                 return l;
             },
             "x-ray cover 'First' carries no SpriteRenderer"},
        Case{"AnimatorWithoutWin",
             [] {
                 json l = GoodDraw();
                 // Written as object name, colon, component type. The state WinAnimation does not
                 // stand in for the missing "Win", though its name begins the same way.
                 Manager(l)["anim"] = "Anim:Animator";
                 l["children"].push_back(
                     {{"name", "Anim"},
                      {"components",
                       {{{"type", "Animator"},
                         {"controller",
                          {{"defaultState", "Idle"},
                           {"states", {{{"name", "Idle"}}, {{"name", "WinAnimation"}}}}}}}}}});
                 return l;
             },
             "no state \"Win\""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

using LevelCheckerNotes = CheckerFixture;

TEST_F(LevelCheckerNotes, PointsOutsideTheDrawingBoxAreNoted) {
    json l = GoodDraw();
    // Moves P1 from x 2 to x 3.5 and leaves its y at 5. Leaving the drawing box is worth a note
    // but breaks no rule, so breaches must stay empty while notes gets one entry.
    l["children"][3]["children"][1]["transform"]["position"] = {3.5, 5, 0};
    levelcheck::Report report = levelcheck::CheckTemplate({"Levels/Test.json", l});
    EXPECT_TRUE(report.breaches.empty()) << report.breaches.front();
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("outside"), std::string::npos);
}

}  // namespace
