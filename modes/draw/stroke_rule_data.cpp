/*
 * Turns a level's stroke rule from JSON into a Rule and back, and swaps regions named by an
 * object's path for plain boxes. ReadRule picks the fields by "kind" and hands regions to
 * ReadRegion; readers return an empty string on success, else a message that each outer reader
 * prefixes with its key or index. WriteRule mirrors this and leaves out optional values that equal
 * their defaults. ResolveRegions has to run after reading and before judging, since Judge looks at
 * a region's shape and never at its object path. To keep object paths in the JSON, write the rule
 * before resolving it.
 */
#include "modes/draw/stroke_rule_data.h"

#include <set>

namespace drawmode {

using engine::json;
using engine::Vector2;

namespace {

// Fills `out`, which must have room for `n` floats, from a JSON list of exactly that length.
// `what` only labels the message. A bad element stops the loop with the earlier ones already
// stored, so `out` means nothing after an error.
std::string ReadNumbers(const json& j, const char* what, size_t n, float* out) {
    if (!j.is_array() || j.size() != n)
        return std::string("\"") + what + "\" must be a list of " + std::to_string(n) + " numbers";
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return std::string("\"") + what + "\" must hold numbers only";
        out[i] = j[i].get<float>();
    }
    return "";
}

// An absent key is no error and leaves `out` untouched, so the caller's default stands. A caller
// that must tell absent from given has to test `contains` itself, as "above" and "below" do.
std::string ReadNumber(const json& j, const char* key, float& out) {
    if (!j.contains(key)) return "";
    if (!j[key].is_number()) return std::string("\"") + key + "\" must be a number";
    out = j[key].get<float>();
    return "";
}

// Refuses keys outside `known`, so a misspelling is reported rather than ignored: "minsize" for
// "minSize" would otherwise leave the default 0 in force unnoticed.
std::string UnknownKey(const json& j, const std::set<std::string>& known, const char* what) {
    for (const auto& [key, value] : j.items())
        if (!known.count(key)) return std::string("unknown key \"") + key + "\" in " + what;
    return "";
}

// Reads the region under `key` and puts the key before any message, so a nested fault says where
// it lies. When the key is absent, `needed` decides between an error and leaving `out` as it is.
std::string ReadRegionField(const json& j, const char* key, Region& out, bool needed) {
    if (!j.contains(key))
        return needed ? std::string("needs a \"") + key + "\" region" : std::string();
    std::string err = ReadRegion(j[key], out);
    return err.empty() ? err : std::string("\"") + key + "\": " + err;
}

// Declared ahead because WriteRegions, which calls it, is defined first.
json WriteRegion(const Region& r);

// Appends to `out` without clearing it, and an absent key adds nothing. The message carries the
// index from 0: a second region with radius 0 gives "clear"[1]: a circle's radius must be above 0.
// Regions read before the bad one stay in `out`.
std::string ReadRegionList(const json& j, const char* key, std::vector<Region>& out) {
    if (!j.contains(key)) return "";
    if (!j[key].is_array()) return std::string("\"") + key + "\" must be a list of regions";
    for (size_t i = 0; i < j[key].size(); ++i) {
        Region r;
        if (std::string err = ReadRegion(j[key][i], r); !err.empty())
            return std::string("\"") + key + "\"[" + std::to_string(i) + "]: " + err;
        out.push_back(std::move(r));
    }
    return "";
}

// Here `j` is the [x, y] pair itself and `key` is only its label in messages, unlike in
// ReadNumber, where the key is looked up.
std::string ReadPoint(const json& j, const char* key, Vector2& out) {
    float v[2];
    if (std::string err = ReadNumbers(j, key, 2, v); !err.empty()) return err;
    out = Vector2(v[0], v[1]);
    return "";
}

// Calls ReadRule for each option, which comes back here for a nested anyOf or allOf, so rules nest
// as deep as the JSON does and the messages chain: "options"[0]: "from": a region must be an
// object.
std::string ReadOptions(const json& j, const char* kind, std::vector<Rule>& out) {
    if (auto err =
            UnknownKey(j, {"kind", "options"}, (std::string("an ") + kind + " rule").c_str());
        !err.empty())
        return err;
    // An empty list has no useful meaning to Judge: allOf would pass every stroke that is long
    // enough, and anyOf would pass none.
    if (!j.contains("options") || !j["options"].is_array() || j["options"].empty())
        return std::string("an ") + kind + " rule needs a non-empty list of \"options\"";
    for (size_t i = 0; i < j["options"].size(); ++i) {
        Rule option;
        if (std::string err = ReadRule(j["options"][i], option); !err.empty())
            return "\"options\"[" + std::to_string(i) + "]: " + err;
        out.push_back(std::move(option));
    }
    return "";
}

json WriteRegions(const std::vector<Region>& regions) {
    json out = json::array();
    for (const Region& r : regions) out.push_back(WriteRegion(r));
    return out;
}

json WriteRegion(const Region& r) {
    json out = json::object();
    if (!r.name.empty()) out["name"] = r.name;
    // An unresolved object region has no geometry of its own yet, so its path and pad are written
    // in place of a shape.
    if (!r.objectPath.empty()) {
        out["object"] = r.objectPath;
        if (r.pad != 0) out["pad"] = r.pad;
        return out;
    }
    switch (r.shape) {
        case Region::Shape::Circle:
            out["circle"] = {r.centre.x, r.centre.y, r.radius};
            break;
        case Region::Shape::Box:
            // The JSON form holds two corners, not a corner and a size: a box at (1, 2), 3 wide
            // and 1 high, becomes [1, 2, 4, 3], the order ReadRegion expects.
            out["rect"] = {r.box.x, r.box.y, r.box.xMax(), r.box.yMax()};
            break;
        case Region::Shape::Polygon: {
            json corners = json::array();
            for (Vector2 c : r.corners) corners.push_back({c.x, c.y});
            out["polygon"] = corners;
            break;
        }
    }
    return out;
}

// Replaces an object region with the box `boxOf` finds for its path. A region without a path is
// left alone, so resolving a second time changes nothing. When no box is found the region stays as
// it was and the message names the path.
std::string Resolve(Region& region,
                    const std::function<std::optional<engine::Rect>(const std::string&)>& boxOf) {
    if (region.objectPath.empty()) return "";
    std::optional<engine::Rect> box = boxOf(region.objectPath);
    if (!box) return "no object with a picture at '" + region.objectPath + "'";
    const float pad = region.pad;
    // The pad moves all four sides: a box from x 1 to 3 with pad 0.5 spans 0.5 to 3.5, and with
    // pad -0.5 it spans 1.5 to 2.5. The new region keeps the name but has no object path or pad,
    // which marks it as resolved.
    Region resolved =
        Region::Box(box->x - pad, box->y - pad, box->xMax() + pad, box->yMax() + pad, region.name);
    region = resolved;
    return "";
}

}  // namespace

