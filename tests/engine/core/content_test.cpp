/*
 * Checks how JSON templates become objects: references between them, error messages, clean-up
 * after a failed load and which resource paths are accepted. A test component with several kinds
 * of field is registered first, because the loader finds types and fields by name in the registry.
 * Error cases build a template directly and look only at the returned message, while the others
 * instantiate it in the world and follow the resolved references. Scenes are covered too, where
 * the first part of a path picks a root and not a child of the root.
 */
#include <gtest/gtest.h>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "test_support.h"

using namespace engine;
using namespace coretest;

namespace {

// One field for each kind of value under test: references to an object, its transform and a
// component, a list of vectors and a whole number.
class Linker : public Component {
  public:
    Ref<GameObject> target;
    Ref<Transform> hint;
    Ref<Recorder> recorder;
    std::vector<Vector3> points;
    int count = 0;
};

// Returns only the loader's message, empty on success; whatever was built is freed on return. It
// registers the component on each call, so registering the same name repeatedly has to be allowed.
std::string Build(const char* text) {
    TypeRegistry::Get()
        .add<Linker>("Linker")
        .field("target", &Linker::target)
        .field("hint", &Linker::hint)
        .field("recorder", &Linker::recorder)
        .field("points", &Linker::points)
        .field("count", &Linker::count);
    Prefab p{"Levels/Test.json", nlohmann::json::parse(text)};
    std::unique_ptr<GameObject> out;
    return ContentLoader::BuildPrefab(p, out);
}

}  // namespace

class ContentTest : public CoreTest {};

// The references sit on the root and point at children that come later in the text, so they can be
// resolved only once the whole tree is built. Paths start below the root, and a `:Transform`
// suffix names the component wanted.
TEST_F(ContentTest, ReferencesResolveAfterTheWholeTreeExists) {
    TypeRegistry::Get()
        .add<Linker>("Linker")
        .field("target", &Linker::target)
        .field("hint", &Linker::hint)
        .field("recorder", &Linker::recorder)
        .field("points", &Linker::points);
    Prefab p{"Levels/Test.json", nlohmann::json::parse(R"({
      "name": "Root",
      "components": [{"type": "Linker", "target": "Walls/Left", "hint": "Hint:Transform",
                      "recorder": "Hint", "points": [[1, 2], [3, 4, 5]]}],
      "children": [
        {"name": "Hint", "transform": {"position": [1, 2, 0]}, "components": [{"type": "Recorder"}]},
        {"name": "Walls", "children": [{"name": "Left"}]}]})")};
    GameObject* root = Instantiate(p);
    ASSERT_NE(root, nullptr);
    auto* l = root->GetComponent<Linker>();
    EXPECT_EQ(l->target.get(), root->Find("Walls/Left"));
    EXPECT_EQ(l->hint.get(), &root->Find("Hint")->transform());
    // The path names just the object; the field's type selects which of its components is taken.
    EXPECT_EQ(l->recorder.get(), root->Find("Hint")->GetComponent<Recorder>());
    // A two-number point gets z = 0.
    EXPECT_EQ(l->points, (std::vector<Vector3>{{1, 2, 0}, {3, 4, 5}}));
}

struct ErrorCase {
    const char* json;
    const char* mustContain;
};

// Messages name the root as <root> and its descendants by their path below it, with an index for a
// repeated name: the second "P" is reported as P[1]. That is also why a name may not contain
// brackets itself, since "P[1]" could then mean two things. With a single "P", the path P[1] is
// well formed but finds nothing.
TEST_F(ContentTest, ErrorsNameFilePathAndKey) {
    std::vector<ErrorCase> cases = {
        {R"({"name": "R", "components": [{"type": "Nope"}]})",
         "Levels/Test.json: <root>: components[0].type: unknown component type 'Nope'"},
        {R"({"name": "R", "children": [{"name": "C", "components": [{"type": "Linker", "cont": 1}]}]})",
         "Levels/Test.json: C: Linker.cont: unknown field"},
        {R"({"name": "R", "components": [{"type": "Linker", "target": "Missing/Path"}]})",
         "no object at path 'Missing/Path'"},
        {R"({"name": "R", "components": [{"type": "Linker", "count": "three"}]})",
         "Linker.count: expected a number"},
        {R"({"name": "R", "components": [{"type": "Linker", "count": 1.5}]})",
         "Linker.count: expected a whole number"},
        {R"({"name": "R", "colour": "red"})", "colour: unknown key"},
        {R"({"components": []})", "name: expected a string"},
        {R"({"name": "R", "children": [{"name": "P"}], "components": [{"type": "Linker", "target": "P[x]"}]})",
         "bad object path 'P[x]'"},
        {R"({"name": "R", "children": [{"name": "P"}], "components": [{"type": "Linker", "target": "P[99999999999999999999]"}]})",
         "bad object path 'P[99999999999999999999]'"},
        {R"({"name": "R", "children": [{"name": "P"}], "components": [{"type": "Linker", "target": "P[1]"}]})",
         "no object at path 'P[1]'"},
        {R"({"name": "R", "children": [{"name": "P[1]"}]})",
         "P[1]: name: object name 'P[1]' may not hold"},
        {R"({"name": "R", "children": [{"name": "P"}, {"name": "P", "components": [{"type": "Linker", "count": "x"}]}]})",
         "Levels/Test.json: P[1]: Linker.count: expected a number"},
    };
    for (const auto& c : cases) {
        std::string err = Build(c.json);
        EXPECT_NE(err.find(c.mustContain), std::string::npos) << "got: " << err;
    }
}

