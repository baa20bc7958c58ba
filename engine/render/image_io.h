#pragma once
/// Reading and writing picture files through SDL_image, kept in one place so another platform
/// can swap it out.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;  // bottom row first
};

/// Decodes a PNG or SVG file. With maxWidth/maxHeight above 0 an SVG is rasterised to fit
/// inside that box, keeping its proportions.
std::optional<DecodedImage> DecodeImageFile(const std::string& fullPath, int maxWidth,
                                            int maxHeight, std::string* error);
/// Writes a surface as PNG; "" or what went wrong.
std::string WritePng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
