#pragma once
/// A disc collider. Under a non-uniform scale the disc takes the larger of the x and y scales.

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
  public:
    /// Radius in local units.
    float radius = 0.5f;

    void GetGeometry(ColliderGeometry& out) const override;
};

}  // namespace engine
