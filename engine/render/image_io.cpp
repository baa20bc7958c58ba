#include "engine/render/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {
namespace {

SDL_Surface* ReadSurface(const std::string& fullPath, int maxWidth, int maxHeight) {
    bool svg = fullPath.size() > 4 && fullPath.compare(fullPath.size() - 4, 4, ".svg") == 0;
    if (!svg || maxWidth <= 0 || maxHeight <= 0) return IMG_Load(fullPath.c_str());
    SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, maxWidth, maxHeight);
    SDL_RWclose(rw);
    return s;
}

}  // namespace

std::optional<DecodedImage> DecodeImageFile(const std::string& fullPath, int maxWidth,
                                            int maxHeight, std::string* error) {
    SDL_Surface* raw = ReadSurface(fullPath, maxWidth, maxHeight);
    if (!raw) {
        if (error) *error = "cannot read image '" + fullPath + "': " + IMG_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) {
        if (error) *error = "cannot convert image '" + fullPath + "': " + SDL_GetError();
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(static_cast<size_t>(rgba->w) * rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::memcpy(&image.pixels[static_cast<size_t>(rgba->h - 1 - row) * rgba->w], src,
                    static_cast<size_t>(rgba->w) * sizeof(Color32));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::string WritePng(SDL_Surface* surface, const std::string& path) {
    if (IMG_SavePNG(surface, path.c_str()) != 0)
        return "cannot write '" + path + "': " + IMG_GetError();
    return "";
}

}  // namespace engine