// The first component is valid and the second is not, so the load fails with the object partly
// built.
TEST_F(ContentTest, FailedLoadLeavesNothingBehind) {
    size_t before = World::Get().componentCount();
    Prefab p{"x", nlohmann::json::parse(
                      R"({"name": "R", "components": [{"type": "Recorder"}, {"type": "Nope"}]})")};
    EXPECT_EQ(Instantiate(p), nullptr);
    // Destroyed objects may wait until the flush, so the count is compared only after it.
    World::Get().FlushDestroyed();
    EXPECT_EQ(World::Get().componentCount(), before);
    EXPECT_TRUE(Calls().empty());  // nothing woke
}

// The refused paths cover parent steps, absolute and empty paths, a doubled slash, a leading "./",
// a space, a semicolon and a backslash. Dots and hyphens inside a name remain allowed.
TEST_F(ContentTest, ResourcePathsOutsideContentAreRejected) {
    for (const char* bad : {"../secret", "/etc/passwd", "Levels/../../x", "a//b", "Levels/Le vel1",
                            "Levels/Level1;rm", "", "./Levels/Level1", "Levels\\Level1"})
        EXPECT_FALSE(ContentPath::IsSafe(bad)) << bad;
    for (const char* good :
         {"Levels/Level12", "LevelsChapterHuman/Level3", "art/ui/btn-hint.svg", "sounds/win.ogg"})
        EXPECT_TRUE(ContentPath::IsSafe(good)) << good;
}

// A path that leaves the content folder gives the same null as a missing template, so callers have
// one case to handle.
TEST_F(ContentTest, MissingTemplateLoadsAsEmpty) {
    EXPECT_EQ(Resources::Load("Levels/DoesNotExist999"), nullptr);
    EXPECT_EQ(Resources::Load("../../etc/passwd"), nullptr);
}

// The three points differ only in position, and each reference takes another index and another
// kind of target, so an index ignored by one kind of field would show.
TEST_F(ContentTest, SameNamedSiblingsAreReferencedByPosition) {
    TypeRegistry::Get()
        .add<Linker>("Linker")
        .field("target", &Linker::target)
        .field("hint", &Linker::hint)
        .field("recorder", &Linker::recorder);
    Prefab p{"Levels/Test.json", nlohmann::json::parse(R"({
      "name": "Root",
      "components": [{"type": "Linker", "target": "Points/Point[2]", "hint": "Points/Point[1]:Transform",
                      "recorder": "Points/Point[0]"}],
      "children": [{"name": "Points", "children": [
        {"name": "Point", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "Point", "components": [{"type": "Recorder", "label": "b"}]},
        {"name": "Point", "components": [{"type": "Recorder", "label": "c"}]}]}]})")};
    GameObject* root = Instantiate(p);
    ASSERT_NE(root, nullptr);
    auto* l = root->GetComponent<Linker>();
    GameObject* points = root->Find("Points");
    ASSERT_EQ(points->childCount(), 3u);
    EXPECT_EQ(l->target.get(), points->GetChild(2));
    EXPECT_EQ(l->hint.get(), &points->GetChild(1)->transform());
    EXPECT_EQ(l->recorder.get(), points->GetChild(0)->GetComponent<Recorder>());

    // A scene's roots may share a name too, and written references come back as they were read.
    nlohmann::json scene = nlohmann::json::parse(R"({"name": "S", "children": [
      {"name": "Wall", "children": [{"name": "Top"}]},
      {"name": "Wall", "children": [{"name": "Top"}]},
      {"name": "Holder", "components": [{"type": "Linker", "target": "Wall[1]/Top"}]}]})");
    std::vector<std::unique_ptr<GameObject>> roots;
    ASSERT_EQ(ContentLoader::BuildScene("scenes/S.json", scene, roots), "");
    ASSERT_EQ(roots.size(), 3u);
    // "Wall[1]/Top" counts among the scene's roots, so it has to find the Top under the second
    // Wall and not the one under the first.
    EXPECT_EQ(roots[2]->GetComponent<Linker>()->target.get(), roots[1]->Find("Top"));
    const FieldInfo* target = TypeRegistry::Get().Find("Linker")->FindField("target");
    // The reference was read as "Points/Point[2]", relative to its template; it is written as the
    // full path from the scene name down, with the index kept.
    EXPECT_EQ(target->write(*l), "Untitled/Root/Points/Point[2]");
}
