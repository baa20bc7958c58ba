// The erasable picture: its touch area, its pixel mapping, its verdicts and its restore.

#include <gtest/gtest.h>

#include "delete_support.h"

namespace modestest {
namespace {

class ObjectEraserTest : public ModesTest {
  protected:
    void SetUp() override {
        ModesTest::SetUp();
        MakeLevel(GameMode::Delete);
    }
};

TEST_F(ObjectEraserTest, FirstFrameCopiesThePictureAndRegisters) {
    Eraser* brush = MakeBrush(3);
    // Every pixel has alpha 20, about 0.078, which is too faint to count. The picture still gets
    // its working texture and its place in the brush's list.
    ObjectEraser* picture = MakePicture("Cloud", {1, 2}, 40, 30, true, 0.5f, {255, 255, 255, 20});
    Frames();
    ASSERT_TRUE(picture->workingTexture());
    EXPECT_EQ(picture->workingTexture()->width(), 40);
    EXPECT_FLOAT_EQ(picture->totalPixels(), 0);  // alpha 20 / 255 is below 0.1
    ASSERT_EQ(brush->objectErasers.size(), 1u);
    EXPECT_EQ(brush->objectErasers[0].get(), picture);
    auto* sprite = picture->GetComponent<engine::SpriteRenderer>()->sprite.get();
    // The renderer must show the working copy, or erasing would not be seen. The new sprite keeps
    // a centred pivot and 100 pixels per unit, so the picture neither moves nor changes size.
    EXPECT_EQ(sprite->texture().get(), picture->workingTexture().get());
    EXPECT_EQ(sprite->pivot(), Vector2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100);
    const engine::Rect area = picture->touchArea();
    // Half of 40 pixels at 100 per unit is 0.2, and 0.26 is added on each side: the area starts at
    // x 0.54 and is 0.92 wide.
    EXPECT_FLOAT_EQ(area.x, 1 - 0.2f - 0.26f);
    EXPECT_FLOAT_EQ(area.y, 2 - 0.15f - 0.26f);
    EXPECT_FLOAT_EQ(area.width, 0.4f + 0.52f);
    EXPECT_FLOAT_EQ(area.height, 0.3f + 0.52f);
}

TEST_F(ObjectEraserTest, TouchAreaIncludesLeftAndBottomEdgesOnly) {
    ObjectEraser* picture = MakePicture("P", {0, 0}, 100, 100, true, 0.5f);
    Frames();
    // The edges are taken from the area itself, so the comparisons run on exactly the values
    // CheckCollision uses and a rounding difference cannot decide a case.
    const engine::Rect a = picture->touchArea();
    const struct {
        const char* where;
        Vector2 at;
        bool touches;
    } cases[] = {
        {"left edge", {a.x, 0}, true},
        {"bottom edge", {0, a.y}, true},
        {"right edge", {a.xMax(), 0}, false},
        {"top edge", {0, a.yMax()}, false},
        {"lower-left corner", {a.x, a.y}, true},
        {"centre", {0, 0}, true},
        {"just left of it", {a.x - 0.001f, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(picture->CheckCollision({c.at.x, c.at.y, 0}) == picture, c.touches) << c.where;
}

TEST_F(ObjectEraserTest, StepClearsTheCapsuleAndCountsIt) {
    // Placed away from the origin, so that the mapping from world to pixel fails the test if it
    // ignores the picture's position.
    const Vector2 at{0.5f, -1};
    ObjectEraser* picture = MakePicture("P", at, 64, 32, true, 0.5f);
    Frames();
    // Only sets where the stroke begins, without clearing. UpdateTexture then clears the capsule
    // from that pixel to the new one and makes the new one the start of the next step.
    picture->UpdateLastPos(PixelCentre(at, 64, 32, 10, 10));
    EXPECT_EQ(picture->lastPixel(), (Vector2Int{10, 10}));
    EXPECT_EQ(ClearedIn(*picture), 0);
    picture->UpdateTexture(PixelCentre(at, 64, 32, 20, 10), 3);
    EXPECT_EQ(picture->lastPixel(), (Vector2Int{20, 10}));
    // Columns 10-20 with rows 7-12 (row 13 lies outside the visited box), the left cap at
    // x 7-9 (1 + 5 + 5 pixels) and the right cap at x 21-22 (5 + 5; x = 23 is not visited).
    const int cleared = ClearedIn(*picture);
    // 66 for the middle columns, 11 for the left cap and 10 for the right, 87 in all. At x 8 the
    // offset of 2 leaves 9 - 4 = 5 for the squared height, so rows 8 to 12 are cleared, which is 5
    // pixels.
    EXPECT_EQ(cleared, 11 * 6 + 11 + 10);
    EXPECT_FLOAT_EQ(picture->countedPixels(), float(cleared));
    EXPECT_EQ(ClearedOnTexture(*picture), cleared);
}

TEST_F(ObjectEraserTest, RestoreShowsTheInitialPixelsAndKeepsTheCount) {
    const Vector2 at{0, 0};
    ObjectEraser* picture = MakePicture("P", at, 50, 50, false, 0.1f);
    Frames();
    picture->UpdateLastPos(PixelCentre(at, 50, 50, 5, 5));
    picture->UpdateTexture(PixelCentre(at, 50, 50, 40, 40), 4);
    ASSERT_GT(ClearedOnTexture(*picture), 0);
    const float counted = picture->countedPixels();
    // Restoring leaves the counter alone, so a stroke can still be judged after its pixels are
    // back. It is Checkdone that sets the counter to zero.
    picture->BackDefault();
    EXPECT_EQ(ClearedIn(*picture), 0);
    EXPECT_EQ(ClearedOnTexture(*picture), 0);
    EXPECT_FLOAT_EQ(picture->countedPixels(), counted);
    EXPECT_EQ(picture->GetComponent<engine::SpriteRenderer>()->sprite->texture().get(),
              picture->workingTexture().get());
}

// With accept set, the cleared share must reach the ratio; without it, the share must stay below
// the ratio.
struct Verdict {
    bool accept;
    float ratio;
    float cleared;
    bool passes;
};

TEST_F(ObjectEraserTest, VerdictOnTheShareClearedAndCounterZeroed) {
    // The pairs sit on either side of the limit. At 0.6 of 1000, 600 passes and 599 fails; for a
    // picture to be kept at 0.1, 99 passes while exactly 100 already fails.
    const Verdict cases[] = {
        {true, 0.6f, 600, true},   {true, 0.6f, 599, false}, {false, 0.1f, 99, true},
        {false, 0.1f, 100, false}, {true, 0.6f, 1000, true}, {false, 0.1f, 0, true},
    };
    for (const auto& c : cases) {
        ObjectEraser* picture = MakePicture("P", {0, 0}, 10, 10, c.accept, c.ratio);
        // No frame is run after the picture is made, so the counts set here are the ones judged.
        picture->SetCountsForTest(1000, c.cleared);
        EXPECT_EQ(picture->Checkdone(), c.passes) << c.cleared << " of 1000, ratio " << c.ratio;
        EXPECT_FLOAT_EQ(picture->countedPixels(), 0);
    }
}

TEST_F(ObjectEraserTest, PictureWithoutVisiblePixelsNeverBlocksAWin) {
    ObjectEraser* stays = MakePicture("Ghost", {0, 0}, 10, 10, false, 0.1f);
    // A total of 0 allows no share to be computed, so the 3 cleared pixels are ignored: a picture
    // to be kept passes, one to be erased does not.
    stays->SetCountsForTest(0, 3);
    EXPECT_TRUE(stays->Checkdone());
    ObjectEraser* toErase = MakePicture("Ghost2", {0, 0}, 10, 10, true, 0.5f);
    toErase->SetCountsForTest(0, 3);
    EXPECT_FALSE(toErase->Checkdone());
}

TEST_F(ObjectEraserTest, UnreadablePictureStaysOutOfTheVerdict) {
    Eraser* brush = MakeBrush(3);
    // The object gets a collider and the eraser component but no picture to copy. It is never
    // added to the brush's list, and with that list empty CheckWin reports no win.
    GameObject* o = Make("NoSprite");
    o->AddComponent<engine::BoxCollider2D>();
    o->AddComponent<ObjectEraser>();
    Frames();
    EXPECT_TRUE(brush->objectErasers.empty());
    EXPECT_FALSE(brush->CheckWin());
}

}  // namespace
}  // namespace modestest
