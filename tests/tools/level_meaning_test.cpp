// The checks of what a level means: its pictures keep to the palette and the picture budget, the
// kit's pictures keep its one scale, and whoever its quest names is in the picture. Each case
// plants one fault in a small level.

#include "tools/level_checker/level_meaning.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "tests/tools/level_types.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

TEST(PaletteRule, ReadsEveryWayAnSvgWritesAColour) {
    // The literals are joined into one text. They need the svg delimiter because url(#g)" contains
    // the very characters that would end a plain raw string.
    const std::string svg =
        R"svg(<svg width="10" height="10"><rect fill="#2b2d42" stroke='#FFF'/>)svg"
        R"svg(<path style="stroke-width: 3; fill:#E76F51 ;stroke:none"/><stop stop-color="white"/>)svg"
        R"svg(<circle fill="url(#g)" stroke="currentColor"/><rect fill="rgb(1,2,3)"/>)svg"
        R"svg(<rect fill="#2B2D42" id="fill"/></svg>)svg";
    // Colours come back as written and in order of appearance, repeats included: #2b2d42 and
    // #2B2D42 are both listed. Left out are none, currentColor and the url reference, which name
    // no colour themselves, as well as stroke-width and the id whose value happens to be "fill".
    EXPECT_EQ(
        levelcheck::ColoursIn(svg),
        (std::vector<std::string>{"#2b2d42", "#FFF", "#E76F51", "white", "rgb(1,2,3)", "#2B2D42"}));
    struct Case {
        const char* written;
        const char* canonical;
    } cases[] = {{"#2b2d42", "#2B2D42"}, {"#fff", "#FFFFFF"}, {" White ", "#FFFFFF"},
                 {"rgb(1,2,3)", ""},     {"#12345", ""},      {"teal", ""}};
    // The canonical form is six upper-case digits after the #. Three digits are doubled, so #fff
    // becomes #FFFFFF, and " White " is matched without regard to case or the spaces around it.
    // The rgb() form, five digits and teal have no canonical form here.
    for (const Case& c : cases) EXPECT_EQ(levelcheck::CanonicalColour(c.written), c.canonical);
}

// The stroke is the palette's ink, so the fill is the only colour a caller can put off the
// palette. The width and height are also what the decoded size is reckoned from.
std::string Svg(int w, int h, const std::string& fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\"><rect width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" fill=\"" + fill +
           "\" stroke=\"#2B2D42\"/></svg>";
}

/// A content folder with one Search level: a room, Dad in it, and the quest naming him.
class MeaningTest : public ::testing::Test {
  public:
    void SetUp() override {
        engine::Engine::Get().Reset();
        engine::Debug::SetEchoToStderr(false);
        leveltypes::RegisterOnce();
        // mkdtemp replaces the six X's in place, so it needs a writable buffer, and pattern holds
        // the real folder name only after the call. Each test gets a folder of its own.
        std::string pattern = (fs::temp_directory_path() / "level-meaning-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // The loader resolves content paths against this root, and Check hands the same folder to
        // MeaningCheck, so both read the files written below.
        engine::ContentPath::SetRoot(dir_.string());
        // Only these three colours are allowed, so a single changed digit, as in #E76F52, is
        // already off the palette.
        Write("art/kit/palette.json",
              R"({"colours": {"ink": "#2B2D42", "paper": "#FFF8F0", "berry": "#E76F51"}})");
        Write("Strings/en.json", R"({"quest.t": "Dad lost his keys. Look everywhere!"})");
        Write("art/levels/t/room.svg", Svg(120, 150, "#FFF8F0"));
        Write("art/levels/t/dad.svg", Svg(20, 32, "#E76F51"));
        // Maps a word of the quest to the objects that show it. The paths start below the level's
        // root, hence "Scene/Dad" and not "Level1/Scene/Dad".
        Write("mentions/Levels/Level1.json", R"({"dad": ["Scene/Dad"]})");
        // A kit of two characters and a prop, each picture at the kit's own size.
        Write("art/kit/inventory.json", R"({
          "characters": {
            "girl": {"poses": {"stand": {"picture": "art/kit/characters/girl/stand.svg"}},
                     "faces": {"happy": "art/kit/characters/girl/face-happy.svg"}},
            "king": {"poses": {"stand": {"picture": "art/kit/characters/king/stand.svg"}},
                     "faces": {"happy": "art/kit/characters/king/face-happy.svg"}}},
          "props": {"cup": {"picture": "art/kit/props/cup.svg"}}})");
        Write("art/kit/characters/girl/stand.svg", Svg(110, 220, "#E76F51"));
        Write("art/kit/characters/girl/face-happy.svg", Svg(60, 50, "#FFF8F0"));
        Write("art/kit/characters/king/stand.svg", Svg(140, 330, "#E76F51"));
        Write("art/kit/characters/king/face-happy.svg", Svg(70, 60, "#FFF8F0"));
        Write("art/kit/props/cup.svg", Svg(35, 35, "#FFF8F0"));
        // Faults edit this by position: Background is child 0 and Scene child 1, with Dad as child
        // 0 of Scene. The quest is given by its key, quest.t, and its words come from
        // Strings/en.json.
        level_ = json::parse(R"({
          "name": "Level1",
          "components": [{"type": "LevelManager", "mode": "Search", "textQuest": "quest.t"}],
          "children": [
            {"name": "Background", "components": [{"type": "SpriteRenderer", "sprite": "art/levels/t/room.svg"}]},
            {"name": "Scene", "children": [
              {"name": "Dad", "components": [{"type": "SpriteRenderer", "sprite": "art/levels/t/dad.svg"}]}]}]})");
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so a folder that
        // cannot be deleted does not fail the test.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Public, like dir_, because the planted faults are free lambdas that change the folder
    // through a reference to the fixture.
    void Write(const std::string& path, const std::string& text) {
        // An ofstream does not create folders, so they are made first. Opening an existing file
        // empties it, which lets a fault replace what SetUp wrote, and the temporary stream closes
        // at the end of its statement, so the text is on disk before Check reads it.
        fs::create_directories((dir_ / path).parent_path());
        std::ofstream(dir_ / path) << text;
    }

    /// Every breach of the level, from its template and as it opens.
    std::vector<std::string> Check() {
        std::unique_ptr<engine::GameObject> level;
        const std::string error =
            engine::ContentLoader::BuildPrefab({"Levels/Level1.json", level_}, level);
        EXPECT_EQ(error, "");
        // EXPECT_EQ records a build error but carries on, so this return keeps the null level from
        // being dereferenced below.
        if (!level) return {"did not build"};
        // Constructed here and not in SetUp, so that it sees the files as the fault left them.
        levelcheck::MeaningCheck meaning(dir_.string());
        // Copies the problems known right after construction; the breaches of the two checks are
        // then added, so a test sees them all in one list.
        std::vector<std::string> out = meaning.problems();
        for (auto& b : meaning.Check("Levels/Level1.json", level_.dump(), *level)) out.push_back(b);
        for (auto& b : meaning.CheckOpened("Levels/Level1", *level)) out.push_back(b);
        return out;
    }

    fs::path dir_;
    json level_;
};

struct Fault {
    const char* name;
    // Gets the fixture to change files on disk and the json to change the level itself; a fault
    // may use either or both.
    std::function<void(MeaningTest&, json&)> plant;
    const char* breach;  // part of the one line expected; null for a sound level
};

// GoogleTest finds this by argument type and prints the case by name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const Fault& f, std::ostream* os) {
    *os << f.name;
}

class PlantedFaults : public MeaningTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(PlantedFaults, EachIsRefusedAlone) {
    // The fault has to be in place before Check, which builds the level and reads the folder in
    // one go.
    GetParam().plant(*this, level_);
    const std::vector<std::string> found = Check();
    if (!GetParam().breach) {
        EXPECT_TRUE(found.empty()) << found.front();
        return;
    }
    // One fault must give one line, so a fault that also trips a neighbouring rule fails here. The
    // message tests for empty because the size may be wrong by being 0.
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "nothing found" : found.front());
    EXPECT_NE(found[0].find(GetParam().breach), std::string::npos) << found[0];
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PlantedFaults,
    ::testing::Values(
        Fault{"Sound", [](MeaningTest&, json&) {}, nullptr},
        Fault{
            "ColourOffThePalette",
            [](MeaningTest& t, json&) { t.Write("art/levels/t/dad.svg", Svg(20, 32, "#E76F52")); },
            "art/levels/t/dad.svg uses colours outside the palette: #E76F52"},
        Fault{"ColourOffThePaletteInAStyle",
              [](MeaningTest& t, json&) {
                  // Replaces the whole picture. The colour sits in a style attribute, after a
                  // space, and is reported as written, in lower case.
                  t.Write("art/levels/t/room.svg",
                          "<svg width=\"9\" height=\"9\"><path style=\"fill: #00ff00\"/></svg>");
              },
              "uses colours outside the palette: #00ff00"},
        Fault{"OverTheBudget",
              [](MeaningTest& t, json&) {
                  // 2,400 x 2,400 x 4 bytes: 22 MiB once decoded.
                  t.Write("art/levels/t/room.svg", Svg(2400, 2400, "#FFF8F0"));
              },
              "its pictures take 22.0 MiB decoded, over the budget of 20.0 MiB (the largest: "
              "art/levels/t/room.svg"},
        Fault{"NamedButHidden", [](MeaningTest&, json& l) { l["children"][1]["active"] = false; },
              "mention 'dad': named in the quest but not in the picture"},
        Fault{"NamedButWithoutAPicture",
              [](MeaningTest&, json& l) {
                  // Dad's node stays and only his sprite goes, so the path still resolves and the
                  // breach is about what is seen, unlike NamedButAbsent, where the node is gone.
                  l["children"][1]["children"][0]["components"] = json::array();
              },
              "mention 'dad': named in the quest but not in the picture"},
        // Object paths read as the game reads them: "Dad" is the first of its name, "Dad[1]"
        // the second.
        Fault{"NamedButOnlyASecondOfItsNameIsShown",
              [](MeaningTest&, json& l) {
                  json& scene = l["children"][1]["children"];
                  // The copy is made before the first Dad is hidden, so the second stays active.
                  // "Scene/Dad" still means the first, so the visible twin does not help.
                  scene.push_back(scene[0]);
                  scene[0]["active"] = false;
              },
              "mention 'dad': named in the quest but not in the picture"},
        Fault{"NamedByItsPositionAmongItsName",
              [](MeaningTest& t, json& l) {
                  json& scene = l["children"][1]["children"];
                  scene.push_back(scene[0]);
                  scene[0]["active"] = false;
                  // Positions count from 0, so Dad[1] is the visible copy, and the same scene as
                  // in the case above is now sound.
                  t.Write("mentions/Levels/Level1.json", R"({"dad": ["Scene/Dad[1]"]})");
              },
              nullptr},
        Fault{"NamedButAbsent",
              [](MeaningTest&, json& l) { l["children"][1]["children"] = json::array(); },
              "mention 'dad': the level has no object 'Scene/Dad'"},
        Fault{"ListedButNotInTheQuest",
              [](MeaningTest& t, json&) {
                  // Dad keeps his entry and Background exists with a picture, so the word missing
                  // from the quest is the only fault.
                  t.Write("mentions/Levels/Level1.json",
                          R"({"dad": ["Scene/Dad"], "mum": ["Background"]})");
              },
              "mention 'mum': the quest \"Dad lost his keys. Look everywhere!\" does not say it"},
        Fault{"NoKitInventory",
              [](MeaningTest& t, json&) { fs::remove(t.dir_ / "art/kit/inventory.json"); },
              "art/kit/inventory.json: cannot read the kit's inventory"},
        Fault{"NoMentionsList",
              [](MeaningTest& t, json&) { fs::remove(t.dir_ / "mentions/Levels/Level1.json"); },
              "has no mentions list mentions/Levels/Level1.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeaningTest, AWordMatchesTheStartOfAQuestWordOnly) {
    // "bunny" and "key" begin the words "bunny's" and "keys". "onkey" occurs only inside
    // "monkey's", so it must be refused. All the words point at the visible Dad, which leaves the
    // wording as the only thing that can fail.
    Write("Strings/en.json", R"({"quest.t": "Find the bunny's keys, not the monkey's"})");
    Write(
        "mentions/Levels/Level1.json",
        R"({"bunny": ["Scene/Dad"], "key": ["Scene/Dad"], "key": ["Scene/Dad"], "onkey": ["Scene/Dad"]})");
    const std::vector<std::string> found = Check();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("mention 'onkey': the quest"), std::string::npos) << found[0];
}

// --- the kit's one scale ------------------------------------------------------------------

json Sprite(const std::string& name, const std::string& picture) {
    // The SpriteRenderer is component 0, the position MirroredBothWays uses to flip a picture.
    return {{"name", name}, {"components", {{{"type", "SpriteRenderer"}, {"sprite", picture}}}}};
}

/// A kit character as the kit's scene places it: a node at its feet holding its body and face.
json KitCharacter(const std::string& name, const std::string& kit, float x) {
    // Body is child 0 and Face child 1. The node itself carries no picture, so a scale put on it
    // reaches both pictures alike.
    return {{"name", name},
            {"transform", {{"position", {x, 0, 0}}}},
            {"children",
             json::array({Sprite("Body", "art/kit/characters/" + kit + "/stand.svg"),
                          Sprite("Face", "art/kit/characters/" + kit + "/face-happy.svg")})}};
}

void Scale(json& node, float sx, float sy) {
    // Creates the transform when the node has none, as with the cup, and otherwise adds the scale
    // beside the position already there.
    node["transform"]["scale"] = {sx, sy, 1};
}

struct ScaleCase {
    const char* name;
    std::function<void(json& level, json& scene)> plant;
    const char* breach;  // the one line expected; null for a level that keeps the kit's scale
};

void PrintTo(const ScaleCase& c, std::ostream* os) {
    *os << c.name;
}

/// Dad (the level's own picture) with the kit's girl, king and cup beside him, all at the kit's
/// scale; each case changes how some of them are drawn.
class KitScale : public MeaningTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(KitScale, OneScaleForEveryoneShownTogether) {
    // The reference stays good while only the scene's own children grow; adding to the level's
    // children may move the scene itself.
    json& scene = level_["children"][1];
    scene["children"].push_back(KitCharacter("Girl", "girl", -2));
    scene["children"].push_back(KitCharacter("King", "king", 2));
    scene["children"].push_back(Sprite("Cup", "art/kit/props/cup.svg"));
    // Runs after the kit's objects are added, so a case can rescale, move or remove them by their
    // position in the scene.
    GetParam().plant(level_, scene);
    const std::vector<std::string> found = Check();
    if (!GetParam().breach) {
        EXPECT_TRUE(found.empty()) << found.front();
        return;
    }
    ASSERT_EQ(found.size(), 1u) << (found.empty() ? "nothing found" : found.front());
    // Compares the whole line, not a part of it as the planted faults do, because the grouping of
    // names under each scale is what these cases are about.
    EXPECT_EQ(found[0], GetParam().breach);
}

// Children of the scene: 0 Dad, 1 Girl, 2 King, 3 Cup.
INSTANTIATE_TEST_SUITE_P(
    Levels, KitScale,
    ::testing::Values(
        ScaleCase{"AtTheKitsScale", [](json&, json&) {}, nullptr},
        ScaleCase{"KingLargerThanTheGirl",
                  [](json&, json& scene) { Scale(scene["children"][2], 1.3f, 1.3f); },
                  "kit characters shown together as the level opens are drawn at different "
                  "scales (1.00: Scene/Girl (girl); 1.30: Scene/King (king)); draw them at one "
                  "scale (a close-up scales everyone in it alike)"},
        ScaleCase{"MirroredBothWays",
                  [](json&, json& scene) {
                      // Three ways of mirroring: a negative x scale on the king, a flipped body
                      // sprite for the girl and a negative y scale on the cup. The sizes all
                      // remain 1, so nothing counts as squashed or out of scale.
                      Scale(scene["children"][2], -1, 1);
                      scene["children"][1]["children"][0]["components"][0]["flipX"] = true;
                      Scale(scene["children"][3], 1, -1);
                  },
                  nullptr},
        ScaleCase{"SquashedProp", [](json&, json& scene) { Scale(scene["children"][3], 1, 1.4f); },
                  "Scene/Cup: the kit prop 'cup' is drawn squashed, at 1.00 across and 1.40 up; "
                  "scale it alike both ways (a negative scale or flip mirrors it)"},
        // The scale that counts is the world's: a parent's squash squashes what it holds.
        ScaleCase{
            "SquashedByItsParent",
            [](json&, json& scene) {
                // The shelf takes a copy of the cup and then replaces it as child 3, so the cup
                // moves to Scene/Shelf/Cup. Its own scale is still 1; the 1.30 across comes from
                // the shelf alone. json::array is spelled out because braces round a single json
                // value can be taken as a copy of it instead of a list of one.
                json shelf = {{"name", "Shelf"}, {"children", json::array({scene["children"][3]})}};
                Scale(shelf, 1.3f, 1);
                scene["children"][3] = shelf;
            },
            "Scene/Shelf/Cup: the kit prop 'cup' is drawn squashed, at 1.30 across and 1.00 "
            "up; scale it alike both ways (a negative scale or flip mirrors it)"},
        ScaleCase{"CloseUpOfEveryone", [](json&, json& scene) { Scale(scene, 2.65f, 2.65f); },
                  nullptr},
        // The win swaps the opening's pair for a close-up of the same pair: each moment keeps
        // one scale.
        ScaleCase{"CloseUpAtTheWin",
                  [](json& level, json& scene) {
                      // Copies the girl and the king while they are still in the scene; the erases
                      // further down would otherwise lose them.
                      json first = {
                          {"name", "First"},
                          {"children", json::array({scene["children"][1], scene["children"][2]})}};
                      json success = {
                          {"name", "Success"}, {"active", false}, {"children", json::array()}};
                      for (const char* who : {"girl", "king"}) {
                          json near = KitCharacter(std::string("Near") + who, who, 0);
                          // Both are doubled, so the pair agrees with itself at the win although
                          // it is twice the size of the opening's pair.
                          Scale(near, 2, 2);
                          success["children"].push_back(near);
                      }
                      // Erasing the girl moves the king down to position 1, so the same index is
                      // erased twice. Both originals must go, since they would otherwise stay in
                      // view at scale 1 beside the close-up at 2.
                      scene["children"].erase(1);
                      scene["children"].erase(1);
                      // Comes after the last use of scene: growing the level's children may move
                      // them and leave that reference dangling.
                      level["children"].push_back(first);
                      level["children"].push_back(success);
                      // These two fields tell the check that First gives way to Success at the
                      // win. That swap is why scales 1 and 2 are never weighed against each other.
                      level["components"][0]["first"] = "First";
                      level["components"][0]["success"] = "Success";
                  },
                  nullptr},
        ScaleCase{"LargerKingShownAtTheWin",
                  [](json& level, json&) {
                      json king = KitCharacter("KingNear", "king", 0);
                      Scale(king, 1.5f, 1.5f);
                      // Inactive at the start, so the opening has only the pair at 1.00. Nothing
                      // is set as first here, so at the win that pair is still in the scene when
                      // the king at 1.50 joins it.
                      level["children"].push_back({{"name", "Success"},
                                                   {"active", false},
                                                   {"children", json::array({king})}});
                      level["components"][0]["success"] = "Success";
                  },
                  "kit characters shown together at the win are drawn at different scales "
                  "(1.00: Scene/Girl (girl), Scene/King (king); 1.50: Success/KingNear (king)); "
                  "draw them at one scale (a close-up scales everyone in it alike)"},
        ScaleCase{"LargerKingShownByTheWinAnimation",
                  [](json& level, json&) {
                      json king = KitCharacter("KingNear", "king", 0);
                      Scale(king, 1.5f, 1.5f);
                      level["children"].push_back({{"name", "After"},
                                                   {"active", false},
                                                   {"children", json::array({king})}});
                      // No success object is set. What shows the larger king is the WinAnimation
                      // clip, whose track turns After active at time 0, so the check has to follow
                      // the clip to know what is in view at the win.
                      level["components"].push_back(json::parse(R"({"type": "Animator",
                        "controller": {"defaultState": "Idle", "states": [{"name": "Idle"},
                          {"name": "WinAnimation", "clip": {"length": 1, "tracks": [
                            {"path": "After", "property": "active", "keys": [[0, true]]}]}}]}})"));
                  },
                  "kit characters shown together at the win are drawn at different scales "
                  "(1.00: Scene/Girl (girl), Scene/King (king); 1.50: After/KingNear (king)); "
                  "draw them at one scale (a close-up scales everyone in it alike)"},
        // Never shown beside anyone: no one to be out of proportion with.
        ScaleCase{"LargerKingNeverShown",
                  [](json& level, json&) {
                      json king = KitCharacter("KingNear", "king", 0);
                      Scale(king, 1.5f, 1.5f);
                      // Neither the success field nor an animation names Spare, so it stays
                      // inactive at the opening and at the win, and its 1.50 is not compared with
                      // anyone.
                      level["children"].push_back({{"name", "Spare"},
                                                   {"active", false},
                                                   {"children", json::array({king})}});
                  },
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
