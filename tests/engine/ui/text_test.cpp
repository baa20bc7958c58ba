// Line breaking, the Chinese-capable font, and text placement.
#include "engine/ui/text.h"

#include <SDL_ttf.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/ui/font_library.h"
#include "engine/ui/text_block.h"
#include "engine/ui/text_layout.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using engine::BreakLines;
using engine::TextLine;

// Ten pixels a code point keeps expected lines easy to work out.
int TenPerCharacter(std::string_view s) {
    // Counts code points, not bytes: "关卡12" is 40 wide, though it takes eight bytes in UTF-8.
    return 10 * static_cast<int>(engine::DecodeUtf8(s).size());
}

// A text, the width it may take and the lines expected. A maxWidth of 0 means no limit, so only
// newlines break.
struct BreakCase {
    const char* name;
    const char* text;
    int maxWidth;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksWhereTheTextAllows) {
    auto lines = BreakLines(GetParam().text, GetParam().maxWidth, TenPerCharacter);
    std::vector<std::string> got;
    for (const TextLine& l : lines) {
        got.push_back(l.text);
        // The width must belong to the line as cut, without the space dropped at the break:
        // "hello" is 50, not 60.
        EXPECT_EQ(l.width, TenPerCharacter(l.text));
    }
    EXPECT_EQ(got, GetParam().lines);
}

// At width 100 ten characters fit: "hello world" has eleven and breaks at the space, while "world
// foo" has nine and stays whole. A line may fill the width exactly, as "关卡12" does at 40. Chinese
// text breaks between any two of these characters, a word without spaces is cut only when it is
// too long for a line, and a blank line between newlines is kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineBreaking,
    ::testing::Values(
        BreakCase{"NoLimit", "hello world", 0, {"hello world"}},
        BreakCase{"AtSpaces", "hello world foo", 100, {"hello", "world foo"}},
        BreakCase{"LongWordIsCut", "abcdefghij", 40, {"abcd", "efgh", "ij"}},
        BreakCase{"BetweenChineseCharacters", "视频未加载成功..", 30, {"视频未", "加载成", "功.."}},
        BreakCase{"MixedScripts", "关卡12 next", 40, {"关卡12", "next"}},
        BreakCase{"NewlinesAlwaysBreak", "a\n\nb", 0, {"a", "", "b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultFont, ShowsTheGameChineseTexts) {
    TTF_Font* font = engine::FontLibrary::Get("", 48, engine::FontStyle::Normal);
    // Stops here without a font, as the glyph checks below need one.
    ASSERT_NE(font, nullptr) << "no Chinese-capable font found";
    for (const char* text : {"关卡12", "视频未加载成功.."})
        for (char32_t c : engine::DecodeUtf8(text))
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, c)) << text << " U+" << std::hex << +c;
}

TEST(DefaultFont, ShowsEveryTextOfBothStringTables) {
    TTF_Font* font = engine::FontLibrary::Get("", 48, engine::FontStyle::Normal);
    ASSERT_NE(font, nullptr) << "no Chinese-capable font found";
    // Code points looked at over both tables.
    int checked = 0;
    for (const char* language : {"en", "zh"}) {
        std::string path = std::string(HUNCH_CONTENT_DIR) + "/Strings/" + language + ".json";
        std::ifstream in(path);
        // With exceptions off, a missing or malformed file gives a discarded value. That is no
        // object, so the next line reports the path instead of the test ending in a throw.
        auto table = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(table.is_object()) << path;
        // Every value must be a string; get throws on any other type.
        for (auto& [key, value] : table.items())
            for (char32_t c : engine::DecodeUtf8(value.get<std::string>())) {
                ++checked;
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
                    << language << " " << key << " U+" << std::hex << +c;
            }
    }
    // Keeps the test from passing on tables that are valid but nearly empty, where the loop would
    // have little to check.
    EXPECT_GT(checked, 1000);
}

TEST(DefaultFont, RasterisesChineseIntoAVisibleBlock) {
    engine::TextStyle style;
    style.pixelSize = 48;
    auto block = engine::RasterizeText("关卡12", style, 0, 0);
    ASSERT_TRUE(block);
    ASSERT_EQ(block->lines.size(), 1u);
    // Asks for an average of more than 20 pixels a glyph at size 48.
    EXPECT_GT(block->width, 4 * 20);  // four glyphs, none of them a zero-width box
    EXPECT_GE(block->height, 48);
    // Some glyph pixels are opaque.
    const auto* px = static_cast<const Uint32*>(block->surface->pixels);
    int opaque = 0;
    // The top byte of each 32-bit pixel is its alpha; those more than half opaque are counted.
    for (int i = 0; i < block->surface->w * block->surface->h; ++i) opaque += (px[i] >> 24) > 128;
    EXPECT_GT(opaque, 100);
    // The same text and style come from the cache.
    EXPECT_EQ(engine::RasterizeText("关卡12", style, 0, 0), block);
}

