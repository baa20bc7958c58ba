// Pictures decoded ahead on a worker, and pictures that let go of their CPU pixels once a
// renderer holds them: what a player sees and what code reads must not change either way.

#include <filesystem>
#include <fstream>

#include "engine/core/content_path.h"
#include "render_test_support.h"

namespace rendertest {
namespace {

using engine::Color32;
using engine::Sprite;
using engine::Texture2D;

constexpr const char* kStar = "art/test/star.svg";
constexpr const char* kTree = "art/test/tree.svg";

// The sprite cache is static and outlives a single test, so it is emptied both before and after
// each one. Otherwise the counts returned by Prefetch would depend on which tests ran earlier.
class PictureCacheTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        Sprite::ClearCache();
    }
    void TearDown() override {
        Sprite::ClearCache();
        // Empty unless UseContent ran, in which case the content root must go back for the tests
        // that follow in this process.
        if (!savedRoot_.empty()) engine::ContentPath::SetRoot(savedRoot_);
        RenderTest::TearDown();
    }
    /// A content folder of its own holding `files` (path, bytes).
    void UseContent(const std::vector<std::pair<std::string, std::string>>& files) {
        // One folder a test: CTest runs the tests side by side.
        const auto dir =
            std::filesystem::path(::testing::TempDir()) /
            ("picture_cache_" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run may have left its folder behind, and stale files would still resolve.
        std::filesystem::remove_all(dir);
        for (const auto& [path, bytes] : files) {
            std::filesystem::create_directories((dir / path).parent_path());
            // The stream is a temporary, so the file is flushed and closed by the end of this
            // statement. Binary mode keeps the line endings inside image bytes as they are.
            std::ofstream(dir / path, std::ios::binary) << bytes;
        }
        // Call UseContent at most once a test: a second call would save the temporary folder as
        // the root to restore.
        savedRoot_ = engine::ContentPath::Root();
        engine::ContentPath::SetRoot(dir.string());
    }
    // Reads a file through the current content root, and the path must resolve. Used inside the
    // arguments of UseContent it still sees the original root, since arguments are evaluated
    // before the call switches it.
    static std::string Bytes(const char* contentPath) {
        std::ifstream in(*engine::ContentPath::Resolve(contentPath), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

  private:
    std::string savedRoot_;
};

TEST_F(PictureCacheTest, APictureDecodedAheadIsTheSameAsOneDecodedOnLoad) {
    // Loaded before the prefetch, because Texture2D::Load would otherwise take the picture decoded
    // ahead and leave nothing to compare it with.
    auto direct = Texture2D::Load(kTree);
    ASSERT_TRUE(direct);
    // The repeated path counts once and the path leading out of the content folder is not counted,
    // hence 1 from three entries.
    EXPECT_EQ(Sprite::Prefetch({kTree, kTree, "../outside.svg"}), 1u);
    EXPECT_EQ(Sprite::prefetchedCount(), 1u);
    auto ahead = Sprite::Load(kTree);
    ASSERT_TRUE(ahead);
    // Load takes the decoded picture over, so it no longer counts as held ahead.
    EXPECT_EQ(Sprite::prefetchedCount(), 0u);
    EXPECT_EQ(ahead->texture()->width(), direct->width());
    EXPECT_EQ(ahead->texture()->GetPixels32(), direct->GetPixels32());
    EXPECT_EQ(Sprite::Prefetch({kTree}), 0u) << "already cached";
}

// The browser's way: no worker, one picture a frame on the main thread, in the order asked.
TEST_F(PictureCacheTest, InFramesEachSliceDecodesOnePictureInTheOrderAsked) {
    auto direct = Texture2D::Load(kTree);
    ASSERT_TRUE(direct);
    Sprite::SetDecodeAheadInFrames(true);
    EXPECT_EQ(Sprite::Prefetch({kTree, kStar}), 2u);
    EXPECT_FALSE(Sprite::IsReady(kTree)) << "nothing is decoded before its frame's slice";
    EXPECT_TRUE(Sprite::DecodeAheadSlice());
    EXPECT_TRUE(Sprite::IsReady(kTree));
    EXPECT_FALSE(Sprite::IsReady(kStar));
    // Taken before its slice: decoded on load, and its slice then has nothing to do.
    auto star = Sprite::Load(kStar);
    ASSERT_TRUE(star);
    EXPECT_FALSE(Sprite::DecodeAheadSlice());
    auto tree = Sprite::Load(kTree);
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->texture()->GetPixels32(), direct->GetPixels32());
    // A picture no longer wanted is dropped with its slice.
    Sprite::ClearCache();
    EXPECT_EQ(Sprite::Prefetch({kStar}), 1u);
    Sprite::PruneCache();
    Sprite::PruneCache();
    EXPECT_FALSE(Sprite::DecodeAheadSlice());
    Sprite::SetDecodeAheadInFrames(false);
}

TEST_F(PictureCacheTest, AMaterialsPictureIsDecodedAheadThroughTheFilesThatNameIt) {
    UseContent({{"scenes/Game.json", R"({"sprite": "art/a.svg", "material": "materials/m.json"})"},
                {"materials/m.json", R"({"shader": "Sprite", "_MainTex": "art/b.svg"})"},
                {"art/a.svg", Bytes(kStar)},
                {"art/b.svg", Bytes(kTree)}});
    // Without the second argument only pictures named in the scene file itself are found, here
    // a.svg. With true the material file is followed too; a.svg is already held, so the 1 returned
    // then is b.svg.
    EXPECT_EQ(Sprite::PrefetchPicturesOf("scenes/Game.json"), 1u);
    EXPECT_FALSE(Sprite::IsReady("art/b.svg"));
    EXPECT_EQ(Sprite::PrefetchPicturesOf("scenes/Game.json", true), 1u);
    ASSERT_TRUE(Sprite::IsReady("art/b.svg"));
    // A material loads its texture by path, not through the sprite cache: it takes it too.
    auto texture = Texture2D::Load("art/b.svg");
    ASSERT_TRUE(texture);
    EXPECT_FALSE(Sprite::IsReady("art/b.svg"));
    // The first load used up the copy decoded ahead, so the second one decodes the file anew and
    // both ways must give the same pixels.
    EXPECT_EQ(texture->GetPixels32(), Texture2D::Load("art/b.svg")->GetPixels32());
}

TEST_F(PictureCacheTest, DecodesAheadOutliveTheNextSceneLoadButNotTheOneAfter) {
    // What a screen asks for is there for the scene it leads to; unasked, it goes after that.
    ASSERT_EQ(Sprite::Prefetch({kTree, kStar}), 2u);
    // PruneCache stands for a scene load here. Both pictures survive the first; only the tree is
    // asked for again, so the second drops the star and the third drops the tree.
    Sprite::PruneCache();
    EXPECT_TRUE(Sprite::IsReady(kTree));
    EXPECT_TRUE(Sprite::IsReady(kStar));
    EXPECT_EQ(Sprite::Prefetch({kTree}), 0u) << "asked again: still on its way";
    Sprite::PruneCache();
    EXPECT_TRUE(Sprite::IsReady(kTree));
    EXPECT_FALSE(Sprite::IsReady(kStar)) << "the star was not asked for again";
    EXPECT_EQ(Sprite::prefetchedCount(), 1u);
    Sprite::PruneCache();
    EXPECT_FALSE(Sprite::IsReady(kTree));
    EXPECT_EQ(Sprite::prefetchedCount(), 0u);
}

TEST_F(PictureCacheTest, ACachedPictureNothingHoldsStaysWhileAskedForAhead) {
    // The level just left still holds the picture the menu asks for: it must not be let go
    // before the level that wants it opens.
    ASSERT_TRUE(Sprite::Load(kTree));
    // Returns 0 but still has an effect: the request protects the cached sprite from the sweeps
    // until the next PruneCache has passed.
    EXPECT_EQ(Sprite::Prefetch({kTree}), 0u) << "cached: nothing to decode";
    for (int sweep = 0; sweep < 3; ++sweep) Sprite::SweepIdle();
    EXPECT_TRUE(Sprite::IsReady(kTree));
    Sprite::PruneCache();
    EXPECT_TRUE(Sprite::IsReady(kTree)) << "kept through the scene load it was asked for";
    // A cached sprite takes two sweeps to go, unlike an unused decode ahead, which goes at the
    // first sweep after the scene load.
    Sprite::SweepIdle();
    Sprite::SweepIdle();
    EXPECT_FALSE(Sprite::IsReady(kTree)) << "the new scene has had its chance to take it";
}

TEST_F(PictureCacheTest, DecodesAheadNoLoadTookGoAtTheNewScenesFirstSweep) {
    ASSERT_EQ(Sprite::Prefetch({kTree}), 1u);
    // Sweeps before the scene load leave the decode alone. PruneCache uses up that protection, so
    // the same call further down lets it go.
    Sprite::SweepIdle();
    EXPECT_TRUE(Sprite::IsReady(kTree)) << "asked for while this scene shows";
    Sprite::PruneCache();
    EXPECT_TRUE(Sprite::IsReady(kTree));
    Sprite::SweepIdle();
    EXPECT_FALSE(Sprite::IsReady(kTree));
    EXPECT_EQ(Sprite::prefetchedCount(), 0u);
}

TEST_F(PictureCacheTest, WhatWasAskedForBeforeASceneReplacedItsContentGoesAtTheSweepAfter) {
    // A level's win asks for the next level's pictures, one of them still held by the level.
    auto held = Sprite::Load(kTree);
    ASSERT_TRUE(held);
    ASSERT_EQ(Sprite::Prefetch({kTree, kStar}), 1u);
    Sprite::SceneContentReplaced();  // the next level opens in the same scene
    held.reset();
    EXPECT_TRUE(Sprite::IsReady(kTree)) << "kept for the new level to take";
    EXPECT_TRUE(Sprite::IsReady(kStar));
    Sprite::SweepIdle();
    EXPECT_FALSE(Sprite::IsReady(kStar)) << "decoded ahead, never taken";
    EXPECT_EQ(Sprite::prefetchedCount(), 0u);
    Sprite::SweepIdle();
    EXPECT_FALSE(Sprite::IsReady(kTree)) << "nothing held it at two sweeps";
    // Asked for again after the hand-over, it stays.
    ASSERT_EQ(Sprite::Prefetch({kStar}), 1u);
    Sprite::SceneContentReplaced();
    EXPECT_EQ(Sprite::Prefetch({kStar}), 0u) << "on its way: asked for again";
    for (int sweep = 0; sweep < 3; ++sweep) Sprite::SweepIdle();
    EXPECT_TRUE(Sprite::IsReady(kStar));
}

TEST_F(PictureCacheTest, APictureAskedForByPathEveryFrameIsNeverLetGo) {
    // Interface images keep only the path and ask for their picture each time they draw: the
    // sweep must not take it from under them, or it is decoded again every other second.
    std::weak_ptr<Sprite> star = Sprite::Load(kStar);
    for (int sweep = 0; sweep < 4; ++sweep) {
        Sprite::SweepIdle();
        ASSERT_TRUE(Sprite::Load(kStar));
        EXPECT_FALSE(star.expired()) << "let go at sweep " << sweep;
    }
    for (int sweep = 0; sweep < 2; ++sweep) Sprite::SweepIdle();
    EXPECT_TRUE(star.expired()) << "asked for no more: let go";
}

TEST_F(PictureCacheTest, DecodesAheadHoldNoMoreThanTheirBudgetAndTheFirstAskedGoFirst) {
    // Five 2048 x 2048 pictures claim 16 MB each; two fit the 32 MB held ahead.
    const std::string big = R"(<svg xmlns="http://www.w3.org/2000/svg" width="2048" height="2048">)"
                            R"(<rect width="10" height="10" fill="#2B2D42"/></svg>)";
    // The files are tiny, but the budget goes by decoded size: 2048 * 2048 * 4 bytes is 16 MB,
    // however little is drawn.
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> paths;
    for (int i = 0; i < 5; ++i) {
        paths.push_back("art/big/" + std::to_string(i) + ".svg");
        files.emplace_back(paths.back(), big);
    }
    UseContent(files);
    // Pictures 0 and 1 fill the budget and the later three are turned away; they do not push out
    // the earlier ones.
    EXPECT_EQ(Sprite::Prefetch(paths), 2u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Sprite::IsReady(paths[i]), i < 2) << i;
    auto first = Sprite::Load(paths[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->texture()->width(), 2048);
    // Picture 0 is now a cached sprite held by `first` and picture 1 is still waiting, so the free
    // 16 MB go to picture 2.
    EXPECT_EQ(Sprite::Prefetch(paths), 1u) << "a picture taken leaves room for one more";
    EXPECT_TRUE(Sprite::IsReady(paths[2]));
    EXPECT_FALSE(Sprite::IsReady(paths[3]));
}

TEST_F(PictureCacheTest, BrokenPicturesDecodedAheadFailWithTheReasonLikeAnyOther) {
    UseContent({{"art/bad/cut.png", std::string("\x89PNG\r\n\x1a\n") + "IHDR"},
                {"art/bad/notes.svg", "just words"},
                {"art/good/star.svg", Bytes(kStar)}});
    const std::vector<std::string> paths{"art/bad/cut.png", "art/bad/notes.svg", "art/gone.svg",
                                         "art/good/star.svg"};
    // Prefetch counts what it takes on, not what decodes: the cut, the wrong and the absent file
    // are included, and their errors surface in Load.
    EXPECT_EQ(Sprite::Prefetch(paths), 4u);
    for (const std::string& path : paths) {
        std::string error;
        auto sprite = Sprite::Load(path, &error);
        if (path == "art/good/star.svg") {
            ASSERT_TRUE(sprite) << error;
            // An opaque pixel inside the star shows that the broken neighbours did not spoil the
            // good picture.
            EXPECT_GT(sprite->texture2D()->GetPixel32(100, 100).a, 200);
            continue;
        }
        EXPECT_FALSE(sprite) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        std::string again;
        EXPECT_FALSE(Sprite::Load(path, &again));
        EXPECT_EQ(again, error) << "the failure is remembered";
    }
}

TEST_F(PictureCacheTest, ADrawnPictureLetsGoOfItsPixelsAndStillDrawsAndReadsTheSame) {
    MakeCamera(1);
    auto star = Sprite::Load(kStar);
    ASSERT_TRUE(star);
    // Read from a separately loaded texture, because reading the star's own pixels would make them
    // stay, as the last check shows.
    const std::vector<Color32> original = Texture2D::Load(kStar)->GetPixels32();
    MakeSprite("Star", star, {0, 0});
    Texture2D* texture = star->texture2D();
    EXPECT_FALSE(texture->ReleaseCpuPixels()) << "no renderer holds it yet";

    // One display is kept for both frames, so its renderer still holds the picture after the CPU
    // copy is gone. Draw() would make a new display each time.
    engine::HeadlessDisplay display(200, 200);
    engine::RenderSystem::Get().RenderFrameTo(display);
    const Color32 middle = display.ReadPixel(100, 100);
    const size_t before = Texture2D::liveBytes();
    EXPECT_EQ(Sprite::ReleaseDrawnPixels(), original.size() * sizeof(Color32));
    EXPECT_FALSE(texture->holdsCpuPixels());
    EXPECT_EQ(Texture2D::liveBytes(), before - original.size() * sizeof(Color32));

    engine::RenderSystem::Get().RenderFrameTo(display);
    EXPECT_EQ(display.ReadPixel(100, 100), middle);
    auto fresh = Draw();  // a renderer that never held it decodes the file again
    EXPECT_EQ(fresh->ReadPixel(100, 100), middle);

    // The CPU copy was released above, so this read has to bring the pixels back unchanged.
    EXPECT_EQ(texture->GetPixels32(), original);
    EXPECT_FALSE(texture->ReleaseCpuPixels()) << "code read its pixels: they stay";
}

TEST_F(PictureCacheTest, AnEditedPictureKeepsItsPixelsAndShowsTheEdit) {
    MakeCamera(1);
    auto star = Sprite::Load(kStar);
    ASSERT_TRUE(star);
    MakeSprite("Star", star, {0, 0});
    engine::HeadlessDisplay display(200, 200);
    // Drawn once before the edit, so that a renderer holds the picture and the refusal below can
    // only come from the edit.
    engine::RenderSystem::Get().RenderFrameTo(display);
    Texture2D* texture = star->texture2D();
    // The 20 x 20 block needs 400 colours and spans 90 to 109 both ways, so it covers the centre
    // pixel read below. The edit exists only in memory: pixels let go here could not be had back
    // from the file.
    texture->SetPixels32(90, 90, 20, 20, std::vector<Color32>(400, Color32{255, 0, 0, 255}));
    texture->Apply();
    EXPECT_FALSE(texture->ReleaseCpuPixels());
    engine::RenderSystem::Get().RenderFrameTo(display);
    EXPECT_TRUE(Near(display.ReadPixel(100, 100), {255, 0, 0, 255}))
        << Describe(display.ReadPixel(100, 100));
}

TEST_F(PictureCacheTest, APictureWhoseFileWentAwayReadsTransparentInsteadOfFailing) {
    UseContent({{"art/once/star.svg", Bytes(kStar)}});
    MakeCamera(1);
    auto star = Sprite::Load("art/once/star.svg");
    ASSERT_TRUE(star);
    MakeSprite("Star", star, {0, 0});
    // The display stays in a variable because pixels can be released only while a renderer holds
    // the picture.
    auto display = Draw();
    ASSERT_TRUE(star->texture2D()->ReleaseCpuPixels());
    // Removed after the release, so the next read finds neither pixels in memory nor a file to
    // decode. The size is still known.
    std::filesystem::remove(*engine::ContentPath::Resolve("art/once/star.svg"));
    EXPECT_EQ(star->texture2D()->GetPixel32(100, 100), Color32{});
    EXPECT_EQ(star->texture2D()->width(), 200);
}

// A text to scan and the picture paths expected from it, in order of first appearance.
struct NamedCase {
    const char* text;
    std::vector<std::string> paths;
};

TEST(PicturesNamedIn, FindsEachPictureOnceInOrder) {
    // A repeated path is listed once. Left out are files that are not pictures, strings where art/
    // is not at the very start, and a string that never closes.
    const std::vector<NamedCase> cases{
        {R"({"sprite": "art/a/b.svg", "x": "art/a/b.svg", "m": "art/c.png"})",
         {"art/a/b.svg", "art/c.png"}},
        {R"({"anim": "art/a/clip.json", "path": "Before/art/x.svg", "s": "partart/y.svg"})", {}},
        {R"({"cut": "art/never-closed.svg)", {}},
        {"", {}},
    };
    for (const NamedCase& c : cases) EXPECT_EQ(Sprite::PicturesNamedIn(c.text), c.paths) << c.text;
}

struct ShownCase {
    const char* json;
    std::vector<std::string> paths;
};

TEST(PicturesShownIn, LeavesOutWhatStartsHidden) {
    const std::vector<ShownCase> cases{
        // A hidden popup's pictures, and its children's, wait until it opens.
        {R"({"name": "Menu", "children": [
              {"name": "Bg", "components": [{"type": "SpriteRenderer", "sprite": "art/bg.svg"}]},
              {"name": "Popup", "active": false,
               "components": [{"type": "Image", "sprite": "art/panel.svg"}],
               "children": [{"name": "Close", "components": [{"sprite": "art/close.svg"}]}]},
              {"name": "Card", "active": true, "components": [{"frames": ["art/a.png", "art/bg.svg"]}],
               "children": [{"name": "Lock", "components": [{"sprite": "art/lock.svg"}]}]}]})",
         {"art/bg.svg", "art/a.png", "art/lock.svg"}},
        // Names outside components, and paths of other kinds, are not pictures that show.
        {R"({"name": "art/x.svg", "components": [{"clip": "art/a/clip.json", "s": "sounds/art/y.svg"}]})",
         {}},
        {R"({"components": [{"sprite": "art/a.svg"}], "children": [{"active": false}])", {}},
        {"", {}},
    };
    for (const ShownCase& c : cases) EXPECT_EQ(Sprite::PicturesShownIn(c.json), c.paths) << c.json;
}

}  // namespace
}  // namespace rendertest
