// Screenshots written by our own PNG writer must decode to the frame's pixels, come out byte
// for byte the same however many threads compress them, and fail with a message, not a crash.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/render/band_workers.h"
#include "engine/render/image_io.h"
#include "engine/render/png_writer.h"

using namespace engine;

namespace {

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ScreenshotBlitTest, WrittenFramesDecodeToTheirPixelsWhateverTheThreads) {
    // Taller than several compressed bands, with a last band cut short, in both channel orders
    // the displays use; flat areas and noise so both kinds of data pass through.
    for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGBA32}) {
        SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 77, 301, 32, format);
        ASSERT_NE(frame, nullptr);
        uint32_t seed = 1;
        for (int y = 0; y < frame->h; ++y)
            for (int x = 0; x < frame->w; ++x) {
                seed = seed * 1664525u + 1013904223u;
                const uint8_t noise = static_cast<uint8_t>(seed >> 24);
                const bool flat = (x / 20 + y / 50) % 2 == 0;
                reinterpret_cast<Uint32*>(static_cast<uint8_t*>(frame->pixels) +
                                          y * frame->pitch)[x] =
                    SDL_MapRGBA(frame->format, flat ? 200 : noise, flat ? 30 : 255 - noise,
                                static_cast<uint8_t>(y), 255);
            }
        std::vector<uint8_t> first;
        for (int threads : {1, 3, 4, 8}) {
            SetBandThreads(threads);
            const std::string path = ::testing::TempDir() + "screenshot_blit.png";
            ASSERT_EQ(WriteFastPng(frame, path), "");
            const std::vector<uint8_t> bytes = FileBytes(path);
            if (first.empty()) {
                first = bytes;
                std::string error;
                auto decoded = DecodeImageFile(path, 0, 0, &error);
                ASSERT_TRUE(decoded) << error;
                ASSERT_EQ(decoded->width, frame->w);
                ASSERT_EQ(decoded->height, frame->h);
                int wrong = 0;
                for (int y = 0; y < frame->h; ++y)
                    for (int x = 0; x < frame->w; ++x) {
                        Uint8 r, g, b;
                        SDL_GetRGB(
                            reinterpret_cast<const Uint32*>(
                                static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch)[x],
                            frame->format, &r, &g, &b);
                        // Decoded pictures keep their bottom row first.
                        const Color32 c =
                            decoded->pixels[static_cast<size_t>(frame->h - 1 - y) * frame->w + x];
                        wrong += c.r != r || c.g != g || c.b != b || c.a != 255;
                    }
                EXPECT_EQ(wrong, 0);
            } else {
                EXPECT_EQ(bytes, first) << threads << " threads";
            }
            std::remove(path.c_str());
        }
        SetBandThreads(0);
        EXPECT_NE(WriteFastPng(frame, "/nonexistent-folder/x.png").find("cannot open"),
                  std::string::npos);
        SDL_FreeSurface(frame);
    }
}
