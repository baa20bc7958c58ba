#include "engine/render/png_writer.h"

#include <SDL.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "engine/render/band_workers.h"

namespace engine {
namespace {

// Bands of this many rows are compressed independently; a fixed size keeps the output the same
// whatever the machine.
constexpr int kBandRows = 128;

void PutU32(uint8_t* out, uint32_t v) {
    out[0] = static_cast<uint8_t>(v >> 24);
    out[1] = static_cast<uint8_t>(v >> 16);
    out[2] = static_cast<uint8_t>(v >> 8);
    out[3] = static_cast<uint8_t>(v);
}

// Where the encoded bytes go, piece by piece.
using Sink = std::function<bool(const uint8_t*, size_t)>;

bool PutChunk(const Sink& sink, const char type[4], const uint8_t* data, size_t size) {
    uint8_t head[8];
    PutU32(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32(0, head + 4, 4);
    if (size) crc = crc32(crc, data, static_cast<uInt>(size));
    uint8_t tail[4];
    PutU32(tail, static_cast<uint32_t>(crc));
    return sink(head, 8) && (size == 0 || sink(data, size)) && sink(tail, 4);
}

// Fills one row of width * 3 RGB bytes.
using RowSource = std::function<void(int y, uint8_t* rgb)>;

struct Band {
    int row0 = 0, row1 = 0;
    std::vector<uint8_t> deflated;  // raw deflate, ended by a sync flush (or the final block)
    uLong adler = 1;
    bool ok = false;
};

// Each thread keeps its compressor and row buffer from one screenshot to the next: they are
// large enough that the C library would map and fault in fresh pages for every band.
struct Scratch {
    z_stream z{};
    bool ready = false;
    std::vector<uint8_t> filtered;  // a filter byte, then the row, for each row
    std::vector<uint8_t> out;
    Scratch() { ready = deflateInit2(&z, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Scratch() {
        if (ready) deflateEnd(&z);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
};

Scratch& ThreadScratch() {
    thread_local Scratch scratch;
    return scratch;
}

// Rows go unfiltered: flat-coloured scenes deflate well as they are, and filtering would cost
// as much as the compression saves at this level.
void CompressBand(const RowSource& rows, int width, Band& band, bool last) {
    Scratch& s = ThreadScratch();
    if (!s.ready || deflateReset(&s.z) != Z_OK) return;
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    s.filtered.resize((rowBytes + 1) * static_cast<size_t>(band.row1 - band.row0));
    uint8_t* dst = s.filtered.data();
    for (int y = band.row0; y < band.row1; ++y) {
        *dst++ = 0;
        rows(y, dst);
        dst += rowBytes;
    }
    band.adler = adler32(1, s.filtered.data(), static_cast<uInt>(s.filtered.size()));
    s.out.resize(deflateBound(&s.z, s.filtered.size()) + 16);
    s.z.next_in = s.filtered.data();
    s.z.avail_in = static_cast<uInt>(s.filtered.size());
    s.z.next_out = s.out.data();
    s.z.avail_out = static_cast<uInt>(s.out.size());
    const int status = deflate(&s.z, last ? Z_FINISH : Z_SYNC_FLUSH);
    band.ok = last ? status == Z_STREAM_END : status == Z_OK && s.z.avail_in == 0;
    band.deflated.assign(s.out.begin(), s.out.begin() + static_cast<ptrdiff_t>(s.z.total_out));
}

bool Encode(const RowSource& rows, int width, int height, const Sink& sink) {
    if (width <= 0 || height <= 0) return false;
    const int bandCount = (height + kBandRows - 1) / kBandRows;
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        bands[static_cast<size_t>(i)].row0 = i * kBandRows;
        bands[static_cast<size_t>(i)].row1 = std::min(height, (i + 1) * kBandRows);
    }
    ForEachBand(bandCount, [&](int i) {
        CompressBand(rows, width, bands[static_cast<size_t>(i)], i == bandCount - 1);
    });

    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    uint8_t header[13];
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header + 4, static_cast<uint32_t>(height));
    const uint8_t kind[5] = {8, 2, 0, 0, 0};  // 8-bit RGB, deflate, no filter, no interlace
    std::memcpy(header + 8, kind, 5);
    if (!sink(signature, 8) || !PutChunk(sink, "IHDR", header, sizeof header)) return false;

    // One IDAT: the zlib header, every band's deflate stream, the combined checksum.
    const uint8_t zlibHead[2] = {0x78, 0x01};  // deflate, 32 KB window, fastest
    size_t size = 2 + 4;
    uLong adler = 1;
    for (const Band& band : bands) {
        if (!band.ok) return false;
        size += band.deflated.size();
        const size_t length = (static_cast<size_t>(width) * 3 + 1) * (band.row1 - band.row0);
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(length));
    }
    uint8_t head[8];
    PutU32(head, static_cast<uint32_t>(size));
    std::memcpy(head + 4, "IDAT", 4);
    uLong crc = crc32(0, head + 4, 4);
    crc = crc32(crc, zlibHead, 2);
    if (!sink(head, 8) || !sink(zlibHead, 2)) return false;
    for (const Band& band : bands) {
        crc = crc32(crc, band.deflated.data(), static_cast<uInt>(band.deflated.size()));
        if (!sink(band.deflated.data(), band.deflated.size())) return false;
    }
    uint8_t tail[8];
    PutU32(tail, static_cast<uint32_t>(adler));
    crc = crc32(crc, tail, 4);
    PutU32(tail + 4, static_cast<uint32_t>(crc));
    return sink(tail, 8) && PutChunk(sink, "IEND", nullptr, 0);
}

}  // namespace

std::vector<uint8_t> EncodePngRgb(const uint8_t* rgb, int width, int height) {
    std::vector<uint8_t> out;
    const size_t rowBytes = static_cast<size_t>(std::max(width, 0)) * 3;
    const bool ok = Encode(
        [&](int y, uint8_t* dst) {
            std::memcpy(dst, rgb + static_cast<size_t>(y) * rowBytes, rowBytes);
        },
        width, height,
        [&](const uint8_t* data, size_t size) {
            out.insert(out.end(), data, data + size);
            return true;
        });
    if (!ok) out.clear();
    return out;
}

std::string WriteFastPng(SDL_Surface* surface, const std::string& path) {
    if (!surface || surface->format->BytesPerPixel != 4)
        return "cannot write '" + path + "': not a 32-bit frame";
    const SDL_PixelFormat* f = surface->format;
    // Whole-byte channels (every format the displays use) are read by shifting.
    const bool direct = f->Rloss == 0 && f->Gloss == 0 && f->Bloss == 0;
    const int w = surface->w;
    auto rows = [&](int y, uint8_t* dst) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
        if (direct) {
            const int rs = f->Rshift, gs = f->Gshift, bs = f->Bshift;
            for (int x = 0; x < w; ++x, dst += 3) {
                const Uint32 p = row[x];
                dst[0] = static_cast<uint8_t>(p >> rs);
                dst[1] = static_cast<uint8_t>(p >> gs);
                dst[2] = static_cast<uint8_t>(p >> bs);
            }
        } else {
            for (int x = 0; x < w; ++x, dst += 3) SDL_GetRGB(row[x], f, dst, dst + 1, dst + 2);
        }
    };
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) return "cannot write '" + path + "': cannot open the file";
    bool written = true;
    auto sink = [&](const uint8_t* data, size_t size) {
        written = written && std::fwrite(data, 1, size, file.get()) == size;
        return written;
    };
    SDL_LockSurface(surface);
    const bool ok = Encode(rows, w, surface->h, sink);
    SDL_UnlockSurface(surface);
    if (!written) return "cannot write '" + path + "': short write";
    if (!ok) return "cannot write '" + path + "': compression failed";
    if (std::fclose(file.release()) != 0) return "cannot write '" + path + "': short write";
    return "";
}

}  // namespace engine
