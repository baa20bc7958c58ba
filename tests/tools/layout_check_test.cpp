// The layout check over small fixture levels in the real game scene: the shipped scene, art and
// fonts, with the level folder replaced by one fixture level per case.

#include "tools/level_checker/layout_check.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A ball (1.6 units) under a box (3 units wide, 3.6 tall around y 2). Each case moves one thing.
struct Fixture {
    // ballX moves the box along with the ball, while ballY moves the ball alone: the box stays at
    // y 2 and spans y 0.2 to 3.8.
    float ballX = 0, ballY = 2;
    float markY = 5;
    std::string quest = "Which box hides the ball?";
    /// Height of a sun painted into a sky backdrop (fixture/sky.svg); none when NaN.
    float sunY = std::numeric_limits<float>::quiet_NaN();
    /// Search instead: the ball is the item, and its slot up at (0, 6) may lie over a star.
    bool search = false;
    // Read only by SearchLevel, so it does nothing unless search is set too.
    bool starUnderSlot = false;
};

json Sprite(const std::string& path, int order) {
    return {{"type", "SpriteRenderer"}, {"sprite", path}, {"sortingOrder", order}};
}

/// A sky 12 x 15 units drawn with its centre at (0, 2), with a sun of radius 0.7 at height sunY.
std::string Sky(float sunY) {
    // SVG rows count downwards from the sky's top at y 9.5 (2 + 15 / 2), at 100 pixels to the
    // unit: sunY 8.0 gives cy 150. The fixed cx of 300 puts the sun at x -6 + 3 = -3.
    int cy = static_cast<int>((9.5f - sunY) * 100);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"1500\">"
           "<rect width=\"1200\" height=\"1500\" fill=\"#8ECAE6\"/>"
           "<circle cx=\"300\" cy=\"" +
           std::to_string(cy) + "\" r=\"70\" fill=\"#FFB703\"/></svg>";
}

/// The Search variant: one item under one cover, one slot above.
json SearchLevel(json level, const Fixture& f) {
    json& manager = level["components"][0];
    manager["mode"] = "Search";
    manager.erase("itemXray");
    manager.erase("posSuccessXray");
    manager.erase("listObjectRemove_Xray");
    manager["listObjectItem"] = {"Ball"};
    manager["listObjectRemove"] = {"Box"};
    manager["Destination"] = "Slots";
    json slots = {
        {"name", "Slots"},
        {"transform", {{"position", {0, 6, 0}}}},
        {"children", {{{"name", "Slot"}, {"components", {Sprite("art/gameplay/close.svg", 2)}}}}}};
    level["children"].push_back(slots);
    if (f.starUnderSlot)
        level["children"].push_back({{"name", "Star"},
                                     {"transform", {{"position", {0.2, 6, 0}}}},
                                     {"components", {Sprite("art/gameplay/star_on.svg", 1)}}});
    return level;
}

// Builds the x-ray level and turns it into the Search variant last, so that both share the same
// mark, ball, box and optional sky. The sorting orders stack them: sky -10, ball 3, box 5 in
// front. The box's scale of 0.5 by 0.6 brings the panel art, 6 units square, down to 3 by 3.6.
json Level(const Fixture& f) {
    auto sprite = [](const char* path, int order) { return Sprite(path, order); };
    json level = {
        {"name", "Level1"},
        {"components",
         {{{"type", "LevelManager"},
           {"mode", "Xray"},
           {"textQuest", f.quest},
           {"iconSuccess", "Mark"},
           {"itemXray", "Ball"},
           {"posSuccessXray", "Ball"},
           {"listObjectRemove_Xray", {"Box"}}}}},
        {"children",
         {{{"name", "Mark"}, {"transform", {{"position", {-3, f.markY, 0}}}}},
          {{"name", "Ball"},
           {"transform", {{"position", {f.ballX, f.ballY, 0}}}},
           {"components", {sprite("art/gameplay/success.svg", 3)}}},
          {{"name", "Box"},
           {"transform", {{"position", {f.ballX, 2, 0}}, {"scale", {0.5, 0.6, 1}}}},
           {"components", {sprite("art/gameplay/panel.svg", 5), {{"type", "LensCover"}}}}}}}};
    if (!std::isnan(f.sunY))
        level["children"].push_back({{"name", "Sky"},
                                     {"transform", {{"position", {0, 2, 0}}}},
                                     {"components", {sprite("fixture/sky.svg", -10)}}});
    return f.search ? SearchLevel(level, f) : level;
}

