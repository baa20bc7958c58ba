#pragma once
/// A brush of the paint reveal: wherever its object goes, a square of side 2 x radius of the
/// target sprite is revealed, for good.

#include "engine/core/component.h"

class PaintObject : public engine::Component {
  public:
    static constexpr const char* kTypeName = "PaintObject";

    /// Half the side of the brush square, in the units of the brush's local position.
    float radius = 0.1f;
};
