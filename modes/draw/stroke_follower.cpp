/*
 * Moves an object onto or along a stroke over time. TakeWinningStroke records where the object
 * stands, has RouteOf build the route and restarts the clock; Update then advances that clock and
 * asks FollowerAt for the position at the elapsed fraction of the move. Positions are worked out
 * from the recorded start, not from the previous frame, so no error builds up.
 */
#include "modes/draw/stroke_follower.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace drawmode {

namespace {

float EaseInOut(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

Path RouteOf(FollowMode mode, const Path& stroke, engine::Vector2 near, engine::Vector2 offset) {
    // Without length there is no route, which also keeps front() and the index below off an empty
    // stroke.
    if (PathLength(stroke) <= 0) return {};
    Path route;
    switch (mode) {
        case FollowMode::Walk:
            route = Resample(StartingNear(stroke, near), 0.05f);
            break;
        case FollowMode::ToEnd:
            route = {StartingNear(stroke, near).front()};
            break;
        case FollowMode::Nearest:
            route = {stroke[NearestIndex(stroke, near)]};
            break;
        case FollowMode::Centre:
            route = {Centre(stroke)};
            break;
    }
    for (engine::Vector2& p : route) p += offset;
    return route;
}

engine::Vector2 FollowerAt(FollowMode mode, const Path& route, engine::Vector2 from, float t) {
    if (route.empty()) return from;
    t = std::clamp(t, 0.0f, 1.0f);
    if (mode != FollowMode::Walk) return engine::Vector2::Lerp(from, route.front(), EaseInOut(t));
    // First onto the near end, then along the stroke, all at one pace.
    float step = engine::Vector2::Distance(from, route.front());
    float total = step + PathLength(route);
    if (total <= 0) return route.front();
    float s = total * t;
    // With a step of 1 and a route of 3, t = 0.5 gives s = 2: one unit along the route. A zero
    // step never reaches this division.
    if (s < step) return engine::Vector2::Lerp(from, route.front(), s / step);
    return PointAtLength(route, s - step);
}

}  // namespace drawmode

void StrokeFollower::TakeWinningStroke(const std::vector<engine::Vector2>& stroke) {
    from_ = transform().position().xy();
    route_ = drawmode::RouteOf(mode, stroke, near, offset);
    clock_ = 0;
    arrived_ = false;
}

void StrokeFollower::Update() {
    if (route_.empty() || arrived_) return;
    clock_ += engine::Time::deltaTime;
    if (clock_ < delay) return;
    // No time to take: the object is simply there, on its first shown frame.
    float t = seconds > 0 ? (clock_ - delay) / seconds : 1;
    transform().SetPosition(engine::Vector3(drawmode::FollowerAt(mode, route_, from_, t)));
    // Set after the move, so the frame that passes the end still places the object exactly there.
    arrived_ = t >= 1;
}
