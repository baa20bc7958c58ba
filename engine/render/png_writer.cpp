#include "engine/render/png_writer.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace engine {
namespace {

// Bands of this many rows are compressed independently; a fixed size keeps the output the same
// whatever the machine.
constexpr int kBandRows = 128;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const uint8_t* data, size_t size) {
    PutU32(out, static_cast<uint32_t>(size));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

struct Band {
    int row0 = 0, row1 = 0;
    std::vector<uint8_t> filtered;  // a filter byte, then the row, for each row
    std::vector<uint8_t> deflated;  // raw deflate, ended by a sync flush (or the final block)
    uLong adler = 1;
    bool ok = false;
};

// Rows go unfiltered: flat-coloured scenes deflate well as they are, and filtering would cost
// as much as the compression saves at this level.
void CompressBand(const uint8_t* rgb, int width, Band& band, bool last) {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    band.filtered.resize((rowBytes + 1) * static_cast<size_t>(band.row1 - band.row0));
    uint8_t* dst = band.filtered.data();
    for (int y = band.row0; y < band.row1; ++y) {
        *dst++ = 0;
        std::memcpy(dst, rgb + static_cast<size_t>(y) * rowBytes, rowBytes);
        dst += rowBytes;
    }
    band.adler = adler32(1, band.filtered.data(), static_cast<uInt>(band.filtered.size()));
    z_stream z{};
    if (deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    band.deflated.resize(deflateBound(&z, band.filtered.size()) + 16);
    z.next_in = band.filtered.data();
    z.avail_in = static_cast<uInt>(band.filtered.size());
    z.next_out = band.deflated.data();
    z.avail_out = static_cast<uInt>(band.deflated.size());
    int status = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = last ? status == Z_STREAM_END : status == Z_OK && z.avail_in == 0;
    band.deflated.resize(z.total_out);
    deflateEnd(&z);
    std::vector<uint8_t>().swap(band.filtered);
}

}  // namespace

std::vector<uint8_t> EncodePngRgb(const uint8_t* rgb, int width, int height) {
    const int bandCount = std::max(1, (height + kBandRows - 1) / kBandRows);
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        bands[static_cast<size_t>(i)].row0 = i * kBandRows;
        bands[static_cast<size_t>(i)].row1 = std::min(height, (i + 1) * kBandRows);
    }
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1,
                                   std::min(4, bandCount));
    auto work = [&](int first) {
        for (int i = first; i < bandCount; i += threads)
            CompressBand(rgb, width, bands[static_cast<size_t>(i)], i == bandCount - 1);
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (auto& t : pool) t.join();

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header.data(), header.size());

    std::vector<uint8_t> idat = {0x78, 0x01};  // zlib header: deflate, 32 KB window, fastest
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return {};
        idat.insert(idat.end(), band.deflated.begin(), band.deflated.end());
        const size_t length = (static_cast<size_t>(width) * 3 + 1) * (band.row1 - band.row0);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(length));
    }
    PutU32(idat, static_cast<uint32_t>(adler));
    PutChunk(out, "IDAT", idat.data(), idat.size());
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

std::string WriteFastPng(SDL_Surface* surface, const std::string& path) {
    if (!surface || surface->format->BytesPerPixel != 4)
        return "cannot write '" + path + "': not a 32-bit frame";
    const int w = surface->w, h = surface->h;
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    const SDL_PixelFormat* f = surface->format;
    // Whole-byte channels (every format the displays use) are read by shifting.
    const bool direct = f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
    SDL_LockSurface(surface);
    uint8_t* dst = rgb.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        if (direct) {
            for (int x = 0; x < w; ++x, dst += 3) {
                dst[0] = static_cast<uint8_t>(row[x] >> f->Rshift);
                dst[1] = static_cast<uint8_t>(row[x] >> f->Gshift);
                dst[2] = static_cast<uint8_t>(row[x] >> f->Bshift);
            }
        } else {
            for (int x = 0; x < w; ++x, dst += 3) SDL_GetRGB(row[x], f, dst, dst + 1, dst + 2);
        }
    }
    SDL_UnlockSurface(surface);
    std::vector<uint8_t> png = EncodePngRgb(rgb.data(), w, h);
    if (png.empty()) return "cannot write '" + path + "': compression failed";
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return "cannot write '" + path + "': cannot open the file";
    if (std::fwrite(png.data(), 1, png.size(), file.get()) != png.size())
        return "cannot write '" + path + "': short write";
    return "";
}

}  // namespace engine
