// A picture file, PNG or SVG (the first byte picks which, and whether it is asked for inside
// a box), decoded as the game decodes level pictures.

#include <cstdint>
#include <string>

#include "engine/render/image_io.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool svg = (data[0] & 1) != 0;
    const bool boxed = (data[0] & 2) != 0;
    const std::string path =
        fuzz::WriteScratch(svg ? "picture.svg" : "picture.png", data + 1, size - 1);
    std::string error;
    auto image = engine::DecodeImageFile(path, boxed ? 256 : 0, boxed ? 256 : 0, &error);
    if (image && (image->width > engine::kMaxImageSide || image->height > engine::kMaxImageSide))
        __builtin_trap();
    return 0;
}
