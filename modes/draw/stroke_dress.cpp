#include "modes/draw/stroke_dress.h"

#include <algorithm>
#include <cmath>

namespace drawmode {

namespace {

using engine::Color;
using engine::Vector2;

/// The palette's rainbow, outside in: berry, sun, leaf, sky, plum.
constexpr std::array<Color, 5> kRainbow{
    Color{0.906f, 0.435f, 0.318f, 1}, Color{1.0f, 0.718f, 0.012f, 1},
    Color{0.482f, 0.769f, 0.498f, 1}, Color{0.557f, 0.792f, 0.902f, 1},
    Color{0.427f, 0.349f, 0.478f, 1}};
constexpr Color kPaper{1.0f, 0.973f, 0.941f, 1};
/// The palette's leaf and its dark shade, for the leaves on a branch.
constexpr Color kLeaf{0.482f, 0.769f, 0.498f, 1};
constexpr Color kLeafDark{0.345f, 0.651f, 0.361f, 1};

/// The finger's own spacing: the smoothing then softens a wobble of the hand, not the shape.
constexpr float kArtSpacing = 0.1f;
constexpr int kSmoothPasses = 3;

Color Darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

void Outlined(std::vector<StrokePiece>& out, const Path& p, float width, Color color,
              const StrokeLook& look, bool loop) {
    if (look.outlineWidth > 0)
        out.push_back({p, width + 2 * look.outlineWidth, look.outline, loop});
    out.push_back({p, width, color, loop});
}

/// A short line across the stroke at a station: a plank, a tile edge.
Path Across(const Station& s, float half) {
    Vector2 n{-s.along.y, s.along.x};
    return {s.at - n * half, s.at + n * half};
}

float MeanRadius(const Path& loop, Vector2 centre) {
    float sum = 0;
    for (const Vector2& p : loop) sum += Vector2::Distance(p, centre);
    return loop.empty() ? 0 : sum / static_cast<float>(loop.size());
}

/// The spokes stop at the nearest stretch of the tyre, so a wobbly loop keeps them inside.
float InnerRadius(const Path& loop, Vector2 centre) {
    float best = MeanRadius(loop, centre);
    for (const Vector2& p : loop) best = std::min(best, Vector2::Distance(p, centre));
    return best;
}

void Planks(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    float half = look.width / 2;
    float plankWidth = look.spacing * 0.7f;
    for (const Station& s : StationsAlong(p, look.spacing)) {
        Path plank = Across(s, half);
        if (look.outlineWidth > 0)
            out.push_back({plank, plankWidth + 2 * look.outlineWidth, look.outline, false});
        out.push_back({plank, plankWidth, look.color, false});
    }
    float rail = std::max(0.03f, look.outlineWidth * 1.5f);
    out.push_back({Offset(p, half), rail, look.outline, false});
    out.push_back({Offset(p, -half), rail, look.outline, false});
}

void Rainbow(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    // Drawn left to right, the left normal points up and out of the arc: berry goes there.
    Path arc = LeftToRight(p);
    float mid = static_cast<float>(kRainbow.size() - 1) / 2;
    for (size_t i = 0; i < kRainbow.size(); ++i)
        out.push_back({Offset(arc, (mid - static_cast<float>(i)) * look.width), look.width * 1.15f,
                       kRainbow[i], false});
}

void Dots(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    for (const Station& s : StationsAlong(p, look.spacing))
        out.push_back(
            {{s.at - s.along * 0.01f, s.at + s.along * 0.01f}, look.width, look.color, false});
}

void Tiles(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Outlined(out, p, look.width, look.color, look, false);
    // The lower half of the band in shadow, then a tile edge across it at every spacing.
    Path under = Offset(LeftToRight(p), -look.width / 4);
    out.push_back({under, look.width / 2, Darker(look.color, 0.85f), false});
    float edge = std::max(0.025f, look.outlineWidth);
    for (const Station& s : StationsAlong(p, look.spacing))
        out.push_back({Across(s, look.width / 2), edge, look.outline, false});
}

void Ribbon(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Outlined(out, p, look.width, look.color, look, false);
    out.push_back({p, look.width * 0.28f, kPaper, false});
}

void Wheel(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Vector2 centre = Centre(p);
    float r = MeanRadius(p, centre);
    float reach = std::max(0.0f, InnerRadius(p, centre) - look.width / 2);
    Color spoke = look.outline;
    for (int k = 0; k < 6; ++k) {
        float a = static_cast<float>(k) * 3.14159265f / 3;
        out.push_back({{centre, centre + Vector2{std::cos(a), std::sin(a)} * reach},
                       std::max(0.04f, look.width / 4),
                       spoke,
                       false});
    }
    Outlined(out, p, look.width, look.color, look, true);
    out.push_back({{centre - Vector2{0.01f, 0}, centre + Vector2{0.01f, 0}},
                   std::max(0.2f, r / 3),
                   look.outline,
                   false});
    out.push_back({{centre - Vector2{0.01f, 0}, centre + Vector2{0.01f, 0}},
                   std::max(0.1f, r / 6),
                   look.color,
                   false});
}

/// The shape the stroke closes, fanned from its centre: a drawn loop, or an arch with its
/// chord; right for the round, roof-like shapes these levels ask for.
StrokePiece Filled(const Path& p, Color color) {
    StrokePiece fan{{Centre(p)}, 0, color, false, true};
    fan.points.insert(fan.points.end(), p.begin(), p.end());
    fan.points.push_back(p.front());
    return fan;
}

void Disc(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Path loop = CounterClockwise(p);
    // Rays outward (the right normal of a counter-clockwise loop points out).
    float ray = look.width * 3.2f;
    for (const Station& s : StationsAlong(loop, look.spacing)) {
        Vector2 outward{s.along.y, -s.along.x};
        Vector2 from = s.at + outward * (look.width + look.outlineWidth);
        out.push_back({{from, from + outward * ray}, look.width * 0.9f, look.color, false});
    }
    // The fill goes over the ring's inner half, so the ink shows only outside the disc.
    Outlined(out, loop, look.width, look.color, look, true);
    out.push_back(Filled(loop, look.color));
}

/// A round blob: a line too short to see but as wide as the blob.
StrokePiece Dot(Vector2 at, float diameter, Color color) {
    return {{at - Vector2{0.005f, 0}, at + Vector2{0.005f, 0}}, diameter, color, false};
}

void Moon(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Path loop = CounterClockwise(p);
    Outlined(out, loop, look.width, look.color, look, true);
    out.push_back(Filled(loop, look.color));
    // The craters keep inside the nearest stretch of the rim, so a squashed moon keeps them.
    const Vector2 centre = Centre(loop);
    const float r = InnerRadius(loop, centre);
    const Color shade = Darker(look.color, 0.9f);
    out.push_back(Dot(centre + Vector2{-0.35f, 0.25f} * r, r * 0.4f, shade));
    out.push_back(Dot(centre + Vector2{0.3f, -0.3f} * r, r * 0.25f, shade));
}

void Hole(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Path loop = CounterClockwise(p);
    Outlined(out, loop, look.width, look.color, look, true);
    out.push_back(Filled(loop, look.color));
    // Inside the rim the hole goes deeper: a darker band just in from its edge (the left
    // normal of a counter-clockwise loop points in).
    out.push_back(
        {Offset(loop, look.width * 0.75f), look.width * 0.6f, Darker(look.color, 0.6f), true});
}

void Cloud(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Path loop = CounterClockwise(p);
    const auto stations = StationsAlong(loop, look.spacing);
    // Puffs overlap their neighbours; all the ink goes down first, so it shows only round the
    // outside, and the fill then covers the puffs' inner halves.
    const float puff = std::max(look.spacing * 1.6f, look.width);
    if (look.outlineWidth > 0)
        for (const Station& s : stations)
            out.push_back(Dot(s.at, puff + 2 * look.outlineWidth, look.outline));
    for (const Station& s : stations) out.push_back(Dot(s.at, puff, look.color));
    out.push_back(Filled(loop, look.color));
}

void Rails(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    const float half = look.width / 2;
    const float sleeper = look.spacing * 0.35f;
    for (const Station& s : StationsAlong(p, look.spacing)) {
        Path across = Across(s, half);
        if (look.outlineWidth > 0)
            out.push_back({across, sleeper + 2 * look.outlineWidth, look.outline, false});
        out.push_back({across, sleeper, look.color, false});
    }
    // The rails run well in from the sleepers' ends, as on a real track.
    const float rail = std::max(0.035f, look.width * 0.12f);
    out.push_back({Offset(p, half * 0.6f), rail, look.outline, false});
    out.push_back({Offset(p, -half * 0.6f), rail, look.outline, false});
}

/// Slanting stripes across a band `width` wide, their round ends kept inside its edges.
void Stripes(std::vector<StrokePiece>& out, const Path& p, float width, float spacing,
             float thickness, float slant, Color color) {
    const float half = std::max(0.0f, width / 2 - thickness / 2);
    for (const Station& s : StationsAlong(p, spacing)) {
        const Vector2 n{-s.along.y, s.along.x};
        const Vector2 dir = (n + s.along * slant).normalized();
        const Vector2 reach = dir * (half / std::max(1e-6f, Vector2::Dot(dir, n)));
        out.push_back({{s.at - reach, s.at + reach}, thickness, color, false});
    }
}

void Straw(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Outlined(out, p, look.width, look.color, look, false);
    Stripes(out, p, look.width, look.spacing, look.spacing * 0.3f, 0.5f, kPaper);
}

void Rope(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Outlined(out, p, look.width, look.color, look, false);
    // The strands lie close and steep, a shade darker than the rope.
    Stripes(out, p, look.width, look.width * 0.7f, std::max(0.015f, look.width * 0.18f), 0.9f,
            Darker(look.color, 0.75f));
}

/// A leaf's edge: two arcs from base to tip, `half` apart at the middle, pointed at both ends.
Path Lens(Vector2 base, Vector2 tip, float half) {
    const Vector2 d = tip - base;
    const Vector2 n = Vector2{-d.y, d.x}.normalized() * half;
    constexpr int kSteps = 8;
    Path edge;
    for (int k = 0; k <= kSteps; ++k) {
        const float t = static_cast<float>(k) / kSteps;
        edge.push_back(base + d * t + n * std::sin(3.14159265f * t));
    }
    for (int k = kSteps - 1; k > 0; --k) {
        const float t = static_cast<float>(k) / kSteps;
        edge.push_back(base + d * t - n * std::sin(3.14159265f * t));
    }
    return edge;
}

void Branch(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Outlined(out, p, look.width, look.color, look, false);
    // A leaf at each station, on alternate sides, pointing on along the branch; the first
    // and last stations stay bare so the ends read as wood.
    const auto stations = StationsAlong(p, look.spacing);
    const float leaf = std::max(look.spacing * 0.8f, look.width * 2);
    for (size_t i = 1; i + 1 < stations.size(); ++i) {
        const Station& s = stations[i];
        const float side = i % 2 ? 1.0f : -1.0f;
        const Vector2 n = Vector2{-s.along.y, s.along.x} * side;
        const Vector2 base = s.at + n * (look.width / 2);
        const Vector2 tip = base + (n + s.along).normalized() * leaf;
        const float thick = leaf * 0.45f;
        const Path outline = Lens(base, tip, thick / 2);
        if (look.outlineWidth > 0)
            out.push_back({outline, 2 * look.outlineWidth, look.outline, true});
        StrokePiece blade{{Vector2::Lerp(base, tip, 0.5f)}, 0, kLeaf, false, true};
        blade.points.insert(blade.points.end(), outline.begin(), outline.end());
        blade.points.push_back(outline.front());
        out.push_back(std::move(blade));
        out.push_back({{base, Vector2::Lerp(base, tip, 0.8f)},
                       std::max(0.012f, thick * 0.12f),
                       kLeafDark,
                       false});
    }
}

void Orbit(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Path loop = CounterClockwise(p);
    out.push_back({loop, std::max(0.02f, look.width * 0.25f), look.outline, true});
    for (const Station& s : StationsAlong(loop, look.spacing))
        out.push_back(Dot(s.at, look.width, look.color));
}

void Wing(std::vector<StrokePiece>& out, const Path& p, const StrokeLook& look) {
    Path loop = CounterClockwise(p);
    // Feathers hang from where the edge faces down, the way a wing hangs whichever way it was
    // drawn: rounded and overlapping, all their ink first so it shows only round the outside,
    // then the fill over their roots.
    const float feather = look.spacing * 1.1f;
    const float hang = look.spacing * 0.7f;
    std::vector<Path> feathers;
    for (const Station& s : StationsAlong(loop, look.spacing)) {
        const Vector2 outward{s.along.y, -s.along.x};
        if (outward.y > -0.3f) continue;
        const Vector2 dir = (outward + Vector2{0, -1}).normalized();
        feathers.push_back({s.at, s.at + dir * hang});
    }
    if (look.outlineWidth > 0)
        for (const Path& f : feathers)
            out.push_back({f, feather + 2 * look.outlineWidth, look.outline, false});
    for (const Path& f : feathers) out.push_back({f, feather, Darker(look.color, 0.9f), false});
    Outlined(out, loop, look.width, look.color, look, true);
    out.push_back(Filled(loop, look.color));
}

}  // namespace

Path PrepareStroke(const Path& raw) {
    return Smooth(Resample(raw, kArtSpacing), kSmoothPasses);
}

bool TurnsAboutCentre(StrokeStyle style) {
    return style == StrokeStyle::Wheel || style == StrokeStyle::Disc || style == StrokeStyle::Orbit;
}

std::vector<StrokePiece> DressPieces(StrokeStyle style, const Path& stroke,
                                     const StrokeLook& look) {
    std::vector<StrokePiece> out;
    if (PathLength(stroke) <= 0 || !(look.width > 0)) return out;
    if (look.fill.a > 0) out.push_back(Filled(stroke, look.fill));
    switch (style) {
        case StrokeStyle::Line:
            Outlined(out, stroke, look.width, look.color, look, false);
            break;
        case StrokeStyle::Planks:
            Planks(out, stroke, look);
            break;
        case StrokeStyle::Rainbow:
            Rainbow(out, stroke, look);
            break;
        case StrokeStyle::Dots:
            Dots(out, stroke, look);
            break;
        case StrokeStyle::Tiles:
            Tiles(out, stroke, look);
            break;
        case StrokeStyle::Ribbon:
            Ribbon(out, stroke, look);
            break;
        case StrokeStyle::Wheel:
            Wheel(out, stroke, look);
            break;
        case StrokeStyle::Disc:
            Disc(out, stroke, look);
            break;
        case StrokeStyle::Moon:
            Moon(out, stroke, look);
            break;
        case StrokeStyle::Hole:
            Hole(out, stroke, look);
            break;
        case StrokeStyle::Cloud:
            Cloud(out, stroke, look);
            break;
        case StrokeStyle::Rails:
            Rails(out, stroke, look);
            break;
        case StrokeStyle::Straw:
            Straw(out, stroke, look);
            break;
        case StrokeStyle::Orbit:
            Orbit(out, stroke, look);
            break;
        case StrokeStyle::Rope:
            Rope(out, stroke, look);
            break;
        case StrokeStyle::Branch:
            Branch(out, stroke, look);
            break;
        case StrokeStyle::Wing:
            Wing(out, stroke, look);
            break;
    }
    return out;
}

}  // namespace drawmode
