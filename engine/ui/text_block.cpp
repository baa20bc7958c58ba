/*
 * Turns a string and a style into one shared picture of white glyphs. RasterizeText looks in a
 * least-recently-used cache and on a miss has Build lay out the lines, size a transparent surface
 * and draw each line, with a second pass for bold. Fonts come from FontLibrary at each step and
 * are not kept here. Blocks are shared pointers, so one dropped from the cache lives on while a
 * caller holds it.
 */
#include "engine/ui/text_block.h"

#include <cmath>
#include <list>
#include <map>
#include <tuple>

#include "engine/platform/platform.h"
#include "engine/ui/font_library.h"

namespace engine {

namespace {

// Holds what changes the pixels, alignment and line limit included; a new setting that affects the
// drawing must join both tie lists, or texts differing only in it would share a picture.
struct BlockKey {
    std::string text, font;
    int pixelSize, style, column, maxWidth, maxLines;
    float lineSpacing;
    bool operator<(const BlockKey& o) const {
        return std::tie(text, font, pixelSize, style, column, maxWidth, maxLines, lineSpacing) <
               std::tie(o.text, o.font, o.pixelSize, o.style, o.column, o.maxWidth, o.maxLines,
                        o.lineSpacing);
    }
};

// Most recently used first. Texts change a few times a second at most, so a few hundred
// blocks cover every label on screen with room for the ones that animate their size.
constexpr size_t kCachedBlocks = 384;

// The index stores list iterators, which stay valid while other entries move or go. Each block has
// an entry in both containers, so they must change together.
struct BlockCache {
    std::list<std::pair<BlockKey, std::shared_ptr<const TextBlock>>> entries;
    std::map<BlockKey, decltype(entries)::iterator> index;
};

BlockCache& Cache() {
    static auto* cache = new BlockCache();  // lives to the end of the process
    return *cache;
}

SDL_Surface* NewCanvas(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Transparent white rather than transparent black: blending white glyphs over it changes only
    // alpha, so soft edges do not darken.
    if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 0));
    return s;
}

int ColumnOffset(int column, int blockWidth, int lineWidth) {
    if (column == 1) return (blockWidth - lineWidth) / 2;
    if (column == 2) return blockWidth - lineWidth;
    return 0;
}

/// Bold fonts are outlined (see font_library.cpp); the outline is a ring, so the plain glyphs
/// are laid into it to make one solid, thicker letter.
void FillOutline(const TextStyle& style, const std::string& text, const SDL_Rect& at,
                 TextBlock& block) {
    // Drops the bold but keeps the slant, so the fill comes from a font without an outline and
    // matches the ring's shape.
    FontStyle plain =
        style.style == FontStyle::BoldAndItalic ? FontStyle::Italic : FontStyle::Normal;
    TTF_Font* fill = FontLibrary::Get(style.font, style.pixelSize, plain);
    TTF_Font* outlined = FontLibrary::Get(style.font, style.pixelSize, style.style);
    if (!fill || !outlined) return;
    SDL_Surface* glyphs = TTF_RenderUTF8_Blended(fill, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!glyphs) return;
    int ring = TTF_GetFontOutline(outlined);
    // Blending lets the transparent pixels around the plain glyphs leave the ring as it is; a
    // straight copy would erase it.
    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
    // The outlined picture extends past the plain one by the ring's width on each side: with a
    // ring of 2, a line at (20, 48) gets its fill at (22, 50).
    SDL_Rect inner{at.x + ring, at.y + ring, glyphs->w, glyphs->h};
    SDL_BlitSurface(glyphs, nullptr, block.surface, &inner);
    SDL_FreeSurface(glyphs);
}

void DrawLines(TTF_Font* font, TextBlock& block, const TextStyle& style) {
    const SDL_Color white{255, 255, 255, 255};
    bool bold = style.style == FontStyle::Bold || style.style == FontStyle::BoldAndItalic;
    for (size_t i = 0; i < block.lines.size(); ++i) {
        const TextLine& line = block.lines[i];
        // A blank line draws nothing yet keeps its row, since the vertical position comes from the
        // index.
        if (line.text.empty()) continue;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, line.text.c_str(), white);
        if (!glyphs) continue;
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at{ColumnOffset(style.column, block.width, glyphs->w),
                    static_cast<int>(i) * block.lineSkip, glyphs->w, glyphs->h};
        SDL_BlitSurface(glyphs, nullptr, block.surface, &at);
        SDL_FreeSurface(glyphs);
        if (bold) FillOutline(style, line.text, at, block);
    }
}

