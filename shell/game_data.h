#pragma once
/// The persistent record kept as JSON under "DATABASE". Its members are written in the order
/// of the fields below, named exactly as the fields, so the stored text stays comparable from
/// one version to the next.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"

class GameData {
  public:
    static constexpr int kSkinCount = 27;

    int32_t level = 0;    // level counter of the record, used by GetLevelShow
    int32_t diamond = 0;  // currency balance
    int32_t curHop = 0;   // index of the selected skin
    bool sound = true;    // kept for the record; the live switch is "SoundMute"
    bool haptic = true;   // kept for the record; the live switch is "VibrateOff"
    std::vector<bool> hopSkins = FreshSkins();  // entry 0 is always unlocked
    int32_t timePlay = 0;                       // seconds of play added at each pause
    int32_t loopLevel = 0;                      // loop counter of the record, used by GetLevelShow
    int32_t countFullAds = 0;
    int32_t countRewardAds = 0;  // rewarded videos completed

    int32_t GetLevelShow() const { return loopLevel * 380 + level + 1; }

    static std::vector<bool> FreshSkins() {
        std::vector<bool> skins(kSkinCount, false);
        skins[0] = true;
        return skins;
    }

    bool operator==(const GameData&) const = default;
};

/// The record as ordered JSON, members in declaration order.
nlohmann::ordered_json GameDataToJson(const GameData& data);
/// The stored text: compact JSON of GameDataToJson.
std::string GameDataToText(const GameData& data);

/// Result of reading a stored record.
struct GameDataParse {
    enum class Outcome {
        Read,        // every member present and well-formed
        Filled,      // an older record: missing members took the fresh-record values
        Repaired,    // some members were malformed and took the fresh-record values
        Unreadable,  // not a JSON object at all: a fresh record is used
    };
    GameData data;
    Outcome outcome = Outcome::Read;
    /// Names of the members that were missing or malformed, for the log.
    std::vector<std::string> missing;
    std::vector<std::string> malformed;
};

/// Reads stored text. Never fails: what cannot be read takes the fresh-record values.
GameDataParse GameDataFromText(const std::string& text);
/// The same from an already parsed JSON value (content files and `--set`).
GameDataParse GameDataFromJson(const nlohmann::json& value);

namespace engine {

/// Lets content, `--set` and the state dump see the record like any other field.
template <>
struct FieldCodec<GameData> {
    static std::string Read(const json& j, GameData& v, LoadContext&);
    static json Write(const GameData& v);
};

}  // namespace engine