// A circle, rect or polygon is assigned only once all its values have passed, so a failed read of
// one leaves `region` unchanged. An object region is assigned before its pad is read.
std::string ReadRegion(const json& j, Region& region) {
    if (!j.is_object()) return "a region must be an object";
    if (auto err =
            UnknownKey(j, {"name", "circle", "rect", "polygon", "object", "pad"}, "a region");
        !err.empty())
        return err;
    // Each key present counts as 1, so a region with both "circle" and "rect" gives 2 and one with
    // neither gives 0. Both are refused, and the branches below can rely on exactly one shape.
    const int shapes = static_cast<int>(j.contains("circle")) + j.contains("rect") +
                       j.contains("polygon") + j.contains("object");
    if (shapes != 1)
        return "a region needs exactly one of \"circle\", \"rect\", \"polygon\", \"object\"";
    std::string name;
    if (j.contains("name")) {
        if (!j["name"].is_string()) return "\"name\" must be a string";
        name = j["name"].get<std::string>();
    }
    // Only an object region uses its pad; on any other shape it would have no effect, so it is
    // refused.
    if (j.contains("pad") && !j.contains("object")) return "\"pad\" goes with \"object\" only";
    // Shared by the shapes: a circle fills three places, a rect four, a polygon corner two at a
    // time.
    float v[4];
    if (j.contains("circle")) {
        if (auto err = ReadNumbers(j["circle"], "circle", 3, v); !err.empty()) return err;
        if (v[2] <= 0) return "a circle's radius must be above 0";
        region = Region::Circle({v[0], v[1]}, v[2], name);
    } else if (j.contains("rect")) {
        if (auto err = ReadNumbers(j["rect"], "rect", 4, v); !err.empty()) return err;
        // Checked here because Region::Box sorts its sides: [3, 0, 1, 2] would quietly become a
        // box from x 1 to 3.
        if (v[2] <= v[0] || v[3] <= v[1])
            return "a rect is [left, bottom, right, top] with right > left and top > bottom";
        region = Region::Box(v[0], v[1], v[2], v[3], name);
    } else if (j.contains("polygon")) {
        const json& list = j["polygon"];
        if (!list.is_array() || list.size() < 3) return "a polygon needs at least 3 corners";
        std::vector<Vector2> corners;
        for (const json& c : list) {
            if (auto err = ReadNumbers(c, "polygon corner", 2, v); !err.empty()) return err;
            corners.emplace_back(v[0], v[1]);
        }
        region = Region::Polygon(std::move(corners), name);
    } else {
        // An empty path must not get through, because elsewhere an empty `objectPath` means the
        // region names no object. The type is tested first, since `get` throws on a value that is
        // not a string.
        if (!j["object"].is_string() || j["object"].get<std::string>().empty())
            return "\"object\" must be an object's path from the level's root";
        region = Region{};
        // The shape it will have once resolved; until then `box` is not filled in.
        region.shape = Region::Shape::Box;
        region.name = name;
        region.objectPath = j["object"].get<std::string>();
        if (auto err = ReadNumber(j, "pad", region.pad); !err.empty()) return err;
    }
    return "";
}

