#pragma once
/// The lens of a glass: the circle through which the covers of a Search or X-ray level become
/// see-through. It sits on the glass object, next to MoveGlass; the covers (LensCover) look
/// for the lens that is shown.

#include "engine/core/component.h"
#include "engine/core/math.h"

class GlassLens : public engine::Component {
  public:
    static constexpr const char* kTypeName = "GlassLens";

    /// The lens's radius in world units.
    float radius = 1.0f;
    /// The lens's centre in the glass's local space (the handle is off-centre in the art).
    engine::Vector2 center;
    /// Width of the soft rim, in world units, over which the covers fade back in.
    float softEdge = 0.08f;

    engine::Vector2 worldCenter() const;
    /// The first lens that is shown, or null.
    static GlassLens* Shown();
};
