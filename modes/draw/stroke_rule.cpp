#include "modes/draw/stroke_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drawmode {

using engine::Vector2;

namespace {

constexpr float kPi = 3.14159265f;
/// Steps along a segment when testing it against a region: finer than any region we use.
constexpr float kSampleStep = 0.05f;
/// A loop is closed when its ends come this close (or a share of its size, for big ones).
constexpr float kMinCloseGap = 0.45f;
constexpr float kCloseGapShare = 0.4f;
/// How round a loop must be for a "round" rule: 4 pi area / perimeter squared (1 for a circle,
/// 0.79 for a square, about 0.5 for a 3:1 oval), and its narrow side against its wide one.
constexpr float kMinRoundness = 0.6f;
constexpr float kMinAspect = 0.5f;
/// A hand going round a point stops a little short of where it began: this much of a turn
/// still counts as the whole turn.
constexpr float kTurnSlack = 0.1f;
/// Passing this many of an allOf's rules outweighs how far any single rule got.
constexpr int kAllOfStep = 100;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool InPolygon(std::span<const Vector2> poly, Vector2 p) {
    bool inside = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2 a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::optional<Vector2> SegmentsMeet(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    const Vector2 r = b - a, s = d - c;
    const float denom = Cross(r, s);
    if (std::abs(denom) < 1e-9f) return std::nullopt;
    const float t = Cross(c - a, s) / denom, u = Cross(c - a, r) / denom;
    if (t < 0 || t > 1 || u < 0 || u > 1) return std::nullopt;
    return a + r * t;
}

float DistanceToSegment(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    const float t = len2 > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Vector2::Distance(p, a + ab * t);
}

float DistanceToStroke(Vector2 p, std::span<const Vector2> stroke) {
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i + 1 < stroke.size(); ++i)
        best = std::min(best, DistanceToSegment(p, stroke[i], stroke[i + 1]));
    if (stroke.size() == 1) best = Vector2::Distance(p, stroke[0]);
    return best;
}

/// The first place along the stroke inside `region`, testing between points too.
std::optional<Vector2> FirstInside(std::span<const Vector2> stroke, const Region& region) {
    for (size_t i = 0; i < stroke.size(); ++i) {
        if (region.Contains(stroke[i])) return stroke[i];
        if (i + 1 == stroke.size()) break;
        const float len = Vector2::Distance(stroke[i], stroke[i + 1]);
        const int steps = static_cast<int>(len / kSampleStep);
        for (int k = 1; k < steps; ++k) {
            Vector2 p = Vector2::Lerp(stroke[i], stroke[i + 1], static_cast<float>(k) / steps);
            if (region.Contains(p)) return p;
        }
    }
    return std::nullopt;
}

Verdict Fail(Miss miss, int progress, std::optional<Vector2> at = std::nullopt,
             std::optional<Region> region = std::nullopt) {
    return {miss, at, std::move(region), progress};
}

Verdict JudgeConnect(const Rule& rule, std::span<const Vector2> stroke) {
    const Vector2 first = stroke.front(), last = stroke.back();
    const bool forward = rule.from.Contains(first) && rule.to.Contains(last);
    const bool backward = rule.to.Contains(first) && rule.from.Contains(last);
    if (!forward && !backward) {
        // Name the end that is missing: the start when the stroke touches neither.
        if (rule.from.Contains(first) || rule.from.Contains(last))
            return Fail(Miss::MissedEnd, 1, std::nullopt, rule.to);
        if (rule.to.Contains(first) || rule.to.Contains(last))
            return Fail(Miss::MissedEnd, 1, std::nullopt, rule.from);
        return Fail(Miss::MissedStart, 0, std::nullopt, rule.from);
    }
    int progress = 2;
    for (const Region& keepOff : rule.clear)
        if (auto at = FirstInside(stroke, keepOff))
            return Fail(Miss::Crossed, progress, at, keepOff);
    ++progress;
    // The ends sit wherever the player put them in their regions, and the stroke must get
    // from there to its side: only its middle half must keep to the side.
    if (rule.above || rule.below) {
        const float length = StrokeLength(stroke);
        float along = 0;
        for (size_t i = 0; i < stroke.size(); ++i) {
            if (i > 0) along += Vector2::Distance(stroke[i - 1], stroke[i]);
            if (along < length / 4 || along > length * 3 / 4) continue;
            const Vector2 p = stroke[i];
            if ((rule.above && p.y < *rule.above) || (rule.below && p.y > *rule.below))
                return Fail(Miss::WrongSide, progress, p);
        }
    }
    ++progress;
    if (rule.minBulge > 0) {
        float bulge = 0;
        for (Vector2 p : stroke) bulge = std::max(bulge, DistanceToSegment(p, first, last));
        if (bulge < rule.minBulge)
            return Fail(Miss::TooStraight, progress, Vector2::Lerp(first, last, 0.5f));
    }
    if (rule.rise != 0) {
        float top = first.y, bottom = first.y;
        for (Vector2 p : stroke) {
            top = std::max(top, p.y);
            bottom = std::min(bottom, p.y);
        }
        const bool enough = rule.rise > 0 ? top >= std::max(first.y, last.y) + rule.rise
                                          : bottom <= std::min(first.y, last.y) + rule.rise;
        if (!enough) return Fail(Miss::TooStraight, progress, Vector2::Lerp(first, last, 0.5f));
    }
    return {};
}

/// Index along the stroke where it first comes into `region`, testing between points too.
std::optional<size_t> FirstEntry(std::span<const Vector2> stroke, const Region& region) {
    for (size_t i = 0; i < stroke.size(); ++i) {
        if (region.Contains(stroke[i])) return i;
        if (i + 1 < stroke.size() && FirstInside(stroke.subspan(i, 2), region)) return i;
    }
    return std::nullopt;
}

Verdict JudgeThrough(const Rule& rule, std::span<const Vector2> stroke) {
    std::vector<size_t> entries;
    for (const Region& stop : rule.stops) {
        auto at = FirstEntry(stroke, stop);
        if (!at)
            return Fail(Miss::MissedPoint, static_cast<int>(entries.size()), std::nullopt, stop);
        entries.push_back(*at);
    }
    if (!rule.ordered || entries.size() < 2) return {};
    const bool forward = std::is_sorted(entries.begin(), entries.end());
    const bool backward = std::is_sorted(entries.rbegin(), entries.rend());
    if (forward || backward) return {};
    // The first stop reached out of turn is the one to show.
    const bool up = entries.back() >= entries.front();
    for (size_t i = 1; i < entries.size(); ++i)
        if (up ? entries[i] < entries[i - 1] : entries[i] > entries[i - 1])
            return Fail(Miss::MissedPoint, static_cast<int>(entries.size()), std::nullopt,
                        rule.stops[i]);
    return {};
}

/// The closed part of a stroke: from where it first crosses its own later part to that
/// crossing (the widest such span), else the whole stroke when its ends nearly meet.
std::optional<std::vector<Vector2>> ClosedPart(std::span<const Vector2> stroke) {
    const size_t n = stroke.size();
    size_t bestI = 0, bestJ = 0;
    Vector2 bestAt;
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = n - 2; j >= i + 2 && j < n; --j) {
            if (j - i <= bestJ - bestI) break;
            if (auto at = SegmentsMeet(stroke[i], stroke[i + 1], stroke[j], stroke[j + 1])) {
                bestI = i, bestJ = j, bestAt = *at;
                break;
            }
        }
    if (bestJ > bestI) {
        std::vector<Vector2> loop{bestAt};
        loop.insert(loop.end(), stroke.begin() + static_cast<long>(bestI) + 1,
                    stroke.begin() + static_cast<long>(bestJ) + 1);
        return loop;
    }
    float left = stroke[0].x, right = left, bottom = stroke[0].y, top = bottom;
    for (Vector2 p : stroke) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    }
    const float size = (right - left + top - bottom) / 2;
    if (Vector2::Distance(stroke.front(), stroke.back()) >
        std::max(kMinCloseGap, kCloseGapShare * size))
        return std::nullopt;
    return std::vector<Vector2>(stroke.begin(), stroke.end());
}

