#pragma once
/// Screenshots as PNG, tuned for speed: the frame is cut into bands of rows that are deflated
/// side by side at zlib's fastest level, then joined into one stream. The bytes depend only on
/// the pixels, not on how many threads did the work.

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {

/// PNG bytes of an 8-bit RGB image; `rgb` holds height rows of width * 3 bytes, top row first.
std::vector<uint8_t> EncodePngRgb(const uint8_t* rgb, int width, int height);
/// Writes a 32-bit surface (any SDL pixel format) as an opaque RGB PNG; "" or what went wrong.
std::string WriteFastPng(SDL_Surface* surface, const std::string& path);
/// What the displays save frames with: WriteFastPng where it is built, else SDL_image.
std::string SaveScreenshotPng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