std::string ReadRule(const json& j, Rule& rule) {
    if (!j.is_object()) return "a stroke rule must be an object with a \"kind\"";
    if (!j.contains("kind") || !j["kind"].is_string()) return "a stroke rule needs a \"kind\"";
    const std::string kind = j["kind"].get<std::string>();
    // Starts from the defaults, so nothing from an earlier rule survives and each key left out
    // keeps the value Rule gives it. After an error the rule may be partly filled and should not
    // be used.
    rule = Rule{};
    std::string err;
    if (kind == "connect" || kind == "avoid") {
        rule.kind = kind == "connect" ? Rule::Kind::Connect : Rule::Kind::Avoid;
        // Each step stores its message in `err` and the chain stops at the first one that is not
        // empty, so the first fault is the one returned.
        if (!(err = UnknownKey(
                  j, {"kind", "from", "to", "above", "below", "clear", "minBulge", "rise"},
                  "a connect rule"))
                 .empty() ||
            !(err = ReadRegionField(j, "from", rule.from, true)).empty() ||
            !(err = ReadRegionField(j, "to", rule.to, true)).empty())
            return err;
        float y = 0;
        if (j.contains("above")) {
            if (!(err = ReadNumber(j, "above", y)).empty()) return err;
            rule.above = y;
        }
        if (j.contains("below")) {
            if (!(err = ReadNumber(j, "below", y)).empty()) return err;
            rule.below = y;
        }
        // The two bound a band: above 1 and below 3 keeps the stroke's middle half between y 1 and
        // 3. Equal values are refused as well.
        if (rule.above && rule.below && *rule.above >= *rule.below)
            return "\"above\" must be lower than \"below\", or no stroke can pass";
        if (!(err = ReadRegionList(j, "clear", rule.clear)).empty()) return err;
        // Judge treats avoid exactly like connect, so the regions to keep clear of are all that
        // sets it apart.
        if (rule.kind == Rule::Kind::Avoid && rule.clear.empty())
            return "an avoid rule needs the regions to keep \"clear\" of";
        if (!(err = ReadNumber(j, "minBulge", rule.minBulge)).empty() ||
            !(err = ReadNumber(j, "rise", rule.rise)).empty())
            return err;
        // Only `rise` may be negative, where the sign chooses a sag over an arch.
        if (rule.minBulge < 0) return "\"minBulge\" must not be below 0";
        return "";
    }
    if (kind == "loop" || kind == "enclose") {
        rule.kind = kind == "loop" ? Rule::Kind::Loop : Rule::Kind::Enclose;
        if (!(err = UnknownKey(
                  j,
                  {"kind", "round", "minSize", "maxSize", "within", "around", "target", "exclude"},
                  "a loop rule"))
                 .empty())
            return err;
        if (j.contains("round")) {
            if (!j["round"].is_boolean()) return "\"round\" must be true or false";
            rule.round = j["round"].get<bool>();
        }
        if (!(err = ReadNumber(j, "minSize", rule.minSize)).empty() ||
            !(err = ReadNumber(j, "maxSize", rule.maxSize)).empty())
            return err;
        // With "maxSize" left out the upper end is Rule's default, so "minSize" 2 alone accepts
        // any loop from 2 up to 1e6.
        if (rule.minSize < 0 || rule.maxSize < rule.minSize)
            return "\"minSize\" and \"maxSize\" must make a range from 0 up";
        if (j.contains("within")) {
            Region r;
            if (!(err = ReadRegionField(j, "within", r, true)).empty()) return err;
            rule.within = std::move(r);
        }
        if (j.contains("around")) {
            float v[2];
            if (!(err = ReadNumbers(j["around"], "around", 2, v)).empty()) return err;
            rule.around = Vector2(v[0], v[1]);
        }
        if (rule.kind == Rule::Kind::Enclose) {
            if (!(err = ReadRegionField(j, "target", rule.target, true)).empty()) return err;
            return ReadRegionList(j, "exclude", rule.exclude);
        }
        // The key check above lets these two through for both kinds, so a plain loop that has one
        // gets a message naming the right kind instead of "unknown key".
        for (const char* key : {"target", "exclude"})
            if (j.contains(key)) return std::string("\"") + key + "\" belongs to an enclose rule";
        return "";
    }
    if (kind == "through") {
        rule.kind = Rule::Kind::Through;
        if (!(err = UnknownKey(j, {"kind", "regions", "ordered"}, "a through rule")).empty())
            return err;
        // With no stops there would be nothing to miss, and any stroke long enough would pass.
        if (!j.contains("regions") || !j["regions"].is_array() || j["regions"].empty())
            return "a through rule needs a non-empty list of \"regions\"";
        for (size_t i = 0; i < j["regions"].size(); ++i) {
            Region r;
            if (!(err = ReadRegion(j["regions"][i], r)).empty())
                return "\"regions\"[" + std::to_string(i) + "]: " + err;
            rule.stops.push_back(std::move(r));
        }
        if (j.contains("ordered")) {
            if (!j["ordered"].is_boolean()) return "\"ordered\" must be true or false";
            rule.ordered = j["ordered"].get<bool>();
        }
        return "";
    }
    if (kind == "anyOf" || kind == "allOf") {
        rule.kind = kind == "anyOf" ? Rule::Kind::AnyOf : Rule::Kind::AllOf;
        return ReadOptions(j, kind.c_str(), rule.options);
    }
    if (kind == "crosses") {
        rule.kind = Rule::Kind::Crosses;
        if (!(err = UnknownKey(j, {"kind", "line", "times"}, "a crosses rule")).empty()) return err;
        if (!j.contains("line") || !j["line"].is_array() || j["line"].size() != 2)
            return "a crosses rule needs a \"line\" [[x, y], [x, y]]";
        if (!(err = ReadPoint(j["line"][0], "line end", rule.lineFrom)).empty() ||
            !(err = ReadPoint(j["line"][1], "line end", rule.lineTo)).empty())
            return err;
        // A line without length has no sides, so no stroke could ever be seen to cross it.
        if (Vector2::Distance(rule.lineFrom, rule.lineTo) < 1e-3f)
            return "the \"line\" of a crosses rule has both ends in one place";
        if (j.contains("times")) {
            // A 0 is refused because in Rule it stands for "at least once", which the JSON says by
            // leaving the key out. A value such as 2.0 is refused too, as it is not stored as an
            // integer.
            if (!j["times"].is_number_integer() || j["times"].get<int>() < 1)
                return "\"times\" must be a whole number from 1 up";
            rule.times = j["times"].get<int>();
        }
        return "";
    }
    if (kind == "winds") {
        rule.kind = Rule::Kind::Winds;
        if (!(err = UnknownKey(j, {"kind", "around", "direction", "turns", "from", "eitherEnd"},
                               "a winds rule"))
                 .empty())
            return err;
        if (!j.contains("around")) return "a winds rule needs the point it goes \"around\"";
        Vector2 centre;
        if (!(err = ReadPoint(j["around"], "around", centre)).empty()) return err;
        rule.around = centre;
        // A missing direction and one that is not a string both become empty here, so one check
        // below reports them together with misspelt ones.
        const std::string direction = j.contains("direction") && j["direction"].is_string()
                                          ? j["direction"].get<std::string>()
                                          : "";
        if (direction != "clockwise" && direction != "counterclockwise")
            return "a winds rule needs a \"direction\": \"clockwise\" or \"counterclockwise\"";
        rule.clockwise = direction == "clockwise";
        if (!(err = ReadNumber(j, "turns", rule.turns)).empty()) return err;
        if (rule.turns <= 0) return "\"turns\" must be above 0";
        if (j.contains("from")) {
            Region r;
            if (!(err = ReadRegionField(j, "from", r, true)).empty()) return err;
            // The JSON key "from" fills `start` here, not the `from` that connect rules use.
            rule.start = std::move(r);
        }
        if (j.contains("eitherEnd")) {
            if (!j["eitherEnd"].is_boolean()) return "\"eitherEnd\" must be true or false";
            rule.eitherEnd = j["eitherEnd"].get<bool>();
        }
        // Read from whichever end suits, any stroke round the point goes the asked way.
        if (rule.eitherEnd && !rule.start)
            return "\"eitherEnd\" needs a \"from\" region to tell the start by (a stroke "
                   "round a point either way is a loop rule with \"around\")";
        return "";
    }
    return "unknown stroke rule kind \"" + kind +
           "\" (connect, avoid, loop, enclose, through, crosses, winds, anyOf or allOf)";
}

