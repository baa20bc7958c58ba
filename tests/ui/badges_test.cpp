// Every level, main or chapter, wears the badge of what the player does on it, set up by the
// real game scene with the shipped levels.

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/ui/text.h"
#include "tests/ui/shipped_scenes_test_support.h"

namespace gameuitest {
namespace {

using engine::PlayerPrefs;

using BadgesTest = ShippedScenesTest;

// The parsed file; an empty object, and a failure, when it is missing or not JSON.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    // With exceptions off, a missing file or broken text yields a discarded value, which is not an
    // object, so both cases end in the failure below instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    EXPECT_TRUE(doc.is_object()) << path << " is missing or not a JSON object";
    // Callers use value(), which throws on anything but an object; the empty one lets them fall
    // back to their defaults.
    return doc.is_object() ? doc : nlohmann::json::object();
}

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
    // What the player does on each level, as its source says; each sequence's levels in the
    // order its order file lists them.
    const std::map<std::string, std::string> badgeOf = {
        {"Draw", "ModeDrawUI"},     {"Delete", "ModeDeleteUI"}, {"Drag", "ModeDragUI"},
        {"Search", "ModeSearchUI"}, {"Xray", "ModeXrayUI"},     {"Tap", "ModeTapUI"},
        {"Wipe", "ModeWipeUI"}};
    auto designed = [&](const std::string& sequence) {
        std::vector<std::string> badges;
        const std::string dir = std::string(HUNCH_CONTENT_DIR) + "/levels-src/" + sequence + "/";
        // value() returns a copy that the loop keeps alive, so the temporary document may go
        // before the first pass. Without a "levels" list the loop runs zero times, and the
        // callers' emptiness checks fail.
        for (const auto& name :
             ReadJson(dir + "order.json").value("levels", nlohmann::json::array())) {
            const std::string mode =
                ReadJson(dir + name.get<std::string>() + ".json").value("mode", "");
            EXPECT_TRUE(badgeOf.count(mode)) << sequence << "/" << name << ": mode " << mode;
            // An unknown mode still takes its slot, so entry i stays level i + 1 and the size can
            // be compared with maxLevel.
            badges.push_back(badgeOf.count(mode) ? badgeOf.at(mode) : mode);
        }
        return badges;
    };
    const std::vector<std::string> main = designed("Main");
    ASSERT_FALSE(main.empty());
    auto shownBadge = [&] {
        std::vector<std::string> shown;
        for (const auto& panel : game->listUIMode)
            if (panel && panel->activeSelf()) shown.push_back(panel->name());
        return shown;
    };
    // An ASSERT in here leaves only this lambda: the calling loop goes on to the next level.
    // Callers write the level's pref before calling.
    auto check = [&](const std::string& where, const std::string& want) {
        game->SetupLevel();
        RunFrames(1);
        // Comparing the whole list also fails when no badge shows, or when the previous level's
        // badge is still on beside the new one.
        ASSERT_EQ(shownBadge(), std::vector<std::string>{want}) << where;
        engine::GameObject* panel = engine::World::Get().FindByPath("Canvas/" + want);
        ASSERT_TRUE(panel) << want;
        auto* caption = panel->GetComponentInChildren<engine::Text>();
        ASSERT_TRUE(caption) << want;
        EXPECT_EQ(caption->text, captions.at(want)) << where;
    };
    ASSERT_EQ(static_cast<size_t>(shell->maxLevel), main.size());
    // The main levels go first: the chapter loop below sets currentChapter and never puts it back.
    for (size_t i = 0; i < main.size(); ++i) {
        PlayerPrefs::SetInt("CurrentLevel", static_cast<int>(i + 1));
        check("level " + std::to_string(i + 1), main[i]);
    }
    for (int c = 0; c < 4; ++c) {
        // The number serves as enum value and as listChapter index, and the enum's name picks the
        // folder and the pref: 2 is Circle, read from levels-src/Circle and played through
        // CurrentLevel_Chapter_Circle.
        const auto chapterOf = static_cast<Chapter>(c);
        shell->currentChapter = chapterOf;
        const std::vector<std::string> chapter = designed(std::string(engine::EnumName(chapterOf)));
        ASSERT_FALSE(chapter.empty());
        ASSERT_EQ(static_cast<size_t>(shell->listChapter.at(c).maxLevel), chapter.size());
        for (size_t i = 0; i < chapter.size(); ++i) {
            PlayerPrefs::SetInt("CurrentLevel_Chapter_" + std::string(engine::EnumName(chapterOf)),
                                static_cast<int>(i + 1));
            check(std::string(engine::EnumName(chapterOf)) + " " + std::to_string(i + 1),
                  chapter[i]);
        }
    }
}

}  // namespace
}  // namespace gameuitest