// SetUp builds a private content folder and points the engine at it, Check writes a level there
// and runs the layout check, and TearDown puts the old root back. The content root and the
// resource cache are shared by the whole process, so these tests have to run one after another.
class LayoutCheck : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "hunch-layout-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer, and dir_ is
        // taken from pattern only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        // Links save copying the art and fonts. The content folder has to be an absolute path, as
        // a link's relative target is resolved from the link's own folder.
        fs::path shipped = HUNCH_CONTENT_DIR;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Levels" && entry.path().filename() != "scenes")
                fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        fs::create_directories(dir_ / "Levels");
        fs::create_directories(dir_ / "scenes");
        // Scenes are copied, not linked: ShiftBadges rewrites one in place and through a link
        // would change the shipped file.
        for (const auto& entry : fs::directory_iterator(shipped / "scenes"))
            fs::copy_file(entry.path(), dir_ / "scenes" / entry.path().filename());
        saved_ = engine::ContentPath::Root();
        engine::ContentPath::SetRoot(dir_.string());
        engine::Resources::ClearCache();
        engine::Debug::SetEchoToStderr(false);
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        engine::ContentPath::SetRoot(saved_);
        std::error_code ignored;
        // remove_all deletes the links themselves without following them, so the shipped content
        // stays; the error code keeps a failed cleanup from throwing.
        fs::remove_all(dir_, ignored);
    }

    std::vector<std::string> Check(const Fixture& f) {
        std::ofstream(dir_ / "Levels" / "Level1.json") << Level(f).dump(2);
        if (!std::isnan(f.sunY)) {
            fs::create_directories(dir_ / "fixture");
            std::ofstream(dir_ / "fixture" / "sky.svg") << Sky(f.sunY);
        }
        // A test may call Check repeatedly under the same file names; without this a later call
        // could be given the earlier level or sky from the cache.
        engine::Resources::ClearCache();
        levelcheck::Stage stage;
        return levelcheck::CheckLayout(stage, levelcheck::LevelId{});
    }

    fs::path dir_;
    std::string saved_;
};

/// Moves every mode badge of the game scene `dx` canvas units sideways.
void ShiftBadges(const fs::path& scene, float dx) {
    json j = json::parse(std::ifstream(scene));
    std::function<void(json&)> walk = [&](json& node) {
        std::string name = node.value("name", "");
        // Names that start with Mode and end in UI count, with at least one character between:
        // ModeUI itself, 6 long, does not.
        if (name.rfind("Mode", 0) == 0 && name.size() > 6 && name.substr(name.size() - 2) == "UI")
            for (json& c : node["components"])
                if (c["type"] == "RectTransform")
                    c["anchoredPosition"][0] = c["anchoredPosition"][0].get<float>() + dx;
        if (node.contains("children"))
            for (json& child : node["children"]) walk(child);
    };
    walk(j);
    std::ofstream(scene) << j.dump(2);
}

// An empty list gives an empty string, so comparing with "" checks for no breach and still prints
// every line found when it fails.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST_F(LayoutCheck, AWellLaidOutLevelHasNoBreach) {
    EXPECT_EQ(Joined(Check(Fixture{})), "");
    Fixture sky;
    sky.sunY = 5.5f;
    EXPECT_EQ(Joined(Check(sky)), "");
    Fixture search;
    search.search = true;
    EXPECT_EQ(Joined(Check(search)), "");
}

