#pragma once
/// A picture's rectangle turned by any angle (and maybe mirrored), drawn straight into a 32-bit
/// pixel surface one row span at a time. SDL's software renderer draws such a quad either as
/// generic triangles or by rotating a whole copy of the picture for each call, both far slower
/// than a plain scaled copy; this walks only the pixels the quad covers, stepping the texture
/// position by a constant per pixel. It samples as a GPU does (bilinear, or nearest for point
/// filtered pictures) and blends as SDL's software renderer does.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/draw_context.h"

namespace engine {

/// Where the picture's corners land, in target pixels: `origin` takes the source rectangle's
/// top-left, origin + across its top-right, origin + down its bottom-left.
struct TurnedQuad {
    SDL_FPoint origin;
    SDL_FPoint across;
    SDL_FPoint down;
};

/// Where each row of a picture has any alpha: texels [first, last] (first > last for a row
/// with none). Computed once for a picture's contents, it lets a span skip the see-through
/// ends of a picture without reading them.
struct AlphaRows {
    struct Row {
        int first, last;
    };
    std::vector<Row> rows;
};

/// The alpha ranges of RGBA32 pixels (alpha in the top byte of each 32-bit texel).
std::shared_ptr<const AlphaRows> FindAlphaRows(const uint8_t* pixels, int pitch, int width,
                                               int height);

/// A turned picture ready to draw: its texels (read in place), the part shown, where it lands
/// and how it mixes. Drawing one needs no SDL call, so rows of a frame can be drawn on several
/// threads at once.
struct TurnedBlit {
    const uint8_t* pixels = nullptr;
    int pitch = 0;
    SDL_Rect source{};
    TurnedQuad quad{};
    SDL_Color tint{255, 255, 255, 255};
    BlendMode blend = BlendMode::Alpha;
    bool linear = true;
    int top = 0, bottom = 0;                 // target rows the quad may touch, [top, bottom)
    std::shared_ptr<const AlphaRows> alpha;  // the texture's, when known (see SetAlphaRows)
    SDL_Rect shows{};                        // with alpha: the texels of `source` that show
};

/// Gives a prepared quad its texture's alpha ranges, so see-through parts are not walked.
void SetAlphaRows(TurnedBlit& blit, std::shared_ptr<const AlphaRows> rows);

/// Reads what drawing `source` of `texture` needs (see BlitTurnedQuad for the kind of texture);
/// false when the texture is of another kind.
bool PrepareTurnedQuad(SDL_Texture* texture, const SDL_Rect& source, const TurnedQuad& quad,
                       SDL_Color tint, BlendMode blend, TurnedBlit& out);
/// Draws a prepared quad onto `target` (32 bits a pixel) within `clip`. A pixel comes out the
/// same whatever the clip's top and bottom, so a frame may be drawn band by band.
void DrawTurnedQuad(SDL_Surface* target, const SDL_Rect& clip, const TurnedBlit& blit);

/// Draws `source` (pixels of `texture`, which must be a streaming RGBA32 texture of a software
/// renderer, so its pixels can be read in place) onto `target` within `clip`, its colour and
/// alpha multiplied by `tint`. False, having drawn nothing, when the texture or the target is
/// of a kind this does not handle: the caller then draws the quad another way.
bool BlitTurnedQuad(SDL_Surface* target, const SDL_Rect& clip, SDL_Texture* texture,
                    const SDL_Rect& source, const TurnedQuad& quad, SDL_Color tint,
                    BlendMode blend);

/// Whether spans are walked with the processor's vector instructions where it has them (the
/// default) or by the plain loop every platform has. Both draw the same bytes; tests compare.
void UseSimdSpans(bool on);

}  // namespace engine