Verdict JudgeLoop(const Rule& rule, std::span<const Vector2> stroke) {
    auto loop = ClosedPart(stroke);
    // The gap glows from end to end: where the loop should have closed.
    if (!loop)
        return Fail(Miss::NotClosed, 0, Vector2::Lerp(stroke.front(), stroke.back(), 0.5f),
                    Region::Polygon({stroke.back(), stroke.front()}, "the gap"));
    float left = (*loop)[0].x, right = left, bottom = (*loop)[0].y, top = bottom;
    float area = 0, perimeter = 0;
    for (size_t i = 0; i < loop->size(); ++i) {
        const Vector2 a = (*loop)[i], b = (*loop)[(i + 1) % loop->size()];
        left = std::min(left, a.x), right = std::max(right, a.x);
        bottom = std::min(bottom, a.y), top = std::max(top, a.y);
        area += Cross(a, b) / 2;
        perimeter += Vector2::Distance(a, b);
    }
    area = std::abs(area);
    const Vector2 middle((left + right) / 2, (bottom + top) / 2);
    const float width = right - left, height = top - bottom;
    const float size = (width + height) / 2;
    if (size < rule.minSize || size > rule.maxSize) return Fail(Miss::WrongSize, 1, middle);
    if (rule.round) {
        const float roundness = perimeter > 0 ? 4 * kPi * area / (perimeter * perimeter) : 0;
        const float aspect = std::min(width, height) / std::max(std::max(width, height), 1e-6f);
        if (roundness < kMinRoundness || aspect < kMinAspect)
            return Fail(Miss::NotRound, 2, middle);
    }
    if (rule.within)
        for (Vector2 p : *loop)
            if (!rule.within->Contains(p)) return Fail(Miss::Outside, 3, p, rule.within);
    if (rule.around && !InPolygon(*loop, *rule.around))
        return Fail(Miss::NotAround, 4, *rule.around);
    if (rule.kind == Rule::Kind::Enclose) {
        for (Vector2 p : rule.target.KeyPoints())
            if (!InPolygon(*loop, p)) return Fail(Miss::NotAround, 4, p, rule.target);
        // Round the thing, not through it: a loop cutting across the region leaves part out.
        if (auto at = FirstInside(*loop, rule.target))
            return Fail(Miss::Crossed, 5, at, rule.target);
        // Round the thing but not the other: any part of it held is too much.
        for (const Region& out : rule.exclude) {
            std::vector<Vector2> probes = out.KeyPoints();
            probes.push_back(out.centre);
            for (Vector2 p : probes)
                if (InPolygon(*loop, p)) return Fail(Miss::HeldExcluded, 6, out.centre, out);
        }
    }
    return {};
}

