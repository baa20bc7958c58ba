// Templates nested past any real file are refused before they are built, with the file named;
// deep but reasonable trees build, and their errors name the full object path.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/json_depth.h"
#include "engine/core/log.h"
#include "test_support.h"

using namespace engine;

namespace {

// An object `depth` levels deep, each the only child of the one before; the innermost carries
// `innermost` as an extra member.
std::string Chain(int depth, const std::string& innermost = "") {
    // Chain(1) gives {"name": "N", "children": [{"name": "Leaf"}]}. Each level opens an object and
    // an array and the leaf one more object, so the JSON nests 2 * depth + 1 deep. `innermost` is
    // pasted in before the leaf's closing brace and so must begin with a comma.
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf")" + innermost + "}";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

class ContentLimitsTest : public coretest::CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "hunch-limits-XXXXXX").string();
        // mkdtemp replaces the X's inside the string itself, so the folder name is taken from
        // `pattern` only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The content root is global; the old one is kept so that TearDown can restore it for
        // other tests.
        oldRoot_ = ContentPath::Root();
        ContentPath::SetRoot(dir_);
        std::filesystem::create_directories(dir_ + "/Levels");
    }
    void TearDown() override {
        ContentPath::SetRoot(oldRoot_);
        std::filesystem::remove_all(dir_);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it.
    void Write(const std::string& text) { std::ofstream(dir_ + "/Levels/Deep.json") << text; }

    std::string dir_, oldRoot_;
};

TEST_F(ContentLimitsTest, ATreeNestedPastTheLimitIsRefusedBeforeBuilding) {
    // The first depth gives 401 nested levels and the second 60001, deep enough that recursive
    // parsing or building could exhaust the stack. The check must therefore come before either.
    for (int depth : {kMaxJsonDepth, 30000}) {
        Write(Chain(depth));
        std::string error;
        EXPECT_EQ(ContentLoader::ReadFile("Levels/Deep.json", &error), nullptr) << depth;
        EXPECT_EQ(error, "Levels/Deep.json: nested deeper than 200 levels") << depth;
        EXPECT_EQ(Resources::Load("Levels/Deep"), nullptr) << depth;
        // Both passes use the same resource name, so the cache is emptied to keep the second from
        // being answered by the first.
        Resources::ClearCache();
    }
}

TEST_F(ContentLimitsTest, ADeepTreeWithinTheLimitBuildsAndNamesItsFullPath) {
    // With the limit of 200 this is 99, which nests 2 * 99 + 1 = 199 levels; one more object level
    // would make 201.
    const int depth = kMaxJsonDepth / 2 - 1;  // two JSON levels per object level
    Write(Chain(depth));
    std::string error;
    auto prefab = ContentLoader::ReadFile("Levels/Deep.json", &error);
    ASSERT_NE(prefab, nullptr) << error;
    std::unique_ptr<GameObject> root;
    ASSERT_EQ(ContentLoader::BuildPrefab(*prefab, root), "");
    const GameObject* node = root.get();
    for (int i = 0; i < depth; ++i) node = node->children().at(0).get();
    EXPECT_EQ(node->name(), "Leaf");

    Write(Chain(depth, R"(, "colour": "red")"));
    prefab = ContentLoader::ReadFile("Levels/Deep.json", &error);
    ASSERT_NE(prefab, nullptr) << error;
    std::string path;
    // Starts at 1 because error paths leave out the root: 98 times "N/" and then "Leaf".
    for (int i = 1; i < depth; ++i) path += "N/";
    path += "Leaf";
    EXPECT_EQ(ContentLoader::BuildPrefab(*prefab, root),
              "Levels/Deep.json: " + path + ": colour: unknown key");
}

// A wrong key on an object is an error, but a wrong member inside a vector only warns: the build
// succeeds, the misspelt part keeps its default and the correct ones are applied.
TEST_F(ContentLimitsTest, AMisspeltVectorMemberIsAWarningNamingFileObjectAndMember) {
    Debug::SetEchoToStderr(false);
    Debug::OpenFile(dir_ + "/log.txt");
    Write(R"({"name": "R", "children": [{"name": "Lamp",
              "transform": {"position": {"X": 3, "y": 2}, "scale": {"x": 2, "y": 2, "z": 1}}}]})");
    std::string error;
    auto prefab = ContentLoader::ReadFile("Levels/Deep.json", &error);
    ASSERT_NE(prefab, nullptr) << error;
    std::unique_ptr<GameObject> root;
    ASSERT_EQ(ContentLoader::BuildPrefab(*prefab, root), "");
    // Closed before reading so that the whole log is on disk.
    Debug::CloseFile();
    std::ifstream in(dir_ + "/log.txt");
    std::vector<std::string> warnings;
    for (std::string line; std::getline(in, line);)
        if (line.find("unknown member") != std::string::npos) warnings.push_back(line);
    // Exactly one, so the correctly spelt members of position and scale must not warn.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Levels/Deep.json: Lamp: unknown member 'X'"), std::string::npos)
        << warnings[0];
    const GameObject& lamp = *root->children().at(0);
    EXPECT_EQ(lamp.transform().localPosition.x, 0.0f);  // the misspelt member changed nothing
    EXPECT_EQ(lamp.transform().localPosition.y, 2.0f);
}

// A bracket inside a string does not count, an escaped quote does not end the string, and an
// escaped backslash before a quote does not stop that quote from ending it. Surplus closing
// brackets must not wrap the count: "]]]][[" is still within 2. The run of 100000 openers shows
// that the text need not be valid JSON to be refused.
TEST(JsonDepth, CountsOnlyStructureOutsideStrings) {
    struct Case {
        std::string text;
        int limit;
        bool deeper;
    };
    const Case cases[] = {
        {"[[1]]", 2, false},
        {"[[[1]]]", 2, true},
        {R"({"a": "[[[[[[", "b": [1]})", 2, false},
        {R"(["\"[[[[", [2]])", 2, false},
        {R"(["\\", [[3]]])", 2, true},
        {"]]]][[", 2, false},
        {std::string(100000, '['), kMaxJsonDepth, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JsonNestsDeeperThan(c.text, c.limit), c.deeper) << c.text.substr(0, 40);
}

}  // namespace
