#pragma once
/// A picture's rectangle turned by any angle (and maybe mirrored), drawn straight into a 32-bit
/// pixel surface one row span at a time. SDL's software renderer draws such a quad either as
/// generic triangles or by rotating a whole copy of the picture for each call, both far slower
/// than a plain scaled copy; this walks only the pixels the quad covers, stepping the texture
/// position by a constant per pixel. It samples as a GPU does (bilinear, or nearest for point
/// filtered pictures) and blends as SDL's software renderer does.

#include <SDL.h>

#include "engine/render/draw_context.h"

namespace engine {

/// Where the picture's corners land, in target pixels: `origin` takes the source rectangle's
/// top-left, origin + across its top-right, origin + down its bottom-left.
struct TurnedQuad {
    SDL_FPoint origin;
    SDL_FPoint across;
    SDL_FPoint down;
};

/// Draws `source` (pixels of `texture`, which must be a streaming RGBA32 texture of a software
/// renderer, so its pixels can be read in place) onto `target` within `clip`, its colour and
/// alpha multiplied by `tint`. False, having drawn nothing, when the texture or the target is
/// of a kind this does not handle: the caller then draws the quad another way.
bool BlitTurnedQuad(SDL_Surface* target, const SDL_Rect& clip, SDL_Texture* texture,
                    const SDL_Rect& source, const TurnedQuad& quad, SDL_Color tint,
                    BlendMode blend);

}  // namespace engine
