// A Search level played with the glass: the slots, each item found once, and success after the
// last item's return.

#include <gtest/gtest.h>

#include <vector>

#include "glass_support.h"
#include "modes/search/slot_outline.h"

namespace modestest {
namespace {

class SearchFlowTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        level_ = MakeLevel(GameMode::Search);
        GameObject* slots = Make("Destination", {0, 8}, &level_->gameObject());
        for (int i = 0; i < 4; ++i) Make("Slot" + std::to_string(i), {5.0f * i, 0}, slots);
        level_->Destination = &slots->transform();
        const Vector2 spots[] = {{-3, 0}, {0, 3}, {3, 0}};
        for (int i = 0; i < 3; ++i) {
            GameObject* item = MakeItem("Item" + std::to_string(i), spots[i]);
            level_->listObjectItem.emplace_back(item);
            GameObject* cover = MakeCover("Cover" + std::to_string(i), spots[i]);
            level_->listObjectRemove.emplace_back(cover);
        }
        glass_ = MakeGlass({0, -4});
        glass_->smoothFollow = 1;
        Frames();
    }
    /// Drags the glass so that its centre comes to `at` (the finger sits 1.1 right and below).
    void GlassTo(Vector2 at) { Move({at.x + 1.1f, at.y - 1.1f}); }
    ItemSearch* Item(int i) const { return level_->listObjectItem[i]->GetComponent<ItemSearch>(); }

    LevelManager* level_ = nullptr;
    MoveGlass* glass_ = nullptr;
};

TEST_F(SearchFlowTest, ThreeItemsUseTheFirstThreeSlotsLaidOutAtMinusTwoZeroTwo) {
    ASSERT_EQ(level_->listDestination.size(), 3u);
    const float xs[] = {-2, 0, 2};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(level_->listDestination[i]->localPosition, Vector3(xs[i], 0, 0));
        EXPECT_TRUE(level_->listDestination[i]->gameObject().activeSelf());
    }
    EXPECT_FALSE(level_->Destination->gameObject().GetChild(3)->activeSelf());
    EXPECT_EQ(level_->totalItem, 3);
}

TEST_F(SearchFlowTest, AnItemIsFoundOnceAndFliesToTheNextSlot) {
    Down({1.1f, -5.1f});
    GlassTo({0, 3});  // over item 1 first
    Frames();
    EXPECT_TRUE(Item(1)->done);
    EXPECT_EQ(level_->countItem, 1);
    GlassTo({0, 6});
    GlassTo({0, 3});  // over it again
    Frames();
    EXPECT_EQ(level_->countItem, 1);
    Seconds(1.4f);
    const Vector3 slot = level_->listDestination[0]->position();
    EXPECT_NEAR(level_->listObjectItem[1]->transform().position().x, slot.x, 1e-4);
    EXPECT_NEAR(level_->listObjectItem[1]->transform().position().y, slot.y, 1e-4);
    EXPECT_NEAR(level_->listObjectItem[1]->transform().localScale.x, 1, 1e-4);
}

// Two items are found and back in their slots before the third is found: success waits for
// the third one's pop (0.3 s) and return (1 s).
TEST_F(SearchFlowTest, SuccessComesWithTheLastItemsReturn) {
    Down({1.1f, -5.1f});
    for (Vector2 spot : {Vector2{-3, 0}, Vector2{0, 3}}) {
        GlassTo({spot.x, spot.y - 2});
        GlassTo(spot);
    }
    Seconds(1.6f);
    EXPECT_EQ(level_->countItem, 2);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    GlassTo({3, -2});
    GlassTo({3, 0});
    Frames();  // the trigger meets the last item in this frame's physics step
    ASSERT_TRUE(Item(2)->done);
    Seconds(1.26f);
    EXPECT_EQ(game_->gameState, GameState::Playing);
    Seconds(0.06f);
    EXPECT_EQ(game_->gameState, GameState::Success);
    EXPECT_TRUE(level_->isWin);
    Seconds(0.45f);  // the covers have lifted away and are hidden
    for (const auto& cover : level_->listObjectRemove) EXPECT_FALSE(cover->activeSelf());
}