/// The places the stroke goes from one side of the line a-b over to the other within its
/// length. Sides are read from the points off the line, so a stroke that runs along it or
/// touches it and turns back is no crossing, and a point right on it is not counted twice.
std::vector<Vector2> Crossings(std::span<const Vector2> stroke, Vector2 a, Vector2 b) {
    std::vector<Vector2> out;
    const Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    auto side = [&](Vector2 p) {
        const float c = Cross(ab, p - a);
        return c > 1e-6f ? 1 : c < -1e-6f ? -1 : 0;
    };
    int lastSide = 0;
    size_t last = 0;
    for (size_t i = 0; i < stroke.size(); ++i) {
        const int s = side(stroke[i]);
        if (s == 0) continue;
        if (lastSide != 0 && s != lastSide) {
            Vector2 at = stroke[last + 1];  // on the line, when points sat on it between
            if (i == last + 1) {
                const Vector2 p = stroke[last], q = stroke[i];
                const float dp = Cross(ab, p - a), dq = Cross(ab, q - a);
                at = Vector2::Lerp(p, q, dp / (dp - dq));
            }
            const float u = Vector2::Dot(at - a, ab) / len2;
            if (u >= 0 && u <= 1) out.push_back(at);
        }
        lastSide = s;
        last = i;
    }
    return out;
}

