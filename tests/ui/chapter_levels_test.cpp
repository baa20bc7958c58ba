// The shipped chapter levels: the chapter table of the boot scene counts exactly the templates
// in each chapter's folder, every template builds with its art and a short quest, and every
// level is solved the way its picture suggests, through the real drawer or drag, input and
// physics. With HUNCH_LEVEL_SCREENSHOTS=DIR each level writes DIR/<Chapter><N>_first.png and
// _success.png.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/core/content_path.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/render/headless_display.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "modes/draw/draw_line.h"
#include "modes/play_area.h"
#include "tests/levelflow/levelflow_test_support.h"

namespace gameuitest {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using engine::PointerPhase;
using engine::Vector2;
using engine::Vector3;
using leveltest::Scene;
using nlohmann::json;

constexpr const char* kNames[] = {"Cheating", "Human", "Circle", "Around"};

json BootChapterTable() {
    std::ifstream in(std::string(HUNCH_CONTENT_DIR) + "/scenes/Boot.json");
    json boot = json::parse(in);
    for (auto& root : boot["children"])
        for (auto& c : root.value("components", json::array()))
            if (c["type"] == "GameManager") return c["listChapter"];
    return json::array();
}

int TemplatesIn(const std::string& chapter) {
    int n = 0;
    while (std::filesystem::exists(std::string(HUNCH_CONTENT_DIR) + "/LevelsChapter" + chapter +
                                   "/Level" + std::to_string(n + 1) + ".json"))
        ++n;
    return n;
}

TEST(ChapterTable, EveryRowCountsItsShippedTemplates) {
    json rows = BootChapterTable();
    ASSERT_EQ(rows.size(), 4u);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(rows[c]["chapter_Name"], kNames[c]);
        EXPECT_GE(rows[c]["maxLevel"].get<int>(), 3) << kNames[c];
        EXPECT_EQ(rows[c]["maxLevel"].get<int>(), TemplatesIn(kNames[c])) << kNames[c];
        EXPECT_GT(rows[c]["level_Unlock"].get<int>(), 0) << kNames[c];
    }
}

struct LevelCase {
    int chapter;
    int level;
};

// The mode level `n` of a chapter's source names: "Draw", "Drag", "Tap", "Wipe"...
std::string SourceModeName(const LevelCase& c) {
    const std::string dir =
        std::string(HUNCH_CONTENT_DIR) + "/levels-src/" + kNames[c.chapter] + "/";
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        return json::parse(in, nullptr, false);
    };
    const json order = read(dir + "order.json");
    const json levels = order.is_object() ? order.value("levels", json::array()) : json::array();
    if (c.level < 1 || c.level > static_cast<int>(levels.size())) return "";
    const json src = read(dir + levels[c.level - 1].get<std::string>() + ".json");
    return src.is_object() ? src.value("mode", "") : "";
}

// The manager mode level `n` of a chapter runs, as its source says (taps and wipes run on the drag
// mode's manager).
GameMode SourceMode(const LevelCase& c) {
    const std::map<std::string, GameMode> managerOf = {
        {"Draw", GameMode::Draw}, {"Delete", GameMode::Delete}, {"Drag", GameMode::Drag},
        {"Tap", GameMode::Drag},  {"Wipe", GameMode::Drag},     {"Search", GameMode::Search},
        {"Xray", GameMode::Xray}};
    const std::string mode = SourceModeName(c);
    return managerOf.count(mode) ? managerOf.at(mode) : GameMode::Draw;
}

