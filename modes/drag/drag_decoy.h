#pragma once
/// A fixed prop of a Drag level that answers a press: it wobbles and gives a soft click, so a
/// tempting wrong thing in the picture is never silent. It is never picked up, never wins and
/// never counts as a failed try. A press that picks up the dragged item is the item's alone.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tween.h"

class DragDecoy : public engine::Component {
  public:
    static constexpr const char* kTypeName = "DragDecoy";

    /// World units around the prop's position that answer a press.
    float radius = 1.0f;
    /// Degrees of the wobble's turn.
    float wobble = 12.0f;

    void Update() override;

    /// Whether a press at this world point is the decoy's.
    bool Answers(engine::Vector2 finger) const;
    /// The reaction: a short wobble and the soft click.
    void React();

  private:
    engine::Tweener shake_;
};