Verdict JudgeCrosses(const Rule& rule, std::span<const Vector2> stroke) {
    const std::vector<Vector2> crossings = Crossings(stroke, rule.lineFrom, rule.lineTo);
    const int count = static_cast<int>(crossings.size());
    const int wanted = std::max(rule.times, 1);
    // The line glows when the stroke fell short of it; the crossing too many when it overdid.
    if (count < wanted)
        return Fail(Miss::NotCrossed, count, std::nullopt,
                    Region::Polygon({rule.lineFrom, rule.lineTo}, "the line"));
    if (rule.times > 0 && count > rule.times)
        return Fail(Miss::CrossedTooOften, rule.times, crossings[static_cast<size_t>(rule.times)]);
    return {};
}

Verdict JudgeWinds(const Rule& rule, std::span<const Vector2> stroke) {
    const Vector2 centre = rule.around.value_or(Vector2());
    bool reversed = false;
    if (rule.start) {
        const bool front = rule.start->Contains(stroke.front());
        const bool back = rule.eitherEnd && rule.start->Contains(stroke.back());
        if (!front && !back) return Fail(Miss::MissedStart, 0, std::nullopt, rule.start);
        reversed = !front;
    }
    // The angle swept round the point, counter-clockwise positive; points on it say nothing.
    float swept = 0;
    std::optional<float> lastAngle;
    for (Vector2 p : stroke) {
        const Vector2 d = p - centre;
        if (d.sqrMagnitude() < 1e-12f) continue;
        const float angle = std::atan2(d.y, d.x);
        if (lastAngle) {
            float step = angle - *lastAngle;
            if (step > kPi) step -= 2 * kPi;
            if (step < -kPi) step += 2 * kPi;
            swept += step;
        }
        lastAngle = angle;
    }
    float turns = swept / (2 * kPi);
    if (reversed) turns = -turns;
    if (rule.clockwise) turns = -turns;
    const float needed = rule.turns - kTurnSlack;
    if (turns >= needed) return {};
    if (-turns >= needed) return Fail(Miss::WrongWay, 1, centre);
    return Fail(Miss::NotAround, 1, centre);
}

}  // namespace

Region Region::Circle(Vector2 centre, float radius, std::string name) {
    Region r;
    r.shape = Shape::Circle;
    r.centre = centre;
    r.radius = radius;
    r.name = std::move(name);
    return r;
}

Region Region::Box(float left, float bottom, float right, float top, std::string name) {
    Region r;
    r.shape = Shape::Box;
    r.box = {std::min(left, right), std::min(bottom, top), std::abs(right - left),
             std::abs(top - bottom)};
    r.centre = {(left + right) / 2, (bottom + top) / 2};
    r.name = std::move(name);
    return r;
}

Region Region::Polygon(std::vector<Vector2> corners, std::string name) {
    Region r;
    r.shape = Shape::Polygon;
    Vector2 sum;
    for (Vector2 c : corners) sum += c;
    if (!corners.empty()) r.centre = sum / static_cast<float>(corners.size());
    r.corners = std::move(corners);
    r.name = std::move(name);
    return r;
}

bool Region::Contains(Vector2 p) const {
    switch (shape) {
        case Shape::Circle:
            return Vector2::Distance(p, centre) <= radius;
        case Shape::Box:
            return box.Contains(p);
        case Shape::Polygon:
            return corners.size() >= 3 && InPolygon(corners, p);
    }
    return false;
}

std::vector<Vector2> Region::Outline() const {
    std::vector<Vector2> out;
    switch (shape) {
        case Shape::Circle:
            for (int i = 0; i <= 32; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 32;
                out.push_back(centre + Vector2(std::cos(a), std::sin(a)) * radius);
            }
            break;
        case Shape::Box:
            out = {{box.x, box.y},
                   {box.xMax(), box.y},
                   {box.xMax(), box.yMax()},
                   {box.x, box.yMax()},
                   {box.x, box.y}};
            break;
        case Shape::Polygon:
            out = corners;
            if (!out.empty()) out.push_back(out.front());
            break;
    }
    return out;
}

