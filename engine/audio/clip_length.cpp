#include "engine/audio/clip_length.h"

#include <cstdint>

namespace engine {
namespace {

constexpr size_t kPageHeader = 27;  // up to the segment count, which comes last

uint64_t LittleEndian(std::string_view bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i)
        value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

bool IsPageAt(std::string_view bytes, size_t at) {
    return at + kPageHeader <= bytes.size() && bytes.substr(at, 4) == "OggS" && bytes[at + 4] == 0;
}

uint32_t SerialAt(std::string_view bytes, size_t at) {
    return static_cast<uint32_t>(LittleEndian(bytes, at + 14, 4));
}

// Sample rate from the Vorbis identification packet that opens the first page.
std::optional<uint32_t> SampleRate(std::string_view bytes) {
    if (!IsPageAt(bytes, 0)) return std::nullopt;
    size_t packet = kPageHeader + static_cast<unsigned char>(bytes[26]);
    if (packet + 16 > bytes.size() || bytes[packet] != 1 || bytes.substr(packet + 1, 6) != "vorbis")
        return std::nullopt;
    auto rate = static_cast<uint32_t>(LittleEndian(bytes, packet + 12, 4));
    if (rate == 0) return std::nullopt;
    return rate;
}

// The granule position of the stream's last page: the number of samples in the stream.
std::optional<uint64_t> LastGranule(std::string_view bytes, uint32_t serial) {
    for (size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at > 0;
         at = bytes.rfind("OggS", at - 1)) {
        if (!IsPageAt(bytes, at) || SerialAt(bytes, at) != serial) continue;
        uint64_t granule = LittleEndian(bytes, at + 6, 8);
        if (granule != ~uint64_t{0}) return granule;  // all ones: no packet ends on this page
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> OggVorbisLength(std::string_view bytes) {
    auto rate = SampleRate(bytes);
    if (!rate) return std::nullopt;
    auto samples = LastGranule(bytes, SerialAt(bytes, 0));
    if (!samples) return std::nullopt;
    return static_cast<double>(*samples) / *rate;
}

}  // namespace engine
