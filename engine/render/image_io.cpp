#include "engine/render/image_io.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

bool IsSvgPath(const std::string& path) {
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
}

// The head of the file is enough for every header this looks at.
std::string ReadHead(const std::string& path, size_t limit) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

uint32_t BigEndian32(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Every value of attribute `name` in the tag text, in order. A tag may repeat an attribute;
// the rasteriser then takes the last, so a size check must see them all.
std::vector<std::string> Attributes(const std::string& tag, const std::string& name) {
    std::vector<std::string> values;
    for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        size_t i = at + name.size();
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (!starts || i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
        const size_t end = tag.find(tag[i], i + 1);
        if (end == std::string::npos) break;
        values.push_back(tag.substr(i + 1, end - i - 1));
    }
    return values;
}

// A length in pixels at 96 per inch, as the SVG rasteriser reads it; 0 for none or a percentage.
double SvgLength(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(number) || number <= 0) return 0;
    const std::string unit(end);
    if (unit.empty() || unit == "px") return number;
    if (unit == "pt") return number * 96.0 / 72.0;
    if (unit == "pc") return number * 16.0;
    if (unit == "mm") return number * 96.0 / 25.4;
    if (unit == "cm") return number * 96.0 / 2.54;
    if (unit == "in") return number * 96.0;
    if (unit == "em" || unit == "ex") return number * 16.0;
    return 0;
}

std::string Describe(double width, double height) {
    char text[64];
    std::snprintf(text, sizeof text, "%.0fx%.0f", width, height);
    return text;
}

// An SVG always goes through the sized path, at the box or at its claimed size: its natural-size
// path trusts the drawing's own bounds, which a broken file can make absurd or not a number.
SDL_Surface* ReadSurface(const std::string& fullPath, bool svg, int width, int height) {
    if (!svg) return IMG_Load(fullPath.c_str());
    SDL_RWops* rw = SDL_RWFromFile(fullPath.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return s;
}

}  // namespace

ClaimedSize ClaimedImageSize(const std::string& bytes, bool svg) {
    if (!svg) {
        static const char kSignature[] = "\x89PNG\r\n\x1a\n";
        if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 ||
            bytes.compare(12, 4, "IHDR") != 0)
            return {};
        return {static_cast<double>(BigEndian32(bytes, 16)),
                static_cast<double>(BigEndian32(bytes, 20))};
    }
    const size_t open = bytes.find("<svg");
    if (open == std::string::npos) return {};
    const size_t close = bytes.find('>', open);
    if (close == std::string::npos) return {};
    const std::string tag = bytes.substr(open, close - open);
    // The largest of every claim in the tag: whichever one the rasteriser settles on, it is no
    // larger than that.
    auto largest = [&tag](const char* name) {
        double most = 0;
        for (const std::string& value : Attributes(tag, name))
            most = std::max(most, SvgLength(value));
        return most;
    };
    double width = largest("width");
    double height = largest("height");
    // Without a length the rasteriser takes the view box's.
    const bool noWidth = width <= 0, noHeight = height <= 0;
    for (std::string box : Attributes(tag, "viewBox")) {
        double x = 0, y = 0, w = 0, h = 0;
        std::replace(box.begin(), box.end(), ',', ' ');
        if (std::sscanf(box.c_str(), "%lf %lf %lf %lf", &x, &y, &w, &h) != 4) continue;
        if (noWidth && std::isfinite(w) && w > width) width = w;
        if (noHeight && std::isfinite(h) && h > height) height = h;
    }
    if (width <= 0 || height <= 0) return {};
    return {width, height};
}

std::optional<DecodedImage> DecodeImageFile(const std::string& fullPath, int maxWidth,
                                            int maxHeight, std::string* error) {
    auto refuse = [&](const std::string& why) -> std::optional<DecodedImage> {
        if (error) *error = "image '" + fullPath + "' " + why;
        return std::nullopt;
    };
    // The decoder picks the format from the bytes, whatever the name says, so the check does
    // too; only the two formats the game ships are let through to it.
    const std::string head = ReadHead(fullPath, 4096);
    const bool png = head.size() >= 8 && head.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0;
    const bool svg = !png && head.find("<svg") != std::string::npos;
    if (head.empty() && !std::ifstream(fullPath)) return refuse("cannot be read");
    if (!png && !svg) return refuse("is neither a PNG nor an SVG picture");
    const bool boxed = svg && IsSvgPath(fullPath) && maxWidth > 0 && maxHeight > 0;
    ClaimedSize claimed = ClaimedImageSize(head, svg);
    if (claimed.width <= 0 && !boxed)
        return refuse(svg ? "states no width, height or view box" : "has no readable header");
    if (boxed && claimed.width > 0) {
        // Rasterised to fit the box: that, not the file's own size, is what gets allocated.
        const double scale = std::min(maxWidth / claimed.width, maxHeight / claimed.height);
        claimed = {claimed.width * scale, claimed.height * scale};
    }
    if (claimed.width > kMaxImageSide || claimed.height > kMaxImageSide ||
        (boxed && (maxWidth > kMaxImageSide || maxHeight > kMaxImageSide)))
        return refuse("claims " + Describe(claimed.width, claimed.height) + " pixels, more than " +
                      std::to_string(kMaxImageSide) + " per side; not decoded");
    const int boxWidth = boxed ? maxWidth : std::max(1, static_cast<int>(std::ceil(claimed.width)));
    const int boxHeight =
        boxed ? maxHeight : std::max(1, static_cast<int>(std::ceil(claimed.height)));
    SDL_Surface* raw = ReadSurface(fullPath, svg, boxWidth, boxHeight);
    if (!raw) {
        if (error) *error = "cannot read image '" + fullPath + "': " + IMG_GetError();
        return std::nullopt;
    }
    if (raw->w > kMaxImageSide || raw->h > kMaxImageSide) {
        if (error)
            *error = "image '" + fullPath + "' is " + Describe(raw->w, raw->h) +
                     " pixels, more than " + std::to_string(kMaxImageSide) + " per side";
        SDL_FreeSurface(raw);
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