// The counterpart of ReadRule. Leaving out defaults loses nothing, because ReadRule begins with
// the same ones.
json WriteRule(const Rule& rule) {
    json out = json::object();
    switch (rule.kind) {
        case Rule::Kind::HiddenPoints:
            // Null stands for a level that declares no rule. ReadRule accepts only objects, so a
            // caller must deal with null before calling it.
            return json(nullptr);
        case Rule::Kind::Connect:
        case Rule::Kind::Avoid: {
            out["kind"] = rule.kind == Rule::Kind::Connect ? "connect" : "avoid";
            out["from"] = WriteRegion(rule.from);
            out["to"] = WriteRegion(rule.to);
            if (rule.above) out["above"] = *rule.above;
            if (rule.below) out["below"] = *rule.below;
            if (!rule.clear.empty()) out["clear"] = WriteRegions(rule.clear);
            if (rule.minBulge != 0) out["minBulge"] = rule.minBulge;
            if (rule.rise != 0) out["rise"] = rule.rise;
            return out;
        }
        case Rule::Kind::Loop:
        case Rule::Kind::Enclose:
            out["kind"] = rule.kind == Rule::Kind::Loop ? "loop" : "enclose";
            if (rule.round) out["round"] = true;
            if (rule.minSize != 0) out["minSize"] = rule.minSize;
            // Compared with a fresh Rule, so the test follows the default if that is ever changed.
            if (rule.maxSize != Rule{}.maxSize) out["maxSize"] = rule.maxSize;
            if (rule.within) out["within"] = WriteRegion(*rule.within);
            if (rule.around) out["around"] = {rule.around->x, rule.around->y};
            if (rule.kind == Rule::Kind::Enclose) out["target"] = WriteRegion(rule.target);
            if (!rule.exclude.empty()) out["exclude"] = WriteRegions(rule.exclude);
            return out;
        case Rule::Kind::Through: {
            out["kind"] = "through";
            json stops = json::array();
            for (const Region& r : rule.stops) stops.push_back(WriteRegion(r));
            out["regions"] = stops;
            if (rule.ordered) out["ordered"] = true;
            return out;
        }
        case Rule::Kind::Crosses:
            out["kind"] = "crosses";
            out["line"] = {{rule.lineFrom.x, rule.lineFrom.y}, {rule.lineTo.x, rule.lineTo.y}};
            if (rule.times > 0) out["times"] = rule.times;
            return out;
        case Rule::Kind::Winds:
            out["kind"] = "winds";
            // Needs `around` to be set, which ReadRule ensures for every winds rule it accepts.
            out["around"] = {rule.around->x, rule.around->y};
            out["direction"] = rule.clockwise ? "clockwise" : "counterclockwise";
            if (rule.turns != 1) out["turns"] = rule.turns;
            if (rule.start) out["from"] = WriteRegion(*rule.start);
            if (rule.eitherEnd) out["eitherEnd"] = true;
            return out;
        case Rule::Kind::AnyOf:
        case Rule::Kind::AllOf: {
            out["kind"] = rule.kind == Rule::Kind::AnyOf ? "anyOf" : "allOf";
            json options = json::array();
            for (const Rule& r : rule.options) options.push_back(WriteRule(r));
            out["options"] = options;
            return out;
        }
    }
    return out;
}

// Goes through every region field whatever the kind, since fields the kind does not use have no
// object path and are passed over. A new region field in Rule must be added here, or its object
// path will never become a box.
std::string ResolveRegions(
    Rule& rule, const std::function<std::optional<engine::Rect>(const std::string&)>& boxOf) {
    std::string err;
    auto one = [&](Region& r) {
        // After the first error nothing more is resolved and that message is kept. Regions already
        // replaced stay replaced, so a failed rule can be part resolved.
        if (err.empty()) err = Resolve(r, boxOf);
    };
    one(rule.from);
    one(rule.to);
    for (Region& r : rule.clear) one(r);
    if (rule.within) one(*rule.within);
    one(rule.target);
    for (Region& r : rule.exclude) one(r);
    if (rule.start) one(*rule.start);
    for (Region& r : rule.stops) one(r);
    // Options hold regions of their own, so each is resolved in turn, down through nested options.
    for (Rule& option : rule.options)
        if (err.empty()) err = ResolveRegions(option, boxOf);
    return err;
}

}  // namespace drawmode