class ChapterLevelTest : public leveltest::LevelflowTest,
                         public ::testing::WithParamInterface<LevelCase> {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        LevelflowTest::SetUp();
        engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
        engine::Resources::ClearCache();
    }

    /// The chapter level set up in a game scene with a camera and the Draw mode's drawer.
    Scene Play() {
        const LevelCase c = GetParam();
        const Chapter chapter = static_cast<Chapter>(c.chapter);
        PlayerPrefs::SetInt(std::string("CurrentLevel_Chapter_") + kNames[c.chapter], c.level);
        auto& world = engine::World::Get();
        GameObject* cameraObject = world.CreateGameObject("Main Camera");
        cameraObject->tag = "MainCamera";
        camera_ = cameraObject->AddComponent<engine::Camera>();
        camera_->orthographicSize = 10.67f;
        camera_->backgroundColor = engine::Color(1, 0.97f, 0.94f, 1);
        cameraObject->transform().localPosition = {0, 0, -10};
        Scene s = MakeScene();
        s.shell->currentChapter = chapter;
        // The chapter as long as it ships, so that its later levels are reachable too.
        s.shell->listChapter[c.chapter].maxLevel =
            BootChapterTable()[c.chapter]["maxLevel"].get<int>();
        GameObject* drawer = s.game->modeDraw_Line.get();
        GameObject* pen = world.CreateGameObject("Pen", drawer);
        pen->SetActive(false);
        auto* line = drawer->AddComponent<DrawLine>();
        line->linePrefab = {"Prefabs/Line", engine::Resources::Load("Prefabs/Line")};
        line->Pen = &pen->transform();
        RunFrames(2);
        return s;
    }

    Vector2 Screen(Vector2 world) const {
        return camera_->WorldToScreenPoint(Vector3(world.x, world.y, 0)).xy();
    }
    /// Down at the first point, one move a frame along the polyline, `hold` frames at the last,
    /// then up there.
    void Stroke(const std::vector<Vector2>& path, float step = 0.12f, int hold = 0) {
        engine::Input::InjectPointer(PointerPhase::Down, Screen(path[0]));
        RunFrames(1);
        for (size_t i = 1; i < path.size(); ++i) {
            const Vector2 a = path[i - 1], b = path[i];
            const int steps = std::max(1, static_cast<int>(Vector2::Distance(a, b) / step));
            for (int k = 1; k <= steps; ++k) {
                engine::Input::InjectPointer(
                    PointerPhase::Move, Screen(Vector2::Lerp(a, b, static_cast<float>(k) / steps)));
                RunFrames(1);
            }
        }
        // A dragged item follows the finger with some lag: keep still until it has caught up.
        for (int k = 0; k < hold; ++k) {
            engine::Input::InjectPointer(PointerPhase::Move, Screen(path.back()));
            RunFrames(1);
        }
        engine::Input::InjectPointer(PointerPhase::Up, Screen(path.back()));
        RunFrames(1);
    }
    /// The path's marks with a little run-up before the first and after the last.
    static std::vector<Vector2> DrawPath(LevelManager& level) {
        std::vector<Vector2> marks;
        for (const auto& child : level.hint->gameObject().children())
            marks.push_back(child->transform().position().xy());
        if (marks.size() >= 2) {
            const Vector2 in = (marks[0] - marks[1]).normalized() * 0.3f;
            const Vector2 out = (marks.back() - marks[marks.size() - 2]).normalized() * 0.3f;
            marks.insert(marks.begin(), marks[0] + in);
            marks.push_back(marks.back() + out);
        }
        return marks;
    }
    /// Where a move-out drag takes the item: 3 units from its place, down or up, in the area.
    static Vector2 MoveOutTarget(Vector2 from) {
        const Vector2 down = from + Vector2(0, -3.2f);
        return down.y > playarea::kMinY + 0.5f ? down : from + Vector2(0, 3.2f);
    }

    void Shot(const std::string& suffix) {
        const char* dir = std::getenv("HUNCH_LEVEL_SCREENSHOTS");
        if (!dir) return;
        engine::HeadlessDisplay display(1080, 1920);
        engine::RenderSystem::Get().RenderFrameTo(display);
        const LevelCase c = GetParam();
        display.SavePng(std::string(dir) + "/" + kNames[c.chapter] + std::to_string(c.level) + "_" +
                        suffix + ".png");
    }

    engine::Camera* camera_ = nullptr;
};