TEST_F(SearchFlowTest, HintRaisesTheItemsOverTheCoversEveryHalfSecondUntilThePress) {
    auto order = [&](int i) {
        return level_->listObjectItem[i]->GetComponent<engine::SpriteRenderer>()->sortingOrder;
    };
    game_->isShowHint = true;
    level_->ShowHintSearch();
    Seconds(0.46f);
    EXPECT_EQ(order(0), 3);
    Seconds(0.06f);
    EXPECT_EQ(order(0), 7);
    EXPECT_EQ(order(2), 7);
    Seconds(0.5f);
    EXPECT_EQ(order(0), 3);
    Seconds(0.5f);
    EXPECT_EQ(order(0), 7);
    Down({4, -5});  // a press on the play area ends the hint at the next half-second step
    EXPECT_FALSE(game_->isShowHint);
    Seconds(0.52f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(order(i), 3);
}

TEST_F(SearchFlowTest, TheLensShowsWhatLiesUnderACover) {
    auto* cover = level_->listObjectRemove[0]->GetComponent<LensCover>();
    Down({1.1f, -5.1f});
    GlassTo({-3, 0});  // lens centre on the cover's centre
    const auto texture = cover->workingTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetPixel32(100, 100).a, 0);  // the cover's middle is see-through
    EXPECT_EQ(texture->GetPixel32(2, 2).a, 255);    // its corner, outside the lens, is not
    GlassTo({3, 0});
    EXPECT_EQ(texture->GetPixel32(100, 100).a, 255);  // covered again once the lens moves on
    EXPECT_TRUE(cover->holeBox().empty());
}

// With outlines declared on the row, each slot shows the silhouette of its own item until that
// item lands there, whatever order the items are found in.
class SlotOutlineTest : public SearchFlowTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        level_ = MakeLevel(GameMode::Search);
        GameObject* slots = Make("Destination", {0, 8}, &level_->gameObject());
        slots->AddComponent<SlotOutline>()->alpha = 0.4f;
        for (int i = 0; i < 3; ++i) Make("Slot" + std::to_string(i), {}, slots);
        level_->Destination = &slots->transform();
        for (int i = 0; i < 3; ++i) {
            GameObject* item = MakeItem("Item" + std::to_string(i), spots_[i]);
            level_->listObjectItem.emplace_back(item);
        }
        glass_ = MakeGlass({0, -4});
        glass_->smoothFollow = 1;
        Frames();
    }
    engine::GameObject* Outline(int slot) const {
        return SlotOutline::OutlineIn(*level_->listDestination[slot]);
    }
    const Vector2 spots_[3] = {{-3, 0}, {0, 3}, {3, 0}};
};

TEST_F(SlotOutlineTest, EachSlotShowsItsItemsShapeUntilThatItemLandsInIt) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(Outline(i), nullptr) << i;
        auto* shape = Outline(i)->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(shape->sprite,
                  level_->listObjectItem[i]->GetComponent<engine::SpriteRenderer>()->sprite);
        EXPECT_EQ(shape->color.r, 0);
        EXPECT_FLOAT_EQ(shape->color.a, 0.4f);
        EXPECT_LT(shape->sortingOrder, 3) << "under the item that lands on it";
    }
    const int orders[][3] = {{2, 0, 1}, {1, 2, 0}, {0, 1, 2}};
    for (const auto& order : orders) {
        TearDown();  // a fresh level for each order
        SetUp();
        Down({1.1f, -5.1f});
        std::vector<bool> landed(3, false);
        for (int i : order) {
            GlassTo({spots_[i].x, spots_[i].y - 2});
            GlassTo(spots_[i]);
            Frames();
            Seconds(1.4f);
            landed[i] = true;
            const Vector3 slot = level_->listDestination[i]->position();
            EXPECT_NEAR(level_->listObjectItem[i]->transform().position().x, slot.x, 1e-4) << i;
            EXPECT_NEAR(level_->listObjectItem[i]->transform().position().y, slot.y, 1e-4) << i;
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(Outline(k)->activeSelf(), !landed[k]) << "slot " << k << " after " << i;
        }
        EXPECT_EQ(game_->gameState, GameState::Success);
    }
}

}  // namespace
}  // namespace modestest
