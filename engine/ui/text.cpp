/*
 * Turns a label's string and style into a textured quad for its canvas. BuildMesh asks Render for
 * a rasterised block, and Render runs Layout again only when the RenderKey differs from the last
 * one; Layout settles the pixel size and the line limit and leaves the drawing to RasterizeText.
 * Sizes are multiplied by the canvas scale for layout in pixels and divided by it again to place
 * the quad. A new text from SetKey or RefreshKeys needs no extra invalidation, since the text is
 * part of the render key.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_block.h"

namespace engine {

namespace {

// Never below 1, because RasterizeText draws nothing at size 0. 14 units at scale 1.5 give 21
// pixels.
int Pixels(float canvasUnits, float canvasScale) {
    return std::max(1, static_cast<int>(std::lround(canvasUnits * canvasScale)));
}

// The last line takes its full font height instead of a skip: 3 lines of height 20 and skip 18
// need 20 + 18 * 2 = 56.
int BlockHeight(size_t lines, int lineSkip, int fontHeight) {
    return lines == 0 ? 0 : fontHeight + lineSkip * (static_cast<int>(lines) - 1);
}

bool Fits(const std::vector<TextLine>& lines, int lineSkip, int fontHeight, float width,
          float height) {
    // Widths matter even after wrapping: overflow mode does not wrap, and a single character can
    // be wider than the rectangle.
    for (const TextLine& l : lines)
        if (l.width > width) return false;
    return BlockHeight(lines.size(), lineSkip, fontHeight) <= height;
}

}  // namespace

void Text::SetKey(std::string key, std::vector<std::string> args) {
    key_ = std::move(key);
    keyArgs_ = std::move(args);
    // An empty key leaves the current text as it is.
    if (!key_.empty()) text = Strings::Format(key_, keyArgs_);
}

void Text::RefreshKeys() {
    for (Text* t : World::Get().FindObjectsOfType<Text>(true))
        if (!t->key_.empty()) t->text = Strings::Format(t->key_, t->keyArgs_);
}

TextRender Text::Render(const Rect& rect, float canvasScale) const {
    // Drawing asks every frame; measuring the lines again is only needed when an input changed.
    std::string key = RenderKey(rect, canvasScale);
    if (key == renderKey_) return rendered_;
    renderKey_ = key;
    rendered_ = Layout(rect, canvasScale);
    return rendered_;
}

// Has to list every input that Layout reads, or a change to it would keep showing the old block.
// The rectangle's x and y are left out because they only move the quad.
std::string Text::RenderKey(const Rect& rect, float canvasScale) const {
    std::string key = text;
    key += '\x1f' + font;
    for (float v : {static_cast<float>(fontSize), static_cast<float>(fontStyle),
                    static_cast<float>(alignment), static_cast<float>(horizontalOverflow),
                    static_cast<float>(verticalOverflow), lineSpacing,
                    static_cast<float>(resizeTextForBestFit), static_cast<float>(resizeTextMinSize),
                    static_cast<float>(resizeTextMaxSize), rect.width, rect.height, canvasScale})
        key += '\x1f' + std::to_string(v);
    return key;
}

TextRender Text::Layout(const Rect& rect, float canvasScale) const {
    TextRender out;
    if (text.empty()) return out;
    TextStyle style{font, Pixels(static_cast<float>(fontSize), canvasScale), fontStyle, lineSpacing,
                    static_cast<int>(alignment) % 3};
    float widthPx = rect.width * canvasScale, heightPx = rect.height * canvasScale;
    bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    int maxWidth = wrap ? std::max(1, static_cast<int>(widthPx)) : 0;
    int lineSkip = 0, fontHeight = 0;
    if (resizeTextForBestFit) {
        // Tries sizes from large to small and stops at the first that fits. If none fits, the
        // style keeps the minimum size, the last one tried.
        for (int size = resizeTextMaxSize; size >= resizeTextMinSize; --size) {
            style.pixelSize = Pixels(static_cast<float>(size), canvasScale);
            auto lines = LayoutText(text, style, maxWidth, &lineSkip, &fontHeight);
            if (Fits(lines, lineSkip, fontHeight, widthPx, heightPx)) break;
        }
    }
    if (!TextMetrics(style, &lineSkip, &fontHeight)) return out;
    int maxLines = 0;
    // Counts the lines that fit whole: with height 50, font height 20 and skip 18, floor(30 / 18)
    // + 1 = 2. A skip of 0 or less would break the division, so such text gets no limit.
    if (verticalOverflow == VerticalWrapMode::Truncate && lineSkip > 0)
        maxLines =
            std::max(1, 1 + static_cast<int>(std::floor((heightPx - fontHeight) / lineSkip)));
    out.block = RasterizeText(text, style, maxWidth, maxLines);
    out.pixelSize = style.pixelSize;
    out.lineCount = out.block ? static_cast<int>(out.block->lines.size()) : 0;
    return out;
}

UiMesh Text::BuildMesh(const UiPlacement& placement) const {
    UiMesh mesh;
    mesh.source = UiMesh::Source::Text;
    Color c = drawColor();
    if (c.a <= 0 || !placement.canvas) return mesh;
    float scale = placement.canvas->scaleFactor();
    TextRender render = Render(placement.rect, scale);
    if (!render.block) return mesh;
    mesh.text = render.block;
    const Rect& r = placement.rect;
    float w = render.block->width / scale, h = render.block->height / scale;
    // The anchors are numbered row by row, three to a row: MiddleRight is 5, so column 2 and row
    // 1.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float left = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) / 2 : r.xMax() - w;
    // y grows upwards here, so top is the block's upper edge. A block 20 high centred in a
    // rectangle from 0 to 40 has its top at 30.
    float top = row == 0 ? r.yMax() : row == 1 ? r.y + (r.height + h) / 2 : r.y + h;
    const Affine2D& m = placement.localToScreen;
    // Whole-pixel placement keeps unscaled glyphs sharp.
    Vector2 topLeft = m.Apply({left, top});
    // One shift for all four corners, so the quad moves without changing size.
    Vector2 snap{std::round(topLeft.x) - topLeft.x, std::round(topLeft.y) - topLeft.y};
    mesh.AddFan({{m.Apply({left, top - h}) + snap, c, {0, 1}},
                 {m.Apply({left + w, top - h}) + snap, c, {1, 1}},
                 {m.Apply({left + w, top}) + snap, c, {1, 0}},
                 {m.Apply({left, top}) + snap, c, {0, 0}}});
    return mesh;
}

}  // namespace engine
