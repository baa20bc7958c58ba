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

/// The largest picture side the game draws. A file whose header claims more is refused before
/// a pixel is decoded: a few bytes can otherwise ask for gigabytes.
inline constexpr int kMaxImageSide = 4096;

/// The size a PNG's header or an SVG's root element claims, when it can be told from the bytes
/// alone; {0, 0} when it cannot (the decoder then has the last word).
struct ClaimedSize {
    double width = 0;
    double height = 0;
};
ClaimedSize ClaimedImageSize(const std::string& bytes, bool svg);

/// Decodes a PNG or SVG file. With maxWidth/maxHeight above 0 an SVG is rasterised to fit
/// inside that box, keeping its proportions. A picture that would come out larger than
/// kMaxImageSide on a side is refused with an error naming the file and the size.
std::optional<DecodedImage> DecodeImageFile(const std::string& fullPath, int maxWidth,
                                            int maxHeight, std::string* error);
/// Writes a surface as PNG; "" or what went wrong.
std::string WritePng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
