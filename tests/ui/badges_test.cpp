// Every level, main or chapter, wears the badge of what the player does on it, set up by the
// real game scene with the shipped levels.

#include <map>

#include "engine/ui/text.h"
#include "tests/ui/shipped_scenes_test_support.h"

namespace gameuitest {
namespace {

using engine::PlayerPrefs;

using BadgesTest = ShippedScenesTest;

// Boots once and then stays in the one game scene: for each level it saves the level number and
// calls SetupLevel instead of loading the scene again. The 26 main levels come first because the
// chapter loop leaves the shell on a chapter, which would change what SetupLevel builds.
TEST_F(BadgesTest, EveryLevelWearsTheBadgeOfItsKindOfPlay) {
    for (const char* seen : {"FirstTutLv1", "FirstTutLv2", "FirstTutLv3", "FirstTutLv7"})
        PlayerPrefs::SetInt(seen, 1);
    ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
    ArriveIn("GamePlay");
    GamePlayManager* game = GamePlayManager::Instance();
    GameManager* shell = GameManager::Instance();
    const std::map<std::string, std::string> captions = {
        {"ModeDrawUI", "Draw"},     {"ModeDeleteUI", "Rub out"}, {"ModeDragUI", "Drag"},
        {"ModeSearchUI", "Search"}, {"ModeXrayUI", "X-ray"},     {"ModeTapUI", "Tap"},
        {"ModeWipeUI", "Wipe"}};
    // What the player does on each level, as its design says.
    const char* const D = "ModeDrawUI";
    const char* const R = "ModeDeleteUI";
    const char* const G = "ModeDragUI";
    const char* const S = "ModeSearchUI";
    const char* const X = "ModeXrayUI";
    const char* const T = "ModeTapUI";
    const char* const W = "ModeWipeUI";
    const std::vector<const char*> main = {D, D, R, D, D, S, D, D, D, D, G, X, R,
                                           G, S, X, T, R, G, S, X, T, R, W, S, X};
    const std::vector<const char*> chapter = {D, G, D};
    // Collects every active panel, so two badges at once, or none, fail the comparison just as a
    // wrong one does.
    auto shownBadge = [&] {
        std::vector<std::string> shown;
        for (const auto& panel : game->listUIMode)
            if (panel && panel->activeSelf()) shown.push_back(panel->name());
        return shown;
    };
    // A failed ASSERT in here returns from the lambda only, so the loops go on to the next level
    // and one run can report several wrong badges; `where` tells them apart.
    auto check = [&](const std::string& where, const char* want) {
        game->SetupLevel();
        RunFrames(1);
        ASSERT_EQ(shownBadge(), std::vector<std::string>{want}) << where;
        engine::GameObject* panel = engine::World::Get().FindByPath(std::string("Canvas/") + want);
        ASSERT_TRUE(panel) << want;
        auto* caption = panel->GetComponentInChildren<engine::Text>();
        ASSERT_TRUE(caption) << want;
        EXPECT_EQ(caption->text, captions.at(want)) << where;
    };
    // A level without a row, or a row without a level, stops the test before the loop.
    ASSERT_EQ(static_cast<size_t>(shell->maxLevel), main.size());
    for (size_t i = 0; i < main.size(); ++i) {
        // Saved levels count from 1 and the table from 0: i = 2 saves level 3 and expects main[2],
        // "ModeDeleteUI" with the caption "Rub out".
        PlayerPrefs::SetInt("CurrentLevel", static_cast<int>(i + 1));
        check("level " + std::to_string(i + 1), main[i]);
    }
    for (int c = 0; c < 4; ++c) {
        const auto chapterOf = static_cast<Chapter>(c);
        shell->currentChapter = chapterOf;
        for (size_t i = 0; i < chapter.size(); ++i) {
            // Each chapter keeps its level under a key of its own, so both this key and
            // currentChapter must be set before SetupLevel.
            PlayerPrefs::SetInt("CurrentLevel_Chapter_" + std::string(engine::EnumName(chapterOf)),
                                static_cast<int>(i + 1));
            check(std::string(engine::EnumName(chapterOf)) + " " + std::to_string(i + 1),
                  chapter[i]);
        }
    }
}

}  // namespace
}  // namespace gameuitest