std::shared_ptr<const TextBlock> Build(const std::string& text, const TextStyle& style,
                                       int maxWidth, int maxLines) {
    platform::TimedSpan span("text " + text.substr(0, 24));
    TTF_Font* font = FontLibrary::Get(style.font, style.pixelSize, style.style);
    if (!font) return nullptr;
    auto block = std::make_shared<TextBlock>();
    int fontHeight = 0;
    block->lines = LayoutText(text, style, maxWidth, &block->lineSkip, &fontHeight);
    // Cut before the width is taken, so dropped lines do not widen the block; a limit of zero or
    // less keeps them all.
    if (maxLines > 0 && static_cast<int>(block->lines.size()) > maxLines)
        block->lines.resize(maxLines);
    for (const TextLine& line : block->lines) block->width = std::max(block->width, line.width);
    block->width = std::max(block->width, 1);
    int n = static_cast<int>(block->lines.size());
    // The last line needs its full height, the others only their advance: height 20, skip 24 and
    // three lines give 20 + 48 = 68.
    block->height = fontHeight + block->lineSkip * (n - 1);
    block->surface = NewCanvas(block->width, block->height);
    if (!block->surface) return nullptr;
    DrawLines(font, *block, style);
    return block;
}

}  // namespace

TextBlock::~TextBlock() {
    if (surface) SDL_FreeSurface(surface);
}

std::vector<TextLine> LayoutText(const std::string& text, const TextStyle& style, int maxWidth,
                                 int* lineSkip, int* fontHeight) {
    TTF_Font* font = FontLibrary::Get(style.font, style.pixelSize, style.style);
    if (!font) return {};
    // Measures with the styled font that will draw the text, so breaks allow for slant and
    // outline. The view is copied because SDL_ttf needs a terminated string.
    auto measure = [font](std::string_view s) {
        int w = 0, h = 0;
        if (s.empty()) return 0;
        TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
        return w;
    };
    // Either output may be null. The advance is rounded to whole pixels: a skip of 19 at spacing
    // 1.5 is 28.5, stored as 29.
    if (lineSkip)
        *lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    if (fontHeight) *fontHeight = TTF_FontHeight(font);
    return BreakLines(text, maxWidth, measure);
}

// Unlike LayoutText, needs both pointers to be non-null; they stay unwritten when the font does
// not open.
bool TextMetrics(const TextStyle& style, int* lineSkip, int* fontHeight) {
    TTF_Font* font = FontLibrary::Get(style.font, style.pixelSize, style.style);
    if (!font) return false;
    *lineSkip = static_cast<int>(std::lround(TTF_FontLineSkip(font) * style.lineSpacing));
    *fontHeight = TTF_FontHeight(font);
    return true;
}

std::shared_ptr<const TextBlock> RasterizeText(const std::string& text, const TextStyle& style,
                                               int maxWidth, int maxLines) {
    if (text.empty() || style.pixelSize <= 0) return nullptr;
    BlockKey key{text,         style.font, style.pixelSize, static_cast<int>(style.style),
                 style.column, maxWidth,   maxLines,        style.lineSpacing};
    BlockCache& cache = Cache();
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        // Splicing relinks the node at the front without copying, so the iterator in the index
        // remains correct.
        cache.entries.splice(cache.entries.begin(), cache.entries, it->second);
        return it->second->second;
    }
    auto block = Build(text, style, maxWidth, maxLines);
    // Failures are not cached, so the next request tries again.
    if (!block) return nullptr;
    cache.entries.emplace_front(key, block);
    cache.index[key] = cache.entries.begin();
    if (cache.entries.size() > kCachedBlocks) {
        // The index entry goes first, because its key is read from the list node about to be
        // removed.
        cache.index.erase(cache.entries.back().first);
        cache.entries.pop_back();
    }
    return block;
}

void ClearTextCache() {
    Cache().entries.clear();
    Cache().index.clear();
}

}  // namespace engine