TEST_P(ChapterLevelTest, BuildsWithItsArtAndAShortQuest) {
    Scene s = Play();
    LevelManager* level = s.game->currentLevelManager();
    ASSERT_TRUE(level);
    const LevelCase c = GetParam();
    std::string upper = kNames[c.chapter];
    for (auto& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(s.title->text, upper + " - LEVEL " + std::to_string(c.level));
    ASSERT_TRUE(engine::Strings::Has(level->textQuest)) << level->textQuest;
    EXPECT_LE(engine::Strings::Get(level->textQuest).size(), 60u) << "the quest fits in two lines";
    EXPECT_EQ(s.quest->text, engine::Strings::Get(level->textQuest));
    EXPECT_TRUE(level->iconSuccess);
    EXPECT_EQ(level->mode, SourceMode(c)) << "the level runs the mode its source says";
    std::vector<engine::SpriteRenderer*> sprites;
    level->gameObject().GetComponentsInChildren(sprites, true);
    int pictures = 0;
    for (auto* r : sprites) {
        const bool point =
            level->hintInstan && r->gameObject().parent() == &level->hintInstan->gameObject();
        if (point) continue;
        EXPECT_TRUE(r->sprite) << r->gameObject().Path();
        ++pictures;
    }
    EXPECT_GE(pictures, 3);
    for (const auto& line : LogLines()) {
        EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
    }
    EXPECT_EQ(s.game->gameState, GameState::Playing);
}

// Drawn and dragged levels are solved here from their marks and targets; the others (rubbed
// out, searched with a glass, tapped, wiped) are played to their win by the level bot.
class ChapterLevelSolveTest : public ChapterLevelTest {};

TEST_P(ChapterLevelSolveTest, TheLevelIsSolvedTheWayItsPictureSuggests) {
    Scene s = Play();
    LevelManager* level = s.game->currentLevelManager();
    ASSERT_TRUE(level);
    ASSERT_TRUE(level->mode == GameMode::Draw || level->mode == GameMode::Drag);
    Shot("first");
    if (level->mode == GameMode::Draw) {
        ASSERT_TRUE(level->hint);
        EXPECT_GE(level->totalpoint, 3);
        // The points and their walls leave the finger room inside the play area.
        constexpr float kFinger = 0.5f;
        EXPECT_GE(level->posX_left, playarea::kMinX + kFinger);
        EXPECT_LE(level->posX_right, playarea::kMaxX - kFinger);
        EXPECT_GE(level->posY_bottom, playarea::kMinY + kFinger);
        EXPECT_LE(level->posY_top, playarea::kMaxY - kFinger);
        Stroke(DrawPath(*level));
    } else {
        ASSERT_TRUE(level->itemDrag && level->posSuccessDrag);
        const Vector2 from = level->itemDrag->transform().position().xy();
        const Vector2 goal = level->posSuccessDrag->position().xy();
        // A move-out item starts on its mark; any other starts well away from its place.
        if (!level->moveOut) {
            EXPECT_GT(Vector2::Distance(from, goal), 2.0f) << "the item starts away from its place";
        }
        Stroke({from, level->moveOut ? MoveOutTarget(from) : goal}, 0.1f, 40);
    }
    // Solved at release (a drawn line) or once the dragged item has settled; the win follows.
    EXPECT_NE(s.game->gameState, GameState::Playing);
    RunSeconds(1.0f);
    EXPECT_EQ(s.game->gameState, GameState::Win);
    EXPECT_TRUE(level->success->activeSelf());
    Shot("success");
}

std::vector<LevelCase> AllLevels() {
    std::vector<LevelCase> cases;
    json rows = BootChapterTable();
    for (int c = 0; c < 4 && c < static_cast<int>(rows.size()); ++c)
        for (int n = 1; n <= rows[c]["maxLevel"].get<int>(); ++n) cases.push_back({c, n});
    return cases;
}

// A tap level is won by its buttons and a wipe by the share it uncovers, not by carrying the
// drag manager's item to its mark: the level bot plays those, as it plays the others.
std::vector<LevelCase> DrawnOrDraggedLevels() {
    std::vector<LevelCase> cases;
    for (const LevelCase& c : AllLevels())
        // A tap or wipe level runs on the drag manager but is not won by carrying an item.
        if (const std::string mode = SourceModeName(c); mode == "Draw" || mode == "Drag")
            cases.push_back(c);
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<LevelCase>& info) {
    return std::string(kNames[info.param.chapter]) + std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ChapterLevelTest, ::testing::ValuesIn(AllLevels()), CaseName);
INSTANTIATE_TEST_SUITE_P(Shipped, ChapterLevelSolveTest,
                         ::testing::ValuesIn(DrawnOrDraggedLevels()), CaseName);

}  // namespace
}  // namespace gameuitest
