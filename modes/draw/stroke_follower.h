#pragma once
/// Something in the scene that answers the winning stroke by moving on it: the cat walks
/// along the drawn bridge, the bee flies the drawn way, the kite goes to the end of its
/// string. It takes the stroke like the art does and, once its object shows, moves from where
/// it stands. With no stroke (or one without length) it stays where the level put it.

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "modes/draw/stroke_path.h"
#include "modes/draw/winning_stroke.h"

namespace drawmode {

enum class FollowMode {
    Walk,     // along the stroke, from its end nearer `near` to the other end
    ToEnd,    // straight to the stroke's end nearer `near`
    Nearest,  // straight to the stroke's point nearest `near`
    Centre,   // straight to the middle of what the stroke encloses (a face on a drawn sun)
};

/// Where the follower stands `seconds` after it set off from `from` (eased at both ends for
/// the straight moves, even along the stroke for a walk). `route` is what RouteOf gives.
engine::Vector2 FollowerAt(FollowMode mode, const Path& route, engine::Vector2 from, float t);
/// The route the follower takes: the stroke oriented from the end nearer `near` for a walk,
/// one point (the end, the nearest point, the centre) for the others, with `offset` added
/// throughout; empty for a stroke without length.
Path RouteOf(FollowMode mode, const Path& stroke, engine::Vector2 near, engine::Vector2 offset);

}  // namespace drawmode

template <>
struct engine::EnumTraits<drawmode::FollowMode> {
    static constexpr std::array<std::string_view, 4> names{"Walk", "ToEnd", "Nearest", "Centre"};
};

class StrokeFollower : public engine::Component, public drawmode::WinningStrokeTaker {
  public:
    static constexpr const char* kTypeName = "StrokeFollower";

    drawmode::FollowMode mode = drawmode::FollowMode::Walk;
    /// The world point that picks the stroke's end (or point) the move is about.
    engine::Vector2 near;
    /// Added to every point of the stroke: where the object's origin sits relative to the line
    /// (a cat's body above the planks).
    engine::Vector2 offset;
    float seconds = 1.5f;
    float delay = 0;

    void TakeWinningStroke(const std::vector<engine::Vector2>& stroke) override;
    void Update() override;

    /// At the end of its move (never, without a stroke to move on).
    bool arrived() const { return arrived_; }

  private:
    drawmode::Path route_;
    engine::Vector2 from_;
    float clock_ = 0;
    bool arrived_ = false;
};