TEST_F(LayoutCheck, ATitleRunningIntoTheBadgeIsReportedOnEveryScreen) {
    ShiftBadges(dir_ / "scenes" / "GamePlay.json", -300);
    auto found = Check(Fixture{});
    std::string all = Joined(found);
    // Stops here on another count, as the loop expects one line per screen, the 1080x1920 one
    // first.
    ASSERT_EQ(found.size(), 2u) << all;
    for (size_t i = 0; i < found.size(); ++i) {
        EXPECT_NE(found[i].find("runs into the mode badge '"), std::string::npos) << found[i];
        std::string screen = i == 0 ? "1080x1920" : "1080x2400";
        EXPECT_NE(found[i].find("' at " + screen), std::string::npos) << found[i];
    }
}

struct Slip {
    const char* name;
    Fixture fixture;
    const char* breach;  // part of the line expected
    size_t lines;        // every line found: the slip alone, or once per screen
};

void PrintTo(const Slip& s, std::ostream* os) {
    *os << s.name;
}

// LayoutCheck already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LayoutSlips : public LayoutCheck, public ::testing::WithParamInterface<Slip> {};

// The text shows that the right rule spoke, the count that no other did.
TEST_P(LayoutSlips, TheSlipIsReportedAlone) {
    auto found = Check(GetParam().fixture);
    std::string all = Joined(found);
    EXPECT_NE(all.find(GetParam().breach), std::string::npos) << all;
    EXPECT_EQ(found.size(), GetParam().lines) << all;
}

// With a radius of 0.8 the ball's top is at 3.4 + 0.8 = 4.2 and the box's at 3.8, so 0.4 units
// show.
Fixture BallPeeks() {
    Fixture f;
    f.ballY = 3.4f;  // its top pokes out above the box
    return f;
}
Fixture MarkUnderTheBand() {
    Fixture f;
    f.markY = 8.6f;
    return f;
}
// The box's right edge comes to 5.2 + 1.5 = 6.7. The ball moves with it and stays covered, so no
// leak is reported as well.
Fixture PastTheEdge() {
    Fixture f;
    f.ballX = 5.2f;  // the box and the ball reach past x 6
    return f;
}
// The sun spans y 7.3 to 8.7, across that edge; the one at 5.5 in the level without a breach ends
// at 6.2.
Fixture SunUnderTheBand() {
    Fixture f;
    f.sunY = 8.0f;  // the band's edge is near 7.9 on the reference screen
    return f;
}
// The star sits 0.2 to the right of the slot and one sorting order below it, so the slot's picture
// is drawn over it.
Fixture SlotOverTheStar() {
    Fixture f;
    f.search = true;
    f.starUnderSlot = true;
    return f;
}
Fixture SearchItemPeeks() {
    Fixture f;
    f.search = true;
    f.ballY = 3.4f;
    return f;
}
Fixture LongQuest() {
    Fixture f;
    f.quest =
        "Three boxes stand on the shelf and only one of them hides the ball that the puppy lost "
        "this morning in the garden. Which box is it?";
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LayoutSlips,
    ::testing::Values(
        Slip{"AnswerShowsOutsideItsCover", BallPeeks(), "x-ray answer 'Ball' leaks: ", 1},
        Slip{"SuccessMarkUnderTheTopBand", MarkUnderTheBand(),
             "the success mark at 'Mark' (shown at the win) lies under the top band", 1},
        Slip{"ThingsPastTheRightEdge", PastTheEdge(),
             "'Box' reaches past the play area's right edge", 2},
        Slip{"SunPaintedUnderTheBand", SunUnderTheBand(),
             "the backdrop's art lies under the top band around (-3.0, ", 1},
        Slip{"SlotOverArt", SlotOverTheStar(), "search slot 'Slots/Slot' covers", 1},
        Slip{"SearchItemShowsOutsideItsCover", SearchItemPeeks(), "search item 'Ball' leaks: ", 1},
        Slip{"QuestTooLong", LongQuest(), "does not fit its label at 1080x1920", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
