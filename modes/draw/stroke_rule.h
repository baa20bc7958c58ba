#pragma once
/// What a Draw level asks of the stroke, as geometry: pure functions of the stroke's points, so
/// every rule can be tried on a table of strokes without a scene.
///
/// A level that declares nothing keeps the path-mark rule (every hidden mark entered, no wall
/// touched), judged from the trigger counts; a level that declares a rule is judged by it
/// alone: a string from hand to kite, a loop round enough to be a sun, a path kept low. Every
/// verdict that fails also says where and why, so the player can be shown what went wrong.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace drawmode {

/// A part of the scene a rule refers to, in world units. A region named by an object's path is
/// turned into that object's picture box once the level is set up (`objectPath` then empty).
struct Region {
    enum class Shape { Circle, Box, Polygon };
    Shape shape = Shape::Circle;
    engine::Vector2 centre;
    float radius = 0;
    engine::Rect box;
    std::vector<engine::Vector2> corners;
    std::string name;
    std::string objectPath;
    float pad = 0;  // grows (or, below 0, shrinks) an object's box

    static Region Circle(engine::Vector2 centre, float radius, std::string name = {});
    static Region Box(float left, float bottom, float right, float top, std::string name = {});
    static Region Polygon(std::vector<engine::Vector2> corners, std::string name = {});

    bool Contains(engine::Vector2 p) const;
    /// Its edge as a closed polyline (first point repeated last), for showing it.
    std::vector<engine::Vector2> Outline() const;
    /// The points a loop must hold inside to hold the whole region.
    std::vector<engine::Vector2> KeyPoints() const;
};

struct Rule {
    enum class Kind {
        HiddenPoints,  // nothing declared: the path marks and the walls decide
        Connect,       // from one region to the other, either way round
        Avoid,         // Connect that must keep clear of at least one region
        Loop,          // a closed shape
        Enclose,       // a closed shape holding a region inside
        Through,       // into every one of `stops`
        AnyOf,         // any one of `options`
        Crosses,       // over the line from `lineFrom` to `lineTo`
        Winds,         // round `around` in one direction
        AllOf,         // every one of `options`
    };
    Kind kind = Kind::HiddenPoints;

    // Connect and Avoid.
    Region from, to;
    std::optional<float> above, below;  // the stroke's middle half stays above / below y
    std::vector<Region> clear;          // regions the stroke must not enter
    float minBulge = 0;  // how far the stroke must stray from the straight chord of its ends
    /// Positive: the stroke's top at least this far above its higher end (an arch); negative:
    /// its bottom at least this far below its lower end (a smile, a sag).
    float rise = 0;

    // Loop and Enclose.
    bool round = false;
    float minSize = 0, maxSize = 1e6f;  // the loop's width and height, averaged
    std::optional<Region> within;
    std::optional<engine::Vector2> around;
    Region target;                // Enclose
    std::vector<Region> exclude;  // Enclose: regions the loop must leave outside

    // Crosses: a cut, a finish line. `times` 0 asks for at least one crossing, else exactly
    // that many.
    engine::Vector2 lineFrom, lineTo;
    int times = 0;

    // Winds (with `around` as the point it goes round).
    bool clockwise = false;
    float turns = 1;
    /// Where the stroke starts; without it the stroke's first point is its start.
    std::optional<Region> start;
    /// The stroke may be drawn from either end: the end in `start` is then its start.
    bool eitherEnd = false;

    // Through.
    std::vector<Region> stops;
    bool ordered = false;  // in the listed order, from either end

    std::vector<Rule> options;  // AnyOf, AllOf

    bool declared() const { return kind != Kind::HiddenPoints; }
};

/// Why a stroke failed; `None` for a stroke that passed.
enum class Miss {
    None,
    TooShort,     // a tap, or hardly a line
    MissedStart,  // neither end in the region it starts from
    MissedEnd,    // one end right, the other not in the region it leads to
    Crossed,      // went into a region it had to keep clear of
    WrongSide,    // above where it had to stay below, or the other way
    TooStraight,  // a straight chord where the level wants a curve
    NotClosed,    // a loop left open
    WrongSize,
    NotRound,
    Outside,      // a loop straying out of where it belongs
    NotAround,    // a loop that does not hold what it must
    MissedPoint,  // a path mark not entered
    TouchedWall,
    NotCrossed,       // never went over the line, or too few times
    CrossedTooOften,  // over the line more times than asked
    WrongWay,         // round the point, but the other way
    HeldExcluded,     // a loop holding what it had to leave out
};

const char* MissName(Miss miss);

struct Verdict {
    Miss miss = Miss::None;
    /// Where it went wrong, when one place says it.
    std::optional<engine::Vector2> at;
    /// The region to light up: the one missed or crossed.
    std::optional<Region> region;
    /// How many of the rule's checks passed first: of several options, the one that got
    /// furthest explains the failure best.
    int progress = 0;

    bool solved() const { return miss == Miss::None; }
};

/// Strokes shorter than this (end to end along the line) are taps, never answers.
inline constexpr float kMinStrokeLength = 0.3f;

/// Judges a finished stroke by a declared rule.
Verdict Judge(const Rule& rule, std::span<const engine::Vector2> stroke);

/// Where a stroke judged by the path marks went wrong: the first mark it never came within
/// `radius` of, else the first place it went past a wall (`walls`: left, right, bottom, top
/// lines). The verdict itself comes from the trigger counts; this only explains it.
Verdict ExplainHiddenPoints(std::span<const engine::Vector2> stroke,
                            std::span<const engine::Vector2> points, float radius,
                            const engine::Rect& walls);

/// The stroke's length along its points.
float StrokeLength(std::span<const engine::Vector2> stroke);

}  // namespace drawmode
