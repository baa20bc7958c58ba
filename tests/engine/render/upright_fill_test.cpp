// Flat upright rectangles (the paint reveal's brush squares) filled straight into a render
// texture's pixels must cover exactly what SDL's own software triangles cover, in the same colour:
// SDL's rasteriser, drawing the same triangles into a surface of its own, is the reference.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "engine/render/draw_context.h"
#include "engine/render/render_texture.h"

using namespace engine;

namespace {

// Draws each case twice from one list of corners and indices, once through a DrawContext on a
// RenderTexture and once through SDL_RenderGeometry on a plain surface. Both results become
// tightly packed rows of kSide pixels, four bytes each, and are compared byte by byte, so pixels
// left uncovered count as much as filled ones. The index builder relies on the corner builder's
// order of four vertices per quad, so the two have to change together.
constexpr int kSide = 96;

// Edges in pixels, which may be fractional, lie outside the target, or come in reverse order with
// x1 below x0.
struct Quad {
    float x0, y0, x1, y1;
};

struct FillCase {
    const char* name;
    std::vector<Quad> quads;
    Color color;
    BlendMode blend;
    bool diagonalTheOtherWay = false;
};

// Gives four vertices per quad, in the order (x0, y1), (x1, y1), (x0, y0), (x1, y0). Triangles
// counts on this order. The texture coordinates stay zero because nothing is textured.
std::vector<DrawVertex> Corners(const std::vector<Quad>& quads, Color color) {
    std::vector<DrawVertex> v;
    for (const Quad& q : quads)
        for (Vector2 p :
             {Vector2{q.x0, q.y1}, Vector2{q.x1, q.y1}, Vector2{q.x0, q.y0}, Vector2{q.x1, q.y0}})
            v.push_back({p, color, {0, 0}});
    return v;
}

// Splits each quad along one of its two diagonals. Quad 1 starts at vertex 4 and gives 4, 5, 6 and
// 5, 7, 6, which share the edge from (x1, y1) to (x0, y0); the other way gives 4, 5, 7 and 4, 7,
// 6.
std::vector<int> Triangles(size_t quads, bool otherWay) {
    std::vector<int> idx;
    for (int i = 0; i < static_cast<int>(quads); ++i) {
        const int b = 4 * i;
        if (otherWay)
            idx.insert(idx.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        else
            idx.insert(idx.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
    }
    return idx;
}

// What SDL's software triangles leave in a transparent surface of the same format.
std::vector<uint8_t> SdlReference(const FillCase& c, uint32_t format) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, format);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Without a texture, SDL_RenderGeometry takes its blend mode from the renderer's draw blend
    // mode, so it has to be set here before the call.
    SDL_SetRenderDrawBlendMode(
        renderer, c.blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> v;
    const Color32 k = Color32::From(c.color);
    for (const DrawVertex& d : Corners(c.quads, c.color))
        v.push_back({{d.position.x, d.position.y}, {k.r, k.g, k.b, k.a}, {0, 0}});
    const auto idx = Triangles(c.quads.size(), c.diagonalTheOtherWay);
    SDL_RenderGeometry(renderer, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
    // SDL queues render commands, so the pixels are complete only after a flush. The copy below
    // goes row by row because the surface's pitch may be wider than the pixels.
    SDL_RenderFlush(renderer);
    std::vector<uint8_t> bytes(static_cast<size_t>(kSide) * kSide * 4);
    for (int y = 0; y < kSide; ++y)
        std::memcpy(&bytes[static_cast<size_t>(y) * kSide * 4],
                    static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, kSide * 4);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return bytes;
}

// How many pixels differ, and the first few with both values; "" when none does.
std::string Differences(const std::vector<uint8_t>& ours, const std::vector<uint8_t>& theirs) {
    std::string out;
    int count = 0;
    // Offsets turn back into positions through the packed row length: byte 788 is pixel 197, which
    // is (5, 2). All four bytes are compared, but the text prints only the fourth, alpha in this
    // format.
    for (size_t i = 0; i + 3 < ours.size(); i += 4) {
        if (std::memcmp(&ours[i], &theirs[i], 4) == 0) continue;
        if (++count <= 6) {
            const size_t at = i / 4;
            out += " (" + std::to_string(at % kSide) + ", " + std::to_string(at / kSide) +
                   "): " + std::to_string(ours[i + 3]) + " against " +
                   std::to_string(theirs[i + 3]);
        }
    }
    return count ? std::to_string(count) + " pixels differ:" + out : "";
}

}  // namespace

TEST(UprightFillTest, CoversWhatSdlsTrianglesCover) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The fixed seed repeats the same quads on each run, so a failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-20.0f, kSide + 20.0f);
    std::vector<Quad> scattered;
    for (int i = 0; i < 60; ++i) {
        const float x = anywhere(random), y = anywhere(random);
        // A quarter of -20 to 116 makes each side -5 to 29 pixels long, so some quads are turned
        // inside out.
        scattered.push_back({x, y, x + anywhere(random) / 4, y + anywhere(random) / 4});
    }
    const Color ink{0.2f, 0.6f, 1.0f, 1.0f};
    const std::vector<FillCase> cases{
        {"whole pixels", {{10, 10, 30, 20}, {40, 50, 41, 51}}, Color::white(), BlendMode::Alpha},
        {"halves and thirds",
         {{10.5f, 3.33f, 29.5f, 19.66f}, {0.49f, 0.51f, 2.5f, 2.49f}},
         ink,
         BlendMode::Alpha},
        {"past every edge",
         {{-12.7f, -3.2f, 8.9f, 200.0f}, {90.2f, 80.8f, 130, 97.5f}},
         ink,
         BlendMode::Alpha},
        {"narrower than a pixel",
         {{5.1f, 5.1f, 5.9f, 30}, {7.9f, 2, 8.1f, 9}},
         ink,
         BlendMode::Alpha},
        {"scattered and overlapping", scattered, ink, BlendMode::Alpha},
        {"the other diagonal", scattered, ink, BlendMode::Alpha, true},
        {"opaque blend", scattered, ink, BlendMode::Opaque},
        // Not filled by rows (see-through): SDL draws them, and the result must be the same.
        {"see-through", scattered, Color{1, 0, 0, 0.5f}, BlendMode::Alpha},
    };
    for (const FillCase& c : cases) {
        // A new target for each case keeps earlier fills out of the comparison.
        RenderTexture target(kSide, kSide);
        DrawContext context = target.BeginDraw();
        context.DrawTriangles(static_cast<Texture*>(nullptr), Corners(c.quads, c.color),
                              Triangles(c.quads.size(), c.diagonalTheOtherWay), c.blend);
        target.EndDraw(context);
        const PixelView view = target.view();
        std::vector<uint8_t> ours(static_cast<size_t>(kSide) * kSide * 4);
        for (int y = 0; y < kSide; ++y)
            std::memcpy(&ours[static_cast<size_t>(y) * kSide * 4], view.data + y * view.stride,
                        kSide * 4);
        // RGBA32 means the byte order red, green, blue, alpha on every machine, which the raw
        // bytes of the target must match.
        const auto theirs = SdlReference(c, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(Differences(ours, theirs), "") << c.name;
    }
}
