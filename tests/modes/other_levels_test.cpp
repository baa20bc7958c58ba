// Every Delete, Drag, Search, X-ray and tutorial level template builds, carries what its mode
// needs, and runs its first frames without a problem in the log.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_types.h"
#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/strings.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "log_capture.h"
#include "modes/delete/object_eraser.h"
#include "modes/drag/item_drag.h"
#include "modes/glass/item_search.h"
#include "modes/glass/lens_cover.h"
#include "modes/register_modes.h"
#include "modes/tutorial/level1_tutorial.h"
#include "modes/tutorial/level2_tutorial.h"
#include "modes/tutorial/tap_choice.h"
#include "modes/tutorial/tap_order.h"
#include "other_modes_fixture.h"

namespace modestest {
namespace {

// Reads the level order from the content folder once, at start-up, and turns each entry with a
// known mode into a test parameter. Each case then builds that level's template in a fresh engine,
// checks the fields its mode relies on, and runs three frames while a log capture listens. A
// separate test counts the levels of each mode, so a content folder that cannot be read fails
// there instead of quietly giving no cases.
struct LevelCase {
    int number;
    GameMode mode;
};

// The main sequence's levels other than Draw, as their sources say (the scripted tap levels and the
// wipe level run on the drag mode's manager).
std::vector<LevelCase> ShippedLevels() {
    const std::map<std::string, GameMode> managerOf = {
        {"Delete", GameMode::Delete}, {"Drag", GameMode::Drag},     {"Tap", GameMode::Drag},
        {"Wipe", GameMode::Drag},     {"Search", GameMode::Search}, {"Xray", GameMode::Xray}};
    const std::string dir = std::string(HUNCH_CONTENT_DIR) + "/levels-src/Main/";
    auto read = [](const std::string& path) {
        std::ifstream in(path);
        // Exceptions are off, so a missing or malformed file gives a discarded value that
        // is_object() rejects. A throw here would end the program, as this runs during static
        // initialization.
        return nlohmann::json::parse(in, nullptr, false);
    };
    std::vector<LevelCase> out;
    const nlohmann::json order = read(dir + "order.json");
    if (!order.is_object()) return out;
    int number = 0;
    for (const auto& name : order.value("levels", nlohmann::json::array())) {
        // Counts every entry, including those skipped below, because the number names the
        // template. With a Draw level first and a Delete level second, the result is {2, Delete},
        // loaded as Levels/Level2.
        ++number;
        const nlohmann::json src = read(dir + name.get<std::string>() + ".json");
        const std::string mode = src.is_object() ? src.value("mode", "") : "";
        if (managerOf.count(mode)) out.push_back({number, managerOf.at(mode)});
    }
    return out;
}

// Filled during static initialization, so the list is complete before the parameterized cases are
// registered from it.
const std::vector<LevelCase> kLevels = ShippedLevels();

class OtherLevelsTest : public ModesTest, public ::testing::WithParamInterface<LevelCase> {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
        static bool more = false;
        // The type registry outlives a single test, so the extra types are added once per process.
        // The base SetUp must come first: it registers the core types and resets the engine.
        if (!more) {
            engine::registerAudioTypes(engine::TypeRegistry::Get());
            registerModesTypes(engine::TypeRegistry::Get());
            more = true;
        }
    }
    // Returns null on each failure after recording it, and the caller's ASSERT then stops the
    // case. ASSERT cannot be used here because the function returns a value.
    LevelManager* Load(int n) {
        auto prefab = engine::Resources::Load("Levels/Level" + std::to_string(n));
        EXPECT_TRUE(prefab);
        if (!prefab) return nullptr;
        GameObject* level = engine::Instantiate(*prefab);
        EXPECT_TRUE(level);
        return level ? level->GetComponent<LevelManager>() : nullptr;
    }
};

TEST_P(OtherLevelsTest, TemplateCarriesWhatItsModeNeeds) {
    // Created before the template is loaded, so problems logged while the level is being built
    // count too.
    LogCapture log;
    const LevelCase c = GetParam();
    game_->gameMode = c.mode;
    LevelManager* lm = Load(c.number);
    ASSERT_TRUE(lm) << c.number;
    EXPECT_EQ(lm->mode, c.mode);
    ASSERT_TRUE(engine::Strings::Has(lm->textQuest)) << lm->textQuest;
    EXPECT_LE(engine::Strings::Get(lm->textQuest).size(), 70u) << "a quest line fits in two lines";
    EXPECT_TRUE(lm->iconSuccess);
    GameObject& root = lm->gameObject();
    switch (c.mode) {
        case GameMode::Delete: {
            EXPECT_TRUE(lm->first && lm->success);
            std::vector<ObjectEraser*> pictures;
            root.GetComponentsInChildren(pictures, true);
            bool anyToErase = false;
            // One picture with the flag is enough; others in the level may lack it.
            for (auto* p : pictures) anyToErase = anyToErase || p->_isAccept;
            EXPECT_TRUE(anyToErase);
            break;
        }
        case GameMode::Drag: {
            // The tap levels are Drag levels without an item: their script judges the presses.
            const bool tutorial = root.GetComponentInChildren<Level1_Tutorial>(true) ||
                                  root.GetComponentInChildren<Level2_Tutorial>(true) ||
                                  root.GetComponentInChildren<TapChoice>(true) ||
                                  root.GetComponentInChildren<TapOrder>(true);
            // Item and target must be both present without a tap script and both absent with one.
            // An item without a target fails on the next line.
            EXPECT_EQ(static_cast<bool>(lm->itemDrag), !tutorial);
            EXPECT_EQ(static_cast<bool>(lm->posSuccessDrag), !tutorial);
            if (lm->itemDrag) {
                EXPECT_TRUE(lm->itemDrag->GetComponent<ItemDrag>());
            }
            break;
        }
        case GameMode::Search: {
            ASSERT_TRUE(lm->Destination);
            // Spare slots are allowed: three items in a row of four pass, but four items in a row
            // of three would leave one without a place.
            EXPECT_GE(lm->Destination->gameObject().childCount(), lm->listObjectItem.size());
            for (const auto& item : lm->listObjectItem) {
                ASSERT_TRUE(item);
                EXPECT_EQ(item->tag, "ObjectSearch");
                EXPECT_TRUE(item->GetComponent<ItemSearch>());
                EXPECT_TRUE(item->GetComponent<engine::Collider2D>());
                // The resting order that the hint returns to after raising an item above the
                // covers.
                EXPECT_EQ(item->GetComponent<engine::SpriteRenderer>()->sortingOrder, 3);
            }
            for (const auto& cover : lm->listObjectRemove)
                EXPECT_TRUE(cover && cover->GetComponent<LensCover>());
            break;
        }
        case GameMode::Xray: {
            EXPECT_TRUE(lm->posSuccessXray);
            int targets = 0;
            std::vector<ItemSearch*> found;
            root.GetComponentsInChildren(found, true);
            // Only tagged items count, inactive ones included. An ItemSearch without the tag is
            // allowed and is not a target.
            for (auto* f : found) targets += f->gameObject().tag == "ObjectSearch";
            EXPECT_EQ(targets, 1);
            for (const auto& cover : lm->listObjectRemove_Xray)
                EXPECT_TRUE(cover && cover->GetComponent<LensCover>() &&
                            cover->GetComponent<engine::SpriteRenderer>());
            break;
        }
        // Not reached, since ShippedLevels lists no Draw level.
        case GameMode::Draw:
            break;
    }
    Frames(3);
    EXPECT_EQ(game_->gameState, GameState::Playing) << "no level wins by itself";
    for (const auto& line : log.Lines()) {
        // rfind with position 0 matches only at the start of the line, so a message that merely
        // mentions an error further on passes.
        EXPECT_EQ(line.rfind("error", 0), std::string::npos) << line;
        EXPECT_EQ(line.rfind("warning", 0), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, OtherLevelsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) {
                             // Test names must be unique, and they are because each entry in the
                             // order has its own number.
                             return "Level" + std::to_string(info.param.number);
                         });

TEST(OtherLevelsNumbers, EachModeHasAtLeastFourLevelsAndOneMoveOut) {
    ASSERT_FALSE(kLevels.empty()) << "no level sources read from " << HUNCH_CONTENT_DIR;
    std::map<GameMode, int> count;
    for (const auto& c : kLevels) ++count[c.mode];
    // operator[] gives 0 for a mode with no levels, so the check fails with a count instead of
    // throwing.
    EXPECT_GE(count[GameMode::Delete], 4);
    EXPECT_GE(count[GameMode::Search], 4);
    EXPECT_GE(count[GameMode::Xray], 4);
    EXPECT_GE(count[GameMode::Drag], 6);  // four drag levels and the two tutorials
}

}  // namespace
}  // namespace modestest