TEST_F(UiTest, ALongChineseLabelWrapsInsideItsRectangle) {
    auto* canvas = MakeCanvas();
    auto* label = MakeBox(canvas, "Label", {0, 0}, {200, 400});
    auto* text = label->AddComponent<engine::Text>();
    // Eighteen characters at size 40 are far too wide for 200, and with no spaces the breaks must
    // fall between characters.
    text->text = "视频未加载成功..视频未加载成功..";
    text->fontSize = 40;
    auto render = text->Render(engine::PlaceInCanvas(*label)->rect, 1);
    ASSERT_TRUE(render.block);
    EXPECT_GT(render.lineCount, 1);
    EXPECT_LE(render.block->width, 200);
    // As there are no spaces to drop at a break, the lines put end to end must give back the whole
    // text.
    std::string joined;
    for (const auto& l : render.block->lines) joined += l.text;
    EXPECT_EQ(joined, text->text);  // nothing lost at the breaks
}

// Column and row serve as multipliers: each step moves the block by half of the free space.
struct AnchorCase {
    engine::TextAnchor alignment;
    int column, row;  // 0 left/upper, 1 centre/middle, 2 right/lower
};

TEST_F(UiTest, AlignmentPlacesTheTextBlockInEachOfNinePositions) {
    const AnchorCase cases[] = {
        {engine::TextAnchor::UpperLeft, 0, 0},    {engine::TextAnchor::UpperCenter, 1, 0},
        {engine::TextAnchor::UpperRight, 2, 0},   {engine::TextAnchor::MiddleLeft, 0, 1},
        {engine::TextAnchor::MiddleCenter, 1, 1}, {engine::TextAnchor::MiddleRight, 2, 1},
        {engine::TextAnchor::LowerLeft, 0, 2},    {engine::TextAnchor::LowerCenter, 1, 2},
        {engine::TextAnchor::LowerRight, 2, 2},
    };
    auto* canvas = MakeCanvas();
    auto* label = MakeBox(canvas, "Label", {0, 0}, {600, 300});  // x 240..840, y 810..1110
    auto* text = label->AddComponent<engine::Text>();
    text->text = "关卡12";
    text->fontSize = 40;
    for (const AnchorCase& c : cases) {
        text->alignment = c.alignment;
        auto mesh = text->BuildMesh(*engine::PlaceInCanvas(*label));
        ASSERT_EQ(mesh.vertices.size(), 4u);
        // Vertex 3 is the top-left corner of the quad, so a new vertex order in BuildMesh would
        // break this test.
        float left = mesh.vertices[3].position.x, top = mesh.vertices[3].position.y;
        float w = static_cast<float>(mesh.text->width), h = static_cast<float>(mesh.text->height);
        // Column 0 gives 240, column 1 gives 240 + (600 - w) / 2, and column 2 gives 840 - w,
        // which puts the block's right edge on the rectangle's. Rows work the same way from 810
        // with the height. The size comes from the rendered block, so the test doesn't depend on
        // the font's measures.
        float wantLeft = 240 + c.column * (600 - w) / 2, wantTop = 810 + c.row * (300 - h) / 2;
        // One pixel of slack leaves room for rounding to whole pixels.
        EXPECT_NEAR(left, wantLeft, 1.0f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(top, wantTop, 1.0f) << static_cast<int>(c.alignment);
    }
}

TEST_F(UiTest, BestFitShrinksTheFontUntilTheTextFits) {
    auto* canvas = MakeCanvas();
    auto* label = MakeBox(canvas, "Label", {0, 0}, {300, 60});
    auto* text = label->AddComponent<engine::Text>();
    text->text = "视频未加载成功..";
    text->resizeTextForBestFit = true;
    // The size is searched for between these two limits; fontSize is left alone here.
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 80;
    auto render = text->Render(engine::PlaceInCanvas(*label)->rect, 1);
    ASSERT_TRUE(render.block);
    // The largest size is too tall for a height of 60, so a result of 80 would mean that no
    // fitting took place.
    EXPECT_LT(render.pixelSize, 80);
    EXPECT_GE(render.pixelSize, 10);
    // Both sides are checked, since a size that fits the height alone could still run past the
    // width.
    EXPECT_LE(render.block->height, 60);
    EXPECT_LE(render.block->width, 300);
}

}  // namespace
}  // namespace uitest
