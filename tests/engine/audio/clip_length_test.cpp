/*
 * Checks that the play length of a sound can be worked out from its encoded bytes alone, without
 * an audio device. Shipped files go through a small reader into one parsing function, first whole,
 * then with their headers altered, then cut short. Bytes it can't use must give an empty result,
 * not a length of zero.
 */
#include "engine/audio/clip_length.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/content_path.h"

namespace {

std::string ReadContent(const std::string& relative) {
    std::ifstream in(*engine::ContentPath::Resolve(relative), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ClipLengthTest, ShippedSoundsHaveTheLengthsTheyWereMadeWith) {
    const struct {
        const char* path;
        double seconds;
    } sounds[] = {{"sounds/click.ogg", 0.07},   {"sounds/win.ogg", 1.6},
                  {"sounds/whoosh.ogg", 0.45},  {"sounds/pop.ogg", 0.1},
                  {"sounds/erase.ogg", 0.5556}, {"sounds/fail.ogg", 0.36},
                  {"sounds/music.ogg", 24.0}};
    for (const auto& s : sounds) {
        std::string bytes = ReadContent(s.path);
        ASSERT_FALSE(bytes.empty()) << s.path;
        auto length = engine::OggVorbisLength(bytes);
        ASSERT_TRUE(length) << s.path;
        EXPECT_NEAR(*length, s.seconds, 1e-4) << s.path;
    }
}

TEST(ClipLengthTest, AnythingButAnOggVorbisStreamHasNoLength) {
    std::string music = ReadContent("sounds/music.ogg");
    // The replacement is also six bytes long, so nothing after it moves and only the codec name
    // differs.
    std::string notVorbis = music;
    notVorbis.replace(notVorbis.find("vorbis"), 6, "opus!!");
    std::string zeroRate = music;
    // In the Vorbis identification header the name (6 bytes), version (4) and channel count (1)
    // come before the 4-byte sample rate, hence the offset of 11.
    zeroRate.replace(zeroRate.find("vorbis") + 11, 4, std::string(4, '\0'));
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"text", "this is not a sound"},
        {"wave", std::string("RIFF\x24\0\0\0WAVEfmt ", 16)},
        {"header only", music.substr(0, 20)},
        {"not vorbis", notVorbis},
        {"zero sample rate", zeroRate},
    };
    for (const auto& c : cases) EXPECT_FALSE(engine::OggVorbisLength(c.bytes)) << c.name;
}

TEST(ClipLengthTest, ACutFileEndsAtItsLastCompletePage) {
    std::string music = ReadContent("sounds/music.ogg");
    auto half = engine::OggVorbisLength(music.substr(0, music.size() / 2));
    ASSERT_TRUE(half);
    // Half the bytes of a 24 s track end near 12 s; the wide window allows for uneven bitrate and
    // the dropped partial page.
    EXPECT_GT(*half, 8.0);
    EXPECT_LT(*half, 16.0);
}

}  // namespace
