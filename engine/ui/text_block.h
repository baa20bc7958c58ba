#pragma once
/// Rasterised text: lines laid out and drawn white into one picture, tinted when drawn (so a
/// colour fade does not rasterise again). Blocks are cached by everything that shapes them.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/gpu_cache.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace engine {

struct TextStyle {
    std::string font;
    int pixelSize = 14;
    FontStyle style = FontStyle::Normal;
    float lineSpacing = 1;
    /// Horizontal alignment of the lines against each other: 0 left, 1 centre, 2 right.
    int column = 0;
};

struct TextBlock {
    TextBlock() = default;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;
    ~TextBlock();

    std::vector<TextLine> lines;
    int width = 0, height = 0;       // pixels
    int lineSkip = 0;                // pixels from one line's top to the next
    SDL_Surface* surface = nullptr;  // ARGB, white glyphs on transparent
    /// Its copies on renderers, made by the drawing pass on first use.
    mutable GpuCache textures;
};

/// Lines of `text` in that style, wrapped at maxWidth pixels (no wrap when <= 0); empty when
/// the font does not open.
std::vector<TextLine> LayoutText(const std::string& text, const TextStyle& style, int maxWidth,
                                 int* lineSkip, int* fontHeight);

/// Line height and advance of the style's font; false when the font does not open.
bool TextMetrics(const TextStyle& style, int* lineSkip, int* fontHeight);

/// The rasterised block for these lines (shared and cached); null for no lines or no font.
std::shared_ptr<const TextBlock> RasterizeText(const std::string& text, const TextStyle& style,
                                               int maxWidth, int maxLines);

/// Drops every cached block (their textures with them).
void ClearTextCache();

}  // namespace engine