std::vector<Vector2> Region::KeyPoints() const {
    switch (shape) {
        case Shape::Circle:
            return {centre + Vector2(radius, 0), centre + Vector2(0, radius),
                    centre - Vector2(radius, 0), centre - Vector2(0, radius)};
        case Shape::Box: {
            auto outline = Outline();
            outline.pop_back();
            return outline;
        }
        case Shape::Polygon:
            return corners;
    }
    return {};
}

const char* MissName(Miss miss) {
    switch (miss) {
        case Miss::None:
            return "none";
        case Miss::TooShort:
            return "too short";
        case Miss::MissedStart:
            return "missed the start";
        case Miss::MissedEnd:
            return "missed the end";
        case Miss::Crossed:
            return "crossed a region to keep clear of";
        case Miss::WrongSide:
            return "on the wrong side";
        case Miss::TooStraight:
            return "too straight";
        case Miss::NotClosed:
            return "not closed";
        case Miss::WrongSize:
            return "wrong size";
        case Miss::NotRound:
            return "not round";
        case Miss::Outside:
            return "outside its place";
        case Miss::NotAround:
            return "not around it";
        case Miss::MissedPoint:
            return "missed a mark";
        case Miss::TouchedWall:
            return "touched a wall";
        case Miss::NotCrossed:
            return "did not cross the line";
        case Miss::CrossedTooOften:
            return "crossed the line too often";
        case Miss::WrongWay:
            return "went round the wrong way";
        case Miss::HeldExcluded:
            return "held what it had to leave out";
    }
    return "?";
}

float StrokeLength(std::span<const Vector2> stroke) {
    float length = 0;
    for (size_t i = 0; i + 1 < stroke.size(); ++i)
        length += Vector2::Distance(stroke[i], stroke[i + 1]);
    return length;
}

Verdict Judge(const Rule& rule, std::span<const Vector2> stroke) {
    if (stroke.size() < 2 || StrokeLength(stroke) < kMinStrokeLength)
        return Fail(Miss::TooShort, -1,
                    stroke.empty() ? std::nullopt : std::optional<Vector2>(stroke.front()));
    switch (rule.kind) {
        case Rule::Kind::Connect:
        case Rule::Kind::Avoid:
            return JudgeConnect(rule, stroke);
        case Rule::Kind::Loop:
        case Rule::Kind::Enclose:
            return JudgeLoop(rule, stroke);
        case Rule::Kind::Through:
            return JudgeThrough(rule, stroke);
        case Rule::Kind::AnyOf: {
            std::optional<Verdict> best;
            for (const Rule& option : rule.options) {
                Verdict v = Judge(option, stroke);
                if (v.solved()) return v;
                if (!best || v.progress > best->progress) best = std::move(v);
            }
            return best ? *best : Fail(Miss::TooShort, 0);
        }
        case Rule::Kind::AllOf:
            for (size_t i = 0; i < rule.options.size(); ++i) {
                Verdict v = Judge(rule.options[i], stroke);
                if (v.solved()) continue;
                v.progress += static_cast<int>(i) * kAllOfStep;
                return v;
            }
            return {};
        case Rule::Kind::Crosses:
            return JudgeCrosses(rule, stroke);
        case Rule::Kind::Winds:
            return JudgeWinds(rule, stroke);
        case Rule::Kind::HiddenPoints:
            break;
    }
    // Nothing declared is judged by the triggers, not here; a stroke never passes by default.
    return Fail(Miss::MissedPoint, 0);
}

Verdict ExplainHiddenPoints(std::span<const Vector2> stroke, std::span<const Vector2> points,
                            float radius, const engine::Rect& walls) {
    if (stroke.empty()) return Fail(Miss::TooShort, 0);
    for (Vector2 mark : points)
        if (DistanceToStroke(mark, stroke) > radius)
            return Fail(Miss::MissedPoint, 0, mark, Region::Circle(mark, radius));
    for (Vector2 p : stroke)
        if (!walls.Contains(p)) {
            Vector2 at(std::clamp(p.x, walls.x, walls.xMax()),
                       std::clamp(p.y, walls.y, walls.yMax()));
            return Fail(Miss::TouchedWall, 1, at);
        }
    return Fail(Miss::MissedPoint, 0);
}

}  // namespace drawmode
