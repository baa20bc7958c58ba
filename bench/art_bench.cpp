// The stored art format, measured both ways on the shipped levels: every picture of a level
// rasterised from its SVG (what the game ships), the same pixels stored as PNG (rasterised
// ahead by the same rasteriser, so identical), and the game's way now: decoded ahead on a
// worker while the win screen shows, leaving the main thread only the textures to make.
//   level load on the main thread: goal <= 15 ms for any level
//   download with 140 levels: goal <= 5 MB gzipped for the whole web build (2.15 MB now)

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/content_path.h"
#include "engine/render/image_io.h"
#include "engine/render/sprite.h"

namespace {

namespace fs = std::filesystem;

constexpr int kShippedLevels = 26;
constexpr int kPlannedLevels = 140;

struct LevelArt {
    std::vector<std::string> svg;  // content paths
    std::vector<std::string> png;  // full paths of the same pictures stored as PNG
    size_t svgBytes = 0, svgGzipBytes = 0, pngBytes = 0, pixels = 0;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

size_t GzipSize(const std::string& bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<Bytef> out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              static_cast<uLong>(bytes.size()), 9);
    return size + 18;  // gzip's header and trailer
}

// Every picture the level's template names (its sprites and images, the art kit's shared ones
// included), each once: what loading the level decodes, wherever the pictures are kept.
std::vector<std::string> PicturesOf(int level) {
    const std::string text =
        ReadAll(*engine::ContentPath::Resolve("Levels/Level" + std::to_string(level) + ".json"));
    static const std::regex named(R"re("(?:sprite|image)"\s*:\s*"([^"]+\.svg)")re");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), named), end; it != end; ++it)
        out.push_back((*it)[1]);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The level's pictures, and their PNG twins written once per run by the same rasteriser.
const LevelArt& Art(int level) {
    static std::map<int, LevelArt> levels;
    if (auto it = levels.find(level); it != levels.end()) return it->second;
    LevelArt art;
    const fs::path twins =
        fs::temp_directory_path() / "hunch-art-bench" / ("level" + std::to_string(level));
    fs::create_directories(twins);
    for (const std::string& picture : PicturesOf(level)) {
        const fs::path file = *engine::ContentPath::Resolve(picture);
        const std::string bytes = ReadAll(file);
        art.svg.push_back(picture);
        art.svgBytes += bytes.size();
        art.svgGzipBytes += GzipSize(bytes);
        SDL_Surface* s = IMG_Load(file.c_str());
        if (!s) continue;
        art.pixels += static_cast<size_t>(s->w) * s->h;
        std::string flat = picture;
        std::replace(flat.begin(), flat.end(), '/', '_');
        const fs::path png = twins / fs::path(flat).replace_extension(".png");
        IMG_SavePNG(s, png.c_str());
        SDL_FreeSurface(s);
        art.png.push_back(png.string());
        art.pngBytes += fs::file_size(png);
    }
    return levels[level] = std::move(art);
}

void Describe(benchmark::State& state, const LevelArt& art) {
    state.counters["pictures"] = static_cast<double>(art.svg.size());
    state.counters["Mpixels"] = static_cast<double>(art.pixels) / 1e6;
    state.counters["svg_KB"] = static_cast<double>(art.svgBytes) / 1024;
    state.counters["svg_gz_KB"] = static_cast<double>(art.svgGzipBytes) / 1024;
    state.counters["png_KB"] = static_cast<double>(art.pngBytes) / 1024;
    state.SetLabel("goal <= 15 ms");
}

// What a level's load costs the main thread when its SVGs are rasterised there.
void BM_LevelArtFromSvg(benchmark::State& state) {
    const LevelArt& art = Art(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const std::string& path : art.svg) {
            auto image =
                engine::DecodeImageFile(*engine::ContentPath::Resolve(path), 0, 0, nullptr);
            benchmark::DoNotOptimize(image);
        }
    Describe(state, art);
}
BENCHMARK(BM_LevelArtFromSvg)->Arg(4)->Arg(11)->Arg(24)->Unit(benchmark::kMillisecond);

// The same pixels decoded from PNGs rasterised at build time.
void BM_LevelArtFromPng(benchmark::State& state) {
    const LevelArt& art = Art(static_cast<int>(state.range(0)));
    for (auto _ : state)
        for (const std::string& path : art.png) {
            auto image = engine::DecodeImageFile(path, 0, 0, nullptr);
            benchmark::DoNotOptimize(image);
        }
    Describe(state, art);
}
BENCHMARK(BM_LevelArtFromPng)->Arg(4)->Arg(11)->Arg(24)->Unit(benchmark::kMillisecond);

// The game's way: the level's SVGs decoded ahead on a worker (not timed: the win screen shows
// for seconds), then the level's loads on the main thread.
void BM_LevelArtDecodedAhead(benchmark::State& state) {
    const LevelArt& art = Art(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Sprite::ClearCache();
        engine::Sprite::Prefetch(art.svg);
        engine::Sprite::WaitForPrefetch();
        state.ResumeTiming();
        for (const std::string& path : art.svg)
            benchmark::DoNotOptimize(engine::Sprite::Load(path));
    }
    engine::Sprite::ClearCache();
    Describe(state, art);
}
// A fixed count: the timed part is now well under a millisecond, so the library would otherwise
// run thousands of untimed decodes to fill its measuring time.
BENCHMARK(BM_LevelArtDecodedAhead)
    ->Arg(4)
    ->Arg(11)
    ->Arg(24)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// How soon a level's art is ready when decoded ahead on 1 to 4 threads (wall time from asking
// to the last picture done): the next level would be ready that much sooner after the win. The
// game decodes on one: pictures rasterised side by side came out a shade different now and
// then. The browser has no threads and decodes on load.
void BM_LevelArtReadyAhead(benchmark::State& state) {
    const LevelArt& art = Art(static_cast<int>(state.range(0)));
    engine::Sprite::SetDecodeThreads(static_cast<size_t>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        engine::Sprite::ClearCache();
        state.ResumeTiming();
        engine::Sprite::Prefetch(art.svg);
        engine::Sprite::WaitForPrefetch();
    }
    engine::Sprite::ClearCache();
    engine::Sprite::SetDecodeThreads(0);
    Describe(state, art);
    state.counters["threads"] = static_cast<double>(state.range(1));
    state.SetLabel("sooner is better; the win screen lasts >= 1.5 s");
}
BENCHMARK(BM_LevelArtReadyAhead)
    ->ArgsProduct({{11, 24}, {1, 2, 3, 4}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// What the shipped levels' art adds to the download either way, and that over 140 levels.
void BM_ArtDownloadSize(benchmark::State& state) {
    size_t svgGzip = 0, png = 0;
    for (auto _ : state) {
        svgGzip = png = 0;
        for (int level = 1; level <= kShippedLevels; ++level) {
            svgGzip += Art(level).svgGzipBytes;
            png += Art(level).pngBytes;
        }
    }
    const double perLevel = 1.0 / kShippedLevels / (1024.0 * 1024.0);
    state.counters["svg_gz_MB_140"] = static_cast<double>(svgGzip) * perLevel * kPlannedLevels;
    state.counters["png_MB_140"] = static_cast<double>(png) * perLevel * kPlannedLevels;
    state.SetLabel("140 levels' art, goal: whole web build <= 5 MB gzipped, 2.15 MB now");
}
BENCHMARK(BM_ArtDownloadSize)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
