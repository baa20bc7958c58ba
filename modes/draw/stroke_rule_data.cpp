#include "modes/draw/stroke_rule_data.h"

#include <set>

namespace drawmode {

using engine::json;
using engine::Vector2;

namespace {

std::string ReadNumbers(const json& j, const char* what, size_t n, float* out) {
    if (!j.is_array() || j.size() != n)
        return std::string("\"") + what + "\" must be a list of " + std::to_string(n) + " numbers";
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return std::string("\"") + what + "\" must hold numbers only";
        out[i] = j[i].get<float>();
    }
    return "";
}

std::string ReadNumber(const json& j, const char* key, float& out) {
    if (!j.contains(key)) return "";
    if (!j[key].is_number()) return std::string("\"") + key + "\" must be a number";
    out = j[key].get<float>();
    return "";
}

std::string UnknownKey(const json& j, const std::set<std::string>& known, const char* what) {
    for (const auto& [key, value] : j.items())
        if (!known.count(key)) return std::string("unknown key \"") + key + "\" in " + what;
    return "";
}

std::string ReadRegionField(const json& j, const char* key, Region& out, bool needed) {
    if (!j.contains(key))
        return needed ? std::string("needs a \"") + key + "\" region" : std::string();
    std::string err = ReadRegion(j[key], out);
    return err.empty() ? err : std::string("\"") + key + "\": " + err;
}

json WriteRegion(const Region& r) {
    json out = json::object();
    if (!r.name.empty()) out["name"] = r.name;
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

std::string Resolve(Region& region,
                    const std::function<std::optional<engine::Rect>(const std::string&)>& boxOf) {
    if (region.objectPath.empty()) return "";
    std::optional<engine::Rect> box = boxOf(region.objectPath);
    if (!box) return "no object with a picture at '" + region.objectPath + "'";
    const float pad = region.pad;
    Region resolved =
        Region::Box(box->x - pad, box->y - pad, box->xMax() + pad, box->yMax() + pad, region.name);
    region = resolved;
    return "";
}

}  // namespace

std::string ReadRegion(const json& j, Region& region) {
    if (!j.is_object()) return "a region must be an object";
    if (auto err =
            UnknownKey(j, {"name", "circle", "rect", "polygon", "object", "pad"}, "a region");
        !err.empty())
        return err;
    const int shapes = static_cast<int>(j.contains("circle")) + j.contains("rect") +
                       j.contains("polygon") + j.contains("object");
    if (shapes != 1)
        return "a region needs exactly one of \"circle\", \"rect\", \"polygon\", \"object\"";
    std::string name;
    if (j.contains("name")) {
        if (!j["name"].is_string()) return "\"name\" must be a string";
        name = j["name"].get<std::string>();
    }
    if (j.contains("pad") && !j.contains("object")) return "\"pad\" goes with \"object\" only";
    float v[4];
    if (j.contains("circle")) {
        if (auto err = ReadNumbers(j["circle"], "circle", 3, v); !err.empty()) return err;
        if (v[2] <= 0) return "a circle's radius must be above 0";
        region = Region::Circle({v[0], v[1]}, v[2], name);
    } else if (j.contains("rect")) {
        if (auto err = ReadNumbers(j["rect"], "rect", 4, v); !err.empty()) return err;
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
        if (!j["object"].is_string() || j["object"].get<std::string>().empty())
            return "\"object\" must be an object's path from the level's root";
        region = Region{};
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
    rule = Rule{};
    std::string err;
    if (kind == "connect" || kind == "avoid") {
        rule.kind = kind == "connect" ? Rule::Kind::Connect : Rule::Kind::Avoid;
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
        if (rule.above && rule.below && *rule.above >= *rule.below)
            return "\"above\" must be lower than \"below\", or no stroke can pass";
        if (j.contains("clear")) {
            if (!j["clear"].is_array()) return "\"clear\" must be a list of regions";
            for (size_t i = 0; i < j["clear"].size(); ++i) {
                Region r;
                if (!(err = ReadRegion(j["clear"][i], r)).empty())
                    return "\"clear\"[" + std::to_string(i) + "]: " + err;
                rule.clear.push_back(std::move(r));
            }
        }
        if (rule.kind == Rule::Kind::Avoid && rule.clear.empty())
            return "an avoid rule needs the regions to keep \"clear\" of";
        if (!(err = ReadNumber(j, "minBulge", rule.minBulge)).empty() ||
            !(err = ReadNumber(j, "rise", rule.rise)).empty())
            return err;
        if (rule.minBulge < 0) return "\"minBulge\" must not be below 0";
        return "";
    }
    if (kind == "loop" || kind == "enclose") {
        rule.kind = kind == "loop" ? Rule::Kind::Loop : Rule::Kind::Enclose;
        if (!(err = UnknownKey(
                  j, {"kind", "round", "minSize", "maxSize", "within", "around", "target"},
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
        if (rule.kind == Rule::Kind::Enclose)
            return ReadRegionField(j, "target", rule.target, true);
        if (j.contains("target")) return "\"target\" belongs to an enclose rule";
        return "";
    }
    if (kind == "through") {
        rule.kind = Rule::Kind::Through;
        if (!(err = UnknownKey(j, {"kind", "regions", "ordered"}, "a through rule")).empty())
            return err;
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
    if (kind == "anyOf") {
        rule.kind = Rule::Kind::AnyOf;
        if (!(err = UnknownKey(j, {"kind", "options"}, "an anyOf rule")).empty()) return err;
        if (!j.contains("options") || !j["options"].is_array() || j["options"].empty())
            return "an anyOf rule needs a non-empty list of \"options\"";
        for (size_t i = 0; i < j["options"].size(); ++i) {
            Rule option;
            if (!(err = ReadRule(j["options"][i], option)).empty())
                return "\"options\"[" + std::to_string(i) + "]: " + err;
            rule.options.push_back(std::move(option));
        }
        return "";
    }
    return "unknown stroke rule kind \"" + kind +
           "\" (connect, avoid, loop, enclose, through or anyOf)";
}

json WriteRule(const Rule& rule) {
    json out = json::object();
    switch (rule.kind) {
        case Rule::Kind::HiddenPoints:
            return json(nullptr);
        case Rule::Kind::Connect:
        case Rule::Kind::Avoid: {
            out["kind"] = rule.kind == Rule::Kind::Connect ? "connect" : "avoid";
            out["from"] = WriteRegion(rule.from);
            out["to"] = WriteRegion(rule.to);
            if (rule.above) out["above"] = *rule.above;
            if (rule.below) out["below"] = *rule.below;
            if (!rule.clear.empty()) {
                json clear = json::array();
                for (const Region& r : rule.clear) clear.push_back(WriteRegion(r));
                out["clear"] = clear;
            }
            if (rule.minBulge != 0) out["minBulge"] = rule.minBulge;
            if (rule.rise != 0) out["rise"] = rule.rise;
            return out;
        }
        case Rule::Kind::Loop:
        case Rule::Kind::Enclose:
            out["kind"] = rule.kind == Rule::Kind::Loop ? "loop" : "enclose";
            if (rule.round) out["round"] = true;
            if (rule.minSize != 0) out["minSize"] = rule.minSize;
            if (rule.maxSize != Rule{}.maxSize) out["maxSize"] = rule.maxSize;
            if (rule.within) out["within"] = WriteRegion(*rule.within);
            if (rule.around) out["around"] = {rule.around->x, rule.around->y};
            if (rule.kind == Rule::Kind::Enclose) out["target"] = WriteRegion(rule.target);
            return out;
        case Rule::Kind::Through: {
            out["kind"] = "through";
            json stops = json::array();
            for (const Region& r : rule.stops) stops.push_back(WriteRegion(r));
            out["regions"] = stops;
            if (rule.ordered) out["ordered"] = true;
            return out;
        }
        case Rule::Kind::AnyOf: {
            out["kind"] = "anyOf";
            json options = json::array();
            for (const Rule& r : rule.options) options.push_back(WriteRule(r));
            out["options"] = options;
            return out;
        }
    }
    return out;
}

std::string ResolveRegions(
    Rule& rule, const std::function<std::optional<engine::Rect>(const std::string&)>& boxOf) {
    std::string err;
    auto one = [&](Region& r) {
        if (err.empty()) err = Resolve(r, boxOf);
    };
    one(rule.from);
    one(rule.to);
    for (Region& r : rule.clear) one(r);
    if (rule.within) one(*rule.within);
    one(rule.target);
    for (Region& r : rule.stops) one(r);
    for (Rule& option : rule.options)
        if (err.empty()) err = ResolveRegions(option, boxOf);
    return err;
}

}  // namespace drawmode
