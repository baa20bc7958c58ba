// Picture files whose header claims more than the game can draw are refused before decoding,
// naming the file; real pictures still decode.

#include "engine/render/image_io.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Bitwise form of the checksum PNG uses. Reading the bytes as unsigned char keeps values above 127
// from being sign-extended into the upper bits.
uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 4096 becomes the bytes 0, 0, 16, 0.
std::string BigEndian(uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

// The length counts the data alone, while the checksum covers type and data. Getting either wrong
// would have the file refused as corrupt instead of as too large.
std::string Chunk(const std::string& type, const std::string& data) {
    return BigEndian(static_cast<uint32_t>(data.size())) + type + data +
           BigEndian(Crc32(type + data));
}

// A well-formed PNG head (valid checksums) claiming `width` x `height` RGBA pixels, followed by
// a token of compressed data: a few dozen bytes asking for gigabytes.
std::string ClaimingPng(uint32_t width, uint32_t height) {
    // The explicit length keeps the zero bytes; built from the bare literal, the string would end
    // at the first of them. Two 4-byte sizes and these 5 bytes make the 13 that IHDR requires.
    const std::string header =
        BigEndian(width) + BigEndian(height) + std::string("\x08\x06\0\0\0", 5);
    const std::string idat("\x78\x9c\x63\x00\x00\x00\x01\x00\x01", 9);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) + Chunk("IDAT", idat) +
           Chunk("IEND", "");
}

// Gives each test a fresh directory of its own and removes it with everything in it afterwards.
class ImageIoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "hunch-image-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the string's own writable
        // buffer, and the string then holds the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Binary mode keeps the bytes as given, and the temporary stream is closed before the path is
    // returned, so the decoder sees a complete file.
    std::string Write(const std::string& name, const std::string& bytes) const {
        const std::string path = dir_ + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string dir_;
};

TEST_F(ImageIoTest, AHeaderClaimingMoreThanTheGameDrawsIsRefusedBeforeDecoding) {
    // A box of 0 x 0 asks for the picture's own size; the last member is that size as the message
    // must print it.
    struct Case {
        const char* name;
        std::string bytes;
        int boxWidth, boxHeight;
        const char* size;
    };
    // The limit is per side: 2x5000 is only 10,000 pixels but is refused for its height.
    // Millimetres count at 96 pixels per inch, so 2000 / 25.4 * 96 gives 7559. With no width or
    // height, the viewBox supplies the size.
    const std::vector<Case> cases = {
        {"huge.png", ClaimingPng(65535, 65535), 0, 0, "65535x65535"},
        {"wide.png", ClaimingPng(16000, 16000), 0, 0, "16000x16000"},
        {"tall.png", ClaimingPng(2, 5000), 0, 0, "2x5000"},
        {"huge.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="9" height="9"/></svg>)",
         0, 0, "30000x30000"},
        {"metric.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="2000mm" height="2000mm"/>)", 0, 0,
         "7559x7559"},
        {"boxed.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9000 100"><rect width="9" height="9"/></svg>)",
         0, 0, "9000x100"},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.name, c.bytes);
        std::string error;
        const auto image = engine::DecodeImageFile(path, c.boxWidth, c.boxHeight, &error);
        // EXPECT rather than ASSERT, so one failing case does not hide the rest.
        EXPECT_FALSE(image) << c.name;
        EXPECT_NE(error.find(path), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.size), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find("4096"), std::string::npos) << c.name << ": " << error;
    }
}

TEST_F(ImageIoTest, PicturesWithinTheLimitStillDecode) {
    // 4096 is exactly the limit, so this pins that the limit itself is still allowed.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4096, 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    const std::string png = dir_ + "/edge.png";
    ASSERT_EQ(engine::WritePng(surface, png), "");
    SDL_FreeSurface(surface);
    std::string error;
    auto image = engine::DecodeImageFile(png, 0, 0, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 4096);
    EXPECT_EQ(image->height, 3);

    // A large drawing asked for inside a box is rasterised at the box, so it is no threat.
    const std::string svg = Write(
        "big.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="15000"><rect width="30000" height="15000" fill="red"/></svg>)");
    image = engine::DecodeImageFile(svg, 64, 64, &error);
    ASSERT_TRUE(image) << error;
    // The 2:1 drawing keeps its shape inside the 64 x 64 box: full width, and half of that in
    // height.
    EXPECT_EQ(image->width, 64);
    EXPECT_EQ(image->height, 32);

    // Single-quoted attributes, a "px" suffix and a bare number must all be understood by whatever
    // reads the size.
    const std::string small = Write(
        "small.svg",
        R"(<svg xmlns='http://www.w3.org/2000/svg' width='20px' height='10'><rect width='20' height='10'/></svg>)");
    image = engine::DecodeImageFile(small, 0, 0, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 20);
    EXPECT_EQ(image->height, 10);
}

}  // namespace
