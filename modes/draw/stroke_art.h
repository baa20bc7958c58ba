#pragma once
/// Art made from the winning stroke's own points, dressed in a style (a plank bridge, rainbow
/// bands, a string, a tyre that turns). It sits in a level's success pictures and draws
/// nothing until the level hands it the stroke; then it builds the dressing once, as one mesh
/// on a child, in its own local space, so whatever moves or scales the art (its parent's
/// animation) carries the drawing with it.

#include "engine/core/component.h"
#include "modes/draw/stroke_dress.h"
#include "modes/draw/winning_stroke.h"

class StrokeArt : public engine::Component, public drawmode::WinningStrokeTaker {
  public:
    static constexpr const char* kTypeName = "StrokeArt";

    drawmode::StrokeStyle style = drawmode::StrokeStyle::Line;
    float width = 0.12f;
    engine::Color color{0.169f, 0.176f, 0.259f, 1};
    engine::Color outline{0.169f, 0.176f, 0.259f, 1};
    float outlineWidth = 0;
    float spacing = 0.4f;
    engine::Color fill{1, 1, 1, 0};
    int sortingOrder = 1;
    /// Degrees a second the art turns about its centre (a wheel, a sun); styles that have no
    /// centre ignore it.
    float spinDegreesPerSecond = 0;

    void TakeWinningStroke(const std::vector<engine::Vector2>& stroke) override;
    void Update() override;

    /// The pieces of the dressing drawn (lines and fills); 0 before a stroke came.
    int pieceCount() const { return pieces_; }

  private:
    int pieces_ = 0;
};
