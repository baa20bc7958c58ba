#pragma once
/// A Draw level's stroke rule as the level's data writes it, on a `StrokeRule` component of the
/// level's root:
///
///   {"type": "StrokeRule", "rule": {"kind": "connect",
///       "from": {"name": "hand", "circle": [-1.9, -1.5, 0.8]},
///       "to": {"name": "kite", "object": "First/KiteAway", "pad": 0.2},
///       "below": 2.0, "clear": [{"rect": [-1, 0, 1, 2]}], "minBulge": 0.6, "rise": 1.0}}
///
/// kinds: "connect", "avoid" (connect with a non-empty "clear"), "loop" ("round", "minSize",
/// "maxSize", "within", "around": [x, y]), "enclose" (a loop with a "target" region),
/// "through" ("regions": [regions], "ordered": in that order from either end), "crosses"
/// ("line": [[x, y], [x, y]], "times": exactly so many), "winds" ("around": [x, y],
/// "direction": "clockwise" or "counterclockwise", "turns", "from": the region it starts in,
/// "eitherEnd": either end may be that start), "anyOf" and "allOf" ("options": [rules]); an
/// enclose rule may list regions to "exclude". A region is a "circle" [x, y, r], a "rect" [left,
/// bottom, right, top], a "polygon" [[x, y], ...] or an "object" path from the level's root, whose
/// picture box it takes. An unknown kind or key, or a malformed region, is a load error that
/// names it.

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "modes/draw/stroke_rule.h"

namespace drawmode {

/// Reads a rule; "" when it is sound, else what is wrong and where.
std::string ReadRule(const engine::json& j, Rule& rule);
std::string ReadRegion(const engine::json& j, Region& region);
engine::json WriteRule(const Rule& rule);

/// Turns every object-path region of the rule into that object's box, with `boxOf` giving the
/// box of a path (null when the level has no such object). Returns "" or what was missing.
std::string ResolveRegions(
    Rule& rule, const std::function<std::optional<engine::Rect>(const std::string&)>& boxOf);

}  // namespace drawmode

template <>
struct engine::FieldCodec<drawmode::Rule> {
    static std::string Read(const json& j, drawmode::Rule& v, LoadContext&) {
        return drawmode::ReadRule(j, v);
    }
    static json Write(const drawmode::Rule& v) { return drawmode::WriteRule(v); }
};

/// The rule a Draw level declares for its stroke. A level without one keeps its path marks.
class StrokeRule : public engine::Component {
  public:
    static constexpr const char* kTypeName = "StrokeRule";
    drawmode::Rule rule;
};
