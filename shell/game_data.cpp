/*
 * Converts the record to ordered JSON and back, handling damage one member at a time. Reading
 * starts from a default GameData; MemberReader overwrites only members that are present and
 * well-formed and notes the names of the others, and those notes decide the outcome. Stored text
 * passes through GameDataFromText into GameDataFromJson, while the field codec calls the latter
 * directly and refuses malformed members. Names in the writer and the reader must match, or a
 * saved value comes back as missing.
 */
#include "shell/game_data.h"

#include <limits>

#include "engine/core/json_depth.h"

namespace {

using nlohmann::json;

bool IsInt32(const json& v) {
    // Unsigned values go first because is_number_integer is true for them too, and get<int64_t>
    // would turn 18446744073709551615 into -1, which passes the range test below.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    if (!v.is_number_integer()) return false;
    int64_t i = v.get<int64_t>();
    return i >= std::numeric_limits<int32_t>::min() && i <= std::numeric_limits<int32_t>::max();
}

bool IsBoolList(const json& v) {
    if (!v.is_array()) return false;
    for (const auto& e : v)
        if (!e.is_boolean()) return false;
    return true;
}

/// Reads one member into `out`, or notes it as missing or malformed and leaves the fresh value.
class MemberReader {
  public:
    // Both arguments are kept by reference and must outlive the reader.
    MemberReader(const json& object, GameDataParse& result) : object_(object), result_(result) {}

    void Int(const char* name, int32_t& out) {
        if (const json* v = Find(name)) {
            if (IsInt32(*v))
                out = v->get<int32_t>();
            else
                result_.malformed.push_back(name);
        }
    }
    void Bool(const char* name, bool& out) {
        if (const json* v = Find(name)) {
            if (v->is_boolean())
                out = v->get<bool>();
            else
                result_.malformed.push_back(name);
        }
    }
    void Skins(const char* name, std::vector<bool>& out) {
        const json* v = Find(name);
        if (!v) return;
        // One entry that is not a boolean rejects the whole list, before anything is copied into
        // `out`.
        if (!IsBoolList(*v)) {
            result_.malformed.push_back(name);
            return;
        }
        // A record from before more skins were added has a shorter list: the new entries
        // take their fresh values, the stored ones are kept as they are.
        std::vector<bool> fresh = GameData::FreshSkins();
        // The longer length wins: 20 stored entries against 27 fresh give 27, with 20 to 26 fresh,
        // while 30 stored entries stay 30.
        out.assign(std::max(v->size(), fresh.size()), false);
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = i < v->size() ? (*v)[i].get<bool>() : fresh[i];
        // A short list is noted as missing, not malformed, so the codec still accepts it.
        if (v->size() < fresh.size()) result_.missing.push_back(std::string(name) + " entries");
    }

  private:
    // A member holding JSON null is still found, so it ends up malformed rather than missing.
    const json* Find(const char* name) {
        auto it = object_.find(name);
        if (it == object_.end()) {
            result_.missing.push_back(name);
            return nullptr;
        }
        return &*it;
    }
    const json& object_;
    GameDataParse& result_;
};

}  // namespace

nlohmann::ordered_json GameDataToJson(const GameData& d) {
    // Plain nlohmann json would sort the keys; this type keeps the order of the assignments below.
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["level"] = d.level;
    j["diamond"] = d.diamond;
    j["curHop"] = d.curHop;
    j["sound"] = d.sound;
    j["haptic"] = d.haptic;
    nlohmann::ordered_json skins = nlohmann::ordered_json::array();
    for (bool s : d.hopSkins) skins.push_back(s);
    j["hopSkins"] = std::move(skins);
    j["timePlay"] = d.timePlay;
    j["loopLevel"] = d.loopLevel;
    j["countFullAds"] = d.countFullAds;
    j["countRewardAds"] = d.countRewardAds;
    return j;
}

std::string GameDataToText(const GameData& data) {
    return GameDataToJson(data).dump();
}

GameDataParse GameDataFromJson(const nlohmann::json& value) {
    GameDataParse result;
    if (!value.is_object()) {
        result.outcome = GameDataParse::Outcome::Unreadable;
        return result;
    }
    MemberReader read(value, result);
    GameData& d = result.data;
    read.Int("level", d.level);
    read.Int("diamond", d.diamond);
    read.Int("curHop", d.curHop);
    read.Bool("sound", d.sound);
    read.Bool("haptic", d.haptic);
    read.Skins("hopSkins", d.hopSkins);
    read.Int("timePlay", d.timePlay);
    read.Int("loopLevel", d.loopLevel);
    read.Int("countFullAds", d.countFullAds);
    read.Int("countRewardAds", d.countRewardAds);
    // Malformed outranks missing: a record with one of each is Repaired, and both name lists stay
    // filled.
    if (!result.malformed.empty())
        result.outcome = GameDataParse::Outcome::Repaired;
    else if (!result.missing.empty())
        result.outcome = GameDataParse::Outcome::Filled;
    return result;
}

GameDataParse GameDataFromText(const std::string& text) {
    // A record nested absurdly deep is no record of ours; reading it as unreadable keeps it
    // aside like any other unreadable text.
    json parsed = engine::JsonNestsDeeperThan(text) ? json(json::value_t::discarded)
                                                    : json::parse(text, nullptr, false);
    // With exceptions off, parse returns a discarded value for bad syntax, so that case and the
    // depth refusal both end here with default data.
    if (parsed.is_discarded()) {
        GameDataParse result;
        result.outcome = GameDataParse::Outcome::Unreadable;
        return result;
    }
    return GameDataFromJson(parsed);
}

namespace engine {

// An empty string means success, and `v` is assigned only then. Missing members are accepted but
// reset: reading {"level": 5} gives level 5 and defaults elsewhere, whatever `v` held before.
std::string FieldCodec<GameData>::Read(const json& j, GameData& v, LoadContext&) {
    GameDataParse parsed = GameDataFromJson(j);
    if (parsed.outcome == GameDataParse::Outcome::Unreadable) return "expected a GameData object";
    if (parsed.outcome == GameDataParse::Outcome::Repaired)
        return "malformed member '" + parsed.malformed.front() + "'";
    v = parsed.data;
    return "";
}

json FieldCodec<GameData>::Write(const GameData& v) {
    // Ordered and plain json are different types, so the record crosses over as text.
    return json::parse(GameDataToText(v));
}

}  // namespace engine
