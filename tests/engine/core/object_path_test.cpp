/*
 * Checks the text addresses of objects, first as plain strings and then against a live tree. An
 * address is a row of names joined by '/', where a name may carry a position in brackets that
 * counts only siblings of the same name. The parsing tests need no engine, while the
 * ObjectPathTree tests build objects in the World and follow addresses in both directions, from
 * object to path and back.
 */
#include "engine/core/object_path.h"

#include <gtest/gtest.h>

#include "test_support.h"

using namespace engine;
using namespace coretest;

namespace {

// "Point" and "Point[0]" both give index 0, so indexed is the only field that tells them apart.
struct GoodStep {
    const char* text;
    const char* name;
    std::uint64_t index;
    bool indexed;
};

TEST(ObjectPathParse, StepsWithAndWithoutPosition) {
    // Spaces and dots belong to the name, and leading zeros are allowed in a position. The last
    // row is 2^64 - 1, the largest value the 64-bit index can hold.
    const GoodStep cases[] = {
        {"Point", "Point", 0, false},
        {"Point[0]", "Point", 0, true},
        {"Point[2]", "Point", 2, true},
        {"Buddy Shadow[10]", "Buddy Shadow", 10, true},
        {"Type.list[3]", "Type.list", 3, true},
        {"Point[007]", "Point", 7, true},
        {"Point[18446744073709551615]", "Point", 18446744073709551615ull, true},
    };
    for (const auto& c : cases) {
        std::string error;
        auto step = ObjectPath::ParseStep(c.text, &error);
        // Has to be an ASSERT, because the lines below dereference step.
        ASSERT_TRUE(step) << c.text << ": " << error;
        EXPECT_EQ(step->name, c.name) << c.text;
        EXPECT_EQ(step->index, c.index) << c.text;
        EXPECT_EQ(step->indexed, c.indexed) << c.text;
    }
}

struct BadPath {
    const char* path;
    const char* reason;  // part of the message after the path
};

TEST(ObjectPathParse, MalformedPathsAreRefusedNamingThePath) {
    // Twenty nines exceed 2^64 - 1, so that position is refused as too large and does not wrap
    // around. Signs, spaces and fractions are refused as well: only digits may stand between the
    // brackets.
    const BadPath cases[] = {
        {"Points/Point[", "not closed"},
        {"Points/Point[x]", "not a whole number"},
        {"Points/Point[-1]", "not a whole number"},
        {"Points/Point[]", "not a whole number"},
        {"Points/Point[1.5]", "not a whole number"},
        {"Points/Point[ 1]", "not a whole number"},
        {"Points/Point[99999999999999999999]", "too large"},
        {"Points/Point[1]x", "not closed"},
        {"Points/Point[1][2]", "not a whole number"},
        {"Points/Point]", "without '['"},
        {"Points/[1]", "no name"},
        {"Points//Point", "empty name"},
        {"Points/", "empty name"},
        {"/Points", "empty name"},
        {"Points[1]/Point[z]/Leaf", "'Point[z]'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ObjectPath::IsWellFormed(c.path, &error)) << c.path;
        // The message must quote the full path, even when a single step is at fault. In the last
        // row it also has to name the failing step, 'Point[z]'.
        EXPECT_NE(error.find("'" + std::string(c.path) + "'"), std::string::npos)
            << c.path << " -> " << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.path << " -> " << error;
    }
    // An empty path as a whole is well formed, although an empty step inside a longer path is not.
    EXPECT_TRUE(ObjectPath::IsWellFormed(""));
    EXPECT_TRUE(ObjectPath::IsWellFormed("Level/Points[1]/Point[2]"));
}

TEST(ObjectPathParse, NamesThatWouldReadAsAddressesAreRefused) {
    // CheckName returns the reason for a refusal, and an empty string means the name is accepted.
    // A bracket or a slash anywhere in the name is enough to refuse it.
    for (const char* bad : {"Point[1]", "Point[", "a]b", "Walls/Left"})
        EXPECT_NE(ObjectPath::CheckName(bad), "") << bad;
    for (const char* good : {"Point", "Buddy Shadow", "Type.list", "Hint:1", ""})
        EXPECT_EQ(ObjectPath::CheckName(good), "") << good;
}

class ObjectPathTree : public CoreTest {
  protected:
    void SetUp() override {
        // The base SetUp resets the engine, so it must run before any object is made.
        CoreTest::SetUp();
        World& w = World::Get();
        level = w.CreateGameObject("Level");
        points = w.CreateGameObject("Points", level);
        // Same-named siblings with another name between them: positions count per name.
        for (const char* name : {"Point", "Star", "Point", "Point"})
            children.push_back(w.CreateGameObject(name, points));
        // children[3] is the third "Point", since "Star" is not counted, so the path of this leaf
        // goes through Point[2].
        leaf = w.CreateGameObject("Leaf", children[3]);
        secondLevel = w.CreateGameObject("Level");
    }
    GameObject* level = nullptr;
    GameObject* points = nullptr;
    std::vector<GameObject*> children;
    GameObject* leaf = nullptr;
    GameObject* secondLevel = nullptr;
};

TEST_F(ObjectPathTree, EveryObjectHasItsOwnAddressAndItLeadsBack) {
    // Path() begins with "Untitled", which is none of the objects made here. The second root named
    // Level needs a position to have an address of its own.
    const std::pair<GameObject*, const char*> named[] = {
        {level, "Untitled/Level"},
        {points, "Untitled/Level/Points"},
        {leaf, "Untitled/Level/Points/Point[2]/Leaf"},
        {secondLevel, "Untitled/Level[1]"},
    };
    for (const auto& [object, path] : named) {
        EXPECT_EQ(object->Path(), path);
        EXPECT_EQ(World::Get().FindByPath(path), object) << path;
    }
    // The first of a name is written without a position. A lookup also accepts the explicit form,
    // as the Point[0] and Star[0] checks below show.
    const char* expected[] = {"Point", "Star", "Point[1]", "Point[2]"};
    for (size_t i = 0; i < children.size(); ++i) {
        EXPECT_EQ(children[i]->PathFrom(level), std::string("Points/") + expected[i]);
        EXPECT_EQ(level->Find(std::string("Points/") + expected[i]), children[i]) << expected[i];
    }
    EXPECT_EQ(points->Find("Point[0]"), children[0]);
    EXPECT_EQ(points->Find("Star[0]"), children[1]);
    // The three Points have positions 0 to 2, so 3 finds nothing. A malformed step such as
    // "Point[" gives null too.
    EXPECT_EQ(points->Find("Point[3]"), nullptr);
    EXPECT_EQ(points->Find("Star[1]"), nullptr);
    EXPECT_EQ(points->Find("Point["), nullptr);
    // The second Level exists but has no children; the lookup must not fall back to the first
    // Level, which does have Points.
    EXPECT_EQ(World::Get().FindByPath("Level[1]/Points"), nullptr);
    EXPECT_EQ(World::Get().FindByPath("Level[2]"), nullptr);
}

TEST_F(ObjectPathTree, AnObjectBeingDestroyedGivesUpItsPosition) {
    // The position is given up at once, before the frame that carries out the destruction:
    // children[2] becomes "Point" and children[3] moves from Point[2] to Point[1]. Running the
    // frame must not shift them again.
    World::Get().Destroy(children[0]);
    EXPECT_EQ(points->Find("Point"), children[2]);
    EXPECT_EQ(children[3]->PathFrom(level), "Points/Point[1]");
    RunFrames(1);
    EXPECT_EQ(points->Find("Point[1]"), children[3]);
    EXPECT_EQ(points->Find("Point[2]"), nullptr);
}

}  // namespace
