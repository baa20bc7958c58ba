#pragma once
/// Pure geometry on a drawn stroke (world points in drawing order), for the art a winning
/// stroke becomes and for whatever moves along it. No engine objects: every function takes
/// and returns plain points, so each is tested with a table of shapes.

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

namespace drawmode {

using Path = std::vector<engine::Vector2>;

/// The length of the polyline.
float PathLength(const Path& points);

/// Points every `spacing` along the polyline, the first and last point kept. A path shorter
/// than one spacing keeps its two ends; one without length becomes its single point; an
/// empty path stays empty. A spacing that is not positive gives the path back.
Path Resample(const Path& points, float spacing);

/// Softens a hand's wobble: each inner point moves toward the mean of its neighbours (weights
/// 1, 2, 1), `passes` times. Both ends stay where the finger was.
Path Smooth(const Path& points, int passes);

/// The path moved sideways by `distance` along its left normal (left of the drawing
/// direction); a point whose neighbours coincide keeps the normal of the one before.
Path Offset(const Path& points, float distance);

/// The point `length` along the path from its first point, held to the path's ends.
engine::Vector2 PointAtLength(const Path& points, float length);
/// The unit direction of the path `length` along it (0, 0 for a path without length).
engine::Vector2 DirectionAtLength(const Path& points, float length);

/// A place along the path: where, and which way the path runs there (unit length).
struct Station {
    engine::Vector2 at;
    engine::Vector2 along;
};
/// Stations every `spacing` along the path, the first half a spacing in from the start, so a
/// row of planks or dots sits evenly between the ends. None for a path without length or a
/// spacing that is not positive.
std::vector<Station> StationsAlong(const Path& points, float spacing);

/// The path drawn from whichever end is nearer `start` (reversed when its last point is).
Path StartingNear(const Path& points, engine::Vector2 start);
/// The path running left to right (reversed when it ends left of where it begins).
Path LeftToRight(const Path& points);
/// Twice the signed area the path closes (counter-clockwise positive), its ends joined.
float SignedArea(const Path& points);
/// The path turning counter-clockwise, so its left normal points inside a loop.
Path CounterClockwise(const Path& points);
/// The mean of the path's points spread evenly by length; the first point for a path
/// without length, the origin for an empty one.
engine::Vector2 Centre(const Path& points);
/// Index of the point nearest `to`; 0 for an empty path.
size_t NearestIndex(const Path& points, engine::Vector2 to);

}  // namespace drawmode
